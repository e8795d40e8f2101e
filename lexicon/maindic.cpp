/*
 * Lookups in the main dictionary: nouns by length class (NV1, sections 1 to
 * 3), verb and adjective stems (NV1, section 4) and the adverb class
 * (section 5). The first syllable picks a row of an index table; the block
 * it names holds the rest of each word and a value byte.
 *
 * Every block is checked against the image size before it is read, so a
 * damaged image or a table from another build can give a wrong answer but
 * never a read outside TukDics. Stems handed with a length are copied into
 * a NUL-terminated local first.
 */
#include <limits.h>
#include <string.h>
#include "tuk_maindic.h"
#include "tuk_syllable.h"
#include "tuk_codes.h"
#include "tuk_usrdic.h"
#include "tuk_cnndic.h"

#define FIRST_KSSM 0x8861   /* 가 */
#define LAST_KSSM  0xD3B7   /* 힝 */
#define STEM_COPY  128      /* longer than any word the analysis cuts */
#define NOUN_VAR_MAX_BYTES 16
#define VERB_MAX_BYTES 12
#define KSC_WORD_MAX 53

static const unsigned char *bytes(const char *s)
{
    return reinterpret_cast<const unsigned char *>(s);
}

static int code_at(const char *s)
{
    return (bytes(s)[0] << 8) | bytes(s)[1];
}

int heq(int a, int b)
{
    return (int)(unsigned char)a - (int)(unsigned char)b;
}

int first_syllable_number(const char *stem)
{
    if (!stem || !stem[0] || !stem[1])
        return -1;
    int code = code_at(stem);
    if (code < FIRST_KSSM || code > LAST_KSSM)
        return -1;
    int ksc = KSC_code(code);
    if (ksc < 0xB0A1 || ksc > 0xC8FE)
        return -1;
    return tuk_syllable_number(ksc >> 8, ksc & 0xFF);
}

int chk_1st_syl(const char *stem, const int32_t head[][2], int *first)
{
    int k = first_syllable_number(stem);
    if (k < 0 || !head)
        return 0;
    if (first)
        *first = head[k][0];
    return head[k][1];
}

static long section_base_of(const char *image, int section)
{
    const unsigned char *u = bytes(image) + TUK_HANDIC_HEADER + 4 * section;
    uint32_t v = (uint32_t)u[0] | ((uint32_t)u[1] << 8) | ((uint32_t)u[2] << 16) |
                 ((uint32_t)u[3] << 24);
    return (long)(int32_t)v;
}

/* The block of n units of size record at base + first * record, or null
 * when any of it lies outside the image. */
static const char *block_in_image(const char *image, long base, long first, long n, int record)
{
    if (base < 0 || first < 0 || n <= 0)
        return nullptr;
    long long end = (long long)base + ((long long)first + n) * record;
    if (end > TUK_HANDIC_SIZE)
        return nullptr;
    return image + base + first * record;
}

/* Unsigned comparison of one syllable of the stem with one of a record. */
static int cmp_syl(const char *a, const char *b)
{
    return code_at(a) - code_at(b);
}

int chk_2nd_syl(const char *stem, const char *block, int n)
{
    if (n <= 4) {
        for (int i = 0; i < n; i++) {
            const char *r = block + 3 * i;
            if (stem[2] == r[0] && stem[3] == r[1])
                return bytes(r)[2];
        }
        return 0;
    }
    int lo = 0, hi = n - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        const char *r = block + 3 * mid;
        int d = cmp_syl(stem + 2, r);
        if (d == 0)
            return bytes(r)[2];
        if (d < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return 0;
}

int chk_23rd_syl(const char *stem, const char *block, int n)
{
    if (n <= 4) {
        for (int i = 0; i < n; i++) {
            const char *r = block + 5 * i;
            if (stem[2] == r[0] && stem[3] == r[1] && stem[4] == r[2] && stem[5] == r[3])
                return bytes(r)[4];
        }
        return 0;
    }
    int lo = 0, hi = n - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        const char *r = block + 5 * mid;
        int d = cmp_syl(stem + 2, r);
        if (d == 0)
            d = cmp_syl(stem + 4, r + 2);
        if (d == 0)
            return bytes(r)[4];
        if (d < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return 0;
}

/* cmp_rest within avail bytes of a block: a record that does not end
 * inside them matches nothing. */
static int cmp_rest_within(const char *rest, const char *rec, int avail)
{
    int j = 0;
    while (j < avail && (bytes(rec)[j] & 0x80)) {
        if (j + 1 >= avail)
            return 0;
        /* rest is NUL-terminated: a shorter rest fails on its NUL here. */
        if (rest[j] != rec[j] || rest[j + 1] != rec[j + 1])
            return 0;
        j += 2;
    }
    return j < avail && rest[j] == 0;
}

/* Bytes from p to the end of the loaded image, or -1 when p is not inside
 * it; compared as addresses so that any pointer may be asked about. */
static long left_in_image(const char *p)
{
    uintptr_t at = (uintptr_t)p, start = (uintptr_t)TukDics.image;
    if (at < start || at >= start + TUK_HANDIC_SIZE)
        return -1;
    return (long)(start + TUK_HANDIC_SIZE - at);
}

int cmp_rest(const char *rest, const char *rec)
{
    if (!rest || !rec)
        return 0;
    /* A record of the loaded image is read no further than the image;
     * any other record is the caller's and ends at its value byte. */
    long left = left_in_image(rec);
    return cmp_rest_within(rest, rec, left < 0 ? INT_MAX : (int)left);
}

/* Bytes of the record at rec (its syllables and the value byte), or 0 when
 * it does not end inside avail. */
static int record_length(const char *rec, int avail)
{
    int j = 0;
    while (j < avail && (bytes(rec)[j] & 0x80))
        j += 2;
    return j < avail ? j + 1 : 0;
}

int chk_4pth_syl(const char *rest, const char *block, int len)
{
    int pos = 0;
    while (pos < len) {
        int n = record_length(block + pos, len - pos);
        if (n == 0)
            return 0;
        if (cmp_rest_within(rest, block + pos, len - pos))
            return bytes(block)[pos + n - 1];
        pos += n;
    }
    return 0;
}

/* Fixed-record search of a two- or three-syllable stem (record of 3 or 5
 * bytes) in the section starting at base. */
static int search_fixed(const char *image, long base, const char *stem,
                        const int32_t head[][2], int record)
{
    size_t need = record == 3 ? 4 : 6;
    if (strnlen(stem, need) < need)
        return 0;
    int first = 0;
    int n = chk_1st_syl(stem, head, &first);
    const char *block = block_in_image(image, base, first, n, record);
    if (!block)
        return 0;
    return record == 3 ? chk_2nd_syl(stem, block, n) : chk_23rd_syl(stem, block, n);
}

static int search_variable(const char *image, long base, const char *stem,
                           const int32_t head[][2])
{
    int offset = 0;
    int len = chk_1st_syl(stem, head, &offset);
    const char *block = block_in_image(image, base, offset, len, 1);
    if (!block)
        return 0;
    return chk_4pth_syl(stem + 2, block, len);
}

int acc2syl(const char *image, const char *stem, const int32_t head[][2])
{
    if (!image || !stem)
        return 0;
    return search_fixed(image, section_base_of(image, 1), stem, head, 3);
}

int acc3syl(const char *image, const char *stem, const int32_t head[][2])
{
    if (!image || !stem)
        return 0;
    return search_fixed(image, section_base_of(image, 2), stem, head, 5);
}

int acc4syl(const char *image, const char *stem, const int32_t head[][2], int section)
{
    if (!image || !stem || section < 3 || section > 5)
        return 0;
    return search_variable(image, section_base_of(image, section), stem, head);
}

int acc1syl(int verb_flag, int code)
{
    char s[3] = {(char)((code >> 8) & 0xFF), (char)(code & 0xFF), 0};
    if (code < FIRST_KSSM || code > LAST_KSSM)
        return 0;
    int k = first_syllable_number(s);
    if (k < 0)
        return 0;
    return NV1[k][verb_flag ? 1 : 0];
}

int is_allHangul(const char *s)
{
    if (!s)
        return 0;
    for (size_t i = 0; s[i]; i += 2)
        if (!(bytes(s)[i] & 0x80) || !s[i + 1])
            return 0;
    return 1;
}

/* Copies len bytes of stem into out (STEM_COPY bytes) and terminates it;
 * 0 when it does not fit. */
static int copy_stem(char *out, const char *stem, int len)
{
    if (!stem || len <= 0 || len >= STEM_COPY)
        return 0;
    memcpy(out, stem, (size_t)len);
    out[len] = 0;
    return 1;
}

/* The main-dictionary noun value of a stem of nsyl syllables, without the
 * user or compound-noun dictionaries. */
static int main_noun_value(const char *stem, int len)
{
    int nsyl = len / 2;
    if (nsyl == 1)
        return acc1syl(0, code_at(stem));
    if (nsyl == 2)
        return search_fixed(TukDics.image, TukDics.base[1], stem, N2Head, 3);
    if (nsyl == 3)
        return search_fixed(TukDics.image, TukDics.base[2], stem, N3Head, 5);
    return search_variable(TukDics.image, TukDics.base[3], stem, N4Head);
}

static int whole_two_byte_chars(const char *stem, int len)
{
    for (int i = 0; i < len; i += 2)
        if (!(bytes(stem)[i] & 0x80) || !stem[i + 1])
            return 0;
    return 1;
}

static int store(unsigned char *out, int value)
{
    if (out)
        *out = (unsigned char)value;
    return value;
}

int acc_noun_dic(const char *stem, int len, unsigned char *out)
{
    char s[STEM_COPY];
    if (len <= 0 || (len & 1) || !copy_stem(s, stem, len))
        return store(out, 0);
    if (!whole_two_byte_chars(s, len))
        return store(out, 0);
    int v = acc_usr_noun(s);
    if (v)
        return store(out, v);
    if (len > NOUN_VAR_MAX_BYTES)
        return store(out, 0);
    v = main_noun_value(s, len);
    if (v)
        return store(out, v);
    if (acc_cnndic(s))
        return store(out, 100);
    return store(out, 0);
}

int acc_noun_dic2(const char *stem, int len, TUK_KWORD *c)
{
    char s[STEM_COPY];
    if (!c)
        return 0;
    if (len < 2 || !copy_stem(s, stem, len)) {
        c->dinf = 0;
        return 0;
    }
    int v = acc_usr_noun(s);
    if (v) {
        c->dinf = (unsigned char)v;
        c->pos2 = v == 100 ? 'C' : 'n';
        return v;
    }
    if (len > NOUN_VAR_MAX_BYTES) {
        c->dinf = 0;
        return 0;
    }
    v = main_noun_value(s, len);
    if (v) {
        c->dinf = (unsigned char)v;
        return v;
    }
    if (acc_cnndic(s)) {
        c->dinf = 100;
        c->pos2 = 'C';
        return 100;
    }
    c->dinf = 0;
    return 0;
}

int acc_verb_dic(const char *stem, int len, unsigned char *out)
{
    char s[STEM_COPY];
    if (len < 2 || !copy_stem(s, stem, len))
        return store(out, 0);
    int v = acc_usr_verb(s);
    if (v)
        return store(out, v);
    if (len / 2 == 1) {
        v = acc1syl(1, code_at(s));
    } else {
        if (len > VERB_MAX_BYTES)
            return store(out, 0);
        v = search_variable(TukDics.image, TukDics.base[4], s, VJHead);
    }
    return store(out, v ? v + 12 : 0);
}

int acc4syl_AID(const char *stem)
{
    if (!stem)
        return 0;
    int v = search_variable(TukDics.image, TukDics.base[5], stem, ADHead);
    return v ? v + 93 : 0;
}

int acc_noun_dic_KSC(const char *word)
{
    if (!word)
        return 0;
    size_t n = strnlen(word, KSC_WORD_MAX + 1);
    if (n > KSC_WORD_MAX)
        return 0;
    char s[KSC_WORD_MAX + TUK_KSSM_BUFFER_EXTRA + 1];
    KSC2KSSM(word, s);
    return acc_noun_dic(s, (int)n, nullptr);
}

int read_one_rec(const char *image, long offset, char *out, int n)
{
    if (!image || !out || offset < 0 || n < 0 || (long long)offset + n > TUK_HANDIC_SIZE)
        return 0;
    memcpy(out, image + offset, (size_t)n);
    return n;
}

int fread_fp(char *out, long offset, int n, const char *image)
{
    return read_one_rec(image, offset, out, n);
}
