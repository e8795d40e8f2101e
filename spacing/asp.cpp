/*
 * The spacing correction list tuk-asp.dic: loaded whole into one buffer
 * the entries point into, sorted by key, rewritten in a fixed layout when
 * it was found unsorted (and only from a whole, clean read, so that no
 * line is ever lost), and applied over the marks of a blank-free text.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tuk_asp.h"
#include "tuk_infile.h"

char *AspData[TUK_ASP_SLOTS];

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

static int asp_count(void)
{
    return (int)(intptr_t)AspData[0];
}

static void set_asp_count(int n)
{
    AspData[0] = (char *)(intptr_t)n;
}

static const char *entry_positions(const char *entry)
{
    return entry + strlen(entry) + 1;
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

/* Reads the whole file into a new buffer of its length + 1, terminated.
 * *whole is 1 when every byte the file holds was read. */
static char *read_list_file(const char *path, long *len, int *whole)
{
    long size = 0;
    FILE *f = tuk_open_input(path, TUK_TEXT_READ_MAX, &size);
    if (!f)
        return nullptr;
    long want = size < TUK_TEXT_READ_MAX ? size : TUK_TEXT_READ_MAX;
    char *buf = (char *)malloc((size_t)want + 1);
    if (buf) {
        size_t got = fread(buf, 1, (size_t)want, f);
        buf[got] = 0;
        *len = (long)got;
        *whole = (long)got == size;
    }
    fclose(f);
    return buf;
}

extern "C" char *load_aspdic_file(const char *path)
{
    long len = 0;
    int whole = 0;
    return read_list_file(path, &len, &whole);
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

/* Flushes the new file to the disk, with the old file's permissions, so
 * that the rename never leaves a short or empty list in its place. */
static int finish_new_file(FILE *f, const char *path)
{
    struct stat st;
    int failed = fflush(f) != 0 || ferror(f);
    if (!failed && stat(path, &st) == 0)
        fchmod(fileno(f), st.st_mode & 07777);
    if (!failed && fsync(fileno(f)) != 0)
        failed = 1;
    return fclose(f) != 0 || failed;
}

extern "C" int save_sorted_data(const char *path, char **entries, int count)
{
    char tmp[1100];
    if (!path || snprintf(tmp, sizeof tmp, "%s.tmp", path) >= (int)sizeof tmp)
        return -1;
    FILE *f = fopen(tmp, "wb");
    if (!f)
        return -1;
    for (const char *line : asp_header)
        fputs(line, f);
    fputs(asp_rule, f);
    for (int i = 0; i < count; i++)
        fprintf(f, "%s\t%s\n", entries[i], entry_positions(entries[i]));
    fputs(asp_rule, f);
    if (finish_new_file(f, path) || rename(tmp, path) != 0) {
        remove(tmp);
        return -1;
    }
    return 0;
}

extern "C" void free_aspdata(void)
{
    free(AspData[TUK_ASP_BUFFER_SLOT]);
    AspData[TUK_ASP_BUFFER_SLOT] = nullptr;
    set_asp_count(0);
}

/* The file still has the length that was read: nothing was added
 * to it while it was loaded. */
static int unchanged_on_disk(const char *path, long len)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode) && (long)st.st_size == len;
}

extern "C" int load_aspdata(const char *path)
{
    free_aspdata();
    long len = 0;
    int whole = 0;
    char *buf = read_list_file(path, &len, &whole);
    if (!buf)
        return -1;
    AspData[TUK_ASP_BUFFER_SLOT] = buf;
    /* The rewrite replaces the file: it is made only from a list that
     * holds every line of it, or lines would be lost for good. */
    int complete = whole && !memchr(buf, 0, (size_t)len);
    int lines = split_entry_lines(buf, len, &complete);
    int n = conv_blank2locstring(lines);
    if (n < lines)
        complete = 0;
    if (bubble_sort_aspdata(&AspData[1], n) && complete && unchanged_on_disk(path, len))
        save_sorted_data(path, &AspData[1], n);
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
    conv_spdata(entry_positions(key), marks, k);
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
