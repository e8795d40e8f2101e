/*
 * A pre-analysed word keeps its stored reading alone. The list exists for
 * words the rules read wrongly; its reading is added beside the rules'
 * readings, and at an equal penalty the sort would put a rule's noun
 * before it, so it is made the word's one ranked reading here.
 */
#include "tuk_preanalysed.h"

/* origin of a reading taken from the pre-analysed word list */
#define ORIGIN_PREANALYSED 1

static int stored_reading_slot(const TUK_WORD *w)
{
    int n = w->ncand < TUK_MAX_CAND ? w->ncand : TUK_MAX_CAND;
    for (int k = n - 1; k >= 0; k--)
        if (w->cand[k].origin == ORIGIN_PREANALYSED)
            return k;
    return -1;
}

int keep_preanalysed_reading(TUK_WORD *w)
{
    if (w->status != 'S')
        return w->nbest;
    int slot = stored_reading_slot(w);
    if (slot < 0)
        return w->nbest;
    /* the ranked array lists every slot, the ranked ones first */
    int n = w->ncand < TUK_MAX_CAND ? w->ncand : TUK_MAX_CAND;
    int pos = 0;
    while (pos < n && w->best[pos] != slot)
        pos++;
    if (pos < n)
        w->best[pos] = w->best[0];
    w->best[0] = (unsigned char)slot;
    w->nbest = 1;
    return 1;
}
