/*
 * Helpers shared by the particle and ending isolation: the copy of a
 * reading into a fresh slot, which the irregular-stem recoverers use to
 * propose rebuilt stems.
 */
#include <string.h>
#include "josa_eomi_internal.h"

int tuk_add_copy(TUK_WORD *w, int j, int count)
{
    if (count >= TUK_MAX_CAND || count < 0 || count == j)
        return -1;
    clear_kword(&w->cand[count]);
    if (!copy_kword(&w->cand[count], &w->cand[j], count))
        return -1;
    return count;
}
