/*
 * Line reading shared by every text dictionary loader, so that they all
 * treat their files alike: EUC-KR lines read byte by byte without splitting
 * a two-byte character, a last line without a line break kept whole, blank
 * lines recognised, white-space fields copied only when they fit, and the
 * offending line recorded as at most 54 bytes cut on a character boundary.
 */
#ifndef TUK_TEXTFILE_H
#define TUK_TEXTFILE_H

#include <stdio.h>
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Longest line any loader reads, and a buffer that holds one. */
#define DIC_LINE_MAX 511
#define DIC_LINE_BUF (DIC_LINE_MAX + 2)

/* Reads one line into buf: through its line feed, or max bytes (max + 1
 * when the last character is a two-byte one); the rest of a longer line is
 * the next line. buf needs max + 2 bytes. Returns the byte count, 0 at the
 * end of the file. */
int read_dic_line(FILE *fp, char *buf, int max);

/* Removes a final line feed and a carriage return before it; returns the
 * new length. */
int chop_line_end(char *line);

/* 1 when the line holds nothing but blanks, tabs, CR and LF. */
int is_blank_line(const char *line);

/* 1 for the white space that separates dictionary fields. */
int is_field_space(int c);

/* Copies the next white-space-delimited field into out (size bytes with
 * its NUL) and returns the position after it. Returns null when no field
 * is left, or when the field does not fit (out is then empty). */
const char *next_field(const char *p, char *out, int size);

/* Records the status code with the line as error text: its line break
 * removed, at most 54 bytes cut on a character boundary. */
void set_line_error(TUK_RUNMODE *rm, int code, const char *line);

/* A name used alone when it is absolute ('/' or '\' first, or ':' second). */
int is_absolute_name(const char *name);

/* Builds dir + name (or name alone when absolute and allowed) into out of
 * size bytes; 0 when it does not fit (out is then empty), else 1. */
int dic_file_path(char *out, int size, const char *dir, const char *name,
                  int allow_absolute);

#ifdef __cplusplus
}
#endif

#endif
