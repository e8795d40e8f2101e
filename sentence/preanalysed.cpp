/*
 * The ranking of a pre-analysed word. A list entry that repeats one of the
 * rules' own readings exists to choose that reading among the others, so
 * it alone stays ranked: at an equal penalty the sort would put a rule's
 * noun before it. An entry the rules lack (겁니다 as 것 + 이 + ㅂ니다) adds a
 * reading beside theirs, ranked with them, and the sentence chooses.
 */
#include <string.h>
#include "tuk_preanalysed.h"

static int frame_count(const TUK_WORD *w)
{
    return w->ncand < TUK_MAX_CAND ? w->ncand : TUK_MAX_CAND;
}

static int stored_reading_slot(const TUK_WORD *w)
{
    for (int k = frame_count(w) - 1; k >= 0; k--)
        if (w->cand[k].origin == TUK_ORIGIN_PREANALYSED)
            return k;
    return -1;
}

static int same_reading(const TUK_KWORD *a, const TUK_KWORD *b)
{
    return a->pos == b->pos && a->pomi == b->pomi && a->vsfx == b->vsfx &&
           strcmp(a->stem, b->stem) == 0 && strcmp(a->josa, b->josa) == 0 &&
           strcmp(a->eomi, b->eomi) == 0 && strcmp(a->stem2, b->stem2) == 0;
}

static int rules_have_reading(const TUK_WORD *w, int slot)
{
    for (int k = 0; k < frame_count(w); k++)
        if (k != slot && w->cand[k].origin != TUK_ORIGIN_PREANALYSED &&
            same_reading(&w->cand[k], &w->cand[slot]))
            return 1;
    return 0;
}

int keep_preanalysed_reading(TUK_WORD *w)
{
    if (w->status != 'S')
        return w->nbest;
    int slot = stored_reading_slot(w);
    if (slot < 0 || !rules_have_reading(w, slot))
        return w->nbest;
    /* the ranked array lists every slot, the ranked ones first */
    int n = frame_count(w);
    int pos = 0;
    while (pos < n && w->best[pos] != slot)
        pos++;
    if (pos < n)
        w->best[pos] = w->best[0];
    w->best[0] = (unsigned char)slot;
    w->nbest = 1;
    return 1;
}
