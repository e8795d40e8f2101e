/*
 * Syllable constants for the index rules. The rules name Korean syllables;
 * writing them as literals keeps the tables readable, and kssm_of turns a
 * Unicode syllable into its KSSM code at compile time.
 */
#ifndef INDEX_SYLLABLES_H
#define INDEX_SYLLABLES_H

#include "tuk_syllable.h"

/* Vowel field of KSSM for the 21 Unicode vowel indices. */
static constexpr int kssm_vowel[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                       18, 19, 20, 21, 22, 23, 26, 27, 28, 29};

constexpr int kssm_of(char16_t u)
{
    int s = u - 0xAC00;
    int l = s / (21 * 28), v = s / 28 % 21, t = s % 28;
    return 0x8000 | (l + 2) << 10 | kssm_vowel[v] << 5 | (t <= 16 ? t + 1 : t + 2);
}

/* The KSSM code of the KS C 5601 character at p, 0 when it is none; the
 * byte after a NUL is never read. */
inline int ksc_syllable_at(const char *p)
{
    if (!p[0])
        return 0;
    return KSSMcode((unsigned char)p[0], (unsigned char)p[1]);
}

inline bool is_high_byte(int c) { return (c & 0x80) != 0; }

inline bool is_ascii_punct(int c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

#endif
