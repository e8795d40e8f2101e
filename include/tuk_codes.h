/*
 * Conversion of byte strings between KS C 5601 / CP949 and KSSM (Johab),
 * Hanja to their Hangul readings, the initial-sound rule for a leading
 * Hanja, single look-ups in the code tables, and the bounded copy into a
 * record's field.
 *
 * Every conversion keeps the length of each character (two bytes stay two
 * bytes); an undecodable pair becomes "??". Strings are NUL-terminated.
 */
#ifndef TUK_CODES_H
#define TUK_CODES_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The value that stands for no character: the bytes "??". */
#define TUK_NOCHAR 0x3F3F

/* The extra bytes a KSC2KSSM buffer needs beyond strlen(source): a lone
 * lead byte at the end becomes "??", one byte more than it was. */
#define TUK_KSSM_BUFFER_EXTRA 2

/* KS C 5601 / CP949 to KSSM in place; a lone lead byte at the end becomes
 * a single '?'. Returns s. */
char *KSCtoKSSM(char *s);

/* The same into out, which must hold strlen(src) + TUK_KSSM_BUFFER_EXTRA
 * bytes (a lone lead byte at the end becomes "??"). Returns out. */
char *KSC2KSSM(const char *src, char *out);

/* KSSM to KS C 5601 / CP949 in place; a lone lead byte at the end is left
 * as it is. Returns s. */
char *KSSMtoKSC(char *s);

/* The same into out, which must hold strlen(src) + 1 bytes; a lone lead
 * byte at the end is not copied. Returns out. */
char *KSSM2KSC(const char *src, char *out);

/* Every KS C 5601 Hanja replaced by its Hangul reading, in place. */
char *HANJAtoKSC(char *s);

/* The same into out, which must hold strlen(src) + 1 bytes. */
char *HANJA2KSC(const char *src, char *out);

/* The initial-sound rule: when the source began with the Hanja (first,
 * second), the first syllable of the converted KSSM string gets the
 * initial consonant the rule gives. */
void set_1st_Hanja_variant(int first, int second, char *converted);

/* Initial-sound class of a Hanja: 1 initial becomes ieung, 2 becomes
 * nieun, 0 unchanged. */
int HanjaType(int lead, int trail);

/* Single look-ups; 0 outside each table's range. */
int KSC_code_ALL(int johab);           /* Johab 0x8861-0xD3BD */
int KS_hanja(int lead, int trail);     /* Hanja reading, KS C 5601 code */
int KSSMsymbol(int lead, int trail);   /* symbol rows 0xA1-0xAC */
int KSCsymbol(int johab);              /* Johab 0xD931-0xDEF1 */

/* Copies src into dst of size bytes (the two may overlap), cut on a
 * character boundary; returns the length stored. */
size_t tuk_copy_bounded(char *dst, size_t size, const char *src);

#ifdef __cplusplus
}
#endif

#endif
