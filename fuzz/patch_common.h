/*
 * The input shape of the targets whose file is larger than the fuzzer's
 * input cap: the input is a list of byte patches (and an optional cut) on
 * the real file, so that every run starts from a file the loader accepts
 * and moves away from it a few bytes at a time.
 */
#ifndef TUK_FUZZ_PATCH_COMMON_H
#define TUK_FUZZ_PATCH_COMMON_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

namespace tukfuzz {

/* image := real with the patches of the input; a cut shortens it to a
 * length below cut_span. Patches with the high bit of their mode byte land
 * in the first head_span bytes, where the header lives. Returns where the
 * patches ended in the input. */
inline size_t apply_patches(const std::vector<uint8_t> &real, std::vector<uint8_t> &image,
                            const uint8_t *data, size_t size, size_t cut_span,
                            size_t head_span)
{
    image = real;
    if (size < 2)
        return size;
    int npatch = data[0] % 32;
    bool cut = data[1] & 1;
    size_t at = 2;
    if (cut && at + 3 <= size) {
        size_t len = (data[at] | data[at + 1] << 8 | data[at + 2] << 16) % cut_span;
        image.resize(len);
        at += 3;
    }
    for (int p = 0; p < npatch && at + 5 <= size && !image.empty(); p++, at += 5) {
        size_t off = data[at] | data[at + 1] << 8 | data[at + 2] << 16;
        off = (data[at + 4] & 0x80) ? off % head_span : off % image.size();
        if (off >= image.size())
            continue;
        switch (data[at + 4] & 3) {
        case 0: image[off] = data[at + 3]; break;
        case 1: image[off] ^= data[at + 3]; break;
        case 2: image[off] = 0xFF; break;
        default: image[off] = 0; break;
        }
    }
    return at;
}

} // namespace tukfuzz

#endif
