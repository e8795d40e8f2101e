/*
 * Internal to the correction list: one read of its file with the state of
 * what was read, and the rewrite that replaces the file whole, one process
 * at a time, only while the file is still what was read and nothing of it
 * can be lost.
 */
#ifndef TUK_ASP_INTERNAL_H
#define TUK_ASP_INTERNAL_H

#include <string.h>
#include <sys/stat.h>

/* One read of the list. st is the file as it stood after the read;
 * stable is 1 when nothing about it changed while it was read, whole
 * when every byte it holds was read. */
struct AspRead {
    char *buf;
    long len;
    int whole;
    int stable;
    struct stat st;
};

/* The folder that holds the list, by which the list is read again,
 * replaced and locked, so that every step meets the same folder. */
struct AspFolder {
    int fd;
    const char *name;   /* the list's name inside it */
    int locked;
};

static inline const char *asp_entry_positions(const char *entry)
{
    return entry + strlen(entry) + 1;
}

/* Reads the list at dirfd/name (dirfd AT_FDCWD for a plain path) whole
 * into a new NUL-terminated buffer; follows a link unless nofollow.
 * 0, or -1 when it is no readable regular file or no buffer is had. */
int asp_read_file(int dirfd, const char *name, int nofollow, struct AspRead *out);

/* Opens the folder of path; 0, or -1 (no rewrite then). */
int asp_open_folder(const char *path, struct AspFolder *dir);
/* Takes the folder's lock without waiting; 0, or -1 when it is busy or
 * cannot be had. */
int asp_lock_folder(struct AspFolder *dir);
/* Releases the lock and the folder. */
void asp_close_folder(struct AspFolder *dir);
/* 1 when the name in the folder is, without following a link, the one
 * regular file of a single link that was read, unchanged since. */
int asp_still_as_read(const struct AspFolder *dir, const struct stat *read);
/* 1 when the list, open as fd and in the state st, may be replaced now:
 * this process may write it, it has no extended attribute, it was not
 * changed in the last seconds and no process holds it open for writing. */
int asp_may_replace(const struct AspFolder *dir, int fd, const struct stat *st);
/* A read lease on fd, open for reading: 0, or -1 when a writer has the
 * file open or no lease can be had. asp_lease_held is 0 from the moment a
 * writer tries to open the file. */
int asp_take_lease(int fd);
int asp_lease_held(int fd);
void asp_drop_lease(int fd);
/* Under the folder's lock: removes the new files that rewrites of
 * processes no longer running left beside the list, once they are old. */
void asp_remove_dead_new_files(const struct AspFolder *dir);
/* Replaces the list with the entries in the fixed layout through a new
 * file of its own in the folder, with the mode, owner and group of was,
 * swapped in for the list only while it is still as was says and may be
 * replaced. With was null the list must not exist yet. 0, or -1 with the
 * list untouched. */
int asp_replace_list(const struct AspFolder *dir, char **entries, int count,
                     const struct stat *was);

#endif
