/*
 * Scoring of failed words: a three-stage choice of the best reading and up
 * to two runners-up among the candidates of a word that nothing confirmed,
 * their penalties and the ranked list, and the small ending tests that the
 * guessing stage shares.
 */
#include <string.h>
#include "tuk_failed.h"
#include "tuk_score.h"
#include "tuk_pos.h"
#include "score_internal.h"

int lastsyl(const char *s)
{
    return last_syl(s);
}

int is_rareEomi(const char *eomi)
{
    int e = first_syl(eomi);
    return e == hsyl(u'기') || e == hsyl(u'길') || e == hsyl(u'군') || e == hsyl(u'건') ||
           e == hsyl(u'단') || e == hsyl(u'곤');
}

int is_rareEomi_Wi(const char *eomi)
{
    int e = first_syl(eomi);
    return e == hsyl(u'오') || e == hsyl(u'길') || e == hsyl(u'단') || e == hsyl(u'디');
}

int is_ending_homepage(TUK_KWORD *c, int stemlen)
{
    int at = c->eomi_var == 15 ? stemlen - 4 : stemlen - 2;
    if (at < 0 || stemlen > (int)strnlen(c->stem, sizeof(c->stem)))
        return 0;
    return tuk_code_at(c->stem + at) == hsyl(u'페');
}

int is_maybe_NVM(const char *stem)
{
    if (strlen(stem) != 6)
        return 0;
    int s = tuk_code_at(stem + 4);
    return s == hsyl(u'높') || s == hsyl(u'많') || s == hsyl(u'찮') || s == hsyl(u'챦');
}

int is_nsfx_ViA_SsD_YzQ(int nsfx)
{
    switch (nsfx) {
    case 6: case 17: case 18: case 23: case 31: case 32: case 33: case 34: case 35:
    case 39: case 40:
        return 1;
    }
    return 0;
}

int JosaEomi2sylMore(TUK_KWORD *c, int flag)
{
    if (flag)
        return flag;
    int jl = slen(c->josa), el = slen(c->eomi);
    if (jl > 2 && !(jl == 4 && c->josa_var == 4))
        return 1;
    if (el > 2) {
        if (el == 4 && (c->eomi_var == 4 || c->eomi_var == 5 || begins_bare_consonant(c->eomi)))
            return 0;
        if (el >= 4 && tuk_code_at(c->eomi) == hsyl(u'고') &&
            tuk_code_at(c->eomi + 2) == hsyl(u'서'))
            return 0;
        return 1;
    }
    return 0;
}

static bool ends_e_ro_wa(const char *stem)
{
    int s = last_syl(stem);
    return s == hsyl(u'로') || s == hsyl(u'에') || s == hsyl(u'와');
}

static bool ends_dash(const char *stem)
{
    size_t n = strlen(stem);
    return n > 0 && stem[n - 1] == '-';
}

static void settle_by_suffix(TUK_FAILED_STATE *st, const TUK_KWORD *c)
{
    if (is_nsfx_ViA_SsD_YzQ(c->nsfx))
        st->settled = 1;
}

/* b when free, else s. */
static void take_best_or_second(TUK_FAILED_STATE *st, int i)
{
    if (st->b == -1)
        st->b = i;
    else
        st->s = i;
}

static void stage1_noun(TUK_KWORD *first, int i, TUK_FAILED_STATE *st)
{
    TUK_KWORD *c = &first[i];
    if (c->dinf) {
        take_best_or_second(st, i);
        settle_by_suffix(st, c);
    } else if (st->b != -1 && first[st->b].josa_var == 4) {
        st->s = st->b;
        st->b = i;
    }
}

static void stage1_noun_josa(TUK_KWORD *first, int i, TUK_FAILED_STATE *st)
{
    TUK_KWORD *c = &first[i];
    if (!c->dinf && !c->nsfx && slen(c->josa) <= 2)
        return;
    if (last_syl(c->stem) == hsyl(u'이') || (!c->nsfx && first_syl(c->josa) == hsyl(u'이')))
        return;
    if (st->b != -1 && ends_e_ro_wa(c->stem)) {
        st->settled = 1;
        return;
    }
    if (st->b == -1) {
        st->b = i;
    } else if (c->dinf && first[st->b].patn == 1) {
        st->s = st->b;
        st->b = i;
    } else {
        st->s = i;
    }
    settle_by_suffix(st, c);
    if (c->pos2 == '*')
        st->long_tail = 1;
}

/* 1 for a copula reading whose ending rules it out. */
static bool copula_ending_rejected(TUK_KWORD *c)
{
    if (c->vsfx != TUK_VSF_COPULA || slen(c->eomi) <= 1)
        return false;
    int len = slen(c->stem);
    return is_rareEomi_Wi(c->eomi) || (len > 7 && is_ending_homepage(c, len));
}

static void stage1_noun_verb(TUK_KWORD *first, int i, TUK_FAILED_STATE *st, int *deferred)
{
    TUK_KWORD *c = &first[i];
    if (ends_dash(c->stem) || copula_ending_rejected(c))
        return;
    if (st->b != -1 && first[st->b].nsfx == NSFX_SSI && slen(c->stem) == 8) {
        *deferred = 1;
        return;
    }
    if (c->pomi == 0 && slen(c->eomi) <= 2 &&
        (c->eomi_var == 15 || begins_bare_consonant(c->eomi))) {
        if (st->b != -1 && c->eomi_var == 15)
            *deferred = 1;
        else
            st->noun_ending = i;
        return;
    }
    if (st->b == -1 || c->nsfx == NSFX_DEUL) {
        st->b = i;
    } else {
        TUK_KWORD *b = &first[st->b];
        if ((c->vsfx > 2 && b->nsfx != NSFX_DEUL) ||
            (c->vsfx == 2 && b->vsfx != 10 && b->vsfx != 11 && b->patn != 31)) {
            st->s = st->b;
            st->b = i;
        } else if (st->s == -1) {
            st->s = i;
        } else if (b->nsfx == NSFX_DEUL || is_nsfx_ViA_SsD_YzQ(b->nsfx) || c->eomi_var == 15) {
            st->t = i;
        } else {
            st->b = i;
        }
    }
    settle_by_suffix(st, c);
}

static void stage1_verb(TUK_KWORD *first, int i, TUK_FAILED_STATE *st)
{
    TUK_KWORD *c = &first[i];
    if (c->patn == 11) {
        if (c->pomi == 0)
            return;
        if (c->pomi == 8) {
            if (c->irr == 0)
                st->verb = i;
            return;
        }
        st->settled = 1;
        if (st->b == -1)
            st->b = i;
        else if (st->s == -1)
            st->s = i;
        return;
    }
    if (c->pomi) {
        take_best_or_second(st, i);
        if (has_tense_pomi(c))
            st->settled = 1;
    } else if (c->patn != 12 || c->eomi_var != 13) {
        st->verb = i;
    }
}

static void stage1_other(TUK_KWORD *first, int i, TUK_FAILED_STATE *st)
{
    TUK_KWORD *c = &first[i];
    if (c->origin == 0)
        return;
    if (c->origin == 7) {
        if (st->split_seen || (slen(c->eomi) <= 2 && begins_bare_consonant(c->eomi)))
            return;
        st->split_seen = 1;
    }
    take_best_or_second(st, i);
}

int getBestFailed_1(TUK_KWORD *first, int ncand, TUK_FAILED_STATE *st)
{
    int deferred = 0;
    for (int i = 0; i < ncand; i++) {
        TUK_KWORD *c = &first[i];
        if (st->settled && c->pomi == 0)
            continue;
        if (c->pos == 'V' && c->irr != 0 && c->irr != 2)
            continue;
        if (c->patn == 31 && c->pos2 == '*')
            continue;
        st->long_tail = JosaEomi2sylMore(c, st->long_tail);
        if (c->pos == 'V' && c->pos2 == '*')
            continue;
        switch (c->patn) {
        case 1:
            stage1_noun(first, i, st);
            break;
        case 2:
            stage1_noun_josa(first, i, st);
            break;
        case 3:
            stage1_noun_verb(first, i, st, &deferred);
            break;
        case 4:
            if (c->eomi_var == 15 || c->eomi_var == 13)
                st->noun_ending = i;
            else
                take_best_or_second(st, i);
            settle_by_suffix(st, c);
            break;
        case 6:
            if (c->josa_var == 7 || c->eomi_var == 15)
                break;
            if (st->b != -1)
                st->s = st->b;
            st->b = i;
            break;
        case 11: case 12: case 14: case 15:
            stage1_verb(first, i, st);
            break;
        default:
            stage1_other(first, i, st);
            break;
        }
    }
    if (deferred)
        st->settled = 1;
    return st->b;
}

static void stage2_noun(TUK_KWORD *first, int i, TUK_FAILED_STATE *st, int *local)
{
    TUK_KWORD *c = &first[i];
    if (st->long_tail && c->dinf == 0)
        return;
    if (c->nsfx) {
        st->sfx_noun = i;
        if (is_nsfx_ViA_SsD_YzQ(c->nsfx))
            *local = 1;
        return;
    }
    if (st->sfx_noun != -1 && first[st->sfx_noun].nsfx == NSFX_SSI && slen(c->stem) == 8)
        return;
    if (st->bare_noun == -1 && !*local)
        st->bare_noun = i;
}

static void stage2_noun_josa(TUK_KWORD *first, int i, TUK_FAILED_STATE *st, int *local)
{
    TUK_KWORD *c = &first[i];
    if (is_maybe_NVM(c->stem) || (c->josa_var == 3 && first_syl(c->josa) != hsyl(u'고')) ||
        (st->b != -1 && first[st->b].nsfx == NSFX_SSI && slen(c->stem) == 8)) {
        *local = 1;
        return;
    }
    if (st->b != -1 && ends_e_ro_wa(c->stem))
        return;
    if (st->noun_josa != -1)
        st->bare_noun = i;
    else if (c->josa_var != 4)
        st->noun_josa = i;
    if (c->pos2 == '*')
        st->long_tail = 1;
}

static void stage2_noun_verb(TUK_KWORD *first, int i, TUK_FAILED_STATE *st)
{
    TUK_KWORD *c = &first[i];
    if (ends_dash(c->stem))
        return;
    int len = slen(c->stem);
    if (st->b != -1 && len > 7 && one_syl(c->eomi)) {
        if ((last_syl(c->stem) == hsyl(u'까') && first_syl(c->eomi) == hsyl(u'지')) ||
            is_rareEomi(c->eomi))
            return;
    }
    if (copula_ending_rejected(c)) {
        if (st->b == -1 && (unsigned char)c->eomi[0] == 0xB5)
            st->b = i;
        return;
    }
    int stem_last = last_syl(c->stem);
    bool geon = one_syl(c->eomi) && first_syl(c->eomi) == hsyl(u'건') && c->eomi_var == 15 &&
                (stem_last == hsyl(u'사') || stem_last == hsyl(u'조'));
    if (!geon) {
        take_best_or_second(st, i);
        st->sfx_noun = -1;
        if (st->noun_josa != -1 && one_syl(first[st->noun_josa].josa))
            st->noun_josa = -1;
    }
    if (st->b != -1 && c->eomi_var != 15)
        st->noun_ending = i;
}

int getBestFailed_2(TUK_KWORD *first, int ncand, TUK_FAILED_STATE *st)
{
    int local = 0;
    int b0 = st->b;
    for (int i = 0; i < ncand; i++) {
        if (i == b0)
            continue;
        switch (first[i].patn) {
        case 1:
            stage2_noun(first, i, st, &local);
            break;
        case 2:
            stage2_noun_josa(first, i, st, &local);
            break;
        case 3:
            stage2_noun_verb(first, i, st);
            break;
        }
    }
    return st->b;
}

static void stage3_bare_noun(TUK_KWORD *first, TUK_FAILED_STATE *st)
{
    int n = st->bare_noun;
    if (st->b == -1 || first[st->b].josa_var == 4) {
        st->s = st->b;
        st->b = n;
        return;
    }
    TUK_KWORD *b = &first[st->b];
    if (b->patn == 1 ||
        (b->patn == 3 && b->nsfx == 0 && b->vsfx == TUK_VSF_COPULA && b->eomi_var == 13)) {
        if ((slen(b->eomi) > 3 && slen(b->stem) > 5) || slen(first[n].stem) > 7) {
            st->s = n;
        } else if (last_syl(first[n].stem) != hsyl(u'란')) {
            st->s = st->b;
            st->b = n;
        }
    } else {
        st->s = n;
    }
}

int get_best2_NJ_NS_N(TUK_KWORD *first, int ncand, TUK_FAILED_STATE *st)
{
    (void)ncand;
    if (st->noun_josa != -1) {
        if (st->b == -1) {
            st->b = st->noun_josa;
            if (!st->long_tail && slen(first[st->noun_josa].josa) <= 2)
                st->s = st->bare_noun;
        } else if (first[st->b].nsfx != NSFX_DEUL && first[st->b].nsfx != NSFX_CHEUK) {
            st->s = st->noun_josa;
        }
    } else if (st->sfx_noun != -1) {
        if (st->b != -1) {
            st->s = st->sfx_noun;
        } else {
            st->b = st->sfx_noun;
            if (!st->long_tail && st->bare_noun != -1) {
                if (slen(first[st->sfx_noun].stem) > 4) {
                    st->s = st->bare_noun;
                } else {
                    st->s = st->sfx_noun;
                    st->b = st->bare_noun;
                }
            }
        }
    } else if (st->bare_noun != -1 && !st->long_tail) {
        stage3_bare_noun(first, st);
    } else if (st->b == -1) {
        st->b = st->verb != -1 ? st->verb : 0;
    }
    if (st->s == -1 && st->noun_ending != -1) {
        const int order[4] = {st->noun_josa, st->sfx_noun, st->long_tail ? -1 : st->bare_noun,
                              st->noun_ending};
        for (int x : order)
            if (x != -1 && x != st->b) {
                st->s = x;
                break;
            }
    }
    if (st->b != -1 && st->s != -1) {
        TUK_KWORD *b = &first[st->b];
        if (b->patn == 31 && one_syl(b->stem2) && !tuk_has_final(first_syl(b->stem2))) {
            int x = st->b;
            st->b = st->s;
            st->s = x;
        }
    }
    return st->b;
}

static bool choice_done(const TUK_FAILED_STATE *st)
{
    return st->s != -1 || (st->b != -1 && st->settled);
}

int getBestFailed(TUK_KWORD *first, int ncand, int *s, int *t)
{
    *s = *t = -1;
    if (ncand <= 0)
        return -1;
    if (ncand > TUK_MAX_CAND)
        ncand = TUK_MAX_CAND;
    TUK_FAILED_STATE st = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0};
    int b = getBestFailed_1(first, ncand, &st);
    if (!choice_done(&st)) {
        b = getBestFailed_2(first, ncand, &st);
        if (!choice_done(&st))
            b = get_best2_NJ_NS_N(first, ncand, &st);
    }
    *s = st.s;
    *t = st.t;
    return b;
}

static int cand_count(const TUK_WORD *w)
{
    return w->ncand < 0 ? 0 : w->ncand > TUK_MAX_CAND ? TUK_MAX_CAND : w->ncand;
}

static bool is_ranked_slot(const TUK_WORD *w, int slot)
{
    for (int i = 0; i < w->nbest && i < TUK_MAX_CAND + 1; i++)
        if (w->best[i] == slot)
            return true;
    return false;
}

int basic_score_garbages(TUK_WORD *w)
{
    int n = cand_count(w);
    int pos = w->nbest;
    for (int k = 0; k < n && pos < TUK_MAX_CAND + 1; k++) {
        if (is_ranked_slot(w, k))
            continue;
        w->cand[k].score = 100;
        w->best[pos++] = (unsigned char)k;
    }
    return w->nbest;
}

/* Penalty of a bare-noun runner-up s of best reading b. */
static int bare_second_penalty(const TUK_KWORD *s, const TUK_KWORD *b)
{
    if (s->dinf || s->nsfx == NSFX_SSI)
        return 70;
    if (b->patn == 1 && is_part_of_longnoun(b->nsfx))
        return 70;
    if (b->patn == 2 && one_syl(b->josa) && first_syl(b->josa) == hsyl(u'만'))
        return 70;
    if (b->eomi_var == 15)
        return 70;
    return 100;
}

static void rank_second(TUK_WORD *w, int slot, int score)
{
    w->best[1] = (unsigned char)slot;
    w->cand[slot].score = score;
    w->nbest = 2;
}

/* The slot of the word read whole as a bare noun, or -1. The stems are
 * KSSM here and the word is not, so the length tells. */
static int whole_word_slot(const TUK_WORD *w)
{
    int n = cand_count(w);
    for (int k = 0; k < n; k++) {
        const TUK_KWORD *c = &w->cand[k];
        if (c->patn == 1 && !c->josa[0] && !c->eomi[0] && slen(c->stem) == slen(w->word))
            return k;
    }
    return -1;
}

/* A noun no dictionary knows, the copula dropped after its vowel and the
 * one-syllable ending 라 or 니 (티아 + 라, 디즈 + 니): far likelier the
 * last syllable of a name or loanword read whole (티아라, 디즈니). */
static bool is_name_before_dropped_copula(const TUK_KWORD *b)
{
    if (b->patn != 3 || b->vsfx != TUK_VSF_COPULA || b->eomi_var != 15 || b->dinf ||
        b->pomi || !one_syl(b->eomi))
        return false;
    int e = first_syl(b->eomi);
    return e == hsyl(u'라') || e == hsyl(u'니');
}

int basic_score_failed(TUK_WORD *w, int b, int s, int t, TUK_RUNMODE *rm)
{
    (void)rm;
    int n = cand_count(w);
    if (b < 0 || b >= n)
        return w->nbest;
    if (w->nbest == 0 && is_name_before_dropped_copula(&w->cand[b])) {
        int whole = whole_word_slot(w);
        if (whole >= 0) {
            s = -1;
            b = whole;
            t = -1;
        }
    }
    /* A runner-up equal to the best, or to each other, is no runner-up. */
    if (s >= n || s == b)
        s = -1;
    if (t >= n || t == b || t == s)
        t = -1;
    TUK_KWORD *cb = &w->cand[b];
    if (w->nbest == 0) {
        w->best[0] = (unsigned char)b;
        w->nbest = 1;
        cb->score = 60;
    } else if (w->nbest == 1 && w->best[0] != b) {
        rank_second(w, b, 60);
    }
    if (w->nbest == 1 && s != -1) {
        TUK_KWORD *cs = &w->cand[s];
        if (cs->patn != 1) {
            rank_second(w, s, 70);
        } else {
            cs->score = bare_second_penalty(cs, cb);
            int e = first_syl(cb->patn == 2 ? cb->josa : cb->eomi);
            if (e == hsyl(u'군')) {
                w->best[0] = (unsigned char)s;
                w->best[1] = (unsigned char)b;
                cs->score = 50;
                w->nbest = 2;
            } else if (e == hsyl(u'도')) {
                rank_second(w, s, 70);
            } else if (cs->score != 100) {
                rank_second(w, s, cs->score);
            }
        }
    }
    if (w->nbest <= 2 && t != -1 && !is_ranked_slot(w, t)) {
        TUK_KWORD *ct = &w->cand[t];
        if (ct->patn == 1) {
            ct->score = 100;
        } else {
            w->best[w->nbest++] = (unsigned char)t;
            ct->score = 70;
        }
    }
    return basic_score_garbages(w);
}
