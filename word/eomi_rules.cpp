/*
 * The tests of ending isolation on single syllables: whether a stem's last
 * syllable may take an ending's first (vowel harmony, 으, ㄹ- and
 * ㅁ-initial endings), the conjugation class a plain cut implies, and the
 * codes of the fused forms (irregular endings, dropped 으, absorbed and
 * contracted 아/어).
 */
#include "tuk_eomi.h"
#include "tuk_pomi.h"
#include "josa_eomi_internal.h"

using namespace hs;

static constexpr int kSIrregular[] = {JI, GEU, BU, I, JEO, NA, JA};
static constexpr int kDIrregular[] = {GEOL, GIL, MUL, DEUL, SIL, BUL, DAL, KEOL};
static constexpr int kNEndVerb[] = {AN, SIN, NON, MUN};
static constexpr int kExcluded[] = {NEUN, EUN, EUL, EUM, SEUP};
static constexpr int kGeoStems[] = {GA, NA, ISS, JA};
static constexpr int kNoAbsorbA[] = {A, HA, DA};
static constexpr int kAbsorbEo[] = {SEO, SSEO, NEO};

int positive_vowel(int v) { return v == V_A || v == V_YA || v == V_O; }
int s_irr_syl(int code) { return syl_in(code, kSIrregular); }
int d_irr_syl(int code) { return syl_in(code, kDIrregular); }
int D_end_verb(int code) { return syl_in(code, kNEndVerb); }
int exclude_syl(int code) { return syl_in(code, kExcluded); }
int g_irreg_verb(int code) { return syl_in(code, kGeoStems); }
int n_irreg_verb(int code) { return code == O; }
int b_end_verb(int code) { return syl_jung(code) == V_A && !syl_in(code, kNoAbsorbA); }

int f_end_verb(int code)
{
    int v = syl_jung(code);
    if (v == V_EO)
        return syl_in(code, kAbsorbEo);
    // 해 is left out because check_AO_variant treats it as a contraction of 하, not as a stem that
    // absorbed 어.
    return v == V_E || (v == V_AE && syl_cho(code) != C_H);
}

int jongsong_DIQR(int code)
{
    int f = syl_jong(code);
    return f == F_N || f == F_L || f == F_LM || f == F_M || f == F_B;
}

int guess_eomi_begin(int *s, int n)
{
    (void)s;
    (void)n;
    return 1;
}

/* Rules 4-8 of the agreement, after 어/아 found a closed stem syllable. */
static int agreement_rest(int *s, int a, int last, int f0, int fi)
{
    int lf = syl_jong(last);
    // Linking 으 after a final ㄹ is refused, as in 살 + 으면, unless the ㄹ may be a changed ㄷ: 물 + 으면
    // passes, and irreg_ds can later propose 묻.
    if (f0 == EU && lf == F_L && !d_irr_syl(last))
        return 0;
    // Endings in ㄹ or ㅁ need an open stem or a final ㄹ: 가 + 면 and 살 + 면 pass, 먹 + 면 does not. An
    // ending that starts with 오 is refused after a final ㄹ too.
    if (((fi == C_R || fi == C_M) && lf != F_L) || f0 == O) {
        if (a > 1 && last == EU && s[a - 2] != MO)
            return 0;
        if (lf != F_NONE)
            return 0;
    }
    if (lf == F_N && !D_end_verb(last))
        return 0;
    // A stem in 으 is taken for a stem plus linking 으, so 먹으 + 면 is refused; 모으 is the exception.
    if (last == EU && (a == 1 || s[a - 2] != MO))
        return 0;
    return 1;
}

int eomi_agreement(int *s, int a)
{
    if (a < 1)
        return 0;
    int last = s[a - 1], first = s[a];
    int lv = syl_jung(last), lf = syl_jong(last);
    int f0 = syl_base(first), fi = syl_cho(first);
    int sirr = s_irr_syl(last);

    if (f0 == EO) {
        // Tested before harmony, because a past form takes 어 whatever its vowel: 갔 + 어 is accepted
        // although ㅏ is positive.
        if (lf == F_SS)
            return 1;
        if (positive_vowel(lv) || last == KI)
            return 0;
        if (lf != F_NONE)
            return agreement_rest(s, a, last, f0, fi);
        // An open ㅓ or ㅡ would have fused with 어, so 서 + 어 is refused. 그 + 어 goes on, since 그 may
        // be 긋 without its ㅅ.
        if ((lv == V_EO || lv == V_EU) && !sirr)
            return 0;
    }
    if (f0 == A) {
        if (!positive_vowel(lv) || last == O)
            return 0;
        if (lf != F_NONE)
            return agreement_rest(s, a, last, f0, fi);
        if (lv == V_A && !sirr)
            return 0;
    }
    if (lf == F_NONE && f0 == EU && !sirr)
        return 0;
    return agreement_rest(s, a, last, f0, fi);
}

int verb_type(int *s, int a)
{
    if (a < 1)
        return 0;
    int first = s[a];
    if (!first)
        return 0;
    // Reads one code past the ending's first syllable, so s must be readable there; zero counts as
    // the end of the word.
    int second = s[a + 1], last = s[a - 1];
    int lf = syl_jong(last), fi = syl_cho(first), fv = syl_jung(first);

    if ((first == NEUN || first == JA) && last != ISS && last != EOP && last != DOE)
        return 19;
    if (first == RA)
        return (second == SEO || second == DO || second == YA || second == O) ? 21 : 0;
    if (first == RO) {
        static constexpr int kRoCopula[] = {GUN, GO, GU, DA, DOE, SE};
        return syl_in(second, kRoCopula) ? 21 : 0;
    }
    if (first == DA) {
        if (second == NEUN)
            return 20;
        if (!second || second == GA || second == NI || second == SI)
            return 0;
        return 20;
    }
    if (first == JI && second == GA)
        return 20;
    if (first == SE || first == REO)
        return 19;
    // An irregular stem changes before this vowel, as 걷 does in 걸어, so a final that is still there
    // gives 18: 믿 + 어.
    if ((lf == F_D || lf == F_B || lf == F_S || lf == F_H) && fi == C_O &&
        (fv == V_A || fv == V_EO))
        return 18;
    if ((lf == F_D || lf == F_S) && fi == C_O && fv == V_EU)
        return 18;
    if ((lf == F_B || lf == F_H) && (fi == C_N || fi == C_R))
        return 18;
    return 0;
}

int check_WjAfDfIf(int last, int first)
{
    if (first == YEO && last == HA)
        return 3;
    if (first == GEO && g_irreg_verb(last))
        return 3;
    if (first == NEO && n_irreg_verb(last))
        return 3;
    int lv = syl_jung(last);
    // 푸르 + 러 and 불 + 러 both give 11; rec_l_irreg later tells them apart by the last syllable and
    // rebuilds 부르 from 불.
    if (first == REO && !positive_vowel(lv) && (last == REU || syl_jong(last) == F_L))
        return 11;
    if (first == RA && positive_vowel(lv) && syl_jong(last) == F_L)
        return 12;
    return 0;
}

int Wz_missing(int *s, int a)
{
    if (a < 1)
        return 0;
    int last = s[a - 1], v = syl_jung(last), c = syl_cho(last);
    if (v != V_A && v != V_EO)
        return 0;
    if (c == C_D || c == C_M || c == C_B || c == C_S || c == C_J || c == C_CH)
        return 0;
    if (c == C_O)
        return (a > 1 && s[a - 2] == MO) ? 6 : 0;
    return v == V_A ? 6 : 7;
}

int AO_missing(int last)
{
    if (b_end_verb(last))
        return 4;
    return f_end_verb(last) ? 5 : 0;
}

int check_AO_variant(int *s, int a)
{
    if (a < 1)
        return 0;
    int last = s[a - 1], lf = syl_jong(last);
    if (lf != F_NONE && lf != F_SS)
        return 0;
    int d = lf == F_NONE ? 1 : 0;
    int base = syl_base(last), v = syl_jung(last);
    if (v == V_WEO)
        return 6 + d;
    if (v == V_WA && base != GWA)
        return 5 + d;
    if (v == V_YEO && !(base == YEO && (a == 1 || s[a - 2] == HA)))
        return 7 + d;
    if (base == HAE)
        return 8 + d;
    if (base == DWAE)
        return 9 + d;
    if (a > 1 && h_irreg_variant(s[a - 2], base))
        return 8 + d;
    return 0;
}

/* ㅓ also after a positive vowel: a compound ending in a ㅡ verb takes that
 * verb's ㅓ (본떠 of 본뜨다, 싹터 of 싹트다); the dictionary decides. */
int vowel_harmony(int *s, int a)
{
    if (a < 1)
        return 0;
    int v = syl_jung(s[a - 1]);
    if (v == V_EO)
        return 1;
    if (v == V_A)
        return a >= 2 && positive_vowel(syl_jung(s[a - 2]));
    return 0;
}

int except_words(int *s, int a)
{
    int last = s[a - 1];
    if (exclude_syl(last)) {
        if (last == NEUN)
            return !(a == 1 || (a == 2 && s[0] == GA));
        if (last == SEUP)
            return 1;
        // True means the cut is skipped. 먹은 is blocked here because 은 is an ending of its own,
        // while 모은 is let through as 모으 + ㄴ.
        return !((a == 2 && s[0] == GEU) || (a >= 2 && s[a - 2] == MO));
    }
    return a >= 3 && s[a - 2] == GE && last == IM;
}

int check_AO_omitted(int *s, int a, int n)
{
    if (a < 1 || n - a + 1 > TUK_MAX_EOMI_SYL)
        return 0;
    if (a + 1 == n && s[a] == DA)
        return 0;
    int last = s[a - 1], v = syl_jung(last);
    return syl_open(last) && (v == V_A || v == V_EO || v == V_AE || v == V_E);
}
