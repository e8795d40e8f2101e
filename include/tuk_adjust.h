/*
 * Score adjustment and sorting: the final step of the scoring of a word,
 * the penalty corrections of its ranked readings and the sort that orders
 * them.
 */
#ifndef TUK_ADJUST_H
#define TUK_ADJUST_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Person-name and copula alternatives, then score_adjust and score_sort;
 * returns nbest. */
int more_scoring(TUK_WORD *w);

/* Ranks the first plain bare-noun reading; returns its slot or -1. */
int add_patn_N(TUK_WORD *w);

/* Penalty corrections of every ranked reading; returns nbest. */
int score_adjust(TUK_WORD *w);

/* Sorts the ranked list by ascending penalty; returns nbest. */
int score_sort(TUK_WORD *w);

#ifdef __cplusplus
}
#endif

#endif
