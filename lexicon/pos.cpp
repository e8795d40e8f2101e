/*
 * Lookups in the part-of-speech strings and the bound-form tables: the
 * index of a string, the string of an index, the row of a suffix, and the
 * pre-final bit set of a string of pre-final syllables. Indices may come
 * from a damaged dictionary image, so every index is checked before use.
 */
#include <string.h>
#include "tuk_pos.h"
#include "dicpos_table.h"

const char *const *const dicpos = tuk_dicpos_table;

/* KSSM codes of the pre-final syllables. */
enum {
    POMI_GET = 0x8956,   /* 겠 */
    POMI_SI = 0xAFA1,    /* 시 */
    POMI_ASS = 0xB476,   /* 았 */
    POMI_EOSS = 0xB4F6   /* 었 */
};

static int code_at(const char *s)
{
    return ((unsigned char)s[0] << 8) | (unsigned char)s[1];
}

int nsf_index(int code)
{
    for (int row = 1; row < TUK_NSF_ROWS; row++) {
        const char *form = nsfdic[TUK_HALF_KSSM][row];
        if (form[0] && form[1] && code_at(form) == code)
            return row;
    }
    return 0;
}

int vsf_index(const char *s)
{
    if (!s)
        return 0;
    for (int row = 1; row < TUK_VSF_ROWS; row++)
        if (strcmp(vsfdic[TUK_HALF_KSSM][row], s) == 0)
            return row;
    return 0;
}

/* A repeated 시 or 겠, or a third 았/었, has no row in the bit set: the
 * result would leave 0..15 or name another form, so it counts as a
 * syllable that is not a pre-final ending. */
int pomi_index(const char *s)
{
    if (!s)
        return 0;
    int bits = 0, eoss = 0;
    for (; s[0] && s[1]; s += 2) {
        int c = code_at(s);
        if (c == POMI_GET && !(bits & 1))
            bits |= 1;
        else if (c == POMI_SI && !(bits & 8))
            bits |= 8;
        else if ((c == POMI_ASS || c == POMI_EOSS) && eoss < 2)
            bits |= eoss++ ? 2 : 4;
        else
            return 0;
    }
    return bits;
}

int pos_index(const char *s)
{
    if (!s)
        return 0;
    for (int i = 1; i < TUK_DICPOS_COUNT; i++)
        if (strcmp(dicpos[i], s) == 0)
            return i;
    return 0;
}

const char *dicpos_string(int index)
{
    if (index < 0 || index >= TUK_DICPOS_COUNT)
        return "";
    return dicpos[index];
}

int strchr_dinf(int index, int letter)
{
    if (index <= 0 || index >= TUK_DICPOS_COUNT || (char)letter == 0)
        return 0;
    return strchr(dicpos[index], (char)letter) != NULL;
}

static int output_half(int code_output)
{
    return code_output == 1 ? TUK_HALF_KSC : TUK_HALF_KSSM;
}

const char *nsf_form(int row, int code_output)
{
    return row >= 0 && row < TUK_NSF_ROWS ? nsfdic[output_half(code_output)][row] : "";
}

const char *vsf_form(int row, int code_output)
{
    return row >= 0 && row < TUK_VSF_ROWS ? vsfdic[output_half(code_output)][row] : "";
}

const char *pomi_form(int row, int code_output)
{
    return row >= 0 && row < TUK_POMI_ROWS ? pomidic[output_half(code_output)][row] : "";
}

const char *xomi_form(int row, int code_output)
{
    return row >= 0 && row < TUK_XOMI_ROWS ? xomidic[output_half(code_output)][row] : "";
}
