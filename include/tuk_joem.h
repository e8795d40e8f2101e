/*
 * The compiled-in closed lists of particles (josa) and endings (eomi) and
 * the lookups that tell whether the tail of a word is one of them. Words
 * are syllable arrays: one KSSM code per int, ended by a 0 element. A tail
 * is the array from index i up to the end index n (the array ends there).
 */
#ifndef TUK_JOEM_H
#define TUK_JOEM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_JOEM_SIZE 2350
#define TUK_JOSA2_ROWS 1200
#define TUK_JOSA2_WIDTH 13
#define TUK_EOMI2_ROWS 1489
#define TUK_EOMI2_WIDTH 8
#define TUK_JOSA_MAX_SYL 12    /* longest particle tail looked up */
#define TUK_EOMI_MAX_SYL 7     /* longest ending tail looked up */
#define TUK_NORM_JOSA_SIZE 14  /* out array of normalize_josa, in codes */

/* JOEM flag bits, one byte per KS C 5601 syllable number. */
#define JOEM_JOSA1 0x01        /* a one-syllable particle */
#define JOEM_EOMI1 0x02        /* a one-syllable ending */
#define JOEM_JOSA2_FIRST 0x04  /* first syllable of a JOSA_2 entry */
#define JOEM_JOSA2_SECOND 0x08 /* second syllable of a JOSA_2 entry */
#define JOEM_EOMI2_FIRST 0x10  /* first syllable of an EOMI_2 entry */
#define JOEM_EOMI2_SECOND 0x20 /* second syllable of an EOMI_2 entry */

/* Normalisation kinds of normalize_josa. */
#define JOSA_NORM_NONE 0
#define JOSA_NORM_PRONOUN 1    /* 내게/네게/제게 -> 에게 */
#define JOSA_NORM_KKE 2        /* 께 -> 에게 */
#define JOSA_NORM_HANTE 3      /* 한테 -> 에게 */

extern const unsigned char JOEM[TUK_JOEM_SIZE];
extern const int32_t JOSA_2[TUK_JOSA2_ROWS][TUK_JOSA2_WIDTH];
extern const int32_t EOMI_2[TUK_EOMI2_ROWS][TUK_EOMI2_WIDTH];

/* Particle tail i..n-1: 1 for a one-syllable particle, a JOSA_2 row for a
 * longer one (kind written), else -1. An empty tail gives -1. */
int acc_josa_table(int *word, int n, int i, int *kind);

/* Ending tail i..n-1: 1 for a one-syllable ending, an EOMI_2 row for a
 * longer one of at most 7 syllables, else -1. */
int acc_eomi_table(int *word, int n, int i);

/* Writes the normalised particle word[i..] into out (at least
 * TUK_NORM_JOSA_SIZE codes; never more are written, 0 included) and
 * returns the kind 0..3. */
int normalize_josa(int *word, int i, int *out);

/* Normalises word[i..] and searches JOSA_2: the row or -1. */
int two_syl_josa(int *word, int i, int *kind);

/* Binary search of a 0-terminated ending in EOMI_2: the row or -1. */
int two_syl_eomi(int *word);

/* Element-wise comparison on the low 15 bits, at most 25 elements. */
int wordcmp(const int *a, const int *b);

/* JOEM flag byte of a KSSM syllable; 0 for a code outside KS C 5601. */
int JOEM_info(int code);

/* 1 when the code is exactly 내, 네 or 제. */
int DcDgXg(int code);

#ifdef __cplusplus
}
#endif

#endif
