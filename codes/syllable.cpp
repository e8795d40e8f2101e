/*
 * Single syllables and byte-range tests: the KSSM code of one KS C 5601
 * syllable and back, and which area of KS C 5601 / CP949 a byte or a pair
 * belongs to. Every other subsystem decides what a character is here.
 */
#include "tuk_syllable.h"
#include "code_tables.h"

static bool in_range(int c, int lo, int hi)
{
    c &= 0xFF;
    return c >= lo && c <= hi;
}

int isKSC5601J(int c) { return in_range(c, 0xCA, 0xFD); }
int isKSC5601S(int c) { return in_range(c, 0xA1, 0xAC); }
int isKSC5601H(int c) { return in_range(c, 0xB0, 0xC8); }
int isKSC5601L(int c) { return in_range(c, 0xA1, 0xFE); }

int isKSC5601_XTND1(int lead, int trail)
{
    return in_range(lead, 0x81, 0xA0) && in_range(trail, 0x41, 0xFE);
}

int isKSC5601_XTND2(int lead, int trail)
{
    return in_range(lead, 0xA1, 0xC6) && in_range(trail, 0x41, 0xA0);
}

/* The trail of a KS C 5601 syllable row is not looked at: callers pass
 * the lead of a pair already known to be two bytes. */
int is_KSCODE_11172(int lead, int trail)
{
    return isKSC5601H(lead) || isKSC5601_XTND1(lead, trail) || isKSC5601_XTND2(lead, trail);
}

int KSSMcode(int lead, int trail)
{
    int n = tuk_syllable_number(lead, trail);
    return n < 0 ? 0 : KSSMCODE[n];
}

int KSC_code(int kssm)
{
    kssm &= 0xFFFF;
    if (kssm < 0x8861 || kssm > 0xD3BD)
        return 0;
    int k = KSC_CODE[kssm - 0x8861];
    return tuk_syllable_number(k >> 8, k & 0xFF) < 0 ? 0 : k;
}

int is_KSC5601_code(int high, int low)
{
    return KSC_code((high & 0xFF) << 8 | (low & 0xFF)) != 0;
}
