/*
 * Internal steps of the key list shared by its entry points: writing the
 * records of a set of stem entries, the word-only listing over a cut
 * table, and collecting the term pointers of a written buffer.
 */
#ifndef KEYLIST_INTERNAL_H
#define KEYLIST_INTERNAL_H

#include "tuk_keylist.h"

/* Writes the records of entries[0..n-1] into keybuf (TUK_KEYLIST_SIZE
 * bytes); returns the record count. */
int write_keylist(TUK_STEM *entries, int n, char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm);

/* Writes the word-only listing of the words already cut into ts. */
int write_word_list(char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm);

/* Stores the term pointers of the first nrec records of keybuf into
 * terms[start..98]; returns start plus the pointers stored. */
int collect_term_pointers(char *keybuf, int nrec, char **terms, int start);

#endif
