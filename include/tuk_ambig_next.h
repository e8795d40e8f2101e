/*
 * Ending and next-word rules: an adnominal ending before a dependent noun,
 * a connective before an auxiliary verb, a purpose ending before a verb of
 * motion. W must be frame i of a sentence table with a word after it.
 */
#ifndef TUK_AMBIG_NEXT_H
#define TUK_AMBIG_NEXT_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the driver is to end the word's turn. */
int amb_resolution_JOEM(TUK_WORD *W, int i, int L);

/* The dicpos index of the same class without the auxiliary-verb letters. */
int drop_xverb_POS(int dinf);

/* Promote and keep a motion-verb (가, 오) or 하/들 reading of X; 1 found. */
int is_REO_nextstem(TUK_WORD *X);
int is_RYEO_nextstem(TUK_WORD *X);

#ifdef __cplusplus
}
#endif

#endif
