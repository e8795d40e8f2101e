/*
 * Component lists: NUL-terminated strings one after another in a buffer,
 * as the splitters hand them on. Here live the character classes they cut
 * by, the cutting of a string by a dictionary pattern or by lengths, and
 * the joining of a list with a delimiter.
 */
#include <string.h>
#include "tuk_decomp.h"
#include "decomp_internal.h"

int codeset(int c)
{
    c &= 0xFF;
    if (c & 0x80)
        return CS_TWO_BYTE;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return CS_LETTER;
    if (c >= '0' && c <= '9')
        return CS_DIGIT;
    return CS_OTHER;
}

int is_exist_alnum(const char *s)
{
    const unsigned char *p = (const unsigned char *)s;
    for (size_t i = 0; p[i]; i += 2) {
        if (!(p[i] & 0x80))
            return 1;
        if (!p[i + 1])
            break;
    }
    return 0;
}

int is_Hangul_exist(const char *s)
{
    for (const unsigned char *p = (const unsigned char *)s; *p; p++)
        if (*p & 0x80)
            return 1;
    return 0;
}

int sumof_cnum(const char *pattern)
{
    if (!pattern || pattern[0] == '0')
        return 0;
    int sum = 0;
    for (const char *p = pattern; *p >= '0' && *p <= '9'; p++)
        sum += *p - '0';
    return sum;
}

int is_ascii_mark(int c)
{
    c &= 0xFF;
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

int list_bytes(const char *list, int n)
{
    const char *p = list;
    for (int i = 0; i < n; i++)
        p += strlen(p) + 1;
    return (int)(p - list);
}

/* A cut of want bytes from s (len bytes left), never past its end and
 * never through a two-byte character. */
static int cut_length(const char *s, int len, int want)
{
    if (want >= len)
        return len;
    int n = 0;
    while (n < want)
        n += (s[n] & 0x80) && n + 1 < len ? 2 : 1;
    return n;
}

static char *put_component(char *list, const char *s, int n)
{
    memcpy(list, s, (size_t)n);
    list[n] = 0;
    return list + n + 1;
}

int cut_by_pattern(const char *s, int len, const char *pattern, int unit, int zero_is_rest,
                   char *list)
{
    int count = 0, off = 0;
    for (const char *d = pattern; *d >= '0' && *d <= '9' && off < len; d++) {
        int want;
        if (*d == '0') {
            if (!zero_is_rest)
                break;
            want = len - off;
        } else {
            want = (*d - '0') * unit;
        }
        int n = cut_length(s + off, len - off, want);
        list = put_component(list, s + off, n);
        off += n;
        count++;
    }
    /* A pattern short of its word: the bytes it leaves are kept as one
     * more component rather than dropped. */
    if (count > 0 && off < len) {
        put_component(list, s + off, len - off);
        count++;
    }
    return count;
}

int gen_cnoun_list(const char *s, const char *pattern, char *list)
{
    return cut_by_pattern(s, (int)strlen(s), pattern, 1, 0, list);
}

int make_nounlist(const char *s, const uint8_t *lens, char *list)
{
    int len = (int)strlen(s), off = 0, count = 0;
    for (int i = 0; lens[i] && off < len; i++) {
        int n = cut_length(s + off, len - off, lens[i]);
        list = put_component(list, s + off, n);
        off += n;
        count++;
    }
    return count;
}

static int is_single_mark(const char *s)
{
    return is_ascii_mark((unsigned char)s[0]) && s[1] == 0;
}

int set_noun_delimiter(char *list, int n, int delim)
{
    if (n <= 0)
        return 0;
    int drop = -1;
    const char *p = list;
    for (int i = 0; i < n - 1; i++) {
        if (is_single_mark(p))
            drop = i;
        p += strlen(p) + 1;
    }
    char joined[TUK_DECOMP_LIST_SIZE];
    int at = 0;
    p = list;
    for (int i = 0; i < n; i++) {
        size_t len = strlen(p);
        if (i != drop) {
            if (at + (int)len + 2 > (int)sizeof joined)
                break;
            memcpy(joined + at, p, len);
            at += (int)len;
            if (i + 1 < n)
                joined[at++] = (char)delim;
        }
        p += len + 1;
    }
    joined[at] = 0;
    memcpy(list, joined, (size_t)at + 1);
    return 1;
}
