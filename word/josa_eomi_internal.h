/*
 * Shared pieces of particle and ending isolation: the syllables the rules
 * name, built from their jamo so that a wrong code cannot hide, and the
 * small edits of a candidate's stem that the recoverers make byte-wise.
 */
#ifndef TUK_JOSA_EOMI_INTERNAL_H
#define TUK_JOSA_EOMI_INTERNAL_H

#include <string.h>
#include "tuk_codes.h"
#include "tuk_syllable.h"
#include "tuk_word.h"

namespace hs {

// Builds syllable codes from their jamo at compile time and gives the rules small operations on
// those codes and on a candidate's stem. A stem is a zero-ended string with two bytes per
// syllable, so syllable i sits at byte 2 * i. The writing helpers check the stem's capacity and
// silently do nothing when a change does not fit. Replacing a syllable keeps the length, while
// cutting and appending move the terminator.
constexpr int C_G = TUK_CHO_G, C_GG = TUK_CHO_GG, C_N = TUK_CHO_N, C_D = TUK_CHO_D,
              C_DD = TUK_CHO_DD, C_R = TUK_CHO_R, C_M = TUK_CHO_M, C_B = TUK_CHO_B,
              C_BB = TUK_CHO_BB, C_S = TUK_CHO_S, C_SS = TUK_CHO_SS, C_O = TUK_CHO_NG,
              C_J = TUK_CHO_J, C_JJ = TUK_CHO_JJ, C_CH = TUK_CHO_CH, C_K = TUK_CHO_K,
              C_P = TUK_CHO_P, C_H = TUK_CHO_H;
// V_FILL is the filler of a code without a vowel, so a lone consonant that opens an ending can be
// told from a full syllable by its vowel field.
constexpr int V_A = TUK_JUNG_A, V_AE = TUK_JUNG_AE, V_YA = TUK_JUNG_YA, V_YAE = TUK_JUNG_YAE,
              V_EO = TUK_JUNG_EO, V_E = TUK_JUNG_E, V_YEO = TUK_JUNG_YEO, V_O = TUK_JUNG_O,
              V_WA = TUK_JUNG_WA, V_WAE = TUK_JUNG_WAE, V_OE = TUK_JUNG_OE, V_YO = TUK_JUNG_YO,
              V_U = TUK_JUNG_U, V_WEO = TUK_JUNG_WEO, V_EU = TUK_JUNG_EU, V_I = TUK_JUNG_I,
              V_FILL = TUK_JUNG_FILL;
constexpr int F_NONE = TUK_JONG_FILL, F_G = TUK_JONG_G, F_N = TUK_JONG_N, F_D = TUK_JONG_D,
              F_L = TUK_JONG_L, F_LM = TUK_JONG_LM, F_M = TUK_JONG_M, F_B = TUK_JONG_B,
              F_S = TUK_JONG_S, F_SS = TUK_JONG_SS, F_NG = TUK_JONG_NG, F_H = TUK_JONG_H;

// Leaving out f gives an open syllable: s(C_G, V_A) is 가 and s(C_G, V_A, F_B) is 갑. A parameter
// named s, as in the isolators, hides this function, so new syllables belong in the lists below.
constexpr int s(int c, int v, int f = F_NONE) { return tuk_syl(c, v, f); }

/* Open syllables. */
constexpr int GA = s(C_G, V_A), GAE = s(C_G, V_AE), GEO = s(C_G, V_EO), GE = s(C_G, V_E),
    GYE = s(C_G, TUK_JUNG_YE), GO = s(C_G, V_O), GWA = s(C_G, V_WA), GU = s(C_G, V_U),
    GEU = s(C_G, V_EU), KKE = s(C_GG, V_E),
    NA = s(C_N, V_A), NAE = s(C_N, V_AE), NEO = s(C_N, V_EO), NE = s(C_N, V_E),
    NO = s(C_N, V_O), NEU_ = s(C_N, V_EU), NI = s(C_N, V_I),
    DA = s(C_D, V_A), DEO = s(C_D, V_EO), DE = s(C_D, V_E), DO = s(C_D, V_O),
    DOE = s(C_D, V_OE), DWAE = s(C_D, V_WAE), TTAE = s(C_DD, V_AE), TTEO = s(C_DD, V_EO),
    TTO = s(C_DD, V_O),
    RA = s(C_R, V_A), RAE = s(C_R, V_AE), REO = s(C_R, V_EO), RE = s(C_R, V_E), RO = s(C_R, V_O),
    REU = s(C_R, V_EU),
    MA = s(C_M, V_A), MAE = s(C_M, V_AE), MEO = s(C_M, V_EO), ME = s(C_M, V_E),
    MYEO = s(C_M, V_YEO),
    MO = s(C_M, V_O), MU = s(C_M, V_U),
    BU = s(C_B, V_U),
    SEO = s(C_S, V_EO), SE = s(C_S, V_E), SI = s(C_S, V_I), SYEO = s(C_S, V_YEO),
    SSEO = s(C_SS, V_EO), SSU = s(C_SS, V_U),
    A = s(C_O, V_A), YA = s(C_O, V_YA), YAE = s(C_O, V_YAE), EO = s(C_O, V_EO),
    E = s(C_O, V_E), YEO = s(C_O, V_YEO), YE = s(C_O, TUK_JUNG_YE), O = s(C_O, V_O), WA = s(C_O, V_WA),
    YO = s(C_O, V_YO), U = s(C_O, V_U), WEO = s(C_O, V_WEO), EU = s(C_O, V_EU),
    I = s(C_O, V_I),
    JA = s(C_J, V_A), JEO = s(C_J, V_EO), JE = s(C_J, V_E), JI = s(C_J, V_I),
    KYEO = s(C_K, V_YEO), KI = s(C_K, V_I),
    PEO = s(C_P, V_EO), PYEO = s(C_P, V_YEO), PU = s(C_P, V_U),
    HA = s(C_H, V_A), HAE = s(C_H, V_AE);

/* Closed syllables. */
constexpr int GAP = s(C_G, V_A, F_B), GAT = s(C_G, V_A, TUK_JONG_T), GOP = s(C_G, V_O, F_B),
    GAS = s(C_G, V_A, F_SS), GETS = s(C_G, V_E, F_SS), GUN = s(C_G, V_U, F_N),
    GEOL = s(C_G, V_EO, F_L), GIL = s(C_G, V_I, F_L),
    NEUN = s(C_N, V_EU, F_N), NON = s(C_N, V_O, F_N),
    DAL = s(C_D, V_A, F_L), DEUN = s(C_D, V_EU, F_N), DEUL = s(C_D, V_EU, F_L),
    DEUNG = s(C_D, V_EU, F_NG), DOP = s(C_D, V_O, F_B),
    RANG = s(C_R, V_A, F_NG), REUL = s(C_R, V_EU, F_L), RASS = s(C_R, V_A, F_SS),
    REOSS = s(C_R, V_EO, F_SS),
    MAN = s(C_M, V_A, F_N), MAJ = s(C_M, V_A, TUK_JONG_J), MEOK = s(C_M, V_EO, F_G),
    MUL = s(C_M, V_U, F_L), MUN = s(C_M, V_U, F_N),
    BUL = s(C_B, V_U, F_L), PPUN = s(C_BB, V_U, F_N),
    SIN = s(C_S, V_I, F_N), SIL = s(C_S, V_I, F_L), SEUP = s(C_S, V_EU, F_B),
    SYEOSS = s(C_S, V_YEO, F_SS), SSIK = s(C_SS, V_I, F_G),
    AN = s(C_O, V_A, F_N), ASS = s(C_O, V_A, F_SS), EOSS = s(C_O, V_EO, F_SS),
    EOP = s(C_O, V_EO, TUK_JONG_BS), YEOSS = s(C_O, V_YEO, F_SS),
    EUN = s(C_O, V_EU, F_N), EUL = s(C_O, V_EU, F_L), EUM = s(C_O, V_EU, F_M),
    EUP = s(C_O, V_EU, F_B), ISS = s(C_O, V_I, F_SS), IM = s(C_O, V_I, F_M),
    JJAESS = s(C_JJ, V_AE, F_SS), JJEUM = s(C_JJ, V_EU, F_M),
    CHEUK = s(C_CH, V_EU, F_G), KEOL = s(C_K, V_EO, F_L), KEUM = s(C_K, V_EU, F_M),
    PEOSS = s(C_P, V_EO, F_SS), HASS = s(C_H, V_A, F_SS);

} // namespace hs

/* Field helpers on a code. */
inline int syl_cho(int c) { return tuk_cho(c); }
inline int syl_jung(int c) { return tuk_jung(c); }
inline int syl_jong(int c) { return tuk_jong(c); }
inline bool syl_open(int c) { return tuk_jong(c) == TUK_JONG_FILL; }
// Takes off the final and keeps the rest, so 갔 gives 가.
inline int syl_base(int c) { return tuk_set_jong(c, TUK_JONG_FILL); }
// Tests only the top bit of the 16-bit code. Two ASCII letters such as AB pack to 0x4142 and fail,
// while a code from 0x8000 to 0xFFFF passes.
inline bool is_hangul_code(int c) { return (c & 0x8000) != 0; }

// N is deduced from the array's type, so the set must be a real array and not a pointer. The order
// of a set has no effect on the answer.
template <size_t N>
inline bool syl_in(int c, const int (&set)[N])
{
    for (size_t i = 0; i < N; i++)
        if (set[i] == c)
            return true;
    return false;
}

/* A candidate's stem as syllables (two bytes each). */
inline int stem_nsyl(const TUK_KWORD *k) { return (int)(strlen(k->stem) / 2); }
// i must lie between 0 and stem_nsyl(k) - 1, since nothing is checked here.
inline int stem_code(const TUK_KWORD *k, int i) { return tuk_code_at(k->stem + 2 * i); }
inline void stem_put(TUK_KWORD *k, int i, int code)
{
    // Keeps a byte free for the terminator: with a 40-byte stem, i = 18 fills bytes 36 and 37, and
    // i = 19 is dropped.
    if (2 * i + 2 < TUK_STEM_SIZE)
        tuk_put_code(k->stem + 2 * i, code);
}
inline void stem_cut(TUK_KWORD *k, int nsyl)
{
    // Cutting at 0 empties the stem; a count beyond the present length does not shorten it.
    if (nsyl >= 0 && 2 * nsyl < TUK_STEM_SIZE)
        k->stem[2 * nsyl] = 0;
}
/* Appends one syllable; nothing when it would not fit. */
inline void stem_append(TUK_KWORD *k, int code)
{
    size_t len = strlen(k->stem);
    // Two new bytes and the terminator must fit: with 40 bytes, a length of 36 grows to 38, and a
    // length of 38 is refused.
    if (len + 2 < TUK_STEM_SIZE) {
        tuk_put_code(k->stem + len, code);
        k->stem[len + 2] = 0;
    }
}
inline int last_stem_code(const TUK_KWORD *k)
{
    int n = stem_nsyl(k);
    // An empty stem gives 0, which equals none of the syllables named above, so callers can
    // compare the result directly.
    return n > 0 ? stem_code(k, n - 1) : 0;
}
inline void set_last_stem_code(TUK_KWORD *k, int code)
{
    int n = stem_nsyl(k);
    if (n > 0)
        stem_put(k, n - 1, code);
}

/* Adds a copy of candidate j in slot count (cleared first); returns the
 * new slot's index, or -1 when the frame is full or the slot is j. */
int tuk_add_copy(TUK_WORD *w, int j, int count);

#endif
