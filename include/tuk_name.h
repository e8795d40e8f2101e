/*
 * Person-name recognition: the surname weights and the given-name lists
 * that tell whether a three-syllable word can be a person's name.
 */
#ifndef TUK_NAME_H
#define TUK_NAME_H

#include <stdint.h>
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Surname weight of each KS C 5601 syllable number: above 1 a surname,
 * above 1000 a strong surname. */
extern const int32_t surname[2350];

/* The surname weight of the frame's word when it reads as a name, else 0. */
int is_personname(TUK_WORD *w);

/* 1 when syllables 2 and 3 of the frame's word, then its end, are a
 * listed given name, else 0. */
int is_name_valid(TUK_WORD *w);

/* Surname weight of one KS C 5601 syllable; 0 for a non-Hangul pair. */
int surname_freq(int first, int second);

#ifdef __cplusplus
}
#endif

#endif
