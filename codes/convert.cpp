/*
 * String conversion between KS C 5601 / CP949 and KSSM, in place or into
 * a buffer, and the single look-ups into the conversion tables. Every
 * character keeps its length, so the in-place forms never move the rest
 * of the string.
 */
#include <array>
#include <string.h>
#include "tuk_codes.h"
#include "tuk_syllable.h"
#include "code_tables.h"

/* KSSM jamo codes below the syllable area and their compatibility jamo;
 * 0x8441 is the filler. */
struct JamoPair {
    unsigned short kssm;
    unsigned short ksc;
};

static constexpr std::array<JamoPair, 35> LowJamo = {{
    {0x8441, 0xA4D4}, {0x8444, 0xA4A3}, {0x8446, 0xA4A5}, {0x8447, 0xA4A6},
    {0x844A, 0xA4AA}, {0x844B, 0xA4AB}, {0x844C, 0xA4AC}, {0x844D, 0xA4AD},
    {0x844E, 0xA4AE}, {0x844F, 0xA4AF}, {0x8450, 0xA4B0}, {0x8454, 0xA4B4},
    {0x8461, 0xA4BF}, {0x8481, 0xA4C0}, {0x84A1, 0xA4C1}, {0x84C1, 0xA4C2},
    {0x84E1, 0xA4C3}, {0x8541, 0xA4C4}, {0x8561, 0xA4C5}, {0x8581, 0xA4C6},
    {0x85A1, 0xA4C7}, {0x85C1, 0xA4C8}, {0x85E1, 0xA4C9}, {0x8641, 0xA4CA},
    {0x8661, 0xA4CB}, {0x8681, 0xA4CC}, {0x86A1, 0xA4CD}, {0x86C1, 0xA4CE},
    {0x86E1, 0xA4CF}, {0x8741, 0xA4D0}, {0x8761, 0xA4D1}, {0x8781, 0xA4D2},
    {0x87A1, 0xA4D3}, {0x8841, 0xA4A1}, {0, 0},
}};

static int low_jamo_to_ksc(int code)
{
    for (const JamoPair &p : LowJamo)
        if (p.kssm && p.kssm == code)
            return p.ksc;
    return TUK_NOCHAR;
}

int KSC_code_ALL(int johab)
{
    johab &= 0xFFFF;
    return johab >= 0x8861 && johab <= 0xD3BD ? KSC_CODE[johab - 0x8861] : 0;
}

int KSCsymbol(int johab)
{
    johab &= 0xFFFF;
    return johab >= 0xD931 && johab <= 0xDEF1 ? KSC_SYMB[johab - 0xD931] : 0;
}

int KSSMsymbol(int lead, int trail)
{
    lead &= 0xFF;
    trail &= 0xFF;
    if (!isKSC5601S(lead) || !isKSC5601L(trail))
        return 0;
    return KSSMSYMB[(lead - 0xA1) * 94 + (trail - 0xA1)];
}

/* The KSSM value of one two-byte KS C 5601 / CP949 character; b is not
 * the terminating NUL. */
static int ksc_pair_to_kssm(int a, int b)
{
    if (isKSC5601_XTND1(a, b))
        return KSSMCOD1[(a - 0x81) * 190 + (b - 0x41)];
    if (isKSC5601_XTND2(a, b))
        return KSSMCOD2[(a - 0xA1) * 96 + (b - 0x41)];
    if (!isKSC5601L(b))
        return TUK_NOCHAR;
    if (isKSC5601S(a))
        return KSSMSYMB[(a - 0xA1) * 94 + (b - 0xA1)];
    if (isKSC5601H(a))
        return KSSMcode(a, b);
    if (isKSC5601J(a)) {
        int reading = KS_hanja(a, b);
        return KSSMcode(reading >> 8, reading & 0xFF);
    }
    return TUK_NOCHAR;
}

/* The KS C 5601 / CP949 value of one KSSM code. */
static int kssm_to_ksc_value(int c)
{
    if (c >= 0x8861 && c <= 0xD3BD)
        return KSC_CODE[c - 0x8861];
    if (c >= 0xD931 && c <= 0xDEF1)
        return KSC_SYMB[c - 0xD931];
    if (c < 0x8861)
        return low_jamo_to_ksc(c);
    return TUK_NOCHAR;
}

/* Converts src into out (which may be src itself); returns the length
 * written. A lone lead byte at the end is written as lone_tail bytes of
 * '?'. */
static size_t ksc_to_kssm(const char *src, char *out, int lone_tail)
{
    const unsigned char *s = reinterpret_cast<const unsigned char *>(src);
    size_t i = 0;
    while (s[i]) {
        if (s[i] < 0x80) {
            out[i] = static_cast<char>(s[i]);
            i++;
            continue;
        }
        if (!s[i + 1]) {
            for (int k = 0; k < lone_tail; k++)
                out[i + k] = '?';
            return i + lone_tail;
        }
        tuk_put_code(out + i, ksc_pair_to_kssm(s[i], s[i + 1]));
        i += 2;
    }
    return i;
}

char *KSCtoKSSM(char *s)
{
    if (!s)
        return s;
    int first = static_cast<unsigned char>(s[0]);
    int second = first ? static_cast<unsigned char>(s[1]) : 0;
    size_t n = ksc_to_kssm(s, s, 1);
    s[n] = 0;
    if (n > 2)
        set_1st_Hanja_variant(first, second, s);
    return s;
}

char *KSC2KSSM(const char *src, char *out)
{
    if (!out)
        return out;
    if (!src) {
        out[0] = 0;
        return out;
    }
    size_t n = ksc_to_kssm(src, out, 2);
    out[n] = 0;
    if (n > 2)
        set_1st_Hanja_variant(static_cast<unsigned char>(src[0]),
                              static_cast<unsigned char>(src[1]), out);
    return out;
}

/* Converts src into out (which may be src itself); returns the length
 * written. A lone lead byte at the end is kept only when keep_lone. */
static size_t kssm_to_ksc(const char *src, char *out, bool keep_lone)
{
    const unsigned char *s = reinterpret_cast<const unsigned char *>(src);
    size_t i = 0;
    while (s[i]) {
        if (s[i] < 0x80) {
            out[i] = static_cast<char>(s[i]);
            i++;
            continue;
        }
        if (!s[i + 1]) {
            if (!keep_lone)
                return i;
            out[i] = static_cast<char>(s[i]);
            return i + 1;
        }
        tuk_put_code(out + i, kssm_to_ksc_value(s[i] << 8 | s[i + 1]));
        i += 2;
    }
    return i;
}

char *KSSMtoKSC(char *s)
{
    if (!s)
        return s;
    s[kssm_to_ksc(s, s, true)] = 0;
    return s;
}

char *KSSM2KSC(const char *src, char *out)
{
    if (!out)
        return out;
    if (!src) {
        out[0] = 0;
        return out;
    }
    out[kssm_to_ksc(src, out, false)] = 0;
    return out;
}
