/*
 * Verbal suffixes after a noun (공부하, 사랑스럽, 사용되 ...) and the noun +
 * particle + copula reading (집에서이다): detecting the suffix at the end of
 * a verb stem and rewriting the candidate into the noun reading that the
 * noun recogniser then confirms.
 */
#include "tuk_copula.h"
#include "tuk_noun.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"
#include "recog_internal.h"

using namespace recog;

/* One-syllable suffixes that need no condition. */
static constexpr int kPlainSuffixes[] = {
    hs("되"), hs("같"), hs("있"), hs("없"), hs("답"), hs("받")};

/* The copula row. An ending right after 이 must be one a copula takes;
 * after a pre-final ending (이었, 이시, 이겠) it follows that ending, which
 * takes any ending a verb's pre-final would. */
static int copula_sfx(int after_pomi, const char *eomi)
{
    if (after_pomi)
        return 2;
    int f = eomi ? first_syl(eomi) : 0;
    return (Wi_agr_eomi(eomi) || tuk_is_lone_consonant(f)) ? 2 : 0;
}

static int one_syl_sfx(int len, int last, const char *eomi, int after_pomi)
{
    if (last == hs("이"))
        return copula_sfx(after_pomi, eomi);
    if (last == hs("하"))
        return len > 4 ? 2 : 0;
    return in_set(last, kPlainSuffixes) ? 2 : 0;
}

int verbal_sfx_1(int len, int last, const char *eomi)
{
    return one_syl_sfx(len, last, eomi, 0);
}

int verbal_sfx_2(int before, int last)
{
    if (last == hs("하"))
        return (before == hs("당") || before == hs("만")) ? 4 : 0;
    if ((before == hs("스") && last == hs("럽")) ||
        (before == hs("시") && last == hs("키")) ||
        (before == hs("드") && last == hs("리")))
        return 4;
    return 0;
}

int check_vsfx_pomi(const char *stem, int len, int last, const char *eomi, int pomi)
{
    if (!stem || len < 2)
        return 0;
    int before = len >= 4 ? syl_at(stem, len - 4) : 0;
    if (last == hs("하")) {
        /* 당하, 만하 count as two-syllable suffixes only on longer stems */
        if (len >= 8 && verbal_sfx_2(before, last))
            return 4;
        return one_syl_sfx(len, last, eomi, pomi != 0);
    }
    if (len > 4 && verbal_sfx_2(before, last))
        return 4;
    return one_syl_sfx(len, last, eomi, pomi != 0);
}

int check_vsfx(const char *stem, int len, int last, const char *eomi)
{
    return check_vsfx_pomi(stem, len, last, eomi, 0);
}

int cut_vsfx(TUK_WORD *w, int i, TUK_KWORD *c, int m, int x)
{
    c->pos = 'N';
    c->patn = static_cast<unsigned char>(v2n_chg_ptn(c->patn));
    c->vsfx = static_cast<unsigned char>(vsf_index(c->stem + m));
    cut_at(c->stem, m);
    return is_noun(w, i, m, x);
}

int verbal_suffix(TUK_WORD *w, int i, TUK_KWORD *c, int len, int k, int last)
{
    int m = len - k;
    if (m < 2 || len > stem_len(c))
        return 0;
    int p = is_WgUfRstf(c->stem, m);
    if (p && last == hs("이") && len > 4) {
        cut_at(c->stem, m);
        return WgUf_plus_Wi_pattern(c, w, p, m);
    }
    return cut_vsfx(w, i, c, m, syl_at(c->stem, m - 2));
}

int WgUf_plus_Wi_pattern(TUK_KWORD *c, TUK_WORD *w, int p, int m)
{
    if (p < 2 || p >= m || stem_len(c) < m)
        return 0;
    c->pos = 'N';
    c->pos2 = 'N';
    c->vsfx = TUK_VSF_COPULA;
    if (m - p == 2 && syl_at(c->stem, p) == hs("서")) {
        int slot = append_copy(w, c);
        if (slot >= 0) {
            TUK_KWORD *e = &w->cand[slot];
            e->patn = 3;
            acc_noun_dic(e->stem, m, &e->dinf);
        }
        c->josa_var = 7;
    } else {
        c->josa_var = 6;
    }
    c->patn = 6;
    set_str(c->josa, TUK_JOSA_SIZE, c->stem + p);
    cut_at(c->stem, p);
    if (acc_noun_dic(c->stem, p, &c->dinf)) {
        w->status = 'S';
        return 1;
    }
    return 0;
}
