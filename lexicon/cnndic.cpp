/*
 * The compound-noun dictionary: tuk-cnn.dic lines of a noun and the lengths
 * of its components, in a Hangul list (KSSM, patterns in syllables for
 * all-Hangul words) and a list of entries that begin with a single-byte
 * character, both sorted for exact and prefix binary searches.
 */
#include <string.h>
#include <algorithm>
#include "tuk_cnndic.h"
#include "tuk_rmadic.h"
#include "tuk_codes.h"
#include "tuk_syllable.h"
#include "textfile.h"
#include "tuk_infile.h"

char Cnn_Mem[CNN_POOL_SIZE];
char *Cnoun[CNN_MAX_ENTRY];
int32_t n_Cnoun;
char *e_Cnoun[CNN_MAX_E_ENTRY];
int32_t n_e_Cnoun;
unsigned char Cnn1Syl[2350];

#define CNN_LOAD_LIMIT 99999     /* Hangul entries before status 23 */
#define CNN_E_LOAD_LIMIT 2999    /* other entries; later ones join the Hangul list */

/* 1 when the word is a sequence of two-byte characters. */
static int all_two_byte(const char *w)
{
    size_t n = strlen(w);
    if (n % 2)
        return 0;
    for (size_t i = 0; i < n; i += 2)
        if (!((unsigned char)w[i] & 0x80))
            return 0;
    return 1;
}

static int digit_sum(const char *pattern)
{
    int sum = 0;
    for (const char *p = pattern; *p; p++)
        sum += *p - '0';
    return sum;
}

static int all_digits(const char *pattern)
{
    for (const char *p = pattern; *p; p++)
        if (*p < '0' || *p > '9')
            return 0;
    return pattern[0] != 0;
}

int check_cnum(const char *word, const char *pattern)
{
    if (!word || !pattern || !pattern[0])
        return 0;
    if (pattern[0] == '0')
        return 1;
    int sum = digit_sum(pattern);
    int len = (int)strlen(word);
    return sum == len || 2 * sum == len;
}

/* Brings a Hangul-list pattern to its stored unit; 0 when it cannot fit
 * the word (not digits, wrong sum, or a byte count that splits a
 * syllable). */
static int normalise_pattern(const char *word, char *pattern)
{
    if (pattern[0] == '0')
        return 1;
    if (!all_digits(pattern) || !check_cnum(word, pattern))
        return 0;
    if (!all_two_byte(word))
        return 1;               /* mixed words keep their byte counts */
    if (digit_sum(pattern) * 2 == (int)strlen(word))
        return 1;               /* already in syllables */
    for (char *p = pattern; *p; p++) {
        int d = *p - '0';
        if (d % 2)
            return 0;
        *p = (char)('0' + d / 2);
    }
    return 1;
}

int insert_position_ptr(const char *word, char **list, int count)
{
    int i = count;
    while (i > 0 && hstrcmp(list[i - 1], word) >= 0) {
        list[i] = list[i - 1];
        i--;
    }
    return i;
}

/* Sorts a loaded list as one-by-one insertion would: equal words in
 * reverse file order, that is later pool addresses first. */
static void sort_cnn_list(char **list, int n)
{
    std::sort(list, list + n, [](const char *a, const char *b) {
        int c = hstrcmp(a, b);
        return c != 0 ? c < 0 : a > b;
    });
}

int load_cnndic(TUK_RUNMODE *rm)
{
    char path[2 * TUK_PATH_SIZE];
    dic_file_path(path, sizeof(path), rm->DicDirPath, rm->CnnDicName, 1);
    FILE *fp = tuk_open_input(path, TUK_TEXT_READ_MAX, nullptr);
    if (!fp) {
        tuk_set_error(rm, TUK_ERR_USRDIC, nullptr);
        return 1;
    }
    n_Cnoun = 0;
    n_e_Cnoun = 0;
    size_t used = 0;

    char line[DIC_LINE_BUF], word[DIC_LINE_BUF], field[DIC_LINE_BUF];
    char pattern[CNN_PATTERN_MAX + 1];
    int len;
    while ((len = read_dic_line(fp, line, DIC_LINE_MAX)) > 0) {
        if (line[0] == ';' || is_blank_line(line))
            continue;
        if (n_Cnoun >= CNN_LOAD_LIMIT) {
            set_line_error(rm, TUK_ERR_USR_TOO_MANY, line);
            break;
        }
        if (used + (size_t)len >= CNN_POOL_SIZE) {
            set_line_error(rm, TUK_ERR_USR_MEMORY, line);
            break;
        }
        const char *p = next_field(line, word, sizeof(word));
        if (!p || !next_field(p, field, sizeof(field))) {
            set_line_error(rm, TUK_ERR_USR_BADLINE, line);
            continue;
        }
        size_t plen = strnlen(field, CNN_PATTERN_MAX);
        memcpy(pattern, field, plen);
        pattern[plen] = 0;

        int other = !((unsigned char)word[0] & 0x80) && n_e_Cnoun < CNN_E_LOAD_LIMIT;
        if (!other) {
            int k = tuk_syllable_number((unsigned char)word[0], (unsigned char)word[1]);
            if (k >= 0)
                Cnn1Syl[k] = 1;
            if (!normalise_pattern(word, pattern)) {
                set_line_error(rm, TUK_ERR_USR_BADLINE, line);
                continue;
            }
            KSCtoKSSM(word);
        }
        size_t lw = strlen(word), lp = strlen(pattern);
        if (used + lw + lp + 2 > CNN_POOL_SIZE) {
            set_line_error(rm, TUK_ERR_USR_MEMORY, line);
            break;
        }
        char *at = Cnn_Mem + used;
        memcpy(at, word, lw + 1);
        memcpy(at + lw + 1, pattern, lp + 1);
        used += lw + lp + 2;
        if (other)
            e_Cnoun[n_e_Cnoun++] = at;
        else
            Cnoun[n_Cnoun++] = at;
    }
    fclose(fp);
    sort_cnn_list(Cnoun, n_Cnoun);
    sort_cnn_list(e_Cnoun, n_e_Cnoun);
    return 0;
}

static const char *pattern_of(const char *entry)
{
    return entry + strlen(entry) + 1;
}

static const char *find_exact(char *const *list, int n, const char *word)
{
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int c = hstrcmp(word, list[mid]);
        if (c == 0)
            return pattern_of(list[mid]);
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return nullptr;
}

static const char *find_prefix(char *const *list, int n, const char *s, int *len)
{
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        size_t le = strlen(list[mid]);
        int c = strncmp(s, list[mid], le);
        if (c == 0) {
            if (len)
                *len = (int)le;
            return list[mid] + le + 1;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return nullptr;
}

const char *acc_cnndic(const char *word)
{
    if (!word || strlen(word) < 4)
        return nullptr;
    int k = tuk_kssm_first_syllable(word);
    if (k < 0 || !Cnn1Syl[k])
        return nullptr;
    return find_exact(Cnoun, n_Cnoun, word);
}

const char *acc_cnndic_nbyte(const char *s, int *len)
{
    if (!s)
        return nullptr;
    int k = tuk_kssm_first_syllable(s);
    if (k < 0 || !Cnn1Syl[k])
        return nullptr;
    return find_prefix(Cnoun, n_Cnoun, s, len);
}

const char *acc_e_cnndic(const char *word)
{
    return word ? find_exact(e_Cnoun, n_e_Cnoun, word) : nullptr;
}

const char *acc_e_cnndic_nbyte(const char *s, int *len)
{
    return s ? find_prefix(e_Cnoun, n_e_Cnoun, s, len) : nullptr;
}
