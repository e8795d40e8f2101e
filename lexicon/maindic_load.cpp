/*
 * Loading hangul.dic into TukDics. The image carries no checksum, and its
 * index tables are compiled into the library, so an image of another
 * build would load and then answer wrongly. Before it replaces the image
 * in use it is read into scratch storage and checked: a short file, one
 * whose section offsets put a block the tables name outside the image, or
 * one whose fingerprint is not the one the tables were built with is
 * refused as if it were missing, and the image in use stays as it was.
 */
#include <stdio.h>
#include <string.h>
#include "tuk_maindic.h"
#include "textfile.h"
#include "tuk_infile.h"

TUK_DICS TukDics;

static char scratch_image[TUK_HANDIC_BUF];

static int32_t read_le32(const char *p)
{
    const unsigned char *u = reinterpret_cast<const unsigned char *>(p);
    uint32_t v = (uint32_t)u[0] | ((uint32_t)u[1] << 8) | ((uint32_t)u[2] << 16) |
                 ((uint32_t)u[3] << 24);
    return (int32_t)v;
}

/* 1 when the rows of head, scaled by record size (1 for byte offsets), all
 * fall inside the image from section base. */
static int rows_inside(const int32_t head[][2], long long base, int record, long size)
{
    for (int k = 0; k < TUK_NSYL; k++) {
        long long first = head[k][0], n = head[k][1];
        if (n == 0)
            continue;
        if (first < 0 || n < 0)
            return 0;
        if (base + (first + n) * record > size)
            return 0;
    }
    return 1;
}

int handic_is_sound(const char *image, long size)
{
    if (!image || size < TUK_HANDIC_SIZE)
        return 0;
    long long h[6];
    for (int s = 1; s < 6; s++) {
        h[s] = read_le32(image + TUK_HANDIC_HEADER + 4 * s);
        if (h[s] < 0 || h[s] > TUK_HANDIC_SIZE)
            return 0;
    }
    return rows_inside(N2Head, h[1], 3, TUK_HANDIC_SIZE) &&
           rows_inside(N3Head, h[2], 5, TUK_HANDIC_SIZE) &&
           rows_inside(N4Head, h[3], 1, TUK_HANDIC_SIZE) &&
           rows_inside(VJHead, h[4], 1, TUK_HANDIC_SIZE) &&
           rows_inside(ADHead, h[5], 1, TUK_HANDIC_SIZE);
}

uint64_t handic_fingerprint(const char *image, long size)
{
    uint64_t h = 0xCBF29CE484222325ULL;   /* 64-bit FNV-1a, as the builder */
    for (long i = 0; image && i < size; i++) {
        h ^= (unsigned char)image[i];
        h *= 0x100000001B3ULL;
    }
    return h;
}

int handic_matches_tables(const char *image)
{
    return handic_fingerprint(image, TUK_HANDIC_SIZE) == HandicFingerprint;
}

int handic_path(const TUK_RUNMODE *rm, char *out, int size)
{
    return dic_file_path(out, size, rm->DicDirPath, "hangul.dic", 0);
}

int load_handic(TUK_RUNMODE *rm)
{
    char path[TUK_PATH_SIZE + 16];
    if (!rm || !handic_path(rm, path, (int)sizeof path))
        return 1;
    FILE *fp = tuk_open_input(path, TUK_HANDIC_SIZE, nullptr);
    if (!fp)
        return 1;
    size_t got = fread(scratch_image, 1, TUK_HANDIC_SIZE, fp);
    fclose(fp);
    if (!handic_is_sound(scratch_image, (long)got) || !handic_matches_tables(scratch_image))
        return 1;
    memcpy(TukDics.image, scratch_image, TUK_HANDIC_SIZE);
    for (int s = 0; s < 6; s++)
        TukDics.base[s] = read_le32(TukDics.image + TUK_HANDIC_HEADER + 4 * s);
    return 0;
}
