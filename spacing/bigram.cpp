/*
 * The syllable-bigram spacing model: loading bigram.dic once per process
 * (validated: a damaged file counts as missing) and grading every
 * character boundary of a string from the blank counts of its pairs.
 */
#include <stdio.h>
#include <string.h>

#include "tuk_asp.h"
#include "tuk_bigram.h"
#include "tuk_infile.h"
#include "bigram_internal.h"

int32_t fstab[TUK_BIGRAM_SYLS];
BIGRAM_REC sstab[TUK_BIGRAM_MAX];
int32_t nbigram;
static int bigram_tried;

/* Grades at or above this put a blank at the boundary. */
static const double BLANK_THRESHOLD = 0.375;

/* ---- the file ---- */

static int32_t read_le32(const unsigned char *b)
{
    uint32_t v = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) |
                 ((uint32_t)b[3] << 24);
    return (int32_t)v;
}

/* Cumulative counts must rise from 0 to at most the table's capacity. */
static int counts_are_sound(const int32_t *counts)
{
    int32_t prev = 0;
    for (int k = 0; k < TUK_BIGRAM_SYLS; k++) {
        if (counts[k] < prev || counts[k] > TUK_BIGRAM_MAX)
            return 0;
        prev = counts[k];
    }
    return 1;
}

/* Every group must be sorted strictly by second-syllable code, or the
 * binary search would miss records. */
static int groups_are_sorted(const int32_t *counts, const BIGRAM_REC *recs)
{
    int32_t start = 0;
    for (int k = 0; k < TUK_BIGRAM_SYLS; k++) {
        for (int32_t i = start + 1; i < counts[k]; i++)
            if (recs[i].code <= recs[i - 1].code)
                return 0;
        start = counts[k];
    }
    return 1;
}

static void forget_bigram_table(void)
{
    memset(fstab, 0, sizeof fstab);
    nbigram = 0;
}

/* Reads and checks the whole file; 1 when the table holds it. */
static int read_bigram_file(FILE *f)
{
    unsigned char head[TUK_BIGRAM_HEAD_BYTES];
    if (fread(head, 1, sizeof head, f) != sizeof head)
        return 0;
    for (int k = 0; k < TUK_BIGRAM_SYLS; k++)
        fstab[k] = read_le32(head + 4 * k);
    if (!counts_are_sound(fstab))
        return 0;
    int32_t n = fstab[TUK_BIGRAM_SYLS - 1];
    unsigned char rec[TUK_BIGRAM_REC_BYTES];
    for (int32_t i = 0; i < n; i++) {
        if (fread(rec, 1, sizeof rec, f) != sizeof rec)
            return 0;
        sstab[i].code = (uint16_t)((rec[0] << 8) | rec[1]);
        sstab[i].f0 = rec[2];
        sstab[i].f1 = rec[3];
        sstab[i].f2 = rec[4];
        sstab[i].f3 = rec[5];
    }
    if (!groups_are_sorted(fstab, sstab))
        return 0;
    nbigram = n;
    return 1;
}

int read_bigram_table(const char *path)
{
    forget_bigram_table();
    /* nothing past the largest table a file may announce */
    long most = TUK_BIGRAM_HEAD_BYTES + (long)TUK_BIGRAM_MAX * TUK_BIGRAM_REC_BYTES;
    FILE *f = tuk_open_input(path, most, nullptr);
    if (!f)
        return 0;
    if (!read_bigram_file(f))
        forget_bigram_table();
    fclose(f);
    return nbigram;
}

extern "C" int load_bigram_data(const char *path)
{
    if (bigram_tried)
        return nbigram;
    bigram_tried = 1;
    return read_bigram_table(path);
}

extern "C" int load_bigram_dpath(const char *dir, const char *name)
{
    char path[1024];
    if (!dir)
        dir = "";
    if (snprintf(path, sizeof path, "%stuk-asp.dic", dir) < (int)sizeof path)
        load_aspdata(path);
    else
        free_aspdata();
    if (!name || snprintf(path, sizeof path, "%s%s", dir, name) >= (int)sizeof path)
        return load_bigram_data(nullptr);
    return load_bigram_data(path);
}

extern "C" void free_bigram_data(void)
{
    free_aspdata();
}

/* ---- pair values ---- */

/* Length of the character at i: two bytes only when both are there. */
static int char_len(const unsigned char *s, int i)
{
    return (s[i] & 0x80) && s[i + 1] ? 2 : 1;
}

/* KS C 5601 syllable number 0..2349, or -1 for any other two bytes
 * (CP949 extension syllables included). */
static int syllable_number(const unsigned char *c)
{
    if (c[0] < 0xB0 || c[0] > 0xC8 || c[1] < 0xA1 || c[1] > 0xFE)
        return -1;
    return (c[0] - 0xB0) * 94 + (c[1] - 0xA1);
}

extern "C" int get_4th_syl_pos(const char *str, int pos)
{
    const unsigned char *s = (const unsigned char *)str;
    if (pos == 0 || !s[pos])
        return 0;
    int next = pos + char_len(s, pos);
    return s[next] ? next : 0;
}

extern "C" int bsearch_bigram(const BIGRAM_REC *recs, int low, int high, int code)
{
    while (low < high) {
        int mid = low + (high - low) / 2;
        if (recs[mid].code == code)
            return mid;
        if (recs[mid].code < code)
            low = mid + 1;
        else
            high = mid;
    }
    return -1;
}

extern "C" int bigram_index(const int32_t *counts, const BIGRAM_REC *recs, const char *str,
                            int p, int q)
{
    const unsigned char *s = (const unsigned char *)str;
    if (q == 0)
        return TUK_PAIR_END;
    if (char_len(s, p) == 1)
        return TUK_PAIR_ASCII_FIRST;
    if (char_len(s, q) == 1)
        return TUK_PAIR_ASCII_NEXT;
    int k = syllable_number(s + p);
    if (k < 0)
        return TUK_PAIR_NONE;
    int low = k == 0 ? 0 : counts[k - 1];
    int code = (s[q] << 8) | s[q + 1];
    return bsearch_bigram(recs, low, counts[k], code);
}

/* ---- grading ---- */

static int is_sentence_mark(int b)
{
    return b == ',' || b == '.' || b == '?' || b == '!';
}

static int is_closing_mark(int b)
{
    return b && strchr("!$%(),.:;>?]}", b) != nullptr;
}

/* Middle term when the character before the boundary is the byte b:
 * a quote mark opens and closes in turn. */
static double middle_after_byte(int b, int *quotes)
{
    if (is_sentence_mark(b))
        return 1;
    int *flag = b == '"' ? &quotes[1] : b == '\'' ? &quotes[0] : nullptr;
    if (!flag)
        return 0;
    double v = *flag ? 1 : -1;
    *flag = !*flag;
    return v;
}

/* Middle term when a two-byte character is followed by the byte b. */
static double middle_before_byte(int b, const int *quotes)
{
    if (is_closing_mark(b))
        return -1;
    if (b == '"')
        return quotes[1] ? -1 : 1;
    if (b == '\'')
        return quotes[0] ? -1 : 1;
    return 1;
}

/* count / seen in floating point: a pair never seen between gives NaN
 * or infinity, which the threshold test sorts out. */
static double pair_share(int count, const BIGRAM_REC *r)
{
    double seen = (double)r->f1 + (double)r->f3;
    return (double)count / seen;
}

extern "C" int blank_grading(const BIGRAM_REC *recs, int left, int middle, int right,
                             const char *str, int p, int q, int *quotes)
{
    const unsigned char *s = (const unsigned char *)str;
    double l = 0, m = 0, r = 0;
    if (left >= 0)
        l = pair_share(recs[left].f2, &recs[left]);
    else if (left == TUK_PAIR_START)
        l = 0.5;
    if (middle >= 0)
        m = pair_share(recs[middle].f1, &recs[middle]);
    else if (middle == TUK_PAIR_ASCII_FIRST)
        m = middle_after_byte(s[p], quotes);
    else if (middle == TUK_PAIR_ASCII_NEXT)
        m = middle_before_byte(s[q], quotes);
    if (right >= 0)
        r = pair_share(recs[right].f0, &recs[right]);
    double score = (l + 2 * m + r) * 0.25;
    return score >= BLANK_THRESHOLD ? 'A' : 'F';
}

extern "C" int mark_SIP(const char *str, char *marks)
{
    const unsigned char *s = (const unsigned char *)str;
    size_t n = strlen(str);
    if (n == 0)
        return 0;
    memset(marks, 'F', n);
    int quotes[2] = {0, 0};
    int prev = 0;                         /* c(k-1) */
    int cur = char_len(s, 0);             /* c(k) */
    if (!s[cur])
        return 0;
    int left = TUK_PAIR_START;
    int middle = bigram_index(fstab, sstab, str, prev, cur);
    while (s[cur]) {
        int next = cur + char_len(s, cur);
        int right = bigram_index(fstab, sstab, str, cur, s[next] ? next : 0);
        marks[cur] = (char)blank_grading(sstab, left, middle, right, str, prev, cur, quotes);
        left = middle;
        middle = right;
        prev = cur;
        cur = next;
    }
    return 0;
}
