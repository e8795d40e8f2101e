/*
 * Helpers shared by the particle and ending isolation: the bounded copy
 * into a fixed string field and the copy of a reading into a fresh slot,
 * which the irregular-stem recoverers use to propose rebuilt stems.
 */
#include <string.h>
#include "josa_eomi_internal.h"

void tuk_copy_bounded(char *dst, size_t size, const char *src)
{
    if (!size)
        return;
    size_t limit = size - 1, n = 0;
    while (src[n]) {
        size_t step = ((unsigned char)src[n] & 0x80) && src[n + 1] ? 2 : 1;
        if (n + step > limit)
            break;
        n += step;
    }
    memmove(dst, src, n);
    dst[n] = 0;
}

int tuk_add_copy(TUK_WORD *w, int j, int count)
{
    if (count >= TUK_MAX_CAND || count < 0 || count == j)
        return -1;
    clear_kword(&w->cand[count]);
    if (!copy_kword(&w->cand[count], &w->cand[j], count))
        return -1;
    return count;
}
