/*
 * The high-frequency word dictionary: hfwords.dic lines of a word and its
 * readings in 7-character groups, packed 4 bytes per reading into one pool,
 * loaded once per process and indexed by first syllable for a binary search
 * that fills a word frame without any analysis. Also set_JOEM_mark, the
 * head finder over particle and ending syllables.
 */
#include <string.h>
#include <stdio.h>
#include "tuk_pos.h"
#include "tuk_hfword.h"
#include "tuk_codes.h"
#include "tuk_maindic.h"
#include "tuk_rmadic.h"
#include "tuk_syllable.h"
#include "tuk_joem.h"
#include "textfile.h"
#include "tuk_infile.h"

char Word_Mem[HF_POOL_SIZE];
char *Word[HF_MAX_WORD];
long n_Word;
int32_t Word1Syl[2350];

#define HF_WORD_LIMIT 299998     /* more words than this stop the load */
#define HF_GROUP 7               /* characters of one reading in the file */
#define HF_PACKED 4              /* bytes of one packed reading */

static int hex_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

/* Stem length in bytes from its code character; 2 for a bad one. */
static int stem_length_code(int c)
{
    if (c >= '2' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'h')
        return c - 'a' + 10;
    return 2;
}

static int pattern_code(int c)
{
    static const char letters[] = "nopqrvwxyzabcd";
    static const unsigned char values[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const char *hit = c ? strchr(letters, c) : nullptr;
    return hit ? values[hit - letters] : 1;
}

int encode_info(const char *text, char *out)
{
    int n = 0;
    size_t len = strlen(text);
    for (size_t i = 0; i + HF_GROUP <= len; i += HF_GROUP) {
        const unsigned char *g = (const unsigned char *)text + i;
        int vsfx = hex_value(g[4]);
        if (vsfx > 14)
            vsfx = 0;   /* past the verbal-suffix table */
        out[n++] = (char)g[0];
        out[n++] = (char)(pattern_code(g[2]) << 4 | (stem_length_code(g[1]) - 2));
        out[n++] = (char)(hex_value(g[3]) << 4 | vsfx);
        out[n++] = (char)((g[5] & 3) | ((g[6] << 2) & 0xFC));
    }
    out[n] = 0;
    return n;
}

/* Syllable number of a KS C 5601 word's first syllable, or -1. */
static int hf_first_syllable(const char *w)
{
    if (!w || !w[0])
        return -1;
    return tuk_syllable_number((unsigned char)w[0], (unsigned char)w[1]);
}

int load_hfwords(const char *path)
{
    if (n_Word)
        return 0;
    FILE *fp = tuk_open_input(path, TUK_TEXT_READ_MAX, nullptr);
    if (!fp)
        return 1;
    char line[DIC_LINE_BUF], packed[DIC_LINE_BUF];
    size_t used = 0;
    int len;
    while ((len = read_dic_line(fp, line, DIC_LINE_MAX)) > 0) {
        if (line[0] == ';')
            continue;
        if (n_Word > HF_WORD_LIMIT) {
            fprintf(stderr, "Overflow : max. words at %ld(%s)\n", n_Word, line);
            break;
        }
        if (used + (size_t)len >= HF_POOL_SIZE) {
            fprintf(stderr, "Overflow : max. bytes at %ld: %s\n", n_Word, line);
            break;
        }
        chop_line_end(line);
        size_t wlen = strcspn(line, " \t");
        int k = hf_first_syllable(line);
        if (k < 0 || wlen < 2)
            continue;
        const char *tab = strchr(line, '\t');
        if (!tab)
            continue;
        int np = encode_info(tab + 1, packed);
        size_t need = (wlen - 2) + 1 + (size_t)np + 1;
        if (used + need > HF_POOL_SIZE) {
            fprintf(stderr, "Overflow : max. bytes at %ld: %s\n", n_Word, line);
            break;
        }
        char *at = Word_Mem + used;
        memcpy(at, line + 2, wlen - 2);
        at[wlen - 2] = 0;
        memcpy(at + wlen - 1, packed, (size_t)np + 1);
        used += need;
        Word[n_Word++] = at;
        Word1Syl[k]++;
    }
    for (int k = 1; k < 2350; k++)
        Word1Syl[k] += Word1Syl[k - 1];
    fclose(fp);
    return 0;
}

int load_hfword_dic(TUK_RUNMODE *rm)
{
    char path[TUK_PATH_SIZE + 16];
    if (!rm || !dic_file_path(path, sizeof(path), rm->DicDirPath, "hfwords.dic", 0))
        return 1;
    return load_hfwords(path);
}

/* The Word slots [*lo, *hi) of the word's first syllable; 0 when none. */
static int hf_range(const char *word, int *lo, int *hi)
{
    int k = hf_first_syllable(word);
    if (k < 0 || !n_Word)
        return 0;
    *lo = k == 0 ? 0 : Word1Syl[k - 1];
    *hi = Word1Syl[k];
    return *lo < *hi;
}

const char *acc_hfword(const char *word)
{
    int lo, hi;
    if (!hf_range(word, &lo, &hi))
        return nullptr;
    const char *rest = word + 2;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int c = hstrcmp(rest, Word[mid]);
        if (c == 0) {
            const char *packed = Word[mid] + strlen(Word[mid]) + 1;
            return packed[0] ? packed : nullptr;   /* no readings: not listed */
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return nullptr;
}

/* Copies the first n bytes of src into a field of size bytes, cut on a
 * character boundary when they do not fit. */
static void copy_field(char *field, int size, const char *src, int n)
{
    int m = 0;
    while (m < n) {
        int step = ((unsigned char)src[m] & 0x80) && src[m + 1] ? 2 : 1;
        if (m + step > n || m + step > size - 1)
            break;      /* never half a character */
        m += step;
    }
    memcpy(field, src, (size_t)m);
    field[m] = 0;
}

/* A verb stem the dictionaries do not know is taken as a plain
 * intransitive verb ("I"). */
#define HF_VERB_DEFAULT 14

/* The dictionary class of a listed verb reading. The list names no class,
 * and the noun class 1 it once got made the ambiguity pass retag the
 * reading as a noun; the main dictionary's class keeps it a verb and gives
 * the transitivity and adjective tests what they would see for the same
 * stem analysed. */
static unsigned char hf_verb_class(const char *stem)
{
    char kssm[TUK_STEM_SIZE + TUK_KSSM_BUFFER_EXTRA];
    KSC2KSSM(stem, kssm);
    unsigned char v = 0;
    int len = (int)strlen(kssm);
    if (len >= 2 && !(len & 1) && is_allHangul(kssm))
        acc_verb_dic(kssm, len, &v);
    return v >= TUK_DINF_VERB_FIRST && v <= TUK_DINF_VERB_LAST ? v : HF_VERB_DEFAULT;
}

TUK_WORD *morph_anal_HFdic(const char *word, TUK_WORD *w)
{
    const unsigned char *p = (const unsigned char *)acc_hfword(word);
    if (!p || !w)
        return nullptr;
    init_word_frame(w);
    w->status = 'H';
    int wlen = (int)strlen(word);
    int j = 0;
    for (; p[0] && j < TUK_MAX_CAND; j++, p += HF_PACKED) {
        TUK_KWORD *c = &w->cand[j];
        int tag = p[0];
        c->pos = c->pos2 = (char)tag;
        if (tag == 'c') {
            c->pos = 'N';
            c->pos2 = 'C';
        } else if (tag == 'u') {
            c->pos = 'N';
        }
        int slen = (p[1] & 0x0F) + 2;
        if (slen > wlen)
            slen = wlen;
        copy_field(c->stem, sizeof(c->stem), word, slen);
        slen = (int)strlen(c->stem);
        c->patn = (unsigned char)(p[1] >> 4);
        c->pomi = (unsigned char)(p[2] >> 4);
        c->vsfx = (unsigned char)((p[2] & 0x0F) > 14 ? 0 : (p[2] & 0x0F));
        c->nsfx = (unsigned char)(p[3] & 3);
        c->josa[0] = c->eomi[0] = 0;
        if (c->pos == 'N')
            copy_field(c->josa, sizeof(c->josa), word + slen, wlen - slen);
        else if (c->pos == 'V')
            copy_field(c->eomi, sizeof(c->eomi), word + slen, wlen - slen);
        c->score = 10 * (j + 1);
        if (tag == 'c')
            c->dinf = 100;
        else if (tag == 'u')
            c->dinf = 0;
        else if (c->pos == 'V')
            c->dinf = hf_verb_class(c->stem);
        else
            c->dinf = c->pos == 'N' ? 1 : 0;
        w->best[j] = (unsigned char)j;
    }
    w->ncand = j;
    w->nbest = (unsigned char)j;
    return w;
}

/* Two-syllable nouns and single syllables that extend a head. */
static const char *const HEAD_NOUNS2[] = {
    "\xc0\xcf\xc0\xda",  /* 일자 */
    "\xb1\xe2\xb0\xfc",  /* 기관 */
    "\xb1\xb8\xbc\xd2",  /* 구소 */
    "\xb0\xfc\xb8\xae",  /* 관리 */
    "\xbb\xe7\xb0\xc7",  /* 사건 */
    "\xbb\xe7\xb0\xed",  /* 사고 */
    "\xb5\xb5\xbd\xc3",  /* 도시 */
    "\xbd\xc3\xb0\xa3",  /* 시간 */
    "\xbf\xa3\xc1\xf8",  /* 엔진 */
    "\xc0\xc0\xb4\xe4",  /* 응답 */
    "\xbe\xf0\xbe\xee",  /* 언어 */
    "\xbd\xc0\xb0\xfc",  /* 습관 */
    "\xbc\xbc\xbc\xad",  /* 세서 */
    "\xb0\xc5\xb7\xa1",  /* 거래 */
};
static const char *const HEAD_SYLS[] = {
    "\xc5\xcd",  /* 터 */
    "\xc1\xa4",  /* 정 */
    "\xb5\xe5",  /* 드 */
    "\xb1\xb8",  /* 구 */
    "\xc3\xb3",  /* 처 */
    "\xc1\xf8",  /* 진 */
    "\xb8\xae",  /* 리 */
    "\xbc\xf6",  /* 수 */
    "\xb4\xdc",  /* 단 */
    "\xb8\xc1",  /* 망 */
    "\xb0\xfc",  /* 관 */
    "\xb4\xeb",  /* 대 */
    "\xbb\xe7",  /* 사 */
    "\xbc\xbc",  /* 세 */
    "\xc0\xc0",  /* 응 */
    "\xb4\xe4",  /* 답 */
    "\xbd\xc5",  /* 신 */
    "\xb9\xae",  /* 문 */
    "\xb0\xc5",  /* 거 */
    "\xbc\xd2",  /* 소 */
};

static int starts_with_one(const char *at, int avail, const char *const *list,
                           size_t count, int len)
{
    if (avail < len)
        return 0;
    for (size_t i = 0; i < count; i++)
        if (memcmp(at, list[i], (size_t)len) == 0)
            return 1;
    return 0;
}

int set_JOEM_mark(const char *word, char *flags, int n)
{
    if (!word || n < 2)
        return n < 0 ? 0 : n;
    int stop = 0;   /* byte position of the syllable where the walk stopped */
    for (int i = n - 2; i >= 2; i -= 2) {
        int code = KSSMcode((unsigned char)word[i], (unsigned char)word[i + 1]);
        int f = code ? JOEM_info(code) : 0;
        if (flags)
            flags[i] = (char)f;
        if (f == 0) {
            stop = i;
            break;
        }
    }
    int head = stop + 2;
    if (head > n)
        head = n;
    if (starts_with_one(word + head, n - head, HEAD_NOUNS2,
                        sizeof(HEAD_NOUNS2) / sizeof(HEAD_NOUNS2[0]), 4))
        head += 4;
    if (starts_with_one(word + head, n - head, HEAD_SYLS,
                        sizeof(HEAD_SYLS) / sizeof(HEAD_SYLS[0]), 2))
        head += 2;
    return head;
}

int index_hfword(const char *word, int count)
{
    if (!word || count < 0 || count >= HF_MAX_WORD)
        return -1;
    int pos = 0;
    for (int i = 0; i < count; i++)
        if (Word[i] && hstrcmp(Word[i], word) < 0)
            pos = i + 1;
    for (int i = count; i > pos; i--)
        Word[i] = Word[i - 1];
    return pos;
}

int acc_hfword_partialmatch(const char *prefix, int *last)
{
    int lo, hi;
    if (!hf_range(prefix, &lo, &hi))
        return -1;
    int first = lo, end = hi;
    const char *rest = prefix + 2;
    size_t lr = strlen(rest);
    int hit = -1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int c = strncmp(rest, Word[mid], lr);
        if (c == 0) {
            hit = mid;
            break;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    if (hit < 0)
        return -1;
    int a = hit, b = hit + 1;
    while (a > first && strncmp(rest, Word[a - 1], lr) == 0)
        a--;
    while (b < end && strncmp(rest, Word[b], lr) == 0)
        b++;
    if (last)
        *last = b;
    return a;
}

void mystrncpy(char *dst, const char *src, int n)
{
    if (n > 0)
        memcpy(dst, src, (size_t)n);
}
