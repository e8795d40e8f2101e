/*
 * The ranking of a pre-analysed word: a stored reading that repeats one
 * of the rules' readings is the word's one ranked reading.
 */
#ifndef TUK_PREANALYSED_H
#define TUK_PREANALYSED_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* When a candidate of a confirmed frame came from the pre-analysed word
 * list and the rules gave the same reading, makes it the only ranked
 * reading; returns nbest. */
int keep_preanalysed_reading(TUK_WORD *w);

#ifdef __cplusplus
}
#endif

#endif
