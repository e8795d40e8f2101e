/*
 * Is this tail of a word a particle or an ending? One syllable is answered
 * by the per-syllable flags; a longer tail is screened by the flags of its
 * first two syllables and then found by binary search in the sorted lists.
 * Particle tails are normalised first, so that contracted and honorific
 * forms (로, 께, 한테, 내게) find the entry of their full form.
 */
#include "tuk_joem.h"
#include "tuk_syllable.h"

/* KSSM codes the normalisation looks for and writes. */
enum {
    SYL_RO = 0x9DA1,    /* 로 */
    SYL_EU = 0xB761,    /* 으 */
    SYL_E = 0xB541,     /* 에 */
    SYL_GE = 0x8941,    /* 게 */
    SYL_HAN = 0xD065,   /* 한 */
    SYL_TE = 0xC941,    /* 테 */
    SYL_KKE = 0x8D41,   /* 께 */
    SYL_NAE = 0x9081,   /* 내 */
    SYL_NE = 0x9141,    /* 네 */
    SYL_JE = 0xB941     /* 제 */
};

#define WORDCMP_LIMIT 25

static int same15(int a, int b)
{
    return (a & 0x7FFF) == (b & 0x7FFF);
}

int JOEM_info(int code)
{
    if (code < 0 || code > 0xFFFF)
        return 0;
    int k = tuk_kssm_syllable_number(code);
    return k < 0 ? 0 : JOEM[k];
}

int DcDgXg(int code)
{
    return code == SYL_NAE || code == SYL_NE || code == SYL_JE;
}

int wordcmp(const int *a, const int *b)
{
    for (int k = 0; k < WORDCMP_LIMIT; k++) {
        if (a[k] == 0)
            return b[k] == 0 ? 0 : -1;
        int x = a[k] & 0x7FFF, y = b[k] & 0x7FFF;
        if (b[k] == 0)
            return x > 0 ? x : 1;   /* never read past the end of b */
        if (x != y)
            return x - y;
    }
    return -1;
}

/* Lower bound 0, upper bound the row count, probe at the middle. */
static int search_rows(const int *key, const int32_t *rows, int nrows, int width)
{
    int lo = 0, hi = nrows;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int c = wordcmp(key, rows + (long)mid * width);
        if (c == 0)
            return mid;
        if (c > 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return -1;
}

/* Appends the tail src[0..] that ends at a 0 element or after max codes;
 * returns the new count of out, never beyond the room it is given. */
static int append_codes(int *out, int count, int room, const int *src, int max)
{
    for (int k = 0; k < max && src[k] && count < room; k++)
        out[count++] = src[k];
    return count;
}

/* Normalisation of word[i..], reading at most len codes of the tail (it
 * also stops at a 0 element). out holds TUK_NORM_JOSA_SIZE codes. */
static int normalize_tail(const int *word, int i, int len, int *out)
{
    const int room = TUK_NORM_JOSA_SIZE - 1;
    const int *p = word + i;
    int p0 = len > 0 ? p[0] : 0;
    int p1 = len > 1 && p0 ? p[1] : 0;
    int n = 0, kind = JOSA_NORM_NONE;

    if (p0 && same15(p0, SYL_RO)) {
        out[n++] = SYL_EU;
        n = append_codes(out, n, room, p, len);
    } else if (i == 1 && p0 == SYL_GE && DcDgXg(word[0])) {
        out[n++] = SYL_E;
        n = append_codes(out, n, room, p, len);
        kind = JOSA_NORM_PRONOUN;
    } else if (p0 && same15(p0, SYL_HAN) && p1 && same15(p1, SYL_TE)) {
        out[n++] = SYL_E;
        out[n++] = SYL_GE;
        n = append_codes(out, n, room, p + 2, len - 2);
        kind = JOSA_NORM_HANTE;
    } else if (p0 && same15(p0, SYL_KKE)) {
        out[n++] = SYL_E;
        out[n++] = SYL_GE;
        n = append_codes(out, n, room, p + 1, len - 1);
        kind = JOSA_NORM_KKE;
    } else {
        n = append_codes(out, n, room, p, len);
    }
    out[n] = 0;
    return kind;
}

int normalize_josa(int *word, int i, int *out)
{
    if (!out)
        return JOSA_NORM_NONE;
    if (!word || i < 0) {
        out[0] = 0;
        return JOSA_NORM_NONE;
    }
    return normalize_tail(word, i, TUK_NORM_JOSA_SIZE, out);
}

/* two_syl_josa on a tail of at most len codes. */
static int search_josa(const int *word, int i, int len, int *kind)
{
    int norm[TUK_NORM_JOSA_SIZE];
    int k = normalize_tail(word, i, len, norm);
    if (kind)
        *kind = k;
    if (!norm[0] || !norm[1])
        return -1;
    if (!(JOEM_info(norm[0]) & JOEM_JOSA2_FIRST) || !(JOEM_info(norm[1]) & JOEM_JOSA2_SECOND))
        return -1;
    return search_rows(norm, &JOSA_2[0][0], TUK_JOSA2_ROWS, TUK_JOSA2_WIDTH);
}

int two_syl_josa(int *word, int i, int *kind)
{
    if (!word || i < 0)
        return -1;
    return search_josa(word, i, TUK_NORM_JOSA_SIZE, kind);
}

int acc_josa_table(int *word, int n, int i, int *kind)
{
    if (!word || i < 0 || i >= n)
        return -1;
    if (n - i == 1)
        return (JOEM_info(word[i]) & JOEM_JOSA1) ? 1 : -1;
    if (n - i > TUK_JOSA_MAX_SYL)
        return -1;
    return search_josa(word, i, n - i, kind);
}

int two_syl_eomi(int *word)
{
    if (!word)
        return -1;
    return search_rows(word, &EOMI_2[0][0], TUK_EOMI2_ROWS, TUK_EOMI2_WIDTH);
}

int acc_eomi_table(int *word, int n, int i)
{
    if (!word || i < 0 || i >= n)
        return -1;
    if (n - i == 1)
        return (JOEM_info(word[i]) & JOEM_EOMI1) ? 1 : -1;
    if (n - i > TUK_EOMI_MAX_SYL)
        return -1;
    if (!(JOEM_info(word[i]) & JOEM_EOMI2_FIRST) || !(JOEM_info(word[i + 1]) & JOEM_EOMI2_SECOND))
        return -1;
    /* a copy ended at n, whatever follows in the caller's array */
    int tail[TUK_EOMI_MAX_SYL + 1];
    int len = 0;
    for (int k = i; k < n && word[k]; k++)
        tail[len++] = word[k];
    tail[len] = 0;
    return two_syl_eomi(tail);
}
