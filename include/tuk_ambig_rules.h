/*
 * The ambiguity rules that look at a word's own readings and its direct
 * neighbours: fixed postposition-like expressions, rare particles and
 * endings, single-class words and the word's first two readings.
 * W must be frame i of a sentence table: the rules read the frames beside it.
 */
#ifndef TUK_AMBIG_RULES_H
#define TUK_AMBIG_RULES_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each returns 1 when the word's turn ends, else 0. N may be null. */
int amb_resolution_DAEHAN(TUK_WORD *W, TUK_KWORD *A, TUK_KWORD *N, int i, int n);
int amb_resolution_BDL(int i, TUK_KWORD *A, TUK_KWORD *N, TUK_WORD *W, TUK_OUTPUT *table);
int amb_resolution_word_itself(TUK_WORD *W, TUK_KWORD *A, TUK_KWORD *B);
/* A noun first after a noun + case particle yields to its verb reading. */
int amb_resolution_predicate(TUK_WORD *W, const TUK_KWORD *A, const TUK_KWORD *P);
/* A verb first with an adnominal ending before an adverb or a verb yields
 * to the word's bare noun. */
int amb_resolution_adnominal(TUK_WORD *W, const TUK_KWORD *A, const TUK_KWORD *N);

void adjust_lowfreq_JE(TUK_OUTPUT *table, TUK_WORD *W, int i);
int is_lowfreq_JE(TUK_OUTPUT *table, TUK_WORD *W, TUK_KWORD *c, int i);
int is_lowfreq_final_eomi(const char *s);
int is_word_non_BDL(const TUK_WORD *W);

#ifdef __cplusplus
}
#endif

#endif
