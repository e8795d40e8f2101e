/*
 * Opening an analyser for indexing: the index defaults, the index option
 * letters, the stopword dictionary that gates index terms, and the close.
 */
#ifndef TUK_INDEX_H
#define TUK_INDEX_H

#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_STOP_POOL_SIZE 60000   /* bytes of kept stopword lines */
#define TUK_STOP_MAX_ENTRIES 10000 /* entries of the sorted index */
#define TUK_STOP_LINE_SIZE 512     /* a line is read in at most 511 bytes */
#define TUK_HANGUL_SYLLABLES 2350  /* KS C 5601 syllable numbers 0..2349 */

/* Stopword types: the first character of a kept line. */
#define TUK_STOP_KEEP_S '*'        /* kept, tagged 'S' */
#define TUK_STOP_KEEP_1 '1'        /* kept, tagged 'S' */
#define TUK_STOP_REMOVE_0 '0'      /* removed */
#define TUK_STOP_REMOVE_U '_'      /* removed */

/* Fills rm for indexing: defaults, configuration file (null: the default
 * path), option letters (may be null), dictionaries, spacing data when
 * AutoSpacing is set, stopwords. Returns 0 when ready, 1 when a dictionary
 * failed (reason in rm->error_code). A failed open leaves pRunMode as it
 * was before the call, so the caller may release rm. */
int open_TUK_index(TUK_RUNMODE *rm, const char *options, const char *config_path);

/* The same, with the dictionary directory (used exactly as given) and the
 * user, compound-noun and stopword dictionary names; each may be null. */
int open_TUK_index_dicpath(TUK_RUNMODE *rm, const char *options, const char *config_path,
                           const char *dicdir, const char *usrdic, const char *cnndic,
                           const char *stopdic);

/* Index defaults, with run mode 3 and JosaEomiVariant 1; returns rm. */
TUK_RUNMODE *set_index_default(TUK_RUNMODE *rm);

/* Applies the index option letters left to right; null or "" change nothing. */
void set_index_options(TUK_RUNMODE *rm, const char *letters);

/* Reads the stopword dictionary into the process-wide list. 0 when read
 * (also after status 53 or 54), 1 when it could not be opened (status 51;
 * the earlier list stays). */
int load_stopdic(TUK_RUNMODE *rm);

/* The stopword type of term ('*', '0', '1', '_') or 0 when it is none. */
int is_stopword_TUK(const char *term);

/* Ends the use of rm: releases the spacing correction list when rm has
 * AutoSpacing set. Dictionaries and the record stay. */
void close_TUK_index(TUK_RUNMODE *rm);

#ifdef __cplusplus
}
#endif

#endif
