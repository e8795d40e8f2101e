/*
 * The main dictionary: the hangul.dic image held in TukDics, the six
 * compiled-in first-syllable index tables that belong to the same build,
 * and every lookup of nouns, verb and adjective stems and the adverb class.
 */
#ifndef TUK_MAINDIC_H
#define TUK_MAINDIC_H

#include <stdint.h>
#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_HANDIC_SIZE 302574      /* bytes of hangul.dic */
#define TUK_HANDIC_BUF  302576      /* the buffer it is read into */
#define TUK_HANDIC_HEADER 60        /* first byte of the six section offsets */
#define TUK_NSYL 2350               /* KS C 5601 Hangul syllables */

/* Block limits the dictionary build keeps. */
#define TUK_N2_MAX_RECORDS 255
#define TUK_N3_MAX_RECORDS 511
#define TUK_VAR_MAX_BYTES  4095

typedef struct TUK_DICS {
    int32_t base[6];                    /* h0..h5 from image bytes 60-83; h0 unused */
    char image[TUK_HANDIC_BUF];         /* the hangul.dic image */
    char *heap_image;                   /* never set by this system's loaders */
} TUK_DICS;

extern TUK_DICS TukDics;

/* First-syllable index tables, row k = KS C 5601 syllable number. Generated
 * by the dictionary builder together with hangul.dic. */
extern const int32_t NV1[TUK_NSYL][2];    /* (noun value, verb value) */
extern const int32_t N2Head[TUK_NSYL][2]; /* (first record, records) in section 1 */
extern const int32_t N3Head[TUK_NSYL][2]; /* (first record, records) in section 2 */
extern const int32_t N4Head[TUK_NSYL][2]; /* (byte offset, bytes) in section 3 */
extern const int32_t VJHead[TUK_NSYL][2]; /* (byte offset, bytes) in section 4 */
extern const int32_t ADHead[TUK_NSYL][2]; /* (byte offset, bytes) in section 5 */
/* handic_fingerprint of the hangul.dic the tables were built with. */
extern const uint64_t HandicFingerprint;

/* Reads DicDirPath + "hangul.dic" into TukDics. Returns 1, without writing
 * error_code, when the file cannot be opened, is not a whole image whose
 * sections hold every block the index tables name, or is not the image the
 * tables were built for; TukDics then keeps the image it had. Returns 0 on
 * success. */
int load_handic(TUK_RUNMODE *rm);

/* Checks an image of size bytes against the index tables: 1 when every
 * block lies inside it, else 0. */
int handic_is_sound(const char *image, long size);

/* 64-bit FNV-1a of size bytes of an image. */
uint64_t handic_fingerprint(const char *image, long size);

/* 1 when a whole image is the one the compiled-in tables belong to. */
int handic_matches_tables(const char *image);

/* DicDirPath + "hangul.dic" into out of size bytes; 0 when it does not fit. */
int handic_path(const TUK_RUNMODE *rm, char *out, int size);

/* Lookups. Stems are KSSM, two bytes per syllable; 0 means not found. */
int acc_noun_dic(const char *stem, int len, unsigned char *out);
int acc_noun_dic2(const char *stem, int len, TUK_KWORD *c);
int acc_verb_dic(const char *stem, int len, unsigned char *out);
int acc4syl_AID(const char *stem);
int acc_noun_dic_KSC(const char *word);
int acc1syl(int verb_flag, int code);
int is_allHangul(const char *s);

/* Building blocks. image is a whole image (TUK_HANDIC_SIZE bytes) whose
 * own header gives the section offsets; stems are NUL-terminated. */
int acc2syl(const char *image, const char *stem, const int32_t head[][2]);
int acc3syl(const char *image, const char *stem, const int32_t head[][2]);
int acc4syl(const char *image, const char *stem, const int32_t head[][2], int section);
int chk_2nd_syl(const char *stem, const char *block, int n);
int chk_23rd_syl(const char *stem, const char *block, int n);
/* Matches one variable record against the rest of a stem after its first
 * syllable (NUL-terminated): 1 when equal, else 0. A record inside the
 * loaded image is read no further than the image's end. */
int cmp_rest(const char *rest, const char *rec);
int heq(int a, int b);
/* Count of the row of the stem's first syllable, its first entry in *first;
 * 0 when the syllable has no row. */
int chk_1st_syl(const char *stem, const int32_t head[][2], int *first);
/* Scans a variable block of len bytes; the value byte of the record that
 * matches rest, else 0. */
int chk_4pth_syl(const char *rest, const char *block, int len);
/* Copy n bytes at offset of an image; 0 when they are not all inside it. */
int read_one_rec(const char *image, long offset, char *out, int n);
int fread_fp(char *out, long offset, int n, const char *image);

/* KS C 5601 syllable number of the stem's first syllable, or -1. */
int first_syllable_number(const char *stem);

#ifdef __cplusplus
}
#endif

#endif
