/*
 * The copula 이 dropped after a vowel: which endings may follow a noun +
 * copula, the particles that may stand between noun and copula, and the
 * noun + dropped copula readings the verb recogniser adds to a frame.
 */
#include "tuk_copula.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"
#include "recog_internal.h"

using namespace recog;

/* First syllables of endings that a noun + copula never takes. */
static constexpr int kCopulaRejects[] = {
    hs("아"), hs("으"), hs("은"), hs("느"), hs("는"), hs("도"), hs("을"),
    hs("음"), hs("읍"), hs("사"), hs("습"), hs("자"), hs("소"), hs("단"),
    hs("곤"), hs("오"), hs("대"), hs("진"), hs("질")};

static bool is_exactly(const char *s, int a, int b = 0)
{
    int n = static_cast<int>(std::strlen(s));
    if (b == 0)
        return n == 2 && syl_at(s, 0) == a;
    return n == 4 && syl_at(s, 0) == a && syl_at(s, 2) == b;
}

/* The 지 rule: 지 alone, 지만..., or exactly 지요. */
static int ji_ending_agrees(const char *e)
{
    int n = static_cast<int>(std::strlen(e));
    if (n == 2)
        return 1;
    if (n >= 4 && syl_at(e, 2) == hs("만"))
        return 1;
    return is_exactly(e, hs("지"), hs("요")) ? 1 : 0;
}

int Wi_agr_eomi(const char *eomi)
{
    /* An ending must be there to follow anything. */
    if (!eomi || std::strlen(eomi) < 2)
        return 0;
    int f = first_syl(eomi);
    if (f == hs("지"))
        return ji_ending_agrees(eomi);
    if (f == hs("어"))
        return std::strlen(eomi) == 2 ? 0 : 1;
    if (in_set(f, kCopulaRejects) || tuk_is_lone_consonant(f))
        return 0;
    return 1;
}

int Wi_agr_eomi_OLD_TEMP(const char *eomi)
{
    if (!eomi || std::strlen(eomi) < 2)
        return 0;
    int f = first_syl(eomi);
    if (f == hs("지"))
        return ji_ending_agrees(eomi);
    if (f == hs("어"))
        return 0;
    if (f == hs("다"))
        return std::strlen(eomi) == 2 ? 1 : 0;
    if (f == hs("질"))
        return 1;
    if (in_set(f, kCopulaRejects) || tuk_is_lone_consonant(f))
        return 0;
    return 1;
}

int check_Wi_dropped(TUK_KWORD *c, int last)
{
    if (c->pomi || c->vsfx || c->josa[0] || !c->eomi[0])
        return 0;
    if (tuk_has_final(last))
        return 0;
    int f = first_syl(c->eomi);
    if (f == hs("게") || f == hs("래"))
        return 0;
    if (c->irr)
        return c->irr == 21 ? 1 : 0;
    return Wi_agr_eomi(c->eomi);
}

int v2n_chg_ptn(int patn)
{
    if (patn == 11)
        return 3;
    if (patn == 12)
        return 4;
    return patn;
}

/* 부터 at the end of a stem of at least 8 bytes: the noun length before
 * the whole particle it ends (에서부터, 으로부터, 로부터, 서부터, 부터). */
static int butter_noun_len(const char *s, int len)
{
    int a = syl_at(s, len - 8), b = syl_at(s, len - 6);
    if ((a == hs("에") && b == hs("서")) || (a == hs("으") && b == hs("로")))
        return len - 8;
    if (b == hs("로"))
        return len - 6;
    if (b == hs("서") && !tuk_has_final(a))
        return len - 6;
    return len - 4;
}

int is_WgUfRstf(const char *stem, int len)
{
    if (!stem || len < 4 || len % 2 || static_cast<int>(std::strlen(stem)) < len)
        return 0;
    int z = syl_at(stem, len - 2), y = syl_at(stem, len - 4);
    if ((y == hs("에") && z == hs("서")) || (y == hs("대") && z == hs("로")) ||
        (y == hs("까") && z == hs("지")))
        return len - 4;
    if (z == hs("서") && !tuk_has_final(y))
        return len - 2;
    if (len >= 8 && y == hs("부") && z == hs("터"))
        return butter_noun_len(stem, len);
    return 0;
}

/* The second copula reading of a bare 서 after a vowel (여기서다): the
 * whole stem read as one noun. Returns 5 when the noun is known. */
static int add_whole_stem_reading(TUK_WORD *w, const TUK_KWORD *d,
                                  const TUK_KWORD *c, int len)
{
    int slot = append_copy(w, d);
    if (slot < 0)
        return 0;
    TUK_KWORD *e = &w->cand[slot];
    e->patn = static_cast<unsigned char>(v2n_chg_ptn(c->patn));
    return acc_noun_dic(e->stem, len, &e->dinf) ? 5 : 0;
}

int add_Wi_dropped_candi(TUK_WORD *w, TUK_KWORD *c)
{
    int n = w->ncand, s = 0;
    if (n > 9)
        return 0;
    int slot = append_copy(w, c);
    if (slot < 0)
        return 0;
    TUK_KWORD *d = &w->cand[slot];
    d->pos = 'N';
    d->pos2 = 'N';
    d->vsfx = TUK_VSF_COPULA;
    d->eomi_var = 15;
    int len = stem_len(c);
    int p = is_WgUfRstf(c->stem, len);
    if (p) {
        if (len - p == 2 && last_syl(c->stem, len) == hs("서")) {
            /* the whole-stem reading needs the slot after d */
            if (n <= 8)
                s = add_whole_stem_reading(w, d, c, len);
            d->josa_var = 7;
        } else {
            d->josa_var = 6;
        }
        set_str(d->josa, TUK_JOSA_SIZE, d->stem + p);
        cut_at(d->stem, p);
        d->patn = 6;
    } else {
        d->patn = static_cast<unsigned char>(v2n_chg_ptn(c->patn));
    }
    if (acc_noun_dic(d->stem, stem_len(d), &d->dinf)) {
        w->status = 'S';
        s = 5;
    }
    return s;
}
