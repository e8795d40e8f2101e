/*
 * Recognising Korean numerals: the digit and unit syllables, the counter
 * nouns, the ordinary words that only look like numerals, and the
 * classifier that tells whether a word is a numeral and what follows it.
 */
#include <string.h>
#include "tuk_numeral.h"
#include "numeral_internal.h"

static const int DigitSyllables[9] = {
    SYL_IL, SYL_I, SYL_SAM, SYL_SA, SYL_O, SYL_YUK, SYL_CHIL, SYL_PAL, SYL_GU,
};

int conv_numeral_1to9(int syllable)
{
    for (int i = 0; i < 9; i++)
        if (DigitSyllables[i] == syllable)
            return '1' + i;
    return 0;
}

int is_numeral_10x(int syllable)
{
    switch (syllable) {
    case SYL_SIP: return 1;
    case SYL_BAEK: return 2;
    case SYL_CHEON: return 3;
    default: return 0;
    }
}

int is_numeral_10000x(int syllable)
{
    switch (syllable) {
    case SYL_MAN: return 1;
    case SYL_EOK: return 2;
    case SYL_JO: return 3;
    default: return 0;
    }
}

int is_numeral_10unit(int syllable)
{
    return is_numeral_10x(syllable) || is_numeral_10000x(syllable);
}

int offset_1000_unit(int syllable)
{
    switch (syllable) {
    case SYL_CHEON: return 0;
    case SYL_BAEK: return 1;
    case SYL_SIP: return 2;
    default: return -1;
    }
}

int is_numeric_1syl(const char *s)
{
    if (!s)
        return 0;
    int c = numeral_syllable_at(s);
    return c == SYL_WON || c == SYL_NYEON;
}

int is_numeric_2syl(const char *s)
{
    if (!s)
        return 0;
    int c1 = numeral_syllable_at(s);
    int c2 = c1 ? numeral_syllable_at(s + 2) : 0;
    return (c1 == SYL_DAL && c2 == SYL_REO) || (c1 == SYL_MI && c2 == SYL_TEO);
}

int is_numeric_noun2(const char *s)
{
    return is_numeric_1syl(s) || is_numeric_2syl(s);
}

int is_numeric_noun(const char *s, int prefix_mode)
{
    if (!s)
        return 0;
    if (prefix_mode)
        return is_numeric_noun2(s);
    size_t n = strlen(s);
    return (n == 2 && is_numeric_1syl(s)) || (n == 4 && is_numeric_2syl(s));
}

/* Two-syllable words of digit and unit syllables that are ordinary words:
 * a first syllable and the second syllables it refuses. */
struct OrdinaryPair {
    int second;
    int firsts[5];
};

static const OrdinaryPair OrdinaryWords[] = {
    {SYL_JO, {SYL_IL, SYL_I, SYL_SA, SYL_YUK, SYL_GU}},   /* 일조 이조 사조 육조 구조 */
    {SYL_MAN, {SYL_I, SYL_O, SYL_PAL}},                   /* 이만 오만 팔만 */
    {SYL_CHEON, {SYL_IL, SYL_I, SYL_SA, SYL_GU}},         /* 일천 이천 사천 구천 */
    {SYL_SA, {SYL_BAEK, SYL_CHEON, SYL_MAN, SYL_JO}},     /* 백사 천사 만사 조사 */
};

int is_nonnumeric(const char *s)
{
    if (!s)
        return 0;
    int c1 = numeral_syllable_at(s);
    int c2 = c1 ? numeral_syllable_at(s + 2) : 0;
    if (!c2)
        return 0;
    for (const OrdinaryPair &p : OrdinaryWords)
        if (p.second == c2)
            for (int f : p.firsts)
                if (f && f == c1)
                    return 1;
    return 0;
}

/* What the walk over the numeral part of a word found. */
struct NumeralScan {
    int length;         /* bytes of the numeral part */
    int ascii_digits;
    int digit_syllables;
    int last_digit;     /* value of the last digit syllable */
    bool refused;
};

/* Levels count down: a small unit must be below the one before it inside
 * a group, a big unit below the big unit before it. */
struct UnitLevels {
    int small = 1000;
    int big = 1000;
};

/* Applies one unit; false when it breaks the order. */
static bool take_unit(UnitLevels &lv, int c, bool check_order)
{
    bool ok = true;
    switch (c) {
    case SYL_CHEON: ok = lv.small == 1000; lv.small = 100; break;
    case SYL_BAEK: ok = lv.small >= 100; lv.small = 10; break;
    case SYL_SIP: ok = lv.small >= 10; lv.small = 0; break;
    case SYL_JO: ok = lv.big == 1000; lv.small = 1000; lv.big = 100; break;
    case SYL_EOK: ok = lv.big >= 100; lv.small = 1000; lv.big = 10; break;
    case SYL_MAN: ok = lv.big >= 10; lv.small = 1000; lv.big = 0; break;
    default: break;
    }
    return ok || !check_order;
}

static NumeralScan scan_numeral(const char *word, bool check_order)
{
    const unsigned char *w = reinterpret_cast<const unsigned char *>(word);
    NumeralScan r = {0, 0, 0, 0, false};
    UnitLevels lv;
    bool waiting = false, ascii_run = false;
    int i = 0;
    while (w[i]) {
        if (w[i] >= '0' && w[i] <= '9') {
            if (waiting) {
                r.refused = true;
                break;
            }
            r.ascii_digits++;
            ascii_run = true;
            i++;
            continue;
        }
        if (w[i] == ',' && ascii_run && !waiting) {
            i++;
            continue;
        }
        int c = numeral_syllable_at(word + i);
        if (!c)
            break;
        if (is_numeral_10unit(c)) {
            if (!take_unit(lv, c, check_order)) {
                r.refused = true;
                break;
            }
            waiting = ascii_run = false;
            i += 2;
            continue;
        }
        int d = conv_numeral_1to9(c);
        if (!d)
            break;
        if (waiting || ascii_run) {
            r.refused = true;
            break;
        }
        r.digit_syllables++;
        r.last_digit = d - '0';
        waiting = true;
        i += 2;
    }
    r.length = i;
    return r;
}

/* 일원, 이원, 삼원, 사원 and 구원 are ordinary words. */
static bool is_ordinary_won(const NumeralScan &r, const char *rest)
{
    if (r.length != 2 || r.digit_syllables != 1 || numeral_syllable_at(rest) != SYL_WON)
        return false;
    return r.last_digit <= 4 || r.last_digit == 9;
}

static int classify_numeral(const char *word, int prefix_mode, bool check_order)
{
    if (!word)
        return TUK_NUM_NONE;
    NumeralScan r = scan_numeral(word, check_order);
    if (r.refused)
        return TUK_NUM_NONE;
    const char *rest = word + r.length;
    /* A counter noun with no numeral part before it still counts, so that
     * 삼천 원 is joined into 삼천원; numeral2number writes nothing for it. */
    if (*rest && is_numeric_noun(rest, prefix_mode))
        return is_ordinary_won(r, rest) ? TUK_NUM_NONE : TUK_NUM_COUNTER;
    if (r.length == 0)
        return TUK_NUM_NONE;
    if (r.length == 4 && r.ascii_digits == 0 && numeral_syllable_at(word) &&
        is_nonnumeric(word))
        return TUK_NUM_NONE;
    if (!*rest)
        return TUK_NUM_ONLY;
    if (r.digit_syllables > 1 || r.length > 3 ||
        (r.ascii_digits > 0 && r.ascii_digits != r.length))
        return TUK_NUM_REST;
    return TUK_NUM_NONE;
}

int is_num_string(const char *word, int prefix_mode)
{
    return classify_numeral(word, prefix_mode, true);
}

int is_num_string_OLD(const char *word, int prefix_mode)
{
    return classify_numeral(word, prefix_mode, false);
}
