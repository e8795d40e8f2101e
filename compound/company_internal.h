/*
 * The company suffixes that cut a short noun without a search.
 */
#ifndef TUK_COMPANY_INTERNAL_H
#define TUK_COMPANY_INTERNAL_H

#define COMPANY_SUFFIXES 28

extern const char *const company_suffixes[COMPANY_SUFFIXES];
/* Counts as a suffix of four-syllable nouns only. */
extern const char company_suffix_gongeop[];

#endif
