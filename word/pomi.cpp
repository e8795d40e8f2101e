/*
 * Pre-final endings: 겠, the double past 었었, the past 었/았/였 as a
 * syllable of its own or fused into the stem (갔, 봤, 했, 렀), and the
 * honorific 시/으시, stripped from the stems of the verb readings that the
 * ending isolation stored, with the fused stems rebuilt.
 */
#include <string.h>
#include "tuk_pomi.h"
#include "tuk_josa.h"
#include "josa_eomi_internal.h"

using namespace hs;

// Walks the verb readings in a range of slots and peels endings off the right end of each stem: 겠,
// a second past, the past, then 시, recorded in pomi as 1, 2, 4 and 8. The tests read the syllable
// array at index k while the cuts go to the candidate's stem, so the two must move together.
// Alternative stems are kept as copies placed at count, which the helpers take and hand back, and
// pomi_isolate returns the last count for its caller to store in ncand.
int isolate_WbV_WfV(int before, int syl)
{
    if (syl != ASS && syl != EOSS)
        return 0;
    int v = syl_jung(before);
    if (!syl_open(before))
        return syl == EOSS ? !positive_vowel(v) : positive_vowel(v);
    if (syl == EOSS)
        return positive_vowel(v) ? 0 : (s_irr_syl(before) || v != V_EU);
    return positive_vowel(v) && (s_irr_syl(before) || v == V_O);
}

// A match only keeps *epos from being reset; the endings are stripped all the same.
int except_ADV(int *s, int k)
{
    return (k == 1 && s[1] == JJAESS) || (k == 2 && s[2] == GAS);
}

static int array_len(const int *s)
{
    int n = 0;
    while (n < TUK_MAX_SYL && s[n])
        n++;
    return n;
}

static int first_eomi_code(const TUK_KWORD *k)
{
    return strlen(k->eomi) >= 2 ? tuk_code_at(k->eomi) : 0;
}

/* Step 8, 렀 / 랐: the reading becomes 러/라, a copy keeps that, and the
 * reading itself is rebuilt as a 러, 르 or 으-dropping stem. */
static int fused_reo(TUK_WORD *w, int j, int count, int *s, int k)
{
    TUK_KWORD *c = &w->cand[j];
    c->pomi_var = s[k] == REOSS ? 6 : 5;
    set_last_stem_code(c, tuk_set_jong(s[k], F_NONE));
    if (tuk_add_copy(w, j, count) >= 0)
        count++;
    if (s[k - 1] == REU) {
        stem_cut(c, k);
        c->irr = 4;
        c->pomi_var = 10;
    } else if (syl_jong(s[k - 1]) == F_L) {
        /* 들렀 is also the regular 들르 + 었 beside a 르-irregular 드르. */
        int r = tuk_add_copy(w, j, count);
        if (r >= 0) {
            TUK_KWORD *g = &w->cand[r];
            stem_put(g, k, tuk_set_jung(stem_code(g, k), V_EU));
            g->irr = 18;
            count++;
        }
        stem_put(c, k - 1, tuk_set_jong(s[k - 1], F_NONE));
        stem_put(c, k, REU);
        c->irr = 3;
    } else {
        stem_put(c, k, tuk_set_jung(stem_code(c, k), V_EU));
        c->irr = 18;
    }
    return count;
}

/* Step 9: the past fused into the stem's vowel (갔 -> 가 + 았). */
static int fused_vowel(TUK_WORD *w, int j, int count, int *s, int k)
{
    TUK_KWORD *c = &w->cand[j];
    set_last_stem_code(c, tuk_set_jong(s[k], F_NONE));
    if (s[k] == HASS) {
        // 했 goes back whole: its past bit is set, but the stem is not rebuilt here.
        set_last_stem_code(c, s[k]);
        return count;
    }
    int t = k + 1;
    c->pomi_var = (unsigned char)check_AO_variant(s, t);
    if (Wz_missing(s, t) && vowel_harmony(s, t)) {
        if (tuk_add_copy(w, j, count) >= 0)
            count++;
        int last = last_stem_code(c);
        if (k == 0 && s[0] == PEOSS) {
            set_last_stem_code(c, tuk_set_jung(last, V_U));
            c->irr = 6;
        } else {
            set_last_stem_code(c, tuk_set_jung(last, V_EU));
            c->irr = 18;
        }
    } else if (c->pomi_var == 0) {
        c->pomi_var = 4;
    } else {
        int flag = 0;
        // irreg_AO_variant is given no count, so ncand must first cover the copies added so far.
        w->ncand = count;
        count = irreg_AO_variant(w, j, s, t, &flag);
    }
    return count;
}

/* Step 10: the honorific 시 / 으시. */
static int honorific(TUK_WORD *w, int j, int count, int *s, int k, int *epos)
{
    TUK_KWORD *c = &w->cand[j];
    int y = s[k];
    int e = first_eomi_code(c);
    // Before an ending that opens with a lone consonant, s[k] can still hold that consonant as its
    // final, 신 for 시, so the stem is read instead.
    if (c->pomi == 0 && e && syl_jung(e) == V_FILL)
        y = last_stem_code(c);
    if (k <= 0 || y != SI)
        return count;
    if (!syl_open(s[k - 1]))
        return irreg_l_missing(w, j, count);
    // The copy keeps 시 in its stem, for verbs whose own stem ends in 시, such as 마시.
    if (tuk_add_copy(w, j, count) >= 0)
        count++;
    c->pomi |= 8;
    k -= 1;
    if (k > 0 && s[k] == EU) {
        // For 읽으셨, the past step left pomi_var 7, so it becomes 12 here and the cut at k = 1
        // leaves 읽.
        c->pomi_var = c->pomi_var == 7 ? 12 : 11;
        stem_cut(c, k);
        count = irreg_ds(w, j, count, EU);
        (*epos)--;
    } else {
        stem_cut(c, k + 1);
        count = irreg_b(w, j, count);
        count = irreg_l_missing(w, j, count);
    }
    return count;
}

int pomi_isolate(int *s, TUK_WORD *w, int from, int to, int *epos)
{
    int count = to > w->ncand ? to : w->ncand;
    int n = array_len(s);
    if (from < 0)
        from = 0;
    if (to > TUK_MAX_CAND)
        to = TUK_MAX_CAND;

    // to stays fixed while count grows, so copies placed from to onward are not walked themselves.
    for (int j = from; j < to; j++) {
        TUK_KWORD *c = &w->cand[j];
        if (c->irr != 0 && c->irr != 19 && c->irr != 20)
            continue;
        int k = stem_nsyl(c) - 1;
        if (k < 0 || k >= n)
            continue;
        count = recover_irreg(w, j, count, first_eomi_code(c));

        int x = s[k];
        if (syl_jong(x) == F_SS && x != ISS) {
            // From 0, *epos drops by one for each syllable stripped: 먹었겠 ends at -2.
            if (!except_ADV(s, k))
                *epos = 0;
            if (s[k] == GETS) {                       /* 겠 */
                c->pomi |= 1;
                (*epos)--;
                stem_cut(c, k);
                // When 겠 was the whole stem, 하 is supplied as the verb and the remaining slots are
                // not visited.
                if (--k < 0) {
                    strcpy(c->stem, "");
                    stem_append(c, HA);
                    return count;
                }
            }
            // 갔었 loses 었 here and gets bit 2; then 갔 is handled as a past of its own and gets bit
            // 4.
            if (k > 0 && syl_jong(s[k - 1]) == F_SS && s[k] == EOSS) { /* 었었 */
                c->pomi |= 2;
                (*epos)--;
                stem_cut(c, k);
                k--;
            }
            if (syl_jong(s[k]) == F_SS && s[k] != ISS) {
                (*epos)--;
                c->pomi |= 4;
                if (k > 0 && isolate_WbV_WfV(s[k - 1], s[k])) {
                    int past = s[k];
                    c->pomi_var = past == ASS ? 1 : 2;
                    k--;
                    // 모았 becomes 모으: 으 overwrites 았 instead of the stem being cut to 모.
                    if (s[k] == MO) {
                        stem_put(c, k + 1, EU);
                    } else {
                        stem_cut(c, k + 1);
                        if (irreg_final(s[k]))
                            c->irr = 18;
                    }
                    count = irreg_ds(w, j, count, past);
                } else if (k > 0 && s[k] == YEOSS && s[k - 1] == HA) {
                    c->pomi_var = 3;
                    stem_cut(c, k);
                    int slot = tuk_add_copy(w, j, count);
                    if (slot >= 0) {
                        stem_append(&w->cand[slot], I);
                        w->cand[slot].pomi_var = 7;
                        count++;
                    }
                    continue;
                } else if (k > 0 && (s[k] == REOSS ||
                                     (s[k] == RASS && positive_vowel(syl_jung(s[k - 1]))))) {
                    count = fused_reo(w, j, count, s, k);
                    continue;
                } else if (k > 0 && s[k] == SYEOSS) {
                    c->pomi_var = 7;
                    set_last_stem_code(c, SI);
                    // pomi is no longer 0 at this point, so honorific reads s[k] and not the stem;
                    // without this write it would see 셨 and miss the 시.
                    s[k] = SI;
                    count = irreg_l_missing(w, j, count);
                } else {
                    count = fused_vowel(w, j, count, s, k);
                    continue;
                }
            }
        }
        count = honorific(w, j, count, s, k, epos);
    }
    return count;
}
