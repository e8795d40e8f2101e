/*
 * The surface-variant pass: the pre-final bit sets, the connectives before
 * an auxiliary verb and the endings of every candidate turned into the
 * forms the text actually shows (fused vowels, 았/였, 셨, a dropped
 * copula). The pre-final mapping is a table: one row of pomidic rows per
 * variant type, indexed by the bit set.
 */
#include <string.h>
#include "tuk_variant.h"
#include "tuk_pos.h"

#define POMI_TYPES 13
#define POMI_BITSETS 16

/*
 * pomi_var type -> bit set -> surface row; 0 keeps the value. The plain
 * groups map 2/4 (었), 3/5 (었겠), 6 (었었), 7 (었었겠) to a group of
 * four rows; type 7 also writes 시었 as 셨, types 11 and 12 write 시 as
 * 으시 and 시었 as 으셨.
 */
static const unsigned char pomi_surface[POMI_TYPES][POMI_BITSETS] = {
    /*          0  1   2   3   4   5   6   7   8   9  10  11  12  13  14  15 */
    /*  0 */ {  0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  1 */ {  0, 0, 16, 17, 16, 17, 18, 19,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  2 */ {  0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  3 */ {  0, 0, 20, 21, 20, 21, 22, 23,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  4 */ {  0, 0, 35, 36, 35, 36, 37, 38,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  5 */ {  0, 0, 39, 40, 39, 40, 41, 42,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  6 */ {  0, 0, 43, 44, 43, 44, 45, 46,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  7 */ {  0, 0, 47, 48, 47, 48, 49, 50,  0,  0,  0, 32, 31, 32, 33, 34 },
    /*  8 */ {  0, 0, 51, 52, 51, 52, 53, 54,  0,  0,  0,  0,  0,  0,  0,  0 },
    /*  9 */ {  0, 0, 55, 56, 55, 56, 57, 58,  0,  0,  0,  0,  0,  0,  0,  0 },
    /* 10 */ {  0, 0, 64, 65, 64, 65, 66, 67,  0,  0,  0,  0,  0,  0,  0,  0 },
    /* 11 */ {  0, 0,  0,  0,  0,  0,  0,  0, 24, 25, 26, 27, 26, 27, 28, 29 },
    /* 12 */ {  0, 0,  0,  0,  0,  0,  0,  0,  0,  0, 60, 61, 60, 61, 62, 63 },
};

/* xomi_var -> xomidic row; values past the table are their own row. */
static const unsigned char xomi_surface[] = {
    0,  /* 0 어 */
    3,  /* 1 아 */
    0,  /* 2 어 */
    4,  /* 3 야 */
    10, /* 4 "nu" */
    10, /* 5 "nu" */
    5,  /* 6 ㅏ */
    6,  /* 7 ㅓ */
    7,  /* 8 ㅕ */
    8,  /* 9 ㅐ */
    9,  /* 10 ㅙ */
};

/* eomi_var -> the KSSM code of the ending's new first syllable. */
static const struct { int var; int code; } eomi_surface[] = {
    {3, 0xB561},   /* 여 */
    {6, 0x8461},   /* ㅏ */
    {7, 0x84E1},   /* ㅓ */
    {8, 0x8561},   /* ㅕ */
    {9, 0x8481},   /* ㅐ */
    {10, 0x85E1},  /* ㅙ */
    {11, 0x9CE1},  /* 러 */
};

int pomi_conv_var(int pomi_var, int pomi)
{
    if (pomi_var < 0 || pomi_var >= POMI_TYPES || pomi < 0 || pomi >= POMI_BITSETS)
        return pomi;
    int row = pomi_surface[pomi_var][pomi];
    return row ? row : pomi;
}

int pomi_WfV2WbV(int pomi) { return pomi_conv_var(1, pomi); }
int pomi_WfV2WjV(int pomi) { return pomi_conv_var(3, pomi); }
int pomi_WfV2V(int pomi) { return pomi_conv_var(4, pomi); }
int pomi_WfV2bV(int pomi) { return pomi_conv_var(5, pomi); }
int pomi_WfV2fV(int pomi) { return pomi_conv_var(6, pomi); }
int pomi_WfV2jV(int pomi) { return pomi_conv_var(7, pomi); }
int pomi_WfV2cV(int pomi) { return pomi_conv_var(8, pomi); }
int pomi_WfV2lcV(int pomi) { return pomi_conv_var(9, pomi); }
int pomi_WfV2IfV(int pomi) { return pomi_conv_var(10, pomi); }
int pomi_Ui2WzUi(int pomi) { return pomi_conv_var(11, pomi); }
int pomi_Ui2WzUjV(int pomi) { return pomi_conv_var(12, pomi); }

/* A value of 11 and more names its own row; one past xomidic would be
 * read past the table on output, so it keeps the base connective 어. */
int adjust_xomi(int xomi_var)
{
    if (xomi_var >= 0 && xomi_var < (int)sizeof(xomi_surface))
        return xomi_surface[xomi_var];
    return xomi_var < TUK_XOMI_ROWS && xomi_var > 0 ? xomi_var : 0;
}

void eomi_conv_var(int eomi_var, char *eomi)
{
    if (!eomi)
        return;
    size_t len = strnlen(eomi, TUK_EOMI_SIZE - 1);
    if (len < 2 || !((unsigned char)eomi[0] & 0x80))
        return;   /* no syllable to change */
    if (eomi_var == 4 || eomi_var == 5) {
        memmove(eomi, eomi + 2, len - 2);
        eomi[len - 2] = 0;
        if (!eomi[0])
            strcpy(eomi, "NULL");
        return;
    }
    for (auto &e : eomi_surface)
        if (e.var == eomi_var) {
            eomi[0] = (char)(e.code >> 8);
            eomi[1] = (char)(e.code & 0xFF);
            return;
        }
}

static void surface_of_candidate(TUK_KWORD *k)
{
    if (k->vsfx == TUK_VSF_COPULA && k->eomi_var == 15)
        k->vsfx = TUK_VSF_NULL;
    if (k->stem2[0] && k->xomi == 0)
        k->xomi = (unsigned char)adjust_xomi(k->xomi_var);
    if (k->pomi)
        k->pomi = (unsigned char)pomi_conv_var(k->pomi_var, k->pomi);
    if (k->eomi[0])
        eomi_conv_var(k->eomi_var, k->eomi);
}

TUK_OUTPUT *rec_eomi_variant(TUK_OUTPUT *out)
{
    if (!out)
        return out;
    int nword = out->nword < 0 ? 0 : out->nword > TUK_MAX_WORDS ? TUK_MAX_WORDS : out->nword;
    for (int w = 0; w < nword; w++) {
        TUK_WORD *word = &out->words[w];
        int ncand = word->ncand < 0 ? 0 : word->ncand > TUK_MAX_CAND ? TUK_MAX_CAND : word->ncand;
        for (int c = 0; c < ncand; c++)
            surface_of_candidate(&word->cand[c]);
    }
    return out;
}
