/*
 * Whether the correction list may be replaced now. The rewrite is a
 * courtesy; a person's list is not: so the list is left alone whenever
 * the replacement could lose anything of it, or be a change its owner did
 * not allow: a list this process may not write, one that carries extended
 * attributes (ACLs among them) a new file would not have, one changed a
 * moment ago, and one that some process holds open for writing. The last
 * is seen through a read lease, which Linux refuses while a writer has the
 * file open; where no lease can be had the list is never replaced.
 */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include "asp_internal.h"

/* How long after its last change the list is left alone: whoever wrote
 * it may not be done yet. */
#define ASP_QUIET_SECONDS 3

static int may_write(const struct AspFolder *dir, const struct stat *st)
{
    return (st->st_mode & 0222) && faccessat(dir->fd, dir->name, W_OK, AT_EACCESS) == 0;
}

/* Any attribute at all, or none that can be told: a file system without
 * attributes has none to lose. */
static int has_attributes(int fd)
{
    ssize_t n = flistxattr(fd, nullptr, 0);
    if (n < 0)
        return errno != ENOTSUP;
    return n > 0;
}

static int changed_lately(const struct stat *st)
{
    struct timespec now;
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return 1;
    long long age = (long long)now.tv_sec - (long long)st->st_mtim.tv_sec;
    return age < ASP_QUIET_SECONDS && age > -ASP_QUIET_SECONDS;
}

/* A writer that opens the file while the lease is held waits for its
 * release, and the kernel signals the holder (SIGIO, fatal by default).
 * The signal is set to one ignored by default and the owner cleared at
 * once, so that no process is ever signalled by a list it loads; the
 * break is seen through asp_lease_held instead. */
int asp_take_lease(int fd)
{
    if (fcntl(fd, F_SETSIG, SIGURG) != 0 || fcntl(fd, F_SETLEASE, F_RDLCK) != 0)
        return -1;
    fcntl(fd, F_SETOWN, 0);
    return 0;
}

int asp_lease_held(int fd)
{
    return fcntl(fd, F_GETLEASE) == F_RDLCK;
}

void asp_drop_lease(int fd)
{
    fcntl(fd, F_SETLEASE, F_UNLCK);
}

/* The lease taken and given back at once: no writer has the list open. */
static int no_writer_now(int fd)
{
    if (asp_take_lease(fd) != 0)
        return 0;
    asp_drop_lease(fd);
    return 1;
}

int asp_may_replace(const struct AspFolder *dir, int fd, const struct stat *st)
{
    return may_write(dir, st) && !has_attributes(fd) && !changed_lately(st) && no_writer_now(fd);
}
