/*
 * Hanja: their Hangul readings, and the initial-sound rule that changes
 * the initial of a reading when the Hanja begins a word (ㄹ/ㄴ before
 * certain vowels become ㅇ or ㄴ).
 */
#include <stddef.h>
#include "tuk_codes.h"
#include "tuk_syllable.h"
#include "code_tables.h"

int KS_hanja(int lead, int trail)
{
    lead &= 0xFF;
    trail &= 0xFF;
    if (!isKSC5601J(lead) || !isKSC5601L(trail))
        return 0;
    return KS_HANJA[(lead - 0xCA) * 94 + (trail - 0xA1)];
}

/* Trail ranges of one Hanja lead byte whose readings change class; the
 * Hanja are ordered by reading, so the classes fall into these runs. */
struct TrailSpan {
    unsigned char lead, lo, hi, cls;
};

static constexpr TrailSpan HanjaSpans[] = {
    {0xD2, 0xB3, 0xBC, 1}, {0xD2, 0xE3, 0xE3, 1}, {0xD2, 0xEE, 0xEF, 1},
    {0xD2, 0xF9, 0xFC, 1},
    {0xD4, 0xFA, 0xFE, 2},
    {0xD5, 0xA1, 0xD2, 2}, {0xD5, 0xD3, 0xFE, 1},
    {0xD6, 0xA1, 0xCB, 1}, {0xD6, 0xCC, 0xF4, 2}, {0xD6, 0xF5, 0xFE, 1},
    {0xD7, 0xA1, 0xA3, 1}, {0xD7, 0xA4, 0xB0, 2}, {0xD7, 0xB1, 0xCC, 1},
    {0xD7, 0xCD, 0xD5, 2}, {0xD7, 0xD6, 0xFE, 1},
    {0xD8, 0xA1, 0xA3, 1},
};

int HanjaType(int lead, int trail)
{
    lead &= 0xFF;
    trail &= 0xFF;
    for (const TrailSpan &s : HanjaSpans)
        if (s.lead == lead && trail >= s.lo && trail <= s.hi)
            return s.cls;
    return 0;
}

void set_1st_Hanja_variant(int first, int second, char *converted)
{
    if (!converted || (first & 0xFF) < 0xCA)
        return;
    unsigned char b = static_cast<unsigned char>(converted[0]);
    switch (HanjaType(first, second)) {
    case 1:
        converted[0] = static_cast<char>((b & 0x83) | 0x34);   /* ㅇ */
        break;
    case 2:
        converted[0] = static_cast<char>((b & 0x83) | 0x10);   /* ㄴ */
        break;
    default:
        break;
    }
}

/* Replaces Hanja by their readings from src into out (which may be src). */
static void hanja_to_ksc(const char *src, char *out)
{
    const unsigned char *s = reinterpret_cast<const unsigned char *>(src);
    size_t i = 0;
    while (s[i]) {
        if (s[i] < 0x80 || !s[i + 1]) {
            out[i] = static_cast<char>(s[i]);
            i++;
            continue;
        }
        int reading = isKSC5601L(s[i + 1]) ? KS_hanja(s[i], s[i + 1]) : 0;
        if (reading) {
            tuk_put_code(out + i, reading);
        } else {
            out[i] = static_cast<char>(s[i]);
            out[i + 1] = static_cast<char>(s[i + 1]);
        }
        i += 2;
    }
    out[i] = 0;
}

char *HANJAtoKSC(char *s)
{
    if (s)
        hanja_to_ksc(s, s);
    return s;
}

char *HANJA2KSC(const char *src, char *out)
{
    if (!out)
        return out;
    if (!src)
        out[0] = 0;
    else
        hanja_to_ksc(src, out);
    return out;
}
