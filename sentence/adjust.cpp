/*
 * The last step of the scoring of a word: person-name and copula
 * alternatives join the ranked list, the penalties of the ranked readings
 * are corrected by their endings, suffixes and variant codes, and the list
 * is sorted by ascending penalty.
 */
#include <string.h>
#include "tuk_adjust.h"
#include "tuk_name.h"
#include "tuk_pos.h"
#include "score_internal.h"
#include "adjust_internal.h"

/* Ranked positions that can be read safely. */
static int ranked_count(const TUK_WORD *w)
{
    return w->nbest <= TUK_MAX_CAND + 1 ? w->nbest : TUK_MAX_CAND + 1;
}

static TUK_KWORD *ranked_reading(TUK_WORD *w, int pos)
{
    int slot = w->best[pos];
    return slot < TUK_MAX_CAND ? &w->cand[slot] : 0;
}

/* Position of slot in the ranked array from position `from`, or -1. */
static int position_of(const TUK_WORD *w, int slot, int from, int to)
{
    for (int i = from; i < to; i++)
        if (w->best[i] == slot)
            return i;
    return -1;
}

/* Slot of the first plain bare-noun reading, or -1. */
static int bare_noun_slot(const TUK_WORD *w)
{
    int ncand = w->ncand < TUK_MAX_CAND ? w->ncand : TUK_MAX_CAND;
    for (int k = 0; k < ncand; k++)
        if (w->cand[k].patn == 1 && w->cand[k].nsfx == 0)
            return k;
    return -1;
}

int add_patn_N(TUK_WORD *w)
{
    int slot = bare_noun_slot(w);
    if (slot < 0)
        return -1;
    int nbest = ranked_count(w);
    if (position_of(w, slot, 0, nbest) < 0 && nbest < TUK_MAX_CAND + 1) {
        /* Keep the entry that stood at the new position: it moves to where
         * the bare noun stood among the unranked ones. */
        int at = position_of(w, slot, nbest, TUK_MAX_CAND + 1);
        if (at >= 0)
            w->best[at] = w->best[nbest];
        w->best[nbest] = (unsigned char)slot;
        w->nbest = (unsigned char)(nbest + 1);
    }
    if (w->cand[slot].score >= 65)
        w->cand[slot].score = 35;
    return slot;
}

/* The copula reading B on an open syllable gets the bare noun beside it. */
static void add_copula_alternative(TUK_WORD *w, TUK_KWORD *b)
{
    int n = slen(b->stem);
    int open_stem = n > 1 && b->eomi_var != 15 && !tuk_has_final(last_syl(b->stem));
    int dropped_i = n > 2 && b->eomi_var == 15 && last_syl(b->stem) == hsyl(u'이') &&
                    !tuk_has_final(second_last_syl(b->stem));
    if (!open_stem && !dropped_i)
        return;
    /* A whole word that no dictionary knows must not push a noun the
     * dictionary confirmed behind it: 바다인 is 바다 + 이 + ㄴ. */
    int bare = bare_noun_slot(w);
    if (bare >= 0 && w->cand[bare].dinf == 0 && b->dinf != 0 && b->dinf != TUK_DINF_DERIVED)
        return;
    int p = add_patn_N(w);
    if (p >= 0)
        b->score = w->cand[p].score + 10;
}

int more_scoring(TUK_WORD *w)
{
    int weight = is_personname(w);
    if (weight != 0 && strnlen(w->word, sizeof(w->word)) == 6 &&
        (w->status != 'S' || weight > 1000)) {
        int p = add_patn_N(w);
        if (p >= 0 && w->cand[p].dinf == 0)
            w->cand[p].dinf = TUK_DINF_DERIVED;
    }
    if (w->nbest == 0)
        return 0;
    TUK_KWORD *b = ranked_reading(w, 0);
    if (b && b->vsfx == TUK_VSF_COPULA)
        add_copula_alternative(w, b);
    score_adjust(w);
    score_sort(w);
    return w->nbest;
}

/* A reading found in the dictionary as a verb of its own class. */
static bool dictionary_verb(const TUK_KWORD *d)
{
    return d->pos == 'V' && d->dinf != 0 && d->dinf != TUK_DINF_DERIVED;
}

/* Another ranked reading of the word that is a dictionary verb for which
 * rival(c, d) holds. */
static bool has_rival_verb(TUK_WORD *w, const TUK_KWORD *c,
                           bool (*rival)(const TUK_KWORD *, const TUK_KWORD *))
{
    for (int i = 0; i < ranked_count(w); i++) {
        TUK_KWORD *d = ranked_reading(w, i);
        if (d && d != c && dictionary_verb(d) && rival(c, d))
            return true;
    }
    return false;
}

/* d reads as its own stem what c reads as a ㄹ stem + the honorific 시,
 * with the same ending: 마시 + 어 beside 말 + 시 + 어 for 마셔. */
static bool stem_holds_the_si(const TUK_KWORD *c, const TUK_KWORD *d)
{
    int n = slen(c->stem);
    if (d->pomi != 0 || n < 2 || n + 2 >= TUK_STEM_SIZE || strcmp(d->eomi, c->eomi) != 0)
        return false;
    int last = last_syl(c->stem);
    if (tuk_jong(last) != TUK_JONG_L)
        return false;
    char spelt[TUK_STEM_SIZE];
    memcpy(spelt, c->stem, n);
    tuk_put_code(spelt + n - 2, tuk_set_jong(last, TUK_JONG_FILL));
    tuk_put_code(spelt + n, hsyl(u'시'));
    spelt[n + 2] = 0;
    return strcmp(d->stem, spelt) == 0;
}

/* 시 alone lowers the penalty, except where it is the last syllable of
 * another dictionary verb the word reads as: 마셔 is far more often 마시
 * + 어 than the honorific of 말다, which then stands behind it. */
static void adjust_pomi(TUK_WORD *w, TUK_KWORD *c)
{
    if (c->pomi == 0)
        return;
    if (has_tense_pomi(c))
        c->score /= 2;
    else if (c->pomi == 8)
        c->score += has_rival_verb(w, c, stem_holds_the_si) ? 2 : -2;
}

/* d, a verb ending in the polite 요 as c's particle does, takes into its
 * stem the syllable c reads as the particle: 나오 + 아요 beside the
 * pronoun 나 + 와요 for 나와요. */
static bool verb_takes_the_particle(const TUK_KWORD *c, const TUK_KWORD *d)
{
    return slen(d->stem) > slen(c->stem) && last_syl(d->eomi) == hsyl(u'요');
}

/* The bonus of a one-syllable pronoun with a particle, unless the particle
 * ends in 요 and a verb reading of the word reads its first syllable as
 * the verb's: such a pronoun is then the rarer reading, like any other
 * one-syllable noun. */
static bool pronoun_bonus(TUK_WORD *w, const TUK_KWORD *c)
{
    if (c->patn != 2 || !strchr_dinf(c->dinf, 'P'))
        return false;
    return last_syl(c->josa) != hsyl(u'요') || !has_rival_verb(w, c, verb_takes_the_particle);
}

static void adjust_by_pos(TUK_WORD *w, TUK_KWORD *c)
{
    if (c->pos == 'Z') {
        if (c->patn == 21)
            c->score /= 2;
        else
            c->score += 10;
    } else if (c->pos == 'N' && slen(c->stem) == 2) {
        if (pronoun_bonus(w, c))
            c->score -= 3;
        else if (c->vsfx == TUK_VSF_COPULA)
            c->score += c->eomi_var == 15 ? 10 : 7;
        else
            c->score += (c->nsfx || c->vsfx) ? 10 : 7;
    }
}

/* Another reading of the word takes the copula's 이 into a dictionary
 * noun: 고양이 + (이)다 beside 고양 + 이다 for 고양이다. */
static bool copula_i_in_longer_noun(const TUK_WORD *w, const TUK_KWORD *c)
{
    int n = slen(c->stem);
    int ncand = w->ncand < TUK_MAX_CAND ? w->ncand : TUK_MAX_CAND;
    for (int k = 0; k < ncand; k++) {
        const TUK_KWORD *d = &w->cand[k];
        if (d != c && d->pos == 'N' && d->dinf != 0 && d->dinf != TUK_DINF_DERIVED &&
            slen(d->stem) == n + 2 && strncmp(d->stem, c->stem, n) == 0 &&
            last_syl(d->stem) == hsyl(u'이'))
            return true;
    }
    return false;
}

/* The written copula is evidence for a noun of two syllables or more only
 * where its 이 can be nothing else; where it may close a longer dictionary
 * noun, the reading gets no bonus and the two nouns are ranked on their
 * own. */
static void adjust_by_vsfx(const TUK_WORD *w, TUK_KWORD *c)
{
    if (c->vsfx == TUK_VSF_COPULA) {
        int e = first_syl(c->eomi);
        if (e == hsyl(u'나') || e == hsyl(u'어'))
            c->score += 5;
        else if (e == hsyl(u'지') && last_syl(c->stem) == hsyl(u'페'))
            ;
        else if (slen(c->stem) > 2 && c->eomi_var != 15 && copula_i_in_longer_noun(w, c))
            ;
        else if (slen(c->stem) > 2 && c->eomi_var != 15 && !begins_bare_consonant(c->eomi))
            c->score -= 11;
        else
            c->score -= 5;
    } else if (c->vsfx >= 2) {
        c->score += 5;
    }
}

/* d, a verb, ends in the polite 요 as c's particle does. */
static bool verb_ends_in_yo(const TUK_KWORD *, const TUK_KWORD *d)
{
    return last_syl(d->eomi) == hsyl(u'요');
}

/* A noun + the spoken 요 beside a dictionary verb whose ending ends in 요
 * (주세 + 요 beside 주 + 세요, 아파 + 요 beside 아프 + 어요): the polite
 * verb form is by far the commoner reading, the noun the rare one. */
static bool is_noun_before_verb_yo(TUK_WORD *w, const TUK_KWORD *c)
{
    if (c->pos != 'N')
        return false;
    bool spoken_yo = c->patn == 2 && one_syl(c->josa) && first_syl(c->josa) == hsyl(u'요');
    /* The same with the copula dropped before the ending: 계시 + 어요. */
    bool dropped_copula = c->patn == 3 && c->vsfx == TUK_VSF_COPULA && c->eomi_var == 15 &&
                          last_syl(c->eomi) == hsyl(u'요');
    return (spoken_yo || dropped_copula) && has_rival_verb(w, c, verb_ends_in_yo);
}

static void adjust_by_josa_var(TUK_WORD *w, TUK_KWORD *c)
{
    if (is_noun_before_verb_yo(w, c))
        c->score += 20;
    if (c->josa_var == 2 || c->josa_var == 3)
        c->score += 4;
    else if (c->josa_var == 4 || c->josa_var == 7) {
        if (c->dinf == 0)
            c->score = 110;
        else
            c->score += 20;
    }
}

/* The ranked list keeps the reading at position `keep` alone, in front;
 * the one that stood first stays in the array, unranked. */
static void keep_alone_in_front(TUK_WORD *w, int keep)
{
    unsigned char first = w->best[0];
    w->best[0] = w->best[keep];
    w->best[keep] = first;
    w->nbest = 1;
}

/* The listed words read with eomi_var 13 (c at ranked position i); returns
 * 1 when the adjustment of the word ends here. 중이란 means that reading
 * (중 + 이 + 란); 호랑이란 and 고양이란 mean the other of the first two
 * (고양이 + 란), which the longer-noun swap of the scoring may already
 * have put first: then it stays there. */
static int adjust_listed_word(TUK_WORD *w, TUK_KWORD *c, int i)
{
    if (strcmp(w->word, word_jungiran) == 0) {
        keep_alone_in_front(w, i);
        c->score = 10;
        return 1;
    }
    if ((strcmp(w->word, word_horangiran) == 0 || strcmp(w->word, word_goyangiran) == 0) &&
        w->nbest >= 2 && i <= 1) {
        keep_alone_in_front(w, i == 0 ? 1 : 0);
        c->score += 20;
        return 1;
    }
    c->score += 4;
    return 0;
}

/* Returns 1 when the adjustment of the word ends with this reading. */
static int adjust_by_eomi_var(TUK_WORD *w, TUK_KWORD *c, int i)
{
    int v = c->eomi_var;
    if ((v >= 4 && v <= 9) || v == 15) {
        c->score += c->stem2[0] ? 10 : 4;
        if (v == 15 && one_syl(c->eomi) && first_syl(c->eomi) == hsyl(u'기'))
            c->score += 7;
    } else if (v == 13) {
        return adjust_listed_word(w, c, i);
    }
    return 0;
}

int score_adjust(TUK_WORD *w)
{
    for (int i = 0; i < ranked_count(w); i++) {
        TUK_KWORD *c = ranked_reading(w, i);
        if (!c)
            continue;
        adjust_pomi(w, c);
        if (c->patn == 12)
            c->score += 3;
        adjust_by_pos(w, c);
        adjust_by_vsfx(w, c);
        adjust_by_josa_var(w, c);
        int done = adjust_by_eomi_var(w, c, i);
        if (!done && c->xomi != 0)
            c->score += 4;
        if (c->score <= 0)
            c->score = 1;
        if (done)
            break;
    }
    return w->nbest;
}

int score_sort(TUK_WORD *w)
{
    int n = ranked_count(w);
    for (int i = 0; i < n; i++)
        if (w->best[i] >= TUK_MAX_CAND)
            return w->nbest;
    int changed = 1;
    while (changed) {
        changed = 0;
        for (int i = 0; i + 1 < n; i++) {
            TUK_KWORD *x = &w->cand[w->best[i]];
            TUK_KWORD *y = &w->cand[w->best[i + 1]];
            int swap = 0;
            if (x->score > y->score)
                swap = 1;
            else if (x->score == y->score && x->pos == 'V' && y->pos == 'N') {
                swap = 1;
                x->score += 1;
            }
            if (swap) {
                unsigned char t = w->best[i];
                w->best[i] = w->best[i + 1];
                w->best[i + 1] = t;
                changed = 1;
            }
        }
    }
    return w->nbest;
}
