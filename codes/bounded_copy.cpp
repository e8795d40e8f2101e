/*
 * Copying text into the fixed fields of the records. Every field is cut
 * short rather than overrun, and a cut never leaves half of a two-byte
 * character behind, which would turn the next byte into a trail byte.
 */
#include <string.h>
#include "tuk_codes.h"

size_t tuk_copy_bounded(char *dst, size_t size, const char *src)
{
    if (!size)
        return 0;
    size_t limit = size - 1, n = 0;
    while (src[n]) {
        size_t step = ((unsigned char)src[n] & 0x80) && src[n + 1] ? 2 : 1;
        if (n + step > limit)
            break;
        n += step;
    }
    memmove(dst, src, n);
    dst[n] = 0;
    return n;
}
