/*
 * Irregular stems: each recoverer proposes a copy of a verb reading with
 * its stem rebuilt for one irregular conjugation (ㄷ, ㅅ, ㅂ, ㅎ, the
 * dropped ㄹ, and the contracted vowels). The dictionary tests decide
 * later which proposals are real; a full frame gets no copies.
 */
#include <string.h>
#include "tuk_pomi.h"
#include "josa_eomi_internal.h"

using namespace hs;

static constexpr int kHIrregular[] = {GA, GEO, RA, REO, DA, TTEO, MA, MEO, YA, YEO};
static constexpr int kHContracted[] = {GAE, MAE, TTAE, YAE, ME};
static constexpr int kAmbigI[] = {GA, MO, MA, SSU, GYE, JA, DA, MU, BU};

int h_irr_syl(int code) { return syl_in(code, kHIrregular); }

/* The ㅔ and ㅖ forms are those of the ㅓ and ㅕ stems (누레 of 누렇다, 뻘게
 * of 뻘겋다, 허예 of 허옇다); 게 and 예 only where such stems have them,
 * since both are common endings of other words. */
int h_irreg_variant(int before, int syl)
{
    if (syl_in(syl, kHContracted))
        return 1;
    if (syl == RAE || syl == RE)
        return syl_jong(before) != F_L;
    if (syl == GE)
        return syl_jong(before) == F_L;
    return syl == YE && syl_open(before);
}

int irreg_final(int code)
{
    int f = syl_jong(code);
    return f == F_D || f == F_B || f == F_S || f == F_H;
}

int ambig_Ui(int code) { return syl_in(code, kAmbigI); }

/* A copy of candidate j whose last stem syllable gets the final f. */
static int copy_with_final(TUK_WORD *w, int j, int count, int f, int irr)
{
    int slot = tuk_add_copy(w, j, count);
    if (slot < 0)
        return count;
    TUK_KWORD *c = &w->cand[slot];
    set_last_stem_code(c, tuk_set_jong(last_stem_code(c), f));
    c->irr = (unsigned char)irr;
    return count + 1;
}

int irreg_ds(TUK_WORD *w, int j, int count, int e)
{
    TUK_KWORD *k = &w->cand[j];
    size_t len = strlen(k->stem);
    if (len < 2 || len > 9)
        return count;
    int last = last_stem_code(k), e0 = syl_base(e), v = syl_jung(last);
    if (syl_open(last) && s_irr_syl(last)) {
        // eomi_agreement accepts 지 + 으 and 나 + 아 just because the ㅅ may have dropped, so the
        // reading itself becomes 짓 or 낫 and no copy is made. 지 + 어 can also be plain 지, so there
        // the ㅅ stem goes into a copy.
        if (e0 == EU || ((e0 == EO || e0 == A) && (v == V_A || v == V_EO))) {
            set_last_stem_code(k, tuk_set_jong(last, F_S));
            k->irr = 5;
            return count;
        }
        return copy_with_final(w, j, count, F_S, 5);
    }
    // 물 + 어 may be plain 물 or a changed 묻, so both readings are kept.
    if (syl_jong(last) == F_L && d_irr_syl(last))
        return copy_with_final(w, j, count, F_D, 1);
    return count;
}

int irreg_b(TUK_WORD *w, int j, int count)
{
    TUK_KWORD *k = &w->cand[j];
    int n = stem_nsyl(k);
    if (n < 2 || stem_code(k, n - 1) != U)
        return count;
    int slot = tuk_add_copy(w, j, count);
    if (slot < 0)
        return count;
    TUK_KWORD *c = &w->cand[slot];
    // The copy loses 우 and the syllable before it takes ㅂ: 더우 becomes 덥, while reading j keeps 더우.
    stem_cut(c, n - 1);
    set_last_stem_code(c, tuk_set_jong(stem_code(c, n - 2), F_B));
    c->irr = 2;
    return count + 1;
}

int irreg_h(TUK_WORD *w, int j, int count)
{
    TUK_KWORD *k = &w->cand[j];
    size_t len = strlen(k->stem);
    if (len < 3 || len > 9 || !h_irr_syl(last_stem_code(k)))
        return count;
    return copy_with_final(w, j, count, F_H, 7);
}

int irreg_l_missing(TUK_WORD *w, int j, int count)
{
    TUK_KWORD *k = &w->cand[j];
    size_t len = strlen(k->stem);
    if (len < 2 || len > 9)
        return count;
    return copy_with_final(w, j, count, F_L, 8);
}

int recover_irreg(TUK_WORD *w, int j, int count, int e)
{
    TUK_KWORD *k = &w->cand[j];
    // A zero e means the stored ending decides; an ending shorter than one code leaves e at zero.
    if (!e && strlen(k->eomi) >= 2)
        e = tuk_code_at(k->eomi);
    int n = stem_nsyl(k);
    if (n < 1)
        return count;
    int last = stem_code(k, n - 1), f0 = syl_base(e), ei = syl_cho(e);
    int bare_l = tuk_lone_consonant(C_R);

    if (f0 == EO || f0 == A || f0 == EU)
        count = irreg_ds(w, j, count, f0);
    // irreg_ds may have edited the stem in place. After 지 has become 짓 the last syllable is
    // closed, so the tests for open stems below must see the new one.
    last = last_stem_code(k);
    if (n >= 2 && syl_open(stem_code(k, n - 2)) && last == U &&
        ((ei == C_N && k->pomi == 0) || ei == C_R || ei == C_M || f0 == SI || f0 == O))
        count = irreg_b(w, j, count);
    // A stem's ㄹ drops before these sounds, so 아 + 는 also gets the reading 알.
    if (syl_open(last) && (ei == C_N || ei == C_B || ei == C_S || (k->pomi & 8) ||
                           e == bare_l || f0 == O))
        count = irreg_l_missing(w, j, count);
    if (syl_open(last) && (ei == C_N || ei == C_R || ei == C_M || ei == C_B))
        count = irreg_h(w, j, count);
    return count;
}

/* Rules of irreg_AO_variant for each contracted vowel; each edits the
 * reading k and may add one copy of it. */
static int ao_wa(TUK_WORD *w, int j, int m)
{
    TUK_KWORD *k = &w->cand[j];
    set_last_stem_code(k, tuk_set_jung(last_stem_code(k), V_O));
    int first = stem_code(k, 0);
    // The copy is made before the edit, so it keeps the vowel stem while j takes the ㅂ stem: 고와
    // becomes 고오 in the copy and 곱 in j. 봐 has one syllable and just becomes 보.
    if (stem_nsyl(k) == 2 && (first == GO || first == DO) && tuk_add_copy(w, j, m) >= 0) {
        stem_cut(k, 1);
        set_last_stem_code(k, tuk_set_jong(first, F_B));
        k->irr = 2;
        return m + 1;
    }
    return m;
}

static int ao_weo(TUK_WORD *w, int j, int m, int c)
{
    TUK_KWORD *k = &w->cand[j];
    set_last_stem_code(k, tuk_set_jung(last_stem_code(k), V_U));
    int n = stem_nsyl(k);
    // 더워 can come from 더우 or 덥: the copy keeps 더우 and j becomes 덥. Without the initial ㅇ, as in
    // 나눠, j simply becomes 나누.
    if (n >= 2 && syl_cho(c) == C_O && tuk_add_copy(w, j, m) >= 0) {
        stem_cut(k, n - 1);
        int prev = stem_code(k, n - 2);
        if (syl_open(prev))
            set_last_stem_code(k, tuk_set_jong(prev, F_B));
        k->irr = 2;
        return m + 1;
    }
    return m;
}

static int ao_yeo(TUK_WORD *w, int j, int m, int *s, int a, int c, int *flag)
{
    TUK_KWORD *k = &w->cand[j];
    int last = last_stem_code(k);
    // 펴 and 켜 are also stems of their own, so a copy keeps them while j becomes 피 or 키.
    if (stem_nsyl(k) == 1 && (last == PYEO || last == KYEO) && tuk_add_copy(w, j, m) >= 0) {
        m++;
    } else if (c == SYEO) {
        k->irr = 0;
        // Rewrites the caller's syllables, so later cuts of 가셔 see 가시, and the flag makes
        // eomi_isolate skip the contraction step for those cuts.
        s[a - 1] = SI;
        *flag = 1;
    }
    set_last_stem_code(k, tuk_set_jung(last_stem_code(k), V_I));
    return m;
}

static int ao_h_stem(TUK_WORD *w, int j, int m, int *s, int a, int base)
{
    TUK_KWORD *k = &w->cand[j];
    int n = stem_nsyl(k);
    if (n < 2 || a < 2 || !h_irreg_variant(s[a - 2], base) || tuk_add_copy(w, j, m) < 0)
        return m;
    int positive = positive_vowel(syl_jung(stem_code(k, n - 2)));
    int cv = syl_jung(base), v;
    if (cv == V_YAE)
        v = positive ? V_YA : V_YEO;
    else if (cv == TUK_JUNG_YE)
        v = V_YEO;
    else if (cv == V_E)
        v = V_EO;
    else
        v = positive ? V_A : V_EO;
    set_last_stem_code(k, tuk_set_jong(tuk_set_jung(last_stem_code(k), v), F_H));
    k->irr = 7;
    m++;
    /* ㅐ after a non-positive vowel: 그래 is 그렇다 but 동그래 동그랗다. */
    if (cv == V_AE && !positive && tuk_add_copy(w, j, m) >= 0) {
        TUK_KWORD *c = &w->cand[m];
        set_last_stem_code(c, tuk_set_jung(last_stem_code(c), V_A));
        m++;
    }
    return m;
}

int irreg_AO_variant(TUK_WORD *w, int j, int *s, int a, int *flag)
{
    // New copies go to slot w->ncand, so the caller must have counted reading j already;
    // eomi_isolate sets ncand just before the call.
    int m = w->ncand;
    if (a < 1 || j < 0 || j >= TUK_MAX_CAND)
        return m;
    int c = s[a - 1];
    if (!syl_open(c) && syl_jong(c) != F_SS)
        return m;
    TUK_KWORD *k = &w->cand[j];
    if (stem_nsyl(k) < 1)
        return m;
    int base = syl_base(c);
    switch (syl_jung(c)) {
    case V_WA:
        return ao_wa(w, j, m);
    case V_WEO:
        return ao_weo(w, j, m, c);
    case V_YEO:
        return ao_yeo(w, j, m, s, a, c, flag);
    }
    // base has no final, so 해 and 했 alike become 하. The stem is replaced without a copy, as with 돼
    // and 되 below.
    if (base == HAE) {
        set_last_stem_code(k, HA);
        return m;
    }
    if (base == DWAE) {
        set_last_stem_code(k, DOE);
        return m;
    }
    return ao_h_stem(w, j, m, s, a, base);
}
