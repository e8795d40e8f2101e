/*
 * Ending isolation: every cut of a word where the tail is a known ending,
 * tried from the longest ending to the shortest, with the fused forms of
 * stem and ending that Korean verbs show. Each accepted cut becomes a verb
 * reading; the pre-final endings are stripped afterwards (pomi.cpp).
 */
#include <string.h>
#include "tuk_eomi.h"
#include "tuk_pomi.h"
#include "tuk_joem.h"
#include "tuk_josa.h"
#include "josa_eomi_internal.h"

using namespace hs;

/* The surface-form code of the slot about to be filled, while one is free;
 * the irregular savers keep it. */
static void record_eomi_var(TUK_WORD *w, int slot, int code)
{
    if (slot >= 0 && slot < TUK_MAX_CAND)
        w->cand[slot].eomi_var = (unsigned char)code;
}

static int is_ending(int *e, int len)
{
    return len >= 1 && acc_eomi_table(e, len, 0) >= 0;
}

/* s[a..n-1] with its first code rewritten to 어. */
int get_ieomi(int *s, int a, int n, int *out)
{
    int len = n - a;
    if (len < 1 || len > TUK_MAX_EOMI_SYL)
        return 0;
    memcpy(out, s + a, len * sizeof(int));
    out[0] = EO;
    out[len] = 0;
    return len;
}

/* last followed by s[a..n-1], the first code rewritten to 어. */
int eomi_WbWfWztal(int *s, int a, int n, int *out)
{
    int len = n - a + 1;
    if (a < 1 || len > TUK_MAX_EOMI_SYL)
        return 0;
    memcpy(out, s + a - 1, len * sizeof(int));
    out[0] = EO;
    out[len] = 0;
    return len;
}

/* The stem of an irregular 러 reading: 르 stays (러 irregular, 4); a final
 * ㄹ moves into a following 르 (르 irregular, 3). */
int rec_l_irreg(TUK_KWORD *k, int last)
{
    if (last == REU) {
        k->irr = 4;
        return 4;
    }
    if (syl_jong(last) == F_L && strlen(k->stem) + 2 < TUK_STEM_SIZE) {
        set_last_stem_code(k, tuk_set_jong(last, F_NONE));
        stem_append(k, REU);
        k->irr = 3;
        return 3;
    }
    return 0;
}

/* A stem whose 으 dropped before 아/어: 써 -> 쓰, 바빠 -> 바쁘, 퍼 -> 푸. */
int recover_WzDzUz(TUK_KWORD *k, int a, int first)
{
    int last = last_stem_code(k);
    if (!last)
        return 0;
    if (a == 1 && first == PEO) {
        set_last_stem_code(k, tuk_set_jung(last, V_U));
        k->irr = 6;
    } else {
        set_last_stem_code(k, tuk_set_jung(last, V_EU));
        k->irr = 18;
    }
    return k->irr;
}

/* The drop of the noun readings when a pre-final ㅆ shows the word is a
 * verb: this call's verb readings move to the front in reverse order,
 * copied from a snapshot so that none is lost, and the plain reading
 * follows them. */
static int drop_noun_readings(const char *word, int *s, int n, int a,
                              TUK_WORD *w, int cnt, int *before, TUK_RUNMODE *rm)
{
    TUK_KWORD snapshot[TUK_MAX_CAND];
    int k = cnt - *before;
    if (k < 0)
        k = 0;
    memcpy(snapshot, w->cand + *before, k * sizeof(TUK_KWORD));
    for (int i = 0; i < k; i++)
        copy_kword(&w->cand[i], &snapshot[k - 1 - i], i);
    *before = 0;
    w->cand[k].josa[0] = 0;
    return save_regular_eomi(word, w, k, s, a, n, rm);
}

static int plain_eomi_var(int first)
{
    if (first == EO)
        return 2;
    if (first == A)
        return 1;
    int c = syl_cho(first);
    return (c == C_R || c == C_M) ? 13 : 0;
}

/* The first code of a step-2 ending: the stem's final consonant with 으. */
static int diqr_first(int last, int next)
{
    switch (syl_jong(last)) {
    case F_N: return NEUN;
    case F_B: return next == SI ? EUP : SEUP;
    case F_L: return EUL;
    default: return EUM;
    }
}

int eomi_isolate(const char *word, int *s, int n, TUK_WORD *w, int *epos,
                 int *before, TUK_RUNMODE *rm)
{
    int cnt = w->ncand, aoflag = 0;
    int work[TUK_MAX_EOMI_SYL + 1];

    if (n <= 0)
        return cnt;
    if (n > TUK_MAX_SYL)
        n = TUK_MAX_SYL;
    int a = n == 1 ? 0 : 1;
    if (n - a > TUK_MAX_EOMI_SYL)
        a = n - TUK_MAX_EOMI_SYL;
    int hi = n < 20 ? n : 20;

    for (; a <= hi; a++) {
        if (a == 0)
            continue;
        int last = s[a - 1], first = a < n ? s[a] : 0;
        int wlen = n - a + 1;   /* last + the ending */

        /* Step 1: plain ending. */
        if (a < n && acc_eomi_table(s, n, a) >= 0 && eomi_agreement(s, a)) {
            *epos = a;
            if (*before != 0 && syl_jong(last) == F_SS) {
                int slot = cnt - *before > 0 ? cnt - *before : 0;
                int r = drop_noun_readings(word, s, n, a, w, cnt, before, rm);
                if (r > slot)
                    w->cand[slot].eomi_var = (unsigned char)plain_eomi_var(first);
                return r;
            }
            int r = save_regular_eomi(word, w, cnt, s, a, n, rm);
            if (r > cnt)
                w->cand[cnt].eomi_var = (unsigned char)plain_eomi_var(first);
            cnt = r;
            if (n - a > 2)
                hi--;
        }

        /* Step 2: an ending that begins with the stem's final consonant. */
        if (wlen <= TUK_MAX_EOMI_SYL && jongsong_DIQR(last) && !except_words(s, a)) {
            memcpy(work + 1, s + a, (n - a) * sizeof(int));
            work[0] = diqr_first(last, a < n ? s[a] : 0);
            work[wlen] = 0;
            if (is_ending(work, wlen)) {
                cnt = save_eomi_DIQR(w, cnt, s, a, work, wlen, rm);
                if (wlen > 2 && work[1] == NI)
                    hi -= 2;
            }
        }

        /* Step 3: irregular ending forms 여, 거, 너, 러, 라. */
        if (a < n) {
            int t = check_WjAfDfIf(last, first);
            record_eomi_var(w, cnt, t);
            int len;
            if (t && (len = get_ieomi(s, a, n, work)) && is_ending(work, len)) {
                int r = save_irreg_eomi(w, cnt, s, a, work, len, rm);
                if (r > cnt)
                    rec_l_irreg(&w->cand[cnt], last);
                cnt = r;
            }
        }

        /* Step 4: 으 dropped, or 아/어 absorbed by the stem's vowel. */
        if (check_AO_omitted(s, a, n)) {
            int len = eomi_WbWfWztal(s, a, n, work);
            if (len == 1 || is_ending(work, len)) {
                int t = Wz_missing(s, a);
                record_eomi_var(w, cnt, t);
                if (t && vowel_harmony(s, a)) {
                    int r = save_irreg_eomi2(word, w, cnt, a, work, len, rm);
                    if (r > cnt)
                        recover_WzDzUz(&w->cand[cnt], a, s[0]);
                    cnt = r;
                }
                int u = AO_missing(last);
                record_eomi_var(w, cnt, u);
                if (u)
                    cnt = save_irreg_eomi2(word, w, cnt, a, work, len, rm);
            }
        }

        /* Step 5: contracted vowels, handed to the stem recoverer. */
        if (!aoflag && syl_open(last) && wlen <= TUK_MAX_EOMI_SYL) {
            int t = check_AO_variant(s, a);
            record_eomi_var(w, cnt, t);
            int len;
            if (t && (len = eomi_WbWfWztal(s, a, n, work)) &&
                (len == 1 || is_ending(work, len))) {
                int k = save_irreg_eomi(w, cnt, s, a, work, len, rm);
                w->ncand = k;
                if (k > cnt)
                    cnt = irreg_AO_variant(w, k - 1, s, a, &aoflag);
            }
        }
    }

    if (cnt == w->ncand && n >= 2 && n <= 18 && s[n - 1] == I &&
        (s[n - 2] == EOP || s[n - 2] == GAT))
        cnt = save_regular_eomi(word, w, cnt, s, n - 1, n, rm);
    return cnt;
}
