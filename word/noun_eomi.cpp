/*
 * The nominal-ending reading of a noun stem ending in 기, 음 or a final ㅁ
 * (먹기, 먹음, 삶): the stem is read as a verb + nominal ending, its
 * pre-final endings are split, and the verb recogniser decides.
 */
#include "tuk_noun.h"
#include "tuk_verb.h"
#include "tuk_josa.h"
#include "tuk_pomi.h"
#include "recog_internal.h"

using namespace recog;

/* is_noun -> nominal_eomi -> is_verb -> verbal_suffix -> is_noun can nest;
 * every level takes a candidate slot, so ten levels are the most a frame
 * allows. The guard only stops a runaway chain beyond that. */
static int nominal_depth = 0;
static constexpr int kMaxNominalDepth = TUK_MAX_CAND + 2;

int cut_nominal_eomi(TUK_KWORD *k, int last)
{
    int len = stem_len(k);
    if (len < 2)
        return 0;
    if (last == hs("기") || last == hs("음")) {
        set_syl_str(k->eomi, last);
        cut_at(k->stem, len - 2);
    } else {
        set_syl_str(k->eomi, tuk_lone_consonant(TUK_CHO_M));
        k->eomi_var = 13;
        int fin = tuk_jong(last) == TUK_JONG_LM ? TUK_JONG_L : TUK_JONG_FILL;
        put_syl(k->stem, len - 2, tuk_set_jong(last, fin));
    }
    k->pos = 'V';
    k->patn = static_cast<unsigned char>(n2v_chg_ptn(k->patn));
    return stem_len(k);
}

/* Step 5: the verb recogniser over the reading and the readings split
 * from it; *x is the last one examined. */
static int verb_readings(TUK_WORD *w, int s, TUK_KWORD **x)
{
    int ok = 0;
    for (int j = s; j < w->ncand && j < TUK_MAX_CAND; j++) {
        TUK_KWORD *c = &w->cand[j];
        if (c->pos != 'V')
            continue;
        int len = stem_len(c);
        if (len < 2)
            continue;
        *x = c;
        int r = is_verb(w, j, c, len, last_syl(c->stem, len));
        if (r > 0 || r == -1)
            ok = 1;
    }
    return ok;
}

/* Step 6: a stem ending in 우 read as ㅂ-irregular (더움 -> 덥). */
static int retry_b_irregular(TUK_WORD *w, TUK_KWORD *x)
{
    int len = stem_len(x);
    if (len <= 2 || last_syl(x->stem, len) != hs("우"))
        return 0;
    cut_at(x->stem, len - 2);
    len -= 2;
    int before = syl_at(x->stem, len - 2);
    put_syl(x->stem, len - 2, tuk_set_jong(before, TUK_JONG_B));
    x->irr = 2;
    /* x's own slot, so that a suffix reading rewrites x and not the copy */
    int slot = static_cast<int>(x - w->cand);
    int r = is_verb(w, slot, x, len, last_syl(x->stem, len));
    return (r % 10 == 1) ? 1 : 0;
}

int nominal_eomi(TUK_WORD *w, int s, TUK_KWORD *k, int last)
{
    if (!w || !k || s < 0 || s >= TUK_MAX_CAND)
        return 0;
    if (nominal_depth >= kMaxNominalDepth)
        return 0;
    if (cut_nominal_eomi(k, last) == 0)
        return 0;
    nominal_depth++;
    int syls[TUK_SYL_ARRAY + 1] = {0};
    int n = get_int_word(k->stem, syls);
    int epos = n;
    w->ncand = pomi_isolate(syls, w, s, s + 1, &epos);
    TUK_KWORD *x = k;
    int result = verb_readings(w, s, &x);
    if (!result)
        result = retry_b_irregular(w, x);
    nominal_depth--;
    return result;
}
