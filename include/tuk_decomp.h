/*
 * Compound-noun decomposition records handed to the sentence driver, the
 * spacing driver and the index-term extraction, and the splitter of nouns
 * that mix Hangul with letters, digits and marks.
 */
#ifndef TUK_DECOMP_H
#define TUK_DECOMP_H

#include <stdint.h>
#include "tuk_cnoun.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CNN_SPLIT {
    uint8_t len[16];         /* byte length of each component, 0 after the last */
    char ptype[16];          /* part-type letter of each component, 0 after the last */
    int32_t score;           /* penalty of the decomposition */
} CNN_SPLIT;

#define TUK_MAX_CNN_SPLIT 48

/* Size of a component-list buffer handed to the splitters below. */
#define TUK_DECOMP_LIST_SIZE 2048

/* Longest mixed-script word the splitter takes, in bytes. */
#define TUK_ALNUM_MAX_WORD 80

/* Longest noun cnoun_decomposition decomposes; longer ones come back
 * whole as one unknown component. */
#define TUK_DECOMP_MAX_NOUN 254

/* Decomposes a KS C 5601 noun into out[0..47]; returns the number of
 * records (1 to 48, best first). */
int cnoun_decomposition(const char *noun, CNN_SPLIT *out);

/* Fills out[0..n-1] from n segmentation records of the KS C 5601 noun. */
void set_cnn(const char *noun, CNN_SEG *seg, int n, CNN_SPLIT *out, int dicflag);

/* Fills out[0] from a component list of n NUL-terminated strings. */
void set_cnn2(const char *list, int n, CNN_SPLIT *out, int dicflag);

/* set_cnn with the letters D, P and K only. */
void set_cnn_0(const char *noun, CNN_SEG *seg, int n, CNN_SPLIT *out, int dicflag);

/* The part-type letter of one KS C 5601 component. found > 0: a known
 * noun; 0: known when it is one syllable found in the dictionaries; < 0:
 * known when found in the dictionaries, whatever its length. */
int dic_type(const char *comp, int found, int dicflag);

/* Components of a mixed-script word into list (TUK_DECOMP_LIST_SIZE
 * bytes): NUL-terminated strings, or with a non-zero delim one joined
 * string. Returns the number of strings. *dicflag: 1 when the compound-noun
 * dictionary gave the split; *symflag: a cut closed a run of marks. */
int genNounCompKSC_alnum(const char *word, char *list, int delim, int *dicflag, int *symflag);

/* Splits a word at changes of character class; returns the count. */
int decomp_by_codeset(const char *word, char *list, int *symflag);

/* A compound-dictionary entry that begins at ksc (kssm: the same place in
 * a KSSM copy): its components appended to list, their number in *count;
 * returns the matched byte length, 0 when none. */
int acc_cnn_dics_partial(const char *ksc, const char *kssm, char *list, int *count);

/* Byte length (0, 2 or 4) of a counter or unit noun that begins rest. */
int is_digit_dnoun(const char *rest);

/* Components of 8 bytes or more that begin with a two-byte character are
 * cut further; the result goes to out. Returns the new count. */
int decomp_Hangul_part(const char *list, char *out, int n, int delim);

/* The ASCII-prefix, counter-syllable, known-noun cut (1위기업: 1위 기업)
 * into list; returns the count, 0 when it does not apply. */
int num_unit_Hangul(const char *word, char *list);

/* Class of a byte: 1 high bit set, 2 ASCII letter, 3 digit, 4 other. */
int codeset(int c);

/* 1 when a byte at an even offset has the high bit clear. */
int is_exist_alnum(const char *s);

/* 1 when any byte has the high bit set. */
int is_Hangul_exist(const char *s);

/* Digit sum of a pattern, 0 for a pattern beginning with '0'. */
int sumof_cnum(const char *pattern);

/* Cuts s by the pattern's byte counts (stopping at '0' or at the end of
 * s) into list; returns the count. */
int gen_cnoun_list(const char *s, const char *pattern, char *list);

/* Cuts s by a zero-terminated list of byte lengths into list; returns the
 * count. */
int make_nounlist(const char *s, const uint8_t *lens, char *list);

/* Joins the n strings of list with delim in place (dropping the last
 * single-mark component among all but the last); returns 1, 0 for n 0. */
int set_noun_delimiter(char *list, int n, int delim);

#ifdef __cplusplus
}
#endif

#endif
