/*
 * The correction list's file on disk. Many processes may open the same
 * dictionary folder at once, and people edit the list by hand, so the
 * rewrite never writes into the list nor into any name it did not make:
 * it writes a new file of its own beside the list and swaps it in for the
 * list, one process at a time (a lock on the folder, never waited for),
 * only while the list is still the very file that was read, and only
 * while no process has it open for writing (a read lease held across the
 * swap; a writer that comes within it has the old list swapped back). A
 * reader thus always finds the old list or the new one, whole.
 */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "asp_internal.h"
#include "tuk_asp.h"
#include "tuk_infile.h"

/* The comment block that opens the rewritten file (EUC-KR bytes). */
static const char *const asp_header[] = {
    ";-------------- \xC0\xDA\xB5\xBF \xB6\xE7\xBE\xEE\xBE\xB2\xB1\xE2 \xB1\xB3\xC1\xA4 \xB5\xA5\xC0\xCC\xC5\xCD \xC0\xDB\xBC\xBA \xB9\xE6\xB9\xFD --------------\n" /* ;-------------- 자동 띄어쓰기 교정 데이터 작성 방법 --------------\n */,
    ";\n",
    "; 1. \"\xB6\xE7\xBE\xEE\xBE\xB4 \xB5\xA5\xC0\xCC\xC5\xCD\" + \xB3\xA1\xC7\xA5\xBD\xC3($)\n" /* ; 1. \"띄어쓴 데이터\" + 끝표시($)\n */,
    ";\t--> If there is no '$', it is ignored!\n",
    "; 2. \"\xBA\xD9\xBF\xA9\xBE\xB4 \xB5\xA5\xC0\xCC\xC5\xCD\" + \xB0\xF8\xB9\xE9\xC0\xA7\xC4\xA1\xC1\xA4\xBA\xB8(\xB9\xD9\xC0\xCC\xC6\xAE\xC0\xA7\xC4\xA1)\n" /* ; 2. \"붙여쓴 데이터\" + 공백위치정보(바이트위치)\n */,
    ";\te.g. \"\xC0\xFA\xC7\xAA\xB8\xA5\xC3\xCA\xBF\xF8 26\", \"\xB4\xC2\xB9\xE6\xB9\xFD 2\"\n" /* ;\te.g. \"저푸른초원 26\", \"는방법 2\"\n */,
    ";\t10 \xC0\xCC\xBB\xF3\xC0\xC7 \xC0\xA7\xC4\xA1\xB4\xC2 \xBE\xC6\xBD\xBA\xC5\xB0\xB0\xAA \xBC\xF8\xBC\xAD '1/2/.../9/:/;/</=/>/?/@/A'.\n" /* ;\t10 이상의 위치는 아스키값 순서 '1/2/.../9/:/;/</=/>/?/@/A'.\n */,
    "; \xBA\xD9\xBF\xA9\xBE\xB4\xB5\xA5\xC0\xCC\xC5\xCD\xBF\xCD \xB0\xF8\xB9\xE9\xC0\xA7\xC4\xA1\xC1\xA4\xBA\xB8\xC0\xC7 delimiter\xB4\xC2 ' ' or '\t'.\n\n" /* ; 붙여쓴데이터와 공백위치정보의 delimiter는 ' ' or '<TAB>'.\n\n */,
    ";<\xC2\xFC\xB0\xED> \xBC\xD2\xC6\xC3\xC0\xCC \xBE\xC8 \xB5\xC8 \xB5\xA5\xC0\xCC\xC5\xCD\xB0\xA1 \xB9\xDF\xB0\xDF\xB5\xC7\xB8\xE9 \xBC\xD2\xC6\xC3\xC7\xD1 \xC8\xC4\xBF\xA1 \xB1\xD7 \xB0\xE1\xB0\xFA\xB8\xA6 tuk-cnn.dic\xBF\xA1\n" /* ;<참고> 소팅이 안 된 데이터가 발견되면 소팅한 후에 그 결과를 tuk-cnn.dic에\n */,
    ";   overwrite\xC7\xD4. -> \xB5\xA5\xC0\xCC\xC5\xCD\xB4\xC2 2\xB9\xF8 \xC6\xF7\xB8\xCB\xC0\xB8\xB7\xCE \xC0\xFA\xC0\xE5\xB5\xC7\xB0\xED ';' \xB6\xF3\xC0\xCE\xC0\xBA \xBB\xE8\xC1\xA6\xB5\xCA.\n" /* ;   overwrite함. -> 데이터는 2번 포맷으로 저장되고 ';' 라인은 삭제됨.\n */,
    ";<\xC1\xD6\xC0\xC7> \xC0\xBD\xC0\xFD\xB0\xA3 \xB1\xB8\xBA\xD0\xC0\xDA\xB7\xCE \xB0\xF8\xB9\xE9\xC0\xBB 2\xB0\xB3 \xC0\xCC\xBB\xF3 \xB3\xD6\xC0\xB8\xB8\xE9 \xBE\xC8\xB5\xCA.\n" /* ;<주의> 음절간 구분자로 공백을 2개 이상 넣으면 안됨.\n */,
};
static const char asp_rule[] =
    ";-----------------------------------------------------------------\n";

/* How many names a new file tries before the rewrite gives up. */
#define ASP_NAME_TRIES 16
/* How long a new file of a process that no longer runs stays. A live
 * rewrite holds the lock and its process runs; the wait only spares a
 * file whose number names a process this one cannot see (another PID
 * namespace or machine sharing the folder). */
#define ASP_DEAD_FILE_SECONDS 600

static int same_time(const struct timespec *a, const struct timespec *b)
{
    return a->tv_sec == b->tv_sec && a->tv_nsec == b->tv_nsec;
}

/* Two states of one file with nothing changed between them. */
static int same_file_state(const struct stat *a, const struct stat *b)
{
    return a->st_dev == b->st_dev && a->st_ino == b->st_ino && a->st_nlink == b->st_nlink &&
           a->st_size == b->st_size && same_time(&a->st_mtim, &b->st_mtim) &&
           same_time(&a->st_ctim, &b->st_ctim);
}

/* Reads up to want bytes, stopping early at the end or an error. */
static long read_up_to(int fd, char *buf, long want)
{
    long got = 0;
    while (got < want) {
        ssize_t r = read(fd, buf + got, (size_t)(want - got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += (long)r;
    }
    return got;
}

int asp_read_file(int dirfd, const char *name, int nofollow, struct AspRead *out)
{
    struct stat before;
    int fd = tuk_open_regular_at(dirfd, name, nofollow, &before);
    if (fd < 0)
        return -1;
    long size = (long)before.st_size;
    long want = size < TUK_TEXT_READ_MAX ? size : TUK_TEXT_READ_MAX;
    char *buf = (char *)malloc((size_t)want + 1);
    if (!buf) {
        close(fd);
        return -1;
    }
    long got = read_up_to(fd, buf, want);
    buf[got] = 0;
    out->buf = buf;
    out->len = got;
    out->whole = got == size;
    out->stable = fstat(fd, &out->st) == 0 && same_file_state(&before, &out->st);
    close(fd);
    return 0;
}

extern "C" char *load_aspdic_file(const char *path)
{
    struct AspRead r;
    return asp_read_file(AT_FDCWD, path, 0, &r) == 0 ? r.buf : nullptr;
}

int asp_open_folder(const char *path, struct AspFolder *dir)
{
    char folder[PATH_MAX];
    dir->fd = -1;
    dir->locked = 0;
    const char *slash = path ? strrchr(path, '/') : nullptr;
    dir->name = slash ? slash + 1 : path;
    if (!path || !*dir->name)
        return -1;
    size_t n = slash ? (size_t)(slash - path) : 0;
    if (n >= sizeof folder)
        return -1;
    if (!slash)
        strcpy(folder, ".");
    else if (n == 0)
        strcpy(folder, "/");
    else {
        memcpy(folder, path, n);
        folder[n] = 0;
    }
    dir->fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return dir->fd < 0 ? -1 : 0;
}

/* The lock is on the folder, which the rename never replaces: a lock on
 * the list would be left on the old file by the first rewrite. Where the
 * folder cannot be locked (some network file systems) nothing is
 * rewritten. */
int asp_lock_folder(struct AspFolder *dir)
{
    int r;
    do
        r = flock(dir->fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    dir->locked = r == 0;
    return r == 0 ? 0 : -1;
}

void asp_close_folder(struct AspFolder *dir)
{
    if (dir->fd >= 0) {
        if (dir->locked)
            flock(dir->fd, LOCK_UN);
        close(dir->fd);
    }
    dir->fd = -1;
    dir->locked = 0;
}

int asp_still_as_read(const struct AspFolder *dir, const struct stat *read)
{
    struct stat now;
    return fstatat(dir->fd, dir->name, &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode) &&
           now.st_nlink == 1 && same_file_state(&now, read);
}

/* A name for a new file, unlikely to be taken: the list's name, the
 * process and a number that differs from call to call. */
static int new_file_name(const char *list, char *name, size_t size)
{
    static unsigned counter;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    unsigned mix = (unsigned)ts.tv_nsec * 2654435761u ^ (++counter * 40503u) ^ (unsigned)ts.tv_sec;
    int n = snprintf(name, size, "%s.tmp-%ld-%06x", list, (long)getpid(), mix & 0xFFFFFF);
    return n > 0 && (size_t)n < size ? 0 : -1;
}

/* Creates a new file of its own in the folder: never an existing name,
 * never through a link. */
static int create_new_file(const struct AspFolder *dir, char *name, size_t size, mode_t mode)
{
    for (int i = 0; i < ASP_NAME_TRIES; i++) {
        if (new_file_name(dir->name, name, size) != 0)
            return -1;
        int fd = openat(dir->fd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

/* The process number in a name new_file_name made for this list, or
 * 0 when the name is no such name. */
static long new_file_process(const char *list, const char *name)
{
    size_t n = strlen(list);
    if (strncmp(name, list, n) != 0 || strncmp(name + n, ".tmp-", 5) != 0)
        return 0;
    const char *p = name + n + 5;
    long pid = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        if (pid > 99999999)
            return 0;
        pid = pid * 10 + (*p - '0');
    }
    if (*p != '-' || strlen(p + 1) != 6 || strspn(p + 1, "0123456789abcdef") != 6)
        return 0;
    return pid;
}

static int process_runs(long pid)
{
    return pid == (long)getpid() || kill((pid_t)pid, 0) == 0 || errno != ESRCH;
}

/* A regular file not written for ASP_DEAD_FILE_SECONDS. */
static int is_old_file(int dirfd, const char *name)
{
    struct stat st;
    struct timespec now;
    return fstatat(dirfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           clock_gettime(CLOCK_REALTIME, &now) == 0 &&
           (long long)now.tv_sec - (long long)st.st_mtim.tv_sec >= ASP_DEAD_FILE_SECONDS;
}

void asp_remove_dead_new_files(const struct AspFolder *dir)
{
    int fd = dup(dir->fd);
    DIR *d = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!d) {
        if (fd >= 0)
            close(fd);
        return;
    }
    rewinddir(d);
    while (struct dirent *e = readdir(d)) {
        long pid = new_file_process(dir->name, e->d_name);
        if (pid > 0 && !process_runs(pid) && is_old_file(dir->fd, e->d_name))
            unlinkat(dir->fd, e->d_name, 0);
    }
    closedir(d);
}

/* Gives the new file the list's owner, group and mode; -1 when any of
 * them cannot be kept, since the list would change hands otherwise. */
static int take_owner_and_mode(int fd, const struct stat *was)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return -1;
    if ((st.st_uid != was->st_uid || st.st_gid != was->st_gid) &&
        fchown(fd, was->st_uid, was->st_gid) != 0)
        return -1;
    if (fchmod(fd, was->st_mode & 07777) != 0 || fstat(fd, &st) != 0)
        return -1;
    return st.st_uid == was->st_uid && st.st_gid == was->st_gid &&
                   (st.st_mode & 07777) == (was->st_mode & 07777)
               ? 0
               : -1;
}

/* Writes the layout and flushes it to the disk, so that the rename never
 * puts a short or empty list in place; closes fd in every case. */
static int write_layout(int fd, char **entries, int count)
{
    FILE *f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        return -1;
    }
    for (const char *line : asp_header)
        fputs(line, f);
    fputs(asp_rule, f);
    for (int i = 0; i < count; i++)
        fprintf(f, "%s\t%s\n", entries[i], asp_entry_positions(entries[i]));
    fputs(asp_rule, f);
    int failed = fflush(f) != 0 || ferror(f) || fsync(fileno(f)) != 0;
    return fclose(f) != 0 || failed ? -1 : 0;
}

/* The last look before the rename: an edit, a new link or a new file
 * since the list was read drops the rewrite. */
static int list_unchanged(const struct AspFolder *dir, const struct stat *was)
{
    if (was)
        return asp_still_as_read(dir, was);
    struct stat now;
    return fstatat(dir->fd, dir->name, &now, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

/* The list as it was read, open for reading by its name; -1 when the name
 * holds anything else now. */
static int open_list_as_read(const struct AspFolder *dir, const struct stat *was)
{
    struct stat st;
    int fd = tuk_open_regular_at(dir->fd, dir->name, 1, &st);
    if (fd >= 0 && !same_file_state(&st, was)) {
        close(fd);
        fd = -1;
    }
    return fd;
}

static int exchange(const struct AspFolder *dir, const char *name)
{
    return renameat2(dir->fd, name, dir->fd, dir->name, RENAME_EXCHANGE);
}

/* Swaps the new file at name in for the list, open as list, under a read
 * lease: a writer that opens the list during the swap waits for the
 * lease, and the old list is swapped back before it may write. 0 when the
 * new file is the list and the old one at name; 1 when it is not, the new
 * file at name again; -1 when the old list could not be put back and
 * stays at name. A file system that cannot swap two names gets no
 * rewrite: a plain rename could not be taken back. */
static int swap_in(const struct AspFolder *dir, const char *name, int list,
                   const struct stat *was)
{
    if (asp_take_lease(list) != 0)
        return 1;
    int r = 1;
    if (list_unchanged(dir, was) && exchange(dir, name) == 0) {
        r = 0;
        if (!asp_lease_held(list))
            r = exchange(dir, name) == 0 ? 1 : -1;
    }
    asp_drop_lease(list);
    return r;
}

/* Renames the new file to the list's name while that is free; a file
 * system without the flag gets the plain rename after the last look. */
static int rename_unless_taken(const struct AspFolder *dir, const char *name)
{
    if (renameat2(dir->fd, name, dir->fd, dir->name, RENAME_NOREPLACE) == 0)
        return 0;
    return errno == EINVAL ? renameat(dir->fd, name, dir->fd, dir->name) : -1;
}

/* A list that does not exist yet: the new file takes the name only while
 * no other file has it. */
static int put_new_list(const struct AspFolder *dir, char **entries, int count)
{
    char name[NAME_MAX + 1];
    int fd = create_new_file(dir, name, sizeof name, 0666);
    if (fd < 0)
        return -1;
    if (write_layout(fd, entries, count) != 0 || !list_unchanged(dir, nullptr) ||
        rename_unless_taken(dir, name) != 0) {
        unlinkat(dir->fd, name, 0);
        return -1;
    }
    fsync(dir->fd);
    return 0;
}

int asp_replace_list(const struct AspFolder *dir, char **entries, int count,
                     const struct stat *was)
{
    if (!was)
        return put_new_list(dir, entries, count);
    int list = open_list_as_read(dir, was);
    if (list < 0)
        return -1;
    char name[NAME_MAX + 1];
    int fd = asp_may_replace(dir, list, was) ? create_new_file(dir, name, sizeof name, 0600) : -1;
    if (fd < 0) {
        close(list);
        return -1;
    }
    int swapped = 1;
    if (take_owner_and_mode(fd, was) != 0)
        close(fd);
    else if (write_layout(fd, entries, count) == 0)
        swapped = swap_in(dir, name, list, was);
    close(list);
    if (swapped >= 0)
        unlinkat(dir->fd, name, 0);   /* the old list, or the new file not used */
    if (swapped != 0)
        return -1;
    fsync(dir->fd);   /* the new name on the disk too; a failure loses nothing */
    return 0;
}

extern "C" int save_sorted_data(const char *path, char **entries, int count)
{
    struct AspFolder dir;
    if (asp_open_folder(path, &dir) != 0) {
        asp_close_folder(&dir);
        return -1;
    }
    struct stat st;
    int r = -1;
    if (fstatat(dir.fd, dir.name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISREG(st.st_mode) && st.st_nlink == 1)
            r = asp_replace_list(&dir, entries, count, &st);
    } else if (errno == ENOENT) {
        r = asp_replace_list(&dir, entries, count, nullptr);
    }
    asp_close_folder(&dir);
    return r;
}
