/*
 * The sentence table TukOut and the two operations on its records that every
 * analysis uses: clearing a word frame and copying one candidate into another
 * slot, with the check that keeps a frame at ten candidates.
 */
#include <string.h>
#include "tuk_word.h"

TUK_OUTPUT TukOut;

void clear_kword(TUK_KWORD *k)
{
    memset(k, 0, sizeof(*k));
}

void init_word_frame(TUK_WORD *w)
{
    w->status = 0;
    w->ncand = 0;
    w->nbest = 0;
    for (int i = 0; i < TUK_MAX_CAND; i++) {
        TUK_KWORD *k = &w->cand[i];
        k->score = 0;
        k->patn = 0;
        k->reserved = 0;
        k->pos = 0;
        k->pos2 = 0;
        k->dinf = 0;
        k->nsfx = 0;
        k->vsfx = 0;
        k->pomi = 0;
        k->irr = 0;
        k->eomi_var = k->pomi_var = k->xomi = k->xomi_var = 0;
        k->josa_var = k->josa_var2 = k->origin = 0;
        k->josa_dcmp = nullptr;
        k->eomi_dcmp = nullptr;
        k->stem[0] = 0;
        k->josa[0] = 0;
        k->eomi[0] = 0;
        k->stem2[0] = 0;
    }
}

int copy_kword(TUK_KWORD *target, const TUK_KWORD *source, int slot)
{
    if (target == source || slot >= TUK_MAX_CAND || slot < 0)
        return 0;
    memcpy(target->stem, source->stem, sizeof(target->stem));
    memcpy(target->eomi, source->eomi, sizeof(target->eomi));
    memcpy(target->josa, source->josa, sizeof(target->josa));
    target->nsfx = source->nsfx;
    target->vsfx = source->vsfx;
    target->pos = source->pos;
    target->pos2 = source->pos2;
    target->patn = source->patn;
    target->pomi = source->pomi;
    target->irr = source->irr;
    target->eomi_var = source->eomi_var;
    target->pomi_var = source->pomi_var;
    target->xomi = source->xomi;
    target->xomi_var = source->xomi_var;
    target->josa_var = source->josa_var;
    target->josa_var2 = source->josa_var2;
    return 1;
}

int frame_has_room(TUK_WORD *w, TUK_RUNMODE *rm)
{
    if (w->ncand < TUK_MAX_CAND)
        return 1;
    if (rm)
        tuk_set_error(rm, TUK_ERR_ELEVENTH, w->word);
    return 0;
}
