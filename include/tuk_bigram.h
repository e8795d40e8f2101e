/*
 * The syllable-bigram spacing model: per-pair blank counts read from
 * bigram.dic, and the grading of every character boundary of a string
 * into 'A' (a blank goes here) or 'F' (no blank).
 */
#ifndef TUK_BIGRAM_H
#define TUK_BIGRAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_BIGRAM_SYLS 2350      /* KS C 5601 Hangul syllables */
#define TUK_BIGRAM_MAX 156487     /* capacity of the record table */
#define TUK_BIGRAM_HEAD_BYTES (TUK_BIGRAM_SYLS * 4)
#define TUK_BIGRAM_REC_BYTES 6

/* Pair values that are not record indices. */
enum {
    TUK_PAIR_NONE = -1,        /* no record, or not a KS C 5601 syllable */
    TUK_PAIR_ASCII_FIRST = -2, /* the first character is a single byte */
    TUK_PAIR_ASCII_NEXT = -3,  /* two-byte character, then a single byte */
    TUK_PAIR_START = -4,       /* the left pair of the first boundary */
    TUK_PAIR_END = -5          /* there is no next character */
};

/* One pair: the second syllable's KS C 5601 code (first byte high) and
 * the four blank counts: f0 before the pair, f1 between, f2 after, f3 no
 * blank between. f1 + f3 is how often the pair was seen. */
typedef struct BIGRAM_REC {
    uint16_t code;
    uint8_t f0;
    uint8_t f1;
    uint8_t f2;
    uint8_t f3;
} BIGRAM_REC;

/* fstab[k]: records whose first syllable has number <= k. */
extern int32_t fstab[TUK_BIGRAM_SYLS];
extern BIGRAM_REC sstab[TUK_BIGRAM_MAX];
extern int32_t nbigram;

/* Loads directory + "tuk-asp.dic", then directory + name; returns the
 * number of bigram records. */
int load_bigram_dpath(const char *dir, const char *name);

/* Reads the table on the first call of the process only; returns the
 * record count, 0 when the file is missing or damaged. */
int load_bigram_data(const char *path);

/* Releases the correction list; the bigram table stays. */
void free_bigram_data(void);

/* Writes one mark per byte of str into marks (at least strlen(str)
 * bytes); returns 0. */
int mark_SIP(const char *str, char *marks);

/* Grade of the boundary before the character at q, whose previous
 * character starts at p; quotes[0] is the single-quote flag, quotes[1]
 * the double-quote flag, both updated. Returns 'A' or 'F'. */
int blank_grading(const BIGRAM_REC *recs, int left, int middle, int right,
                  const char *str, int p, int q, int *quotes);

/* Start of the character after the one at pos; 0 when pos is 0 or there
 * is no further character. */
int get_4th_syl_pos(const char *str, int pos);

/* Pair value of the characters at p and q (q 0: no next character). */
int bigram_index(const int32_t *counts, const BIGRAM_REC *recs, const char *str,
                 int p, int q);

/* Index of code in recs[low, high), or -1. */
int bsearch_bigram(const BIGRAM_REC *recs, int low, int high, int code);

#ifdef __cplusplus
}
#endif

#endif
