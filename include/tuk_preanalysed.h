/*
 * The ranking of a pre-analysed word: the reading its list entry stores
 * is the word's analysis, so it alone stays ranked.
 */
#ifndef TUK_PREANALYSED_H
#define TUK_PREANALYSED_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* When a candidate of the frame came from the pre-analysed word list,
 * makes it the only ranked reading; returns nbest. */
int keep_preanalysed_reading(TUK_WORD *w);

#ifdef __cplusplus
}
#endif

#endif
