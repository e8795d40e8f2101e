/*
 * Shared helpers of the ambiguity pass: the mapping between the pass's
 * 1-based positions and the 0-based ranked list, guarded access to the
 * reading at a position, the ranking operations every rule is built from,
 * and whole-string comparisons of KS C 5601 bytes.
 */
#ifndef TUK_AMBIG_INTERNAL_H
#define TUK_AMBIG_INTERNAL_H

#include <cstddef>
#include <cstring>
#include "tuk_pos.h"
#include "tuk_word.h"

/* Positions count from 1; the ranked list `best` from 0. Every access to
 * `best` by position goes through this function. */
inline int rank_of_position(int p)
{
    return p - 1;
}

/* 1 when p names an entry of the ranked-list array (not necessarily one
 * that is ranked now). */
inline int position_in_array(int p)
{
    return p >= 1 && p <= TUK_MAX_CAND;
}

/* The candidate slot at position p, or -1 when p or the slot it holds is
 * outside the frame. */
int slot_at_position(const TUK_WORD *w, int p);

/* The reading at position p, or null (see slot_at_position). */
TUK_KWORD *reading_at(TUK_WORD *w, int p);
const TUK_KWORD *reading_at_const(const TUK_WORD *w, int p);

/* The first-ranked reading, or null when nothing is ranked. */
const TUK_KWORD *first_ranked(const TUK_WORD *w);

/* Swap entries p and q of the array, then give the reading that now stands
 * higher the lower of the two penalties. */
void exchange_positions(TUK_WORD *w, int p, int q);

void promote(TUK_WORD *w, int q);
void keep_one(TUK_WORD *w);
void drop_position(TUK_WORD *w, int j);
void swap_first_second(TUK_WORD *w);
void swap_first_third(TUK_WORD *w);

/* A reading with dictionary information of its own, not derived. */
inline bool is_dictionary_reading(const TUK_KWORD *c)
{
    return c->dinf != 0 && c->dinf != TUK_DINF_DERIVED;
}

inline bool same(const char *a, const char *b)
{
    return a && b && std::strcmp(a, b) == 0;
}

template <size_t N>
bool same_as_any(const char *s, const char *const (&list)[N])
{
    if (!s)
        return false;
    for (const char *x : list)
        if (same(s, x))
            return true;
    return false;
}

/* Frame index of w in table, or -1 when w is not one of its words. */
int frame_index(const TUK_OUTPUT *table, const TUK_WORD *w);

#endif
