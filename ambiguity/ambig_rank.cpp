/*
 * Ranking operations of the ambiguity pass. A rule never creates or edits
 * a reading's strings; it only moves entries of the ranked list, cuts it,
 * and trades penalties so that a reading that moves up holds the lower one.
 */
#include "ambig_internal.h"
#include "tuk_ambig.h"

int slot_at_position(const TUK_WORD *w, int p)
{
    if (!w || !position_in_array(p))
        return -1;
    int slot = w->best[rank_of_position(p)];
    if (slot >= w->ncand || slot >= TUK_MAX_CAND)
        return -1;
    return slot;
}

TUK_KWORD *reading_at(TUK_WORD *w, int p)
{
    int slot = slot_at_position(w, p);
    return slot < 0 ? nullptr : &w->cand[slot];
}

const TUK_KWORD *reading_at_const(const TUK_WORD *w, int p)
{
    int slot = slot_at_position(w, p);
    return slot < 0 ? nullptr : &w->cand[slot];
}

const TUK_KWORD *first_ranked(const TUK_WORD *w)
{
    if (!w || w->nbest < 1)
        return nullptr;
    return reading_at_const(w, 1);
}

void exchange_positions(TUK_WORD *w, int p, int q)
{
    if (!position_in_array(p) || !position_in_array(q) || p == q)
        return;
    if (p > q) {
        int t = p;
        p = q;
        q = t;
    }
    unsigned char *bp = &w->best[rank_of_position(p)];
    unsigned char *bq = &w->best[rank_of_position(q)];
    unsigned char t = *bp;
    *bp = *bq;
    *bq = t;
    TUK_KWORD *up = reading_at(w, p);
    TUK_KWORD *down = reading_at(w, q);
    if (up && down && down->score < up->score) {
        int32_t s = up->score;
        up->score = down->score;
        down->score = s;
    }
}

int change_result(TUK_WORD *w, int p, int q)
{
    if (!w || !position_in_array(p) || !position_in_array(q) || p == q)
        return 0;
    exchange_positions(w, p, q);
    return 1;
}

int change_best12(TUK_WORD *w)
{
    if (!w || w->nbest < 2)
        return 0;
    exchange_positions(w, 1, 2);
    return 1;
}

void promote(TUK_WORD *w, int q)
{
    if (q > 1)
        change_result(w, 1, q);
}

/* Never raises the count: a word the scoring left without a ranked reading
 * must not get a stale slot back. */
void keep_one(TUK_WORD *w)
{
    if (w->nbest > 1)
        w->nbest = 1;
}

void drop_position(TUK_WORD *w, int j)
{
    if (j < 1 || j > w->nbest)
        return;
    if (j < w->nbest)
        exchange_positions(w, j, w->nbest);
    w->nbest--;
}

void swap_first_second(TUK_WORD *w)
{
    exchange_positions(w, 1, 2);
}

void swap_first_third(TUK_WORD *w)
{
    if (w->nbest >= 3)
        exchange_positions(w, 1, 3);
}

int frame_index(const TUK_OUTPUT *table, const TUK_WORD *w)
{
    if (!table || !w)
        return -1;
    for (int k = 0; k < table->nword && k < TUK_MAX_WORDS; k++)
        if (&table->words[k] == w)
            return k;
    return -1;
}
