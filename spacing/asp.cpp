/*
 * The spacing correction list tuk-asp.dic: loaded whole into one buffer
 * the entries point into, sorted by key, rewritten in a fixed layout when
 * it was found unsorted (only from a whole, clean read every line of which
 * the layout gives back, so that no line is ever lost; how and when the
 * file is replaced is in asp_file.cpp and asp_guard.cpp), and applied over
 * the marks of a blank-free text.
 */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "asp_internal.h"
#include "tuk_asp.h"

char *AspData[TUK_ASP_SLOTS];

static int asp_count(void)
{
    return (int)(intptr_t)AspData[0];
}

static void set_asp_count(int n)
{
    AspData[0] = (char *)(intptr_t)n;
}

static int is_break(int c)
{
    return c == '\n' || c == '\r';
}

static int is_white(int c)
{
    return c == '\n' || c == '\r' || c == '\t' || c == ' ';
}

/* The list is read by its length and may hold NUL bytes, so the line
 * walk runs over [p, end) and treats NUL as an ordinary byte. */
static char *skip_to_break(char *p, const char *end)
{
    while (p < end && !is_break((unsigned char)*p))
        p++;
    return p;
}

static char *next_entry_line(char *p, const char *end)
{
    for (;;) {
        while (p < end && is_white((unsigned char)*p))
            p++;
        if (p == end || *p != ';')
            return p;
        p = skip_to_break(p, end);
    }
}

extern "C" char *move_to_next_line(char *p)
{
    return next_entry_line(p, p + strlen(p));
}

/* Every load skips the first line; the rewrite, which writes entries
 * only, would drop it for good unless it is empty or a comment. */
static int first_line_is_text(const char *p, const char *end)
{
    while (p < end && (*p == ' ' || *p == '\t'))
        p++;
    return p < end && !is_break((unsigned char)*p) && *p != ';';
}

/* Whether the entry's line in the layout, key TAB positions, gives this
 * line back: a spaced line must end at its '$', a located one hold a
 * single separator. A doubled separator, a third field or text after the
 * '$' would be dropped. */
static int line_comes_back(const char *line)
{
    const char *dollar = (const char *)memchr(line, '$', strcspn(line, "\t"));
    if (dollar)
        return dollar[1] == 0;
    size_t sep = strcspn(line, " \t");
    if (!line[sep])
        return 0;
    const char *pos = line + sep + 1;
    return pos[strcspn(pos, " \t")] == 0;
}

/* Splits the buffer after its first line into NUL-terminated entry lines
 * in slots 1 onward and returns how many, at most the capacity. A line
 * holding a NUL is no entry. *complete is cleared when any line was left
 * out, so that the list is known not to be the whole file. */
static int split_entry_lines(char *buf, long len, int *complete)
{
    const char *end = buf + len;
    int n = 0;
    char *p = next_entry_line(skip_to_break(buf, end), end);
    while (p < end) {
        char *brk = skip_to_break(p, end);
        if (memchr(p, 0, (size_t)(brk - p))) {
            *complete = 0;
        } else if (n == TUK_ASP_MAX) {
            *complete = 0;
            break;
        } else {
            AspData[++n] = p;
        }
        *brk = 0;      /* at the end this is the buffer's terminator */
        if (brk == end)
            break;
        p = next_entry_line(brk + 1, end);
    }
    return n;
}

/* Form 1: "spaced text$": the key is the text without its blanks, each
 * blank giving a position, written in descending order after the key's
 * NUL. The result needs no more room than the text and its '$' had.
 * A key too long for the buffer, or a blank past the last offset a
 * position character can name, makes the line no entry (0). */
static int convert_spaced_line(char *line, char *dollar)
{
    char key[4096];
    char pos[4096];
    size_t k = 0, np = 0;
    for (char *p = line; p < dollar; p++) {
        if (*p == ' ') {
            if (k > 255 - '0' || np == sizeof pos - 1)
                return 0;
            pos[np++] = (char)('0' + k);
            continue;
        }
        if (k == sizeof key - 1)
            return 0;
        key[k++] = *p;
    }
    std::reverse(pos, pos + np);
    memcpy(line, key, k);
    line[k] = 0;
    memcpy(line + k + 1, pos, np);
    line[k + 1 + np] = 0;
    return 1;
}

/* Form 2: "key positions" with a blank or TAB between them. A line
 * with no separator has no room for a position string after its key's
 * NUL: it is not an entry (0). */
static int convert_located_line(char *line)
{
    char *sep = line + strcspn(line, " \t");
    if (!*sep)
        return 0;
    *sep = 0;
    char *pos = sep + 1;
    pos[strcspn(pos, " \t")] = 0;
    return 1;
}

extern "C" int conv_blank2locstring(int count)
{
    int kept = 0;
    for (int i = 1; i <= count; i++) {
        char *line = AspData[i];
        size_t text_len = strcspn(line, "\t");
        char *dollar = (char *)memchr(line, '$', text_len);
        if (dollar ? !convert_spaced_line(line, dollar) : !convert_located_line(line))
            continue;
        if (!line[0])
            continue;       /* an empty key would match every text */
        AspData[++kept] = line;
    }
    return kept;
}

static bool key_less(const char *a, const char *b)
{
    return strcmp(a, b) < 0;
}

extern "C" int bubble_sort_aspdata(char **entries, int count)
{
    if (count < 2 || std::is_sorted(entries, entries + count, key_less))
        return 0;
    std::stable_sort(entries, entries + count, key_less);
    return 1;
}

extern "C" void free_aspdata(void)
{
    free(AspData[TUK_ASP_BUFFER_SLOT]);
    AspData[TUK_ASP_BUFFER_SLOT] = nullptr;
    set_asp_count(0);
}

/* Lays the read into the list: the entries of buf in slots 1 onward,
 * unsorted yet. Returns their number; *complete says whether they are
 * every line of the whole, unchanged file and the layout gives each line
 * back, the only list a rewrite may be made from, or lines would be lost
 * for good. */
static int lay_out_entries(struct AspRead *r, int *complete)
{
    free(AspData[TUK_ASP_BUFFER_SLOT]);
    AspData[TUK_ASP_BUFFER_SLOT] = r->buf;
    *complete = r->whole && r->stable && !memchr(r->buf, 0, (size_t)r->len) &&
                !first_line_is_text(r->buf, r->buf + r->len);
    int lines = split_entry_lines(r->buf, r->len, complete);
    for (int i = 1; i <= lines && *complete; i++)
        *complete = line_comes_back(AspData[i]);
    int n = conv_blank2locstring(lines);
    if (n < lines)
        *complete = 0;
    return n;
}

/* The list was found unsorted: rewrite it sorted, unless it is a link,
 * another process is at it, or it changed. Under the lock the file is
 * read again by its name, since another process may have just replaced
 * it; the entries of the latest read are the list. The lock also lets
 * the new files of killed processes be cleared. Returns the number of
 * entries. */
static int rewrite_sorted(const char *path, const struct stat *read, int n)
{
    struct AspFolder dir;
    if (asp_open_folder(path, &dir) == 0 && asp_still_as_read(&dir, read) &&
        asp_lock_folder(&dir) == 0) {
        asp_remove_dead_new_files(&dir);
        struct AspRead again;
        if (asp_read_file(dir.fd, dir.name, 1, &again) == 0) {
            int complete = 0;
            n = lay_out_entries(&again, &complete);
            if (bubble_sort_aspdata(&AspData[1], n) && complete && again.st.st_nlink == 1)
                asp_replace_list(&dir, &AspData[1], n, &again.st);
        }
    }
    asp_close_folder(&dir);
    return n;
}

extern "C" int load_aspdata(const char *path)
{
    free_aspdata();
    struct AspRead r;
    if (asp_read_file(AT_FDCWD, path, 0, &r) != 0)
        return -1;
    int complete = 0;
    int n = lay_out_entries(&r, &complete);
    if (bubble_sort_aspdata(&AspData[1], n) && complete && r.st.st_nlink == 1)
        n = rewrite_sorted(path, &r.st, n);
    set_asp_count(n);
    return 0;
}
extern "C" int bsearch_substring(const char *text, char **entries, int low, int high)
{
    while (low < high) {
        int mid = low + (high - low - 1) / 2;
        const char *key = entries[mid];
        size_t k = strlen(key);
        if (strncmp(text, key, k) == 0)
            return mid;
        if (strcmp(key, text) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return -1;
}

extern "C" int conv_spdata(const char *positions, char *marks, int len)
{
    int set = 0;
    memset(marks, 'F', (size_t)len);
    for (const unsigned char *p = (const unsigned char *)positions; *p; p++) {
        int at = *p - '0';
        if (at < 0 || at >= len)
            continue;
        marks[at] = 'A';
        set++;
    }
    return set;
}

/* A position inside a two-byte character names no boundary. */
static void clear_inner_marks(const char *key, char *marks, int len)
{
    const unsigned char *s = (const unsigned char *)key;
    for (int i = 0; i < len;) {
        int step = (s[i] & 0x80) && i + 1 < len ? 2 : 1;
        if (step == 2)
            marks[i + 1] = 'F';
        i += step;
    }
}

extern "C" int bsearch_aspdata(const char *text, char *marks)
{
    int n = asp_count();
    if (!AspData[TUK_ASP_BUFFER_SLOT] || n <= 0)
        return 0;
    int found = bsearch_substring(text, &AspData[1], 0, n);
    if (found < 0)
        return 0;
    const char *key = AspData[1 + found];
    int k = (int)strlen(key);
    char first = marks[0];
    conv_spdata(asp_entry_positions(key), marks, k);
    clear_inner_marks(key, marks, k);
    if (first == 'A')
        marks[0] = 'A';
    return k;
}

extern "C" int set_space_by_aspdata(const char *text, char *marks)
{
    if (!AspData[TUK_ASP_BUFFER_SLOT] || asp_count() <= 0)
        return 0;
    const unsigned char *s = (const unsigned char *)text;
    int n = (int)strlen(text);
    int applied = 0;
    for (int p = 0; p < n - 2;) {
        if (bsearch_aspdata(text + p, marks + p) > 0)
            applied = 1;
        p += (s[p] & 0x80) && s[p + 1] ? 2 : 1;
    }
    return applied;
}
