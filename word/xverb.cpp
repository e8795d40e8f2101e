/*
 * Auxiliary verbs written together with their main verb (먹어보다, 도와주다,
 * 먹게하다): finding the auxiliary at the end of a stem, undoing the 아/어
 * connective with the main verb's irregular stem restored, and the 게/고
 * connectives.
 */
#include "tuk_xverb.h"
#include "tuk_verb.h"
#include "tuk_eomi.h"
#include "tuk_maindic.h"
#include "recog_internal.h"

using namespace recog;

// Splits a predicate stem into main verb and auxiliary by two routes that is_verb tries in turn.
// For 아/어, check_xverb gives the auxiliary's length, cut_xverb moves it to stem2, and
// cut_AO_and_rec_irr rewrites the rest in a scratch buffer into forms the dictionary may hold. For
// 게/고, cut_xverb2 takes the length from check_AgAl and rewrites nothing. Lengths and offsets are
// in bytes, two per syllable. On the first route a nonzero dinf marks success, not the returned
// type, because 0 is also the type of a plain stem.
static constexpr int kOneSylAux[] = {
    hs("가"), hs("내"), hs("놓"), hs("대"), hs("두"), hs("받"),
    hs("보"), hs("오"), hs("있"), hs("주"), hs("지"), hs("하")};

/* Two-syllable auxiliaries as (first, second) pairs. */
static constexpr int kTwoSylAux[][2] = {
    {hs("버"), hs("리")}, {hs("나"), hs("가")}, {hs("나"), hs("오")},
    {hs("드"), hs("리")}, {hs("치"), hs("우")}, {hs("가"), hs("지")},
    {hs("터"), hs("지")}, {hs("빠"), hs("지")}};

int one_syl_xverb(int last) { return in_set(last, kOneSylAux) ? 1 : 0; }

int two_syl_xverb(const char *stem, int len)
{
    if (!stem || len < 4)
        return 0;
    int y = syl_at(stem, len - 4), z = syl_at(stem, len - 2);
    for (const auto &p : kTwoSylAux)
        if (p[0] == y && p[1] == z)
            return 1;
    return 0;
}

// Returns the auxiliary's length, 2 or 4, or 0 for none. The one-syllable test runs first, so a
// stem ending in 나가 yields 2 for its 가. The length tests leave at least one syllable for the main
// verb.
int check_xverb(const char *stem, int len, int last)
{
    if (!stem || static_cast<int>(std::strlen(stem)) < len)
        return 0;
    if (len > 2 && one_syl_xverb(last) &&
        !(len == 4 && syl_at(stem, 0) == hs("돼")))
        return 2;
    if (len > 4 && two_syl_xverb(stem, len))
        return 4;
    return 0;
}

// Values without a mapping pass through, 14 and 15 among them, so applying it twice changes
// nothing more.
int add_xverb_ptn(int patn)
{
    if (patn == 3 || patn == 11)
        return 14;
    if (patn == 4 || patn == 12)
        return 15;
    return patn;
}

int is_hbGliki(int syl)
{
    return (syl == hs("하") || syl == hs("되") || syl == hs("키")) ? 1 : 0;
}

/* The work of cut_AO_and_rec_irr: the buffer, its current length and the
 * candidate whose dinf the lookups write. */
struct AoWork {
    char *p;
    // Must be at least 2 when last or set_last runs, so a drop_last that may empty the buffer is
    // followed by a test for 0.
    int n;
    TUK_KWORD *c;
    int irr;

    int last() const { return syl_at(p, n - 2); }
    void set_last(int code) { put_syl(p, n - 2, code); }
    void drop_last()
    {
        n -= 2;
        p[n] = 0;
    }
    int look_up() { return acc_verb_dic(p, n, &c->dinf); }
    // Checks the entry against irr: types 1 to 7 need their letter in the dicpos string, 18 needs
    // regular_v to hold, 0 adds no condition. A mismatch clears dinf, which refuses the split
    // although irr is still returned.
    int finish()
    {
        c->dinf = static_cast<unsigned char>(match_vtype(irr, 0, c->dinf));
        return irr;
    }
    int fail()
    {
        c->dinf = 0;
        return 0;
    }
    /* A noun lookup of the first k bytes, marking the reading derived. */
    void noun_before(int k)
    {
        unsigned char tmp = 0;
        // The byte is put back after the lookup, as the text from k on still belongs to the stem.
        char save = p[k];
        p[k] = 0;
        if (acc_noun_dic(p, k, &tmp))
            c->dinf = 10;
        p[k] = save;
    }
};

/* The connective written as a syllable of its own: 먹어, 잡아, 모아. */
static int cut_written_AO(AoWork &a, int e, int m)
{
    a.c->xomi_var = e == hs("어") ? 2 : 1;
    if (m == 4 && e == hs("아") && syl_at(a.p, 0) == hs("모")) {
        a.set_last(tuk_set_jung(e, TUK_JUNG_EU));
        if (a.look_up())
            return a.finish();
        a.drop_last();
    } else {
        a.drop_last();
        if (a.n == 0)
            return a.fail();
        // A stem found here skips the irregular repairs below: if 걸 from 걸어 is listed it stays 걸,
        // and xv_ambig later adds 걷.
        if (a.look_up())
            return a.finish();
    }
    int g = a.last();
    if (g == hs("되")) {
        if (a.n - 2 <= 0)
            return a.fail();
        // 사용되어 is 사용되 by now, n = 6, so the noun is sought in the first 4 bytes, 사용.
        a.noun_before(a.n - 2);
        return a.finish();
    }
    if (d_irr_syl(g)) {
        a.irr = 1;
        a.set_last(tuk_set_jong(g, TUK_JONG_D));
        a.look_up();
        return a.finish();
    }
    if (s_irr_syl(g)) {
        a.irr = 5;
        a.set_last(tuk_set_jong(g, TUK_JONG_S));
        a.look_up();
        return a.finish();
    }
    return a.finish();
}

/* 워 and 도와/고와: a 우 stem, or a ㅂ-irregular one. */
static int cut_WA_WEO(AoWork &a, int e)
{
    int xv = e == hs("워") ? 7 : 6;
    // 배워 becomes 배우. On a miss the syllable is dropped and ㅂ put under the one before: 도와, 도우,
    // then 돕.
    a.set_last(tuk_set_jung(e, TUK_JUNG_U));
    if (a.look_up()) {
        a.c->xomi_var = static_cast<unsigned char>(xv);
        return a.finish();
    }
    a.drop_last();
    if (a.n == 0) {
        a.c->dinf = 0;
        // cut_xverb sees dinf 0 and gives up without using this 2.
        return 2;
    }
    a.set_last(tuk_set_jong(a.last(), TUK_JONG_B));
    a.irr = 2;
    a.look_up();
    a.c->xomi_var = static_cast<unsigned char>(xv);
    return a.finish();
}

/* 러 and 라: 르-irregular (흘러), 러-irregular (푸르러) or a dropped ㅡ. */
static int cut_RA_REO(AoWork &a, int e, int m)
{
    int before = m >= 4 ? syl_at(a.p, m - 4) : 0;
    // 흘러 gives 흐르 with type 3: ㄹ leaves 흘 and 러 turns into 르. 푸르러 just loses 러, type 4. 따라 becomes
    // 따르, type 18.
    if (m > 3 && tuk_jong(before) == TUK_JONG_L) {
        put_syl(a.p, m - 4, tuk_set_jong(before, TUK_JONG_FILL));
        a.set_last(tuk_set_jung(e, TUK_JUNG_EU));
        a.irr = 3;
    } else if (m > 4 && before == hs("르")) {
        a.drop_last();
        a.irr = 4;
    } else {
        a.set_last(tuk_set_jung(e, TUK_JUNG_EU));
        a.irr = 18;
    }
    a.look_up();
    a.c->xomi_var = e == hs("러") ? 7 : 6;
    return a.finish();
}

/* A connective fused into a last syllable with vowel ㅏ ㅐ ㅓ ㅔ. */
static int cut_plain_vowel(AoWork &a, int e)
{
    int v = tuk_jung(e);
    a.c->xomi_var = v == TUK_JUNG_EO ? 5 : 4;
    // The syllable is tried as written first, since 가 can hold stem and connective together. After
    // a miss, ㅏ and ㅓ give way to ㅡ, so 써 becomes 쓰.
    if (a.look_up())
        return a.finish();
    if (v == TUK_JUNG_A || v == TUK_JUNG_EO) {
        a.set_last(tuk_set_jung(e, TUK_JUNG_EU));
        if (a.look_up())
            a.irr = 18;
    }
    a.c->xomi_var = v == TUK_JUNG_EO ? 7 : 6;
    return a.finish();
}

int cut_AO_and_rec_irr(char *p, int m, TUK_KWORD *c)
{
    if (!p || !c || m < 2 || m % 2 || static_cast<int>(std::strlen(p)) < m) {
        if (c)
            c->dinf = 0;
        return 0;
    }
    p[m] = 0;
    AoWork a{p, m, c, 0};
    int e = a.last();
    int v = tuk_jung(e);
    if (e == hs("어") || e == hs("아"))
        return cut_written_AO(a, e, m);
    /* A connective fused into the main verb before an ending absorbed by
     * the auxiliary (가내 as 가 + 아 + 내 + 어) rests on two endings the word
     * does not show: refused. An ending that shows (가봐, 사줘) splits. */
    if (c->eomi_var == 4 || c->eomi_var == 5)
        return a.fail();
    if (m == 2 && e == hs("퍼")) {
        a.set_last(tuk_set_jung(e, TUK_JUNG_U));
        a.look_up();
        c->xomi_var = 7;
        a.irr = 6;
        return a.finish();
    }
    if (e == hs("워") ||
        (m == 4 && e == hs("와") && tuk_jung(syl_at(p, 0)) == TUK_JUNG_O &&
         (tuk_cho(syl_at(p, 0)) == TUK_CHO_D || tuk_cho(syl_at(p, 0)) == TUK_CHO_G)))
        return cut_WA_WEO(a, e);
    if (e == hs("러") || e == hs("라"))
        return cut_RA_REO(a, e, m);
    if (e == hs("해") || e == hs("돼")) {
        bool ha = e == hs("해");
        a.set_last(tuk_set_jung(e, ha ? TUK_JUNG_A : TUK_JUNG_OE));
        /* a noun of two syllables or more before the suffix (생각해,
         * 이야기해); one syllable before 해 is mostly the end of a noun
         * (손해, 피해) */
        if (!a.look_up() && m - 2 >= 4)
            a.noun_before(m - 2);
        c->xomi_var = ha ? 9 : 10;
        return a.finish();
    }
    if (m > 3 && e == hs("켜") && syl_at(p, m - 4) == hs("시")) {
        a.set_last(tuk_set_jung(e, TUK_JUNG_I));
        if (m - 4 <= 0)
            return a.fail();
        a.noun_before(m - 4);
        c->xomi_var = 8;
        return a.finish();
    }
    if (tuk_has_final(e))
        return a.fail();
    if (v == TUK_JUNG_A || v == TUK_JUNG_AE || v == TUK_JUNG_EO || v == TUK_JUNG_E)
        return cut_plain_vowel(a, e);
    if (v == TUK_JUNG_YEO) {
        if (!(m == 2 && (e == hs("펴") || e == hs("켜") || e == hs("여"))))
            a.set_last(tuk_set_jung(e, TUK_JUNG_I));
        a.look_up();
        c->xomi_var = 8;
        return a.finish();
    }
    if (v == TUK_JUNG_WEO || v == TUK_JUNG_WA) {
        a.set_last(tuk_set_jung(e, v == TUK_JUNG_WEO ? TUK_JUNG_U : TUK_JUNG_O));
        a.look_up();
        c->xomi_var = v == TUK_JUNG_WEO ? 7 : 6;
        return a.finish();
    }
    return a.finish();
}

/* ㄷ- and ㅅ-irregular twins of one-syllable main verbs. */
static constexpr int kDTwins[] = {hs("걸"), hs("길"), hs("달"), hs("들"), hs("물")};
static constexpr int kSTwins[] = {hs("나"), hs("이"), hs("지")};

// Adds a second reading when a one-syllable stem may also be irregular: 걸 gets the twin 걷 with
// type 1, 나 gets 낫 with type 5. The candidate c itself stays unchanged.
int xv_ambig(TUK_WORD *w, TUK_KWORD *c)
{
    if (w->ncand > 9 || stem_len(c) != 2)
        return 0;
    int f = syl_at(c->stem, 0), fin, irr;
    if (in_set(f, kDTwins)) {
        fin = TUK_JONG_D;
        irr = 1;
    } else if (in_set(f, kSTwins)) {
        fin = TUK_JONG_S;
        irr = 5;
    } else {
        return 0;
    }
    int slot = append_copy(w, c);
    if (slot < 0)
        return 0;
    TUK_KWORD *k = &w->cand[slot];
    set_str(k->stem2, TUK_STEM2_SIZE, c->stem2);
    put_syl(k->stem, 0, tuk_set_jong(f, fin));
    k->irr = static_cast<unsigned char>(irr);
    acc_verb_dic(k->stem, 2, &k->dinf);
    return 1;
}

// For 먹어보, len = 6 and e = 2: stem2 takes 보, and 먹어 is reduced to 먹. Returns 3 on success,
// otherwise the caller's r.
int cut_xverb(TUK_KWORD *c, int len, TUK_WORD *w, int e, int r)
{
    int m = len - e;
    if (m < 2 || e > 4 || stem_len(c) < len)
        return r;
    char buf[TUK_STEM_SIZE + 2];
    std::memcpy(c->stem2, c->stem + m, e);
    c->stem2[e] = 0;
    std::memcpy(buf, c->stem, m);
    buf[m] = 0;
    int t = cut_AO_and_rec_irr(buf, m, c);
    if (c->dinf == 0) {
        // The rewriting was done in buf, so c->stem is still whole and clearing stem2 takes back
        // the cut.
        c->stem2[0] = 0;
        return r;
    }
    set_str(c->stem, TUK_STEM_SIZE, buf);
    c->patn = static_cast<unsigned char>(add_xverb_ptn(c->patn));
    c->pos = 'V';
    c->vsfx = 0;
    c->irr = static_cast<unsigned char>(t);
    c->xomi = 0;
    // Comes last because the twin is copied from c with the fields set above.
    if (stem_len(c) == 2)
        xv_ambig(w, c);
    return 3;
}

int go_noun_before_ha(const char *stem, int len, int g)
{
    int n = len - g;
    if (!stem || g != 2 || n < 4 || n >= TUK_STEM_SIZE ||
        static_cast<int>(std::strlen(stem)) < len)
        return 0;
    if (syl_at(stem, n) != hs("하") || syl_at(stem, n - 2) != hs("고"))
        return 0;
    char noun[TUK_STEM_SIZE];
    std::memcpy(noun, stem, n);
    noun[n] = 0;
    unsigned char d = 0;
    return acc_noun_dic(noun, n, &d) ? 1 : 0;
}

int cut_xverb2(TUK_KWORD *c, int len, int g, int r)
{
    int main_len = len - g - 2;
    if (main_len < 2 || g > 4 || stem_len(c) < len)
        return r;
    /* 보고하, 참고하: a noun + 하, not 보 + 고 + 하 */
    if (go_noun_before_ha(c->stem, len, g))
        return r;
    char q[TUK_STEM2_SIZE], main_part[TUK_STEM_SIZE];
    std::memcpy(q, c->stem + len - g, g);
    q[g] = 0;
    std::memcpy(main_part, c->stem, main_len);
    main_part[main_len] = 0;
    int connective = syl_at(c->stem, main_len);
    int a = acc_verb_dic(q, g, &c->dinf);
    if (!(a && acc_verb_dic(main_part, main_len, &c->dinf))) {
        if (len - g == 4)
            return r;
        if (!is_hbGliki(syl_at(c->stem, main_len - 2)))
            return r;
    }
    if (a && c->dinf == 0)
        c->dinf = 10;
    set_str(c->stem2, TUK_STEM2_SIZE, q);
    c->vsfx = 0;
    c->pos = 'V';
    c->patn = static_cast<unsigned char>(add_xverb_ptn(c->patn));
    c->xomi = connective == hs("게") ? 2 : 1;
    cut_at(c->stem, main_len);
    return 4;
}
