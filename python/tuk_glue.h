/*
 * The library side of the Python module: the three index calls in plain
 * C terms, so that the module's wrappers only convert Python objects.
 */
#ifndef TUK_GLUE_H
#define TUK_GLUE_H

#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_GLUE_MAX_TEXT 2048   /* a text this long or longer gives no terms */
#define TUK_GLUE_TERM_SLOTS 100  /* 99 term pointers and a terminating null */

/* Allocates a record and opens it for indexing; null when the open failed
 * (the record is then released). A returned record is never released. */
TUK_RUNMODE *tuk_open_index(const char *options, const char *config_path);

/* Fills terms (TUK_GLUE_TERM_SLOTS pointers) with the terms of text,
 * null-terminated; returns their number. */
int tuk_get_stems(const char *text, char **terms, TUK_RUNMODE *rm);

/* close_TUK_index; returns 0. */
int tuk_close_index(TUK_RUNMODE *rm);

#ifdef __cplusplus
}
#endif

#endif
