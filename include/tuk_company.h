/*
 * Compound-noun components as strings: the company-suffix cut, the writing
 * of the best (and second) segmentation with the genitive rule, and the
 * search for a known noun at the end of a word.
 */
#ifndef TUK_COMPANY_H
#define TUK_COMPANY_H

#include "tuk_cnoun.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes an output buffer of genNounCompKSC/KSSM needs for a noun of n
 * bytes: two segmentations of up to 16 components, each with its NUL. */
#define TUK_NOUNCOMP_SIZE(n) (2 * (n) + 2 * CNN_MAX_COMP + 2)

/* Writes the components of a KS C 5601 noun into out (NUL-terminated
 * strings, or joined by delim when it is non-zero); returns the number of
 * strings. *second (may be null: best segmentation only) receives the
 * number of strings of the best segmentation, 100 when none is marked;
 * *dicflag as c_noun's. */
int genNounCompKSC(const char *noun, char *out, int *second, int delim, int *dicflag);

/* The same on a KSSM noun, writing KSSM strings. */
int genNounCompKSSM(const char *noun, char *out, int *second, int delim, int *dicflag);

/* 1 when the NUL-terminated KS C 5601 string is a company suffix. */
int is_company_suffix(const char *s);

/* The pattern of the longest known noun that ends the KSSM noun and starts
 * at its third syllable or later ("0" for a main-dictionary noun), its byte
 * length in *len; null when none. */
const char *ending_noun_check(const char *noun, int *len);

/* The genitive rule at the boundary after component m of record seg of
 * the KSSM noun; returns 1 when the boundary moved, else 0. */
int adjust_cnoun_Wzi(const char *noun, CNN_SEG *seg, int m);

#ifdef __cplusplus
}
#endif

#endif
