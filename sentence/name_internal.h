/*
 * The given-name lists of the person-name test, shared between the test
 * and its generated tables.
 */
#ifndef TUK_NAME_INTERNAL_H
#define TUK_NAME_INTERNAL_H

#define NAME_LAST_SYLLABLES 12
#define NAME_WHOLE_NAMES 11

/* Given names grouped by their last syllable: the first syllables that
 * pair with it, two KS C 5601 bytes each. */
typedef struct GIVEN_NAMES {
    const char *last;
    const char *firsts;
} GIVEN_NAMES;

extern const GIVEN_NAMES given_names[NAME_LAST_SYLLABLES];
extern const char *const whole_given_names[NAME_WHOLE_NAMES];

#endif
