/*
 * Helpers the decomposition files share: character classes, component
 * list walking and pattern cutting.
 */
#ifndef DECOMP_INTERNAL_H
#define DECOMP_INTERNAL_H

enum { CS_TWO_BYTE = 1, CS_LETTER = 2, CS_DIGIT = 3, CS_OTHER = 4 };

/* 1 for the ASCII punctuation marks 0x21-0x2F, 0x3A-0x40, 0x5B-0x60,
 * 0x7B-0x7E. */
int is_ascii_mark(int c);

/* Bytes taken by the first n strings of a component list. */
int list_bytes(const char *list, int n);

/* Cuts the len bytes of s by the digits of pattern, each unit bytes, into
 * list; a '0' digit stands for the rest when zero_is_rest, else ends the
 * list. Cuts stop at the end of s; bytes a pattern leaves over become one
 * more component. Returns the count. */
int cut_by_pattern(const char *s, int len, const char *pattern, int unit, int zero_is_rest,
                   char *list);

/* KSSM code of a Unicode syllable, for the syllable tables. */
constexpr int decomp_kssm(char16_t u)
{
    constexpr int vowel[21] = {3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15,
                               18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
    int s = u - 0xAC00;
    int l = s / (21 * 28), v = s / 28 % 21, t = s % 28;
    return 0x8000 | (l + 2) << 10 | vowel[v] << 5 | (t <= 16 ? t + 1 : t + 2);
}

#endif
