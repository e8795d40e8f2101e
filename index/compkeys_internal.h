/*
 * The component-key writers over an explicit key buffer, for the key list
 * that knows where its buffer begins and ends. Records never pass end, and
 * earlier records are found from the buffer's start, never by scanning
 * back (a word-number byte may be NUL).
 */
#ifndef COMPKEYS_INTERNAL_H
#define COMPKEYS_INTERNAL_H

#include "tuk_runmode.h"

struct KeyBuffer {
    char *start;    /* the first record */
    char *end;      /* one past the last usable byte */
    int extra;      /* bytes between tag and term: 2 with form 6, else 0 */
    bool kssm;      /* the terms are KSSM; the splitters read KS C 5601 */
};

char *add_cnoun_components(const KeyBuffer *kb, int wno, char *rec, int *count,
                           TUK_RUNMODE *rm);
char *add_mixed_components(const KeyBuffer *kb, int wno, char *rec, int *count,
                           TUK_RUNMODE *rm, int delta);
int keyword_in_word(const KeyBuffer *kb, int wno, char *rec, int count, const char *text);

/* One past the NUL of the record at rec. */
char *key_record_end(char *rec);

#endif
