/*
 * The three listed words of the score adjustment, in KS C 5601.
 */
#ifndef TUK_ADJUST_INTERNAL_H
#define TUK_ADJUST_INTERNAL_H

extern const char word_jungiran[];
extern const char word_horangiran[];
extern const char word_goyangiran[];

#endif
