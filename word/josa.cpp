/*
 * Particle isolation: the syllable array of a word, the agreement of a
 * particle with the noun before it, the search for the longest particle
 * that ends the word (with 서 read as 에서 and a final 요), and the writer
 * of noun readings.
 */
#include <string.h>
#include "tuk_josa.h"
#include "tuk_joem.h"
#include "josa_eomi_internal.h"

using namespace hs;

// A word becomes one code per syllable, and its tails are tried from the longest down until one is
// in the particle table and agrees with the syllable before it. Splits count syllables, while
// save_np takes a byte offset, two per syllable. A split's type is 0 to 3 from the agreement, 4
// for a 서 reading, or 100 plus a kind, and save_np unpacks it into josa_var or josa_var2. The
// searches edit the syllable array in place and restore it, so it must be writable.
static constexpr int kConsonantForm[] = {GWA, A, EU, EUN, EUL, I};
static constexpr int kVowelForm[] = {GA, NEUN, REUL, YA, WA};
static constexpr int kCopulaForm[] = {GO, NA, NI, DA, DEUN, RA, RANG, MYEO, YEO, YO};
static constexpr int kPronoun2Syl[] = {NA, NEO, JEO};   /* no 가 after these */

// The caller's array needs TUK_MAX_SYL + 1 ints, since the closing 0 comes after a full word. A
// zero in either byte ends the loop, so an odd last byte is dropped.
int get_int_word(const char *word, int *s)
{
    int n = 0;
    const unsigned char *p = (const unsigned char *)word;
    while (n < TUK_MAX_SYL && p[2 * n] && p[2 * n + 1]) {
        s[n] = p[2 * n] << 8 | p[2 * n + 1];
        n++;
    }
    s[n] = 0;
    return n;
}

int nonempty_coda_josa(int code) { return syl_in(code, kConsonantForm); }
int empty_coda_josa(int code) { return syl_in(code, kVowelForm); }

int empty_copula_josa(int code)
{
    if (is_hangul_code(code) && syl_cho(code) == TUK_CHO_R)
        return 1;
    return syl_in(code, kCopulaForm);
}

int prefer_josa(int code) { return code == NEUN || code == EUN || code == EUL; }

// -1 rejects the split; any other value becomes its type. For 학교는 at i = 2, 는 is a vowel form and
// 교 is open, so the result is 1; 집는 gives -1 because 집 has a final consonant. 로 must be tested
// before the copula forms, which take any syllable starting with ㄹ.
int josa_agreement(int *s, int i, int n)
{
    if (i < 1)
        return -1;
    int p = s[i - 1], f = s[i];
    if (!is_hangul_code(p))
        return 0;
    if (n == 2) {
        if (f == GA && syl_in(p, kPronoun2Syl))
            return -1;
        if (p == NAE)
            return 0;
        if (p == NE || p == JE)
            return (f == GA || f == GE) ? 0 : -1;
    }
    if (f == RO) {
        if (p == EU)
            return -1;
        if (!syl_open(p) && syl_jong(p) != F_L)
            return -1;
        return 2;
    }
    if (nonempty_coda_josa(f))
        return syl_open(p) ? -1 : 0;
    if (empty_coda_josa(f))
        return syl_open(p) ? 1 : -1;
    if (empty_copula_josa(f))
        return syl_open(p) ? 3 : -1;
    if (f == GE)
        return (i == 1 && DcDgXg(s[0])) ? 0 : -1;
    return 0;
}

/* The 서 form: at i, 서 after an open syllable read as 에서 for one
 * lookup of the tail from i - 1 (the array ends at n). */
static int seo_as_eseo(int *s, int n, int i, int *kind)
{
    // With i above 1, the borrowed 에 leaves the first syllable alone. For 학교서, 교 gives way to 에,
    // 에서 is looked up, and 교 is put back.
    if (i <= 1 || s[i] != SEO || !syl_open(s[i - 1]))
        return 0;
    int saved = s[i - 1];
    s[i - 1] = E;
    int found = acc_josa_table(s, n, i - 1, kind) >= 0;
    s[i - 1] = saved;
    return found;
}

static int rewritten_type(int type, int kind, int first)
{
    if (kind)
        return 100 + kind;
    if (first == KKE)
        return 102;
    return type;
}

/* The final 요: a particle in front of it fills the free pair. */
static void josa_before_yo(int *s, int n, TUK_JOSA_SPLIT *sp, int *kind)
{
    int32_t *split = sp->split1 ? &sp->split2 : &sp->split1;
    int32_t *type = sp->split1 ? &sp->type2 : &sp->type1;
    int m = n - 1, saved = s[m], j, seo = 0;
    int hi = m < 20 ? m : 20;

    s[m] = 0;
    for (j = 1; j < hi; j++) {
        if (acc_josa_table(s, m, j, kind) >= 0)
            break;
        if (seo_as_eseo(s, m, j, kind)) {
            seo = 1;
            break;
        }
    }
    if (j >= hi)
        j = 0;
    // The first tail found is the only one checked: when it disagrees, the pair is cleared and no
    // shorter tail is tried. For 서 the agreement gives 0, which becomes type 4.
    int t = j ? josa_agreement(s, j, m) : -1;
    if (t < 0) {
        *split = 0;
        *type = 0;
    } else {
        *split = j;
        *type = rewritten_type((t == 0 && seo) ? 4 : t, *kind, s[j]);
    }
    s[m] = saved;
}

static void isolate_with_kind(int *s, int n, TUK_JOSA_SPLIT *sp, int *kind)
{
    memset(sp, 0, sizeof *sp);
    if (n < 2)
        return;
    // Tails have at most 12 syllables and start before index 20: with n = 15 the loop runs from 3
    // to 14. Starting low makes the longest tail win.
    int lo = n - 12 > 1 ? n - 12 : 1;
    int hi = n < 20 ? n : 20;
    int i;
    for (i = lo; i < hi; i++) {
        int t;
        if (acc_josa_table(s, n, i, kind) >= 0 && (t = josa_agreement(s, i, n)) >= 0) {
            sp->split1 = i;
            sp->type1 = rewritten_type(t, *kind, s[i]);
            // A tail starting with 으 gets no second split, which would leave the 으 on the noun.
            // split2, not type2, tells whether a second split exists.
            if (n - i >= 2 && s[i] != EU && acc_josa_table(s, n, i + 1, kind) >= 0) {
                sp->type2 = josa_agreement(s, i + 1, n);
                if (sp->type2 >= 0)
                    sp->split2 = i + 1;
            }
            break;
        }
        if (seo_as_eseo(s, n, i, kind)) {
            sp->split1 = i;
            sp->type1 = 4;
            if (i + 1 < n) {
                sp->split2 = i + 1;
                sp->type2 = 0;
            }
            return;
        }
    }
    if (s[n - 1] == YO && sp->split2 == 0)
        josa_before_yo(s, n, sp, kind);
}

void josa_isolate(int *s, int n, TUK_JOSA_SPLIT *split)
{
    int kind = 0;
    isolate_with_kind(s, n, split, &kind);
}

// Runs only the 요 step on a split already filled in; nothing is cleared first, so split1 and
// split2 must hold valid values.
void josa_plus_Wr(int *s, int n, TUK_JOSA_SPLIT *split)
{
    int kind = 0;
    if (n >= 2 && s[n - 1] == YO && split->split2 == 0)
        josa_before_yo(s, n, split, &kind);
}

void set_DbDfXf(char *stem)
{
    if (strlen(stem) < 2)
        return;
    int c = tuk_code_at(stem);
    if (c == NAE)
        tuk_put_code(stem, NA);
    else if (c == NE || c == JE)
        tuk_put_code(stem, tuk_set_jung(c, V_EO));
}

/* A stem of 40 bytes or more keeps its first 35 or 36 bytes (whole
 * characters) and three full stops. */
static void cut_long_stem(char *dst, const char *stem)
{
    size_t n = 0;
    while (n < 35 && stem[n])
        n += ((unsigned char)stem[n] & 0x80) && stem[n + 1] ? 2 : 1;
    memcpy(dst, stem, n);
    memcpy(dst + n, "...", 4);
}

int save_np(TUK_WORD *w, const char *word, int j, const char *stem, int type,
            TUK_RUNMODE *rm)
{
    if (!frame_has_room(w, rm))
        return w->ncand;
    TUK_KWORD *k = &w->cand[w->ncand];
    clear_kword(k);
    if (strlen(stem) >= TUK_STEM_SIZE) {
        cut_long_stem(k->stem, stem);
        tuk_set_error(rm, TUK_ERR_STEM_LONG, w->word);
    } else {
        strcpy(k->stem, stem);
    }
    size_t wlen = strlen(word);
    tuk_copy_bounded(k->josa, TUK_JOSA_SIZE, (size_t)j < wlen ? word + j : "");
    if (!k->josa[0]) {
        k->pos = 'Z';
        k->pos2 = '?';
        k->patn = 1;
    } else {
        k->pos = 'N';
        k->pos2 = 'N';
        k->patn = 2;
    }
    int second = wlen >= 4 ? tuk_code_at(word + 2) : 0;
    // Types from 101 carry a kind: 102 stores 2 in josa_var2. j counts bytes, so j == 2 limits the
    // pronoun rewrite to one-syllable stems.
    if (type >= 101) {
        k->josa_var2 = (unsigned char)(type - 100);
        if (type == 101 && j == 2)
            set_DbDfXf(k->stem);
    } else if (j == 2 && wlen == 4 && DcDgXg(tuk_code_at(word)) &&
               (second == GA || second == GE)) {
        if (second == GA)
            k->josa_var = 1;
        else
            k->josa_var2 = 1;
        set_DbDfXf(k->stem);
    } else {
        k->josa_var = (unsigned char)(type < 0 ? 0 : type);
        k->josa_var2 = 0;
    }
    k->dinf = 0;
    return ++w->ncand;
}
