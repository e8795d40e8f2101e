/*
 * Bounded reading of outside files: a regular file only, and a stream
 * whose reads stop at the length the file had when it was opened (and at
 * the caller's limit), so an endless or growing file still ends.
 */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tuk_infile.h"

struct BoundedInput {
    int fd;
    long left;
};

static ssize_t bounded_read(void *cookie, char *buf, size_t size)
{
    BoundedInput *in = (BoundedInput *)cookie;
    if ((long)size > in->left)
        size = (size_t)in->left;
    if (size == 0)
        return 0;
    ssize_t got;
    do
        got = read(in->fd, buf, size);
    while (got < 0 && errno == EINTR);
    if (got > 0)
        in->left -= (long)got;
    return got;
}

static int bounded_close(void *cookie)
{
    BoundedInput *in = (BoundedInput *)cookie;
    int r = close(in->fd);
    free(in);
    return r;
}

/* Opens without waiting: a FIFO would block an ordinary open until a
 * writer came. */
int tuk_open_regular_at(int dirfd, const char *name, int nofollow, struct stat *st)
{
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (nofollow ? O_NOFOLLOW : 0);
    int fd = name ? openat(dirfd, name, flags) : -1;
    if (fd < 0)
        return -1;
    if (fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        close(fd);
        return -1;
    }
    int fl = fcntl(fd, F_GETFL);
    if (fl >= 0)
        fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

FILE *tuk_open_input(const char *path, long limit, long *length)
{
    struct stat st;
    int fd = tuk_open_regular_at(AT_FDCWD, path, 0, &st);
    if (fd < 0)
        return nullptr;
    long size = (long)st.st_size;
    BoundedInput *in = (BoundedInput *)malloc(sizeof *in);
    if (!in) {
        close(fd);
        return nullptr;
    }
    in->fd = fd;
    in->left = size < limit ? size : limit;
    if (in->left < 0)
        in->left = 0;
    cookie_io_functions_t io = {bounded_read, nullptr, nullptr, bounded_close};
    FILE *f = fopencookie(in, "r", io);
    if (!f) {
        bounded_close(in);
        return nullptr;
    }
    if (length)
        *length = size;
    return f;
}
