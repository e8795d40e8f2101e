/*
 * Compound-noun segmentation: the scored left-to-right search that cuts an
 * all-Hangul KSSM noun into component nouns, its segmentation records, and
 * the sort that ranks them best first.
 */
#ifndef TUK_CNOUN_H
#define TUK_CNOUN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CNN_SEG_ARRAY 50     /* records a caller supplies */
#define CNN_SEG_MAX 48       /* records the search ever uses */
#define CNN_MAX_COMP 16      /* components of one record */

typedef struct CNN_SEG {
    uint8_t ncomp;           /* components; 0 unfinished or unused */
    uint8_t found;           /* bit k: component k confirmed (k < 8) */
    uint8_t nsyl[CNN_MAX_COMP]; /* component lengths in syllables */
    int32_t score;           /* penalty, lower is better */
} CNN_SEG;

/* Segments a KSSM noun into seg[0..49]; returns the record count (>= 1),
 * best first. *dicflag := 1 when the whole noun is a compound-dictionary
 * entry. The third argument is ignored. */
int c_noun(const char *word, CNN_SEG *seg, int unused, int *dicflag);

/* One step of the search on the rest of the word for record r with k
 * components placed and `carried` syllables carried; nrec records in use.
 * Returns the new record count. */
int cnoun(const char *rest, int r, int k, int carried, CNN_SEG *seg, int nrec);

/* Sorts n records best first, dropping duplicate cuts; returns the new n. */
int sort_nc(CNN_SEG *seg, int n);

/* The settling penalty of `carried` syllables for a record with k
 * components whose last one has lastlen syllables: 20, 17 or 100 (0 when
 * nothing is carried). */
int nounkScore(int carried, int k, int lastlen);

/* Noun prefix of nbyte bytes of the KSSM string s: its pattern (a
 * compound-dictionary pattern, or "0" for a dictionary noun), else null. */
const char *prefix_noun_check_nbyte(const char *s, int nbyte);

/* 1 when the first nbyte bytes of s are a noun prefix, else 0. */
int is_noun_nbyte(const char *s, int nbyte);

/* The longest noun prefix of 5 syllables or more of s: its pattern, its
 * byte length in *nbyte; null when none. */
const char *prefix_noun_check(const char *s, int *nbyte);

/* Places a pattern (digits in syllables, '0' for the whole prefix of
 * prefix_syl syllables) from component k on; returns the new count of
 * placed components (never more than 16). */
int set_noun_components(CNN_SEG *seg, int k, const char *patn, int prefix_syl);

/* Copies src into dst with the given penalty; returns 1. */
int copy_candy(CNN_SEG *dst, const CNN_SEG *src, int score);

/* Duplicate test of records i and j of n: when they hold the same cut, the
 * worse one is removed (the last record moves into its place); returns the
 * new n. */
int check_same_cand(CNN_SEG *seg, int i, int j, int n);

/* 1 when, at the first differing component, a has 3 then 2 syllables and
 * b has 2 then 3; else 0. */
int is_23_32(const CNN_SEG *a, const CNN_SEG *b);

#ifdef __cplusplus
}
#endif

#endif
