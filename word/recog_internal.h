/*
 * Helpers shared by the noun, verb, copula, auxiliary-verb and guessing
 * recognisers: syllable constants written as Hangul in the source (turned
 * into KSSM codes through their jamo fields at compile time), syllable
 * access inside KSSM stems, and the candidate-append step they all use.
 */
#ifndef RECOG_INTERNAL_H
#define RECOG_INTERNAL_H

#include <cstring>
#include "tuk_syllable.h"
#include "tuk_word.h"

namespace recog {

/* KSSM field values of the Unicode jamo orders (initial, vowel, final). */
constexpr int kUniCho[19] = {
    TUK_CHO_G, TUK_CHO_GG, TUK_CHO_N, TUK_CHO_D, TUK_CHO_DD, TUK_CHO_R,
    TUK_CHO_M, TUK_CHO_B, TUK_CHO_BB, TUK_CHO_S, TUK_CHO_SS, TUK_CHO_NG,
    TUK_CHO_J, TUK_CHO_JJ, TUK_CHO_CH, TUK_CHO_K, TUK_CHO_T, TUK_CHO_P,
    TUK_CHO_H};
constexpr int kUniJung[21] = {
    TUK_JUNG_A, TUK_JUNG_AE, TUK_JUNG_YA, TUK_JUNG_YAE, TUK_JUNG_EO,
    TUK_JUNG_E, TUK_JUNG_YEO, TUK_JUNG_YE, TUK_JUNG_O, TUK_JUNG_WA,
    TUK_JUNG_WAE, TUK_JUNG_OE, TUK_JUNG_YO, TUK_JUNG_U, TUK_JUNG_WEO,
    TUK_JUNG_WE, TUK_JUNG_WI, TUK_JUNG_YU, TUK_JUNG_EU, TUK_JUNG_UI,
    TUK_JUNG_I};
constexpr int kUniJong[28] = {
    TUK_JONG_FILL, TUK_JONG_G, TUK_JONG_GG, TUK_JONG_GS, TUK_JONG_N,
    TUK_JONG_NJ, TUK_JONG_NH, TUK_JONG_D, TUK_JONG_L, TUK_JONG_LG,
    TUK_JONG_LM, TUK_JONG_LB, TUK_JONG_LS, TUK_JONG_LT, TUK_JONG_LP,
    TUK_JONG_LH, TUK_JONG_M, TUK_JONG_B, TUK_JONG_BS, TUK_JONG_S,
    TUK_JONG_SS, TUK_JONG_NG, TUK_JONG_J, TUK_JONG_CH, TUK_JONG_K,
    TUK_JONG_T, TUK_JONG_P, TUK_JONG_H};

/* KSSM code of the one precomposed syllable spelled in UTF-8 by u;
 * 0 for anything else. Used only on literals, at compile time. */
constexpr int hs(const char *u)
{
    unsigned b0 = static_cast<unsigned char>(u[0]);
    if ((b0 & 0xF0) != 0xE0)
        return 0;
    unsigned cp = (b0 & 0x0F) << 12 |
                  (static_cast<unsigned char>(u[1]) & 0x3F) << 6 |
                  (static_cast<unsigned char>(u[2]) & 0x3F);
    if (cp < 0xAC00 || cp > 0xD7A3)
        return 0;
    unsigned n = cp - 0xAC00;
    return tuk_syl(kUniCho[n / 588], kUniJung[n / 28 % 21], kUniJong[n % 28]);
}

/* Code of the syllable at byte offset pos of a KSSM string. */
inline int syl_at(const char *s, int pos) { return tuk_code_at(s + pos); }

/* Code of the last syllable of a stem of len bytes; 0 when shorter than 2. */
inline int last_syl(const char *s, int len)
{
    return len >= 2 ? tuk_code_at(s + len - 2) : 0;
}

/* First syllable code of a string; 0 when it has fewer than 2 bytes. */
inline int first_syl(const char *s)
{
    return (s[0] && s[1]) ? tuk_code_at(s) : 0;
}

/* Byte length of a string held in a fixed array of size n. */
inline int slen(const char *s, int n)
{
    int i = 0;
    while (i < n && s[i])
        i++;
    return i;
}

inline int stem_len(const TUK_KWORD *c) { return slen(c->stem, TUK_STEM_SIZE); }

/* Number of syllables of a NUL-terminated KSSM string. */
inline int nsyl(const char *s) { return static_cast<int>(std::strlen(s)) / 2; }

/* Copies a string into a fixed array, cutting it to fit. */
inline void set_str(char *dst, int size, const char *src)
{
    int n = slen(src, size - 1);
    std::memmove(dst, src, n);
    dst[n] = 0;
}

/* Writes one syllable code as a whole string. */
inline void set_syl_str(char *dst, int code)
{
    tuk_put_code(dst, code);
    dst[2] = 0;
}

/* Cuts a string held in a fixed array at byte n (when it is longer). */
inline void cut_at(char *s, int n)
{
    if (n >= 0)
        s[n] = 0;
}

/* Replaces the syllable at byte pos of s. */
inline void put_syl(char *s, int pos, int code) { tuk_put_code(s + pos, code); }

/* Appends a copy of candidate c as a new slot; returns the new slot, or -1
 * when the frame is full or the copy is refused. dinf of the copy is set
 * by the caller (the copy routine leaves it out). */
int append_copy(TUK_WORD *w, const TUK_KWORD *c);

/* Is code one of the n codes of list. */
inline bool in_list(int code, const int *list, int n)
{
    for (int i = 0; i < n; i++)
        if (list[i] == code)
            return true;
    return false;
}

template <int N>
inline bool in_set(int code, const int (&list)[N])
{
    return in_list(code, list, N);
}

} // namespace recog

#endif
