/*
 * One Hangul syllable at a time: the KSSM code of a KS C 5601 syllable and
 * back, the tests that tell which part of KS C 5601 / CP949 a byte or a
 * pair belongs to, and the jamo fields of a KSSM code.
 *
 * A KSSM code is 16 bits, bit 15 set, initial consonant in bits 14-10,
 * vowel in bits 9-5, final consonant in bits 4-0; strings hold it high
 * byte first. The syllable number of a KS C 5601 syllable (lead 0xB0-0xC8,
 * trail 0xA1-0xFE) is (lead - 0xB0) * 94 + (trail - 0xA1), 0 (ga) to 2349,
 * the index of every per-syllable table.
 *
 * Byte arguments: only the low 8 bits count.
 */
#ifndef TUK_SYLLABLE_H
#define TUK_SYLLABLE_H

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_NSYLLABLES 2350

/* KSSM code of a KS C 5601 Hangul syllable, else 0. */
int KSSMcode(int lead, int trail);

/* KS C 5601 code (lead byte high) of a KSSM syllable when it is one of the
 * 2350 KS C 5601 syllables, else 0 (extension syllables and jamo give 0). */
int KSC_code(int kssm);

/* 1 when KSC_code of the code (high, low) is not 0. */
int is_KSC5601_code(int high, int low);

int isKSC5601J(int c);              /* Hanja lead byte 0xCA-0xFD */
int isKSC5601S(int c);              /* symbol lead byte 0xA1-0xAC */
int isKSC5601H(int c);              /* Hangul lead byte 0xB0-0xC8 */
int isKSC5601L(int c);              /* trail byte 0xA1-0xFE */
int isKSC5601_XTND1(int lead, int trail);   /* 81-A0 / 41-FE */
int isKSC5601_XTND2(int lead, int trail);   /* A1-C6 / 41-A0 */

/* 1 when the pair can be one of the 11172 modern syllables of CP949: a
 * lead 0xB0-0xC8 (whatever the trail) or a pair of either extension area. */
int is_KSCODE_11172(int lead, int trail);

/* Jamo field values of a KSSM code. */
enum {
    TUK_CHO_FILL = 1, TUK_CHO_G, TUK_CHO_GG, TUK_CHO_N, TUK_CHO_D,
    TUK_CHO_DD, TUK_CHO_R, TUK_CHO_M, TUK_CHO_B, TUK_CHO_BB, TUK_CHO_S,
    TUK_CHO_SS, TUK_CHO_NG, TUK_CHO_J, TUK_CHO_JJ, TUK_CHO_CH, TUK_CHO_K,
    TUK_CHO_T, TUK_CHO_P, TUK_CHO_H          /* 20 */
};

enum {
    TUK_JUNG_FILL = 2, TUK_JUNG_A = 3, TUK_JUNG_AE = 4, TUK_JUNG_YA = 5,
    TUK_JUNG_YAE = 6, TUK_JUNG_EO = 7, TUK_JUNG_E = 10, TUK_JUNG_YEO = 11,
    TUK_JUNG_YE = 12, TUK_JUNG_O = 13, TUK_JUNG_WA = 14, TUK_JUNG_WAE = 15,
    TUK_JUNG_OE = 18, TUK_JUNG_YO = 19, TUK_JUNG_U = 20, TUK_JUNG_WEO = 21,
    TUK_JUNG_WE = 22, TUK_JUNG_WI = 23, TUK_JUNG_YU = 26, TUK_JUNG_EU = 27,
    TUK_JUNG_UI = 28, TUK_JUNG_I = 29
};

enum {
    TUK_JONG_FILL = 1, TUK_JONG_G = 2, TUK_JONG_GG = 3, TUK_JONG_GS = 4,
    TUK_JONG_N = 5, TUK_JONG_NJ = 6, TUK_JONG_NH = 7, TUK_JONG_D = 8,
    TUK_JONG_L = 9, TUK_JONG_LG = 10, TUK_JONG_LM = 11, TUK_JONG_LB = 12,
    TUK_JONG_LS = 13, TUK_JONG_LT = 14, TUK_JONG_LP = 15, TUK_JONG_LH = 16,
    TUK_JONG_M = 17, TUK_JONG_B = 19, TUK_JONG_BS = 20, TUK_JONG_S = 21,
    TUK_JONG_SS = 22, TUK_JONG_NG = 23, TUK_JONG_J = 24, TUK_JONG_CH = 25,
    TUK_JONG_K = 26, TUK_JONG_T = 27, TUK_JONG_P = 28, TUK_JONG_H = 29
};

#ifdef __cplusplus
}

/* Field access and construction, for building syllable constants from
 * their jamo rather than typing hex. */
constexpr int tuk_cho(int code) { return (code >> 10) & 0x1F; }
constexpr int tuk_jung(int code) { return (code >> 5) & 0x1F; }
constexpr int tuk_jong(int code) { return code & 0x1F; }

constexpr int tuk_syl(int cho, int jung, int jong = TUK_JONG_FILL)
{
    return 0x8000 | (cho & 0x1F) << 10 | (jung & 0x1F) << 5 | (jong & 0x1F);
}

constexpr int tuk_set_cho(int code, int cho) { return (code & ~(0x1F << 10)) | (cho & 0x1F) << 10; }
constexpr int tuk_set_jung(int code, int jung) { return (code & ~(0x1F << 5)) | (jung & 0x1F) << 5; }
constexpr int tuk_set_jong(int code, int jong) { return (code & ~0x1F) | (jong & 0x1F); }

/* A consonant standing alone (vowel fill, no final), as endings made of a
 * consonant alone are stored. */
constexpr int tuk_lone_consonant(int cho) { return tuk_syl(cho, TUK_JUNG_FILL, TUK_JONG_FILL); }
constexpr bool tuk_is_lone_consonant(int code)
{
    return (code & 0x8000) && tuk_jung(code) == TUK_JUNG_FILL && tuk_jong(code) == TUK_JONG_FILL;
}
constexpr bool tuk_has_final(int code) { return tuk_jong(code) > TUK_JONG_FILL; }

/* The two bytes of a code in a string, high byte first. */
constexpr int tuk_code_at(const char *s)
{
    return (static_cast<unsigned char>(s[0]) << 8) | static_cast<unsigned char>(s[1]);
}
inline void tuk_put_code(char *s, int code)
{
    s[0] = static_cast<char>((code >> 8) & 0xFF);
    s[1] = static_cast<char>(code & 0xFF);
}

/* Syllable number of a KS C 5601 syllable; -1 outside the syllable rows. */
constexpr int tuk_syllable_number(int lead, int trail)
{
    return ((lead & 0xFF) >= 0xB0 && (lead & 0xFF) <= 0xC8 &&
            (trail & 0xFF) >= 0xA1 && (trail & 0xFF) <= 0xFE)
               ? ((lead & 0xFF) - 0xB0) * 94 + ((trail & 0xFF) - 0xA1)
               : -1;
}

/* Syllable number of a KSSM syllable through KSC_code; -1 when the code is
 * no KS C 5601 syllable. */
inline int tuk_kssm_syllable_number(int kssm)
{
    int k = KSC_code(kssm);
    return k ? tuk_syllable_number(k >> 8, k & 0xFF) : -1;
}

/* Syllable number of the first syllable of a KSSM string, the index of the
 * per-syllable tables of the text dictionaries; -1 when the string does
 * not start with a syllable of the dictionary range. */
inline int tuk_kssm_first_syllable(const char *w)
{
    if (!w[0] || !w[1])
        return -1;
    int code = tuk_code_at(w);
    if (code < 0x8861 || code > 0xD3B7)
        return -1;
    return tuk_kssm_syllable_number(code);
}
#endif

#endif
