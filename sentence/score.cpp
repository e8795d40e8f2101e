/*
 * Scoring of analysed and guessed words: every candidate of a frame gets a
 * penalty and the frame its ranked list, by rules that depend on whether
 * the dictionaries confirmed the word ('S'), guessed it ('W') or neither
 * ('F', handed to the failed-word stages). The ranked array holds the
 * ranked slots first and every other candidate after them.
 */
#include <string.h>
#include "tuk_score.h"
#include "tuk_failed.h"
#include "tuk_adjust.h"
#include "tuk_preanalysed.h"
#include "tuk_company.h"
#include "tuk_pos.h"
#include "score_internal.h"

/* A ranked-array position not yet given a candidate while scoring. */
static const unsigned char NO_SLOT = 0xFF;

// The stored count is clamped to 0..TUK_MAX_CAND, so loops that use this result stay inside cand
// even when ncand is negative or too large.
static int cand_count(const TUK_WORD *w)
{
    return w->ncand < 0 ? 0 : w->ncand > TUK_MAX_CAND ? TUK_MAX_CAND : w->ncand;
}

/* Readers of the array after scoring take every position below ncand as a
 * candidate: fill positions left empty (or holding a slot met earlier) with
 * the candidates that stand nowhere, in slot order. */
static void fill_ranked_gaps(TUK_WORD *w)
{
    int n = cand_count(w);
    bool seen[TUK_MAX_CAND] = {};
    int ranked = w->nbest < n ? w->nbest : n;
    for (int i = 0; i < ranked; i++)
        if (w->best[i] < n)
            seen[w->best[i]] = true;
    // Ranked positions are left alone; behind them a slot keeps its place only at its first valid
    // appearance. With n = 4, nbest = 1 and best = {2, NO_SLOT, 2, 0}, positions 1 and 2 are
    // emptied and then take the missing slots 1 and 3, giving {2, 1, 3, 0}.
    for (int i = ranked; i < n; i++) {
        int slot = w->best[i];
        if (slot < n && !seen[slot]) {
            seen[slot] = true;
            continue;
        }
        w->best[i] = NO_SLOT;
    }
    int next = 0;
    for (int i = ranked; i < n; i++) {
        if (w->best[i] != NO_SLOT)
            continue;
        while (next < n && seen[next])
            next++;
        if (next < n) {
            w->best[i] = (unsigned char)next;
            seen[next] = true;
        } else {
            w->best[i] = 0;
        }
    }
}

// This is not the opposite of is_nsfx_cut: row 4 passes both tests and row 3 passes neither. Rows
// 0 and 1 fail here through the range check in the default case.
int is_part_of_longnoun(int nsfx)
{
    switch (nsfx) {
    case 3: case 6: case 18: case 22: case 25: case 26: case 27:
    case 31: case 32: case 33: case 34: case 35: case 39: case 40:
        return 0;
    default:
        return nsfx >= 2 && nsfx <= 40;
    }
}

int is_nsfx_cut(int nsfx)
{
    static constexpr unsigned char cut[] = {1, 4, 5, 6, 14, 16, 17, 18, 22, 23,
                                            25, 27, 31, 32, 33, 34, 35, 39, 40};
    for (unsigned char c : cut)
        if (c == nsfx)
            return 1;
    return 0;
}

int is_WiD_Xi_IbD(int code)
{
    return code == hsyl(u'인') || code == hsyl(u'지') || code == hsyl(u'란');
}

int is_HighFreq1SylJosa(int code)
{
    return code == hsyl(u'가') || code == hsyl(u'도') || code == hsyl(u'로') ||
           code == hsyl(u'만') || code == hsyl(u'은');
}

// An empty particle gives 0, because one_syl needs exactly two bytes. Of the one-syllable
// particles, 는, 를 and 께 are turned down.
int nounEndJosa(TUK_KWORD *c)
{
    if (!one_syl(c->josa))
        return 0;
    int j = first_syl(c->josa);
    return j != hsyl(u'는') && j != hsyl(u'를') && j != hsyl(u'께');
}

int nounEndEomi(TUK_KWORD *c)
{
    return one_syl(c->eomi) && first_syl(c->eomi) != hsyl(u'는');
}

// Folds one reading into a running state: 0 is undecided, 1 is for and -1 against adding a bare
// noun at output level 4. The first reading that decides fixes the state, except that a pattern 1
// reading turns even an earlier 1 into -1. The caller must therefore pass the old state back in
// for each reading.
int check_1syl_Joem(TUK_KWORD *c, int state)
{
    if (c->patn == 1)
        return -1;
    if (state != 0)
        return state;
    if (c->pos == 'N' && nounEndJosa(c))
        return 1;
    // This must come before the ending test: a verb with a tense pre-final and a one-syllable
    // ending would otherwise give 1.
    if (c->pos == 'V' && has_tense_pomi(c))
        return -1;
    if (c->pos == 'V' && nounEndEomi(c))
        return 1;
    return 0;
}

int is_long_noun(TUK_KWORD *c, const char *s)
{
    return c->pos == 'N' && strlen(c->stem) > strlen(s);
}

/* Ranks slot at position pos; the entry standing there moves to where the
 * slot stood among the unranked ones. */
static void rank_at(TUK_WORD *w, int pos, int slot)
{
    // The displaced entry is kept by a swap: ranking slot 3 at position 1 of {0, 1, 2, 3} gives
    // {0, 3, 2, 1}. If the slot stands nowhere behind pos, the displaced entry is overwritten, and
    // fill_ranked_gaps must put it back.
    for (int i = pos + 1; i < TUK_MAX_CAND + 1; i++)
        if (w->best[i] == slot) {
            w->best[i] = w->best[pos];
            break;
        }
    w->best[pos] = (unsigned char)slot;
}

static int is_ranked(const TUK_WORD *w, int slot, int upto)
{
    for (int i = 0; i < upto; i++)
        if (w->best[i] == slot)
            return 1;
    return 0;
}

// nslot is the pattern 1 candidate, or -1 for none, and j is how many readings the caller placed,
// which can be one more than nbest. The return value is the resulting nbest.
int add_single_noun_patn(TUK_WORD *w, int j, int nslot, int state, TUK_RUNMODE *rm)
{
    if (nslot < 0)
        return w->nbest;
    int level4 = rm && rm->OutputLevel == 4;
    // With nothing placed, best[0] still holds NO_SLOT, which is no index into cand; slot 0 stands
    // in, and j == 0 keeps the next branch from using it.
    TUK_KWORD *b = &w->cand[w->best[0] < TUK_MAX_CAND ? w->best[0] : 0];
    if (j == 1 && b->patn == 3 && b->eomi_var == 15) {
        int e = first_syl(b->eomi);
        if (!level4 && is_WiD_Xi_IbD(e))
            return w->nbest;
        rank_at(w, 1, nslot);
        w->nbest = 2;
        w->cand[nslot].score = 100;
        // Lower penalties are better, so for 군 the noun gets the better score, 50 against 70,
        // although it is placed second here.
        if (e == hsyl(u'군')) {
            w->cand[nslot].score = 50;
            b->score = 70;
        }
        return w->nbest;
    }
    // The word may have at most 6 bytes, which is three Hangul syllables. The penalty of 200 is
    // worse than those the confirmed-word rules give, so the added noun counts as a last choice.
    if (level4 && state == 1 && strnlen(w->word, sizeof(w->word)) <= 6 &&
        !is_ranked(w, nslot, w->nbest) && j < TUK_MAX_CAND + 1) {
        rank_at(w, j, nslot);
        w->nbest = (unsigned char)(j + 1);
        w->cand[nslot].score = 200;
    }
    return w->nbest;
}

/* Penalty of an ordinary reading of a confirmed word. */
static int analed_penalty(TUK_KWORD *c, bool *verb_seen)
{
    if (c->patn == 35)
        return 90;
    // The result depends on slot order: a derived reading costs 40 until a verb with class letter
    // s has been met, and 100 after it. The caller does not rank a reading that costs 100.
    if (c->dinf == TUK_DINF_DERIVED)
        return *verb_seen ? 100 : 40;
    if (c->pos == 'V' && strchr_dinf(c->dinf, 's')) {
        *verb_seen = true;
        return 15;
    }
    return 20;
}

// Places readings from the front through j and those without dictionary information from the back
// through back. Each candidate uses at most one new position, so the two ends cannot cross. Slots
// placed nowhere leave NO_SLOT behind for fill_ranked_gaps.
int basic_score_analed(TUK_WORD *w, TUK_RUNMODE *rm)
{
    int n = cand_count(w);
    int j = 0, back = n, zpos = 0, state = 0, nslot = -1;
    bool placeholder = false, verb_seen = false;
    for (int k = 0; k < n; k++) {
        TUK_KWORD *c = &w->cand[k];
        if (c->dinf == 0) {
            c->score = 100;
            w->best[--back] = (unsigned char)k;
        } else if (c->origin >= 2) {
            c->score = (c->origin == 3 && c->patn != 1) ? 25 : 35;
            // Such a reading is ranked only while nothing else is, and just to hold first place:
            // the first confirmed reading that can be ranked overwrites it instead of being
            // appended.
            if (j == 0) {
                w->best[0] = (unsigned char)k;
                j = 1;
                placeholder = true;
            }
        } else {
            c->score = analed_penalty(c, &verb_seen);
            if (c->patn != 35 && c->dinf != TUK_DINF_DERIVED)
                state = check_1syl_Joem(c, state);
            if (c->score != 100) {
                if (placeholder) {
                    w->best[0] = (unsigned char)k;
                    placeholder = false;
                } else {
                    w->best[j++] = (unsigned char)k;
                    TUK_KWORD *first = &w->cand[w->best[0]];
                    // Only the second placed reading is compared with the first. If both are nouns
                    // and the new stem is longer, it goes in front, and penalties of 20 and 20
                    // become 15 and 25.
                    if (j == 2 && c->pos == 'N' && first->pos == 'N' &&
                        strlen(c->stem) > strlen(first->stem)) {
                        c->score -= 5;
                        first->score += 5;
                        w->best[1] = w->best[0];
                        w->best[0] = (unsigned char)k;
                    } else if (c->pos == 'Z' && c->patn != 21) {
                        zpos = j;
                    }
                }
            }
        }
        // Taken from any branch above, so a bare noun that was not ranked can still be offered to
        // add_single_noun_patn. The last such slot wins.
        if (c->patn == 1)
            nslot = k;
    }
    // zpos is a position counted from 1. The reading there changes places with the last one and
    // nbest shrinks by one, so it drops out of the ranking but stays in the array: {4, 7, 2} with
    // zpos 2 becomes {4, 2, 7} with nbest 2. A pattern 35 reading at the end is not moved forward
    // and is itself the one left out.
    if (zpos && j > 1) {
        if (w->cand[w->best[j - 1]].patn != 35) {
            unsigned char t = w->best[zpos - 1];
            w->best[zpos - 1] = w->best[j - 1];
            w->best[j - 1] = t;
        }
        w->nbest = (unsigned char)(j - 1);
    } else {
        w->nbest = (unsigned char)j;
    }
    return add_single_noun_patn(w, j, nslot, state, rm);
}

// Only the first syllable is compared, so 만을 earns the 10 points as well as 만.
static void josa_bonus(TUK_KWORD *c)
{
    int j = first_syl(c->josa);
    if (j == hsyl(u'가') || j == hsyl(u'도') || j == hsyl(u'은') || j == hsyl(u'로') ||
        j == hsyl(u'만'))
        c->score -= 10;
}

static bool ends_ro_e_wa(const char *stem)
{
    int s = last_syl(stem);
    return s == hsyl(u'로') || s == hsyl(u'에') || s == hsyl(u'와');
}

static int guess_penalty(TUK_KWORD *c)
{
    int p;
    if (c->vsfx == 2)
        p = 45;
    else if (c->patn == 1)
        p = 53;
    else if (c->vsfx == TUK_VSF_COPULA)
        p = (c->eomi_var == 15 && one_syl(c->eomi)) ? 70 : 50;
    else
        p = 50;
    // More than 7 bytes means at least four Hangul syllables. A reading at 50 then costs 55 if its
    // suffix row passes is_part_of_longnoun.
    if (strlen(c->stem) > 7 && is_part_of_longnoun(c->nsfx))
        p += 5;
    return p;
}

// The ranked count goes into nbest; the return value is always 0. Penalties set here are not yet
// in order, and basic_score sorts them when there are several candidates.
int basic_score_guess(TUK_WORD *w)
{
    int n = cand_count(w);
    int j = 0, back = n;
    bool split_ranked = false;
    for (int k = 0; k < n; k++) {
        TUK_KWORD *c = &w->cand[k];
        c->score = 100;
        if (c->dinf == 0) {
            // A stem ending in 로, 에 or 와 is refused only when something is already ranked, so the
            // slot order matters here.
            if (c->patn == 2 && !(j > 0 && ends_ro_e_wa(c->stem)) && c->josa_var != 3) {
                c->score = 55;
                w->best[j++] = (unsigned char)k;
            } else {
                w->best[--back] = (unsigned char)k;
            }
            josa_bonus(c);
        } else if (c->origin == 7) {
            // At most one reading of origin 7 is ranked; later ones go to the back with a penalty
            // of 100, less the particle bonus.
            if (split_ranked || c->pos2 == '*') {
                w->best[--back] = (unsigned char)k;
            } else {
                c->score = c->eomi_var == 13 ? 75 : 55;
                w->best[j++] = (unsigned char)k;
                split_ranked = true;
            }
            josa_bonus(c);
        } else if (c->vsfx > 2) {
            c->score = c->nsfx ? 40 : 35;
            w->best[j++] = (unsigned char)k;
        } else {
            c->score = guess_penalty(c);
            // Keeps an origin 7 reading behind the ordinary guesses that follow it: with slot 0 of
            // that origin, slots 1 and 2 lead from {0} to {1, 0} and then {1, 2, 0}.
            if (j > 0 && w->cand[w->best[j - 1]].origin == 7) {
                w->best[j] = w->best[j - 1];
                w->best[j - 1] = (unsigned char)k;
                j++;
            } else {
                w->best[j++] = (unsigned char)k;
            }
            /* A 및 reading is ranked once, without the bonus. */
            if (c->nsfx != NSFX_MIT)
                josa_bonus(c);
        }
    }
    w->nbest = (unsigned char)j;
    return 0;
}

// b, *s and *t are the slots of the best, second and third readings, with -1 for none. Dropped
// runners-up are set to -1, and the result is how many readings stay ranked. basic_score stores
// that count, while score_as_failed uses only the changed slots.
int remove_illegal_candi(TUK_WORD *w, int b, int *s, int *t)
{
    TUK_KWORD *cb = &w->cand[b];
    int len = slen(cb->stem);
    if (len > 7) {
        if (is_nsfx_cut(cb->nsfx)) {
            *s = *t = -1;
        } else if (*s != -1 && w->cand[*s].nsfx != 0 && !is_nsfx_cut(w->cand[*s].nsfx)) {
            if (*t != -1 && w->cand[*t].dinf == 0) {
                *s = *t = -1;
            } else {
                *s = *t;
                // The third reading moves up in the array too, since the caller keeps the first
                // two positions. The slot it overwrites comes back among the unranked ones through
                // fill_ranked_gaps.
                if (*t != -1)
                    w->best[1] = (unsigned char)*t;
                *t = -1;
            }
        }
    }
    if (len > 5 && *s != -1) {
        TUK_KWORD *cs = &w->cand[*s];
        // For a best stem of 6 bytes, a runner-up of 10 bytes is dropped with the third reading,
        // while one of 8 bytes stays. A pattern 1 runner-up is exempt.
        if (slen(cs->stem) > len + 3 && cs->patn != 1)
            *s = *t = -1;
    }
    if (*s == -1)
        return 1;
    if (*t == -1)
        return 2;
    return w->nbest;
}

// The current best is passed over, so both results are alternatives to it. *nj is the first
// pattern 2 slot. *n is the first pattern 1 slot, but a later one without a noun suffix replaces
// it. The bare noun is preferred as the return value, and -1 means neither exists.
int get_NJ_N_result(TUK_WORD *w, int *nj, int *n)
{
    int bslot = w->best[0];
    *nj = *n = -1;
    for (int k = 0; k < cand_count(w); k++) {
        if (k == bslot)
            continue;
        TUK_KWORD *c = &w->cand[k];
        if (c->patn == 2 && *nj == -1)
            *nj = k;
        if (c->patn == 1 && (*n == -1 || c->nsfx == 0))
            *n = k;
    }
    return *n != -1 ? *n : *nj;
}

// Accepts a noun with a verbal suffix whose ending is a single bare consonant, when the noun
// reading deserves a place beside it. A copula needs a two-syllable stem and one of three
// consonants; suffix 2 needs the M consonant and no three-syllable particle ending in 써, such as
// 으로써.
int is_WiD_WiQ_WiI_hbQ(TUK_KWORD *c)
{
    if ((c->patn != 3 && c->patn != 4) || c->eomi_var != 13)
        return 0;
    if (!one_syl(c->eomi) || !begins_bare_consonant(c->eomi))
        return 0;
    int len = slen(c->stem);
    if (len < 2)
        return 0;
    if (len > 4 && (last_syl(c->stem) == hsyl(u'적') || last_syl(c->stem) == hsyl(u'때')))
        return 0;
    switch (c->nsfx) {
    case 1: case 2: case 6: case 14: case 16: case 17: case 18: case 23: case 26:
        return 0;
    }
    int consonant = tuk_cho(first_syl(c->eomi));
    if (c->vsfx == TUK_VSF_COPULA)
        return len == 4 && c->pos2 != '*' &&
               (consonant == TUK_CHO_N || consonant == TUK_CHO_R || consonant == TUK_CHO_M);
    if (c->vsfx == 2)
        return consonant == TUK_CHO_M &&
               !(slen(c->josa) == 6 && last_syl(c->josa) == hsyl(u'써'));
    return 0;
}

int add_more_result(TUK_WORD *w)
{
    if (w->best[0] >= TUK_MAX_CAND)
        return w->nbest;
    int bslot = w->best[0];
    TUK_KWORD *b = &w->cand[bslot];
    int nj, n;
    int m = get_NJ_N_result(w, &nj, &n);
    if (m < 0)
        return w->nbest;
    if (is_WiD_WiQ_WiI_hbQ(b)) {
        // Here the noun with a particle is preferred, against the order get_NJ_N_result uses for
        // its return value.
        int p = nj != -1 ? nj : m;
        rank_at(w, 1, p);
        w->cand[p].score = 70;
        w->nbest = 2;
        return w->nbest;
    }
    // A confirmed word can gain a reading only through the consonant-ending rule above; the
    // noun-ending guesses below are for the other words.
    if (w->status == 'S')
        return w->nbest;
    int tail = 0;
    if (!ending_noun_check(w->cand[m].stem, &tail))
        return w->nbest;
    if (tail <= 4 && w->nbest > 1)
        return w->nbest;
    if (tail <= 5) {
        rank_at(w, 1, m);
        w->cand[m].score = 70;
        w->nbest = 2;
    } else {
        // The noun overtakes the best reading, for example 40 against 50. The first call moves the
        // old best to where m stood and the second brings it to position 1: {0, 1, 2} with m = 2
        // becomes {2, 1, 0}, then {2, 0, 1}. It stays ranked only if its own stem passes the
        // noun-ending check.
        w->cand[m].score = b->score - 10;
        rank_at(w, 0, m);
        rank_at(w, 1, bslot);
        int btail = 0;
        w->nbest = ending_noun_check(b->stem, &btail) ? 2 : 1;
    }
    return w->nbest;
}

/* The failed-word path: the stages choose, the runners-up are pruned. */
static void score_as_failed(TUK_WORD *w, TUK_RUNMODE *rm)
{
    int n = cand_count(w);
    int s = -1, t = -1;
    int b = getBestFailed(w->cand, n, &s, &t);
    if (b < 0)
        return;
    TUK_KWORD *cb = &w->cand[b];
    // An ASCII stem with this suffix gives way to the second choice, or to slot 1 if there is
    // none. A sole candidate has no replacement and stays.
    if (cb->stem[0] && (unsigned char)cb->stem[0] < 0x80 && cb->nsfx == NSFX_SSI) {
        if (n > 1)
            b = s != -1 ? s : 1;
        s = -1;
    }
    // When the best reading's suffix may belong to a longer noun, a noun runner-up changes places
    // with it before the pruning, which measures the others against the new best.
    if (is_part_of_longnoun(w->cand[b].nsfx) && s != -1 && w->cand[s].pos == 'N') {
        int x = b;
        b = s;
        s = x;
    }
    remove_illegal_candi(w, b, &s, &t);
    basic_score_failed(w, b, s, t, rm);
}

int basic_score(TUK_WORD *w, TUK_RUNMODE *rm)
{
    int n = cand_count(w);
    w->nbest = 0;
    for (int i = 0; i < n; i++)
        w->best[i] = NO_SLOT;
    int status = w->status;
    if (status == 'S') {
        basic_score_analed(w, rm);
    } else if (status == 'W') {
        basic_score_guess(w);
        if (n > 1) {
            score_sort(w);
            if (w->nbest <= 1) {
                fill_ranked_gaps(w);
                score_as_failed(w, rm);
            } else {
                int s = w->best[1];
                int t = w->nbest == 2 ? -1 : w->best[2];
                w->nbest = (unsigned char)remove_illegal_candi(w, w->best[0], &s, &t);
            }
        }
    } else if (status == 'F') {
        score_as_failed(w, rm);
    }
    fill_ranked_gaps(w);
    if (n > 1 && w->cand[w->best[0]].pos2 != 'C' && (w->nbest <= 1 || status != 'S')) {
        add_more_result(w);
        fill_ranked_gaps(w);
    }
    more_scoring(w);
    return keep_preanalysed_reading(w);
}
