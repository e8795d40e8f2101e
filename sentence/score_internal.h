/*
 * Small helpers the scoring files share: syllable constants written as the
 * Hangul they stand for, and the first or last syllable of a KSSM string.
 */
#ifndef TUK_SCORE_INTERNAL_H
#define TUK_SCORE_INTERNAL_H

#include <string.h>
#include "tuk_syllable.h"
#include "tuk_word.h"

/* KSSM code of a precomposed Hangul syllable (U+AC00..U+D7A3). */
constexpr int hsyl(char16_t ch)
{
    constexpr int vowel[21] = {3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15,
                               18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
    int i = ch - 0xAC00;
    int t = i % 28;
    return tuk_syl(i / 588 + 2, vowel[(i % 588) / 28], t == 0 ? 1 : t <= 16 ? t + 1 : t + 2);
}

/* Code of the first syllable of s; 0 when s is shorter than 2 bytes. */
inline int first_syl(const char *s)
{
    return (s[0] && s[1]) ? tuk_code_at(s) : 0;
}

/* Code of the last two bytes of s; 0 when s is shorter than 2 bytes. */
inline int last_syl(const char *s)
{
    size_t n = strlen(s);
    return n >= 2 ? tuk_code_at(s + n - 2) : 0;
}

/* The syllable before the last one; 0 when s is shorter than 4 bytes. */
inline int second_last_syl(const char *s)
{
    size_t n = strlen(s);
    return n >= 4 ? tuk_code_at(s + n - 4) : 0;
}

/* 1 when s is one syllable (exactly 2 bytes). */
inline bool one_syl(const char *s)
{
    return s[0] && s[1] && !s[2];
}

/* 1 when the first character of s is a bare consonant (vowel fill). */
inline bool begins_bare_consonant(const char *s)
{
    return s[0] && s[1] && tuk_jung(tuk_code_at(s)) == TUK_JUNG_FILL;
}

inline int slen(const char *s) { return (int)strlen(s); }

/* Pre-final bits 1, 2, 4 (겠, 었). */
inline bool has_tense_pomi(const TUK_KWORD *c) { return (c->pomi & 7) != 0; }

/* Noun suffix rows. */
enum {
    NSFX_DEUL = 1, NSFX_CHEUK = 14, NSFX_SSI = 26, NSFX_MIT = 27
};

#endif
