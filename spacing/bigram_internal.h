/*
 * Internal to the spacing model: the checked reader behind the load-once
 * entry, for callers (and tests) that must read a given file now.
 */
#ifndef TUK_BIGRAM_INTERNAL_H
#define TUK_BIGRAM_INTERNAL_H

/* Replaces the table with the file's records; a missing, short or
 * inconsistent file leaves the table empty. Returns the record count. */
int read_bigram_table(const char *path);

#endif
