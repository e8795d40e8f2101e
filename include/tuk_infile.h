/*
 * Opening an outside file for reading. Every loader goes through here so
 * that none can hang: only regular files are accepted (a device, FIFO,
 * directory or socket counts as a file that cannot be opened, and a FIFO
 * is never waited on), and every read ends at the file's length when it
 * was opened and at the caller's limit, whatever the file does later.
 */
#ifndef TUK_INFILE_H
#define TUK_INFILE_H

#include <stdio.h>
#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Most bytes read from the configuration file and from a text dictionary
 * or list; a larger file is read up to the limit, as if it ended there. */
#define TUK_CONFIG_READ_MAX (1L << 20)
#define TUK_TEXT_READ_MAX (64L << 20)

/* Opens the regular file at path for reading, reads through the stream
 * ending after at most limit bytes. Null when the path is null, the file
 * cannot be opened or is not a regular file. When length is not null it
 * receives the file's length at the open (which may exceed limit). The
 * stream is closed with fclose. */
FILE *tuk_open_input(const char *path, long limit, long *length);

/* Opens name (relative to the folder dirfd, or AT_FDCWD) read-only
 * without waiting and keeps the descriptor only for a regular file, whose
 * state goes to *st; never follows a link when nofollow is set. The
 * descriptor, or -1. */
int tuk_open_regular_at(int dirfd, const char *name, int nofollow, struct stat *st);

#ifdef __cplusplus
}
#endif

#endif
