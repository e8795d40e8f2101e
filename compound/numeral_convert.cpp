/*
 * Writing Korean numerals as digit strings: digit syllables become ASCII
 * digits, and a string with unit syllables is laid out in groups of four
 * places, one group per big unit (만 억 조), with eight leading places for
 * digits that run on to the left.
 */
#include <string.h>
#include "tuk_numeral.h"
#include "numeral_internal.h"

#define LEADING_PLACES 8
#define GROUP_PLACES 4

static int step_of(const char *s)
{
    return numeral_syllable_at(s) ? 2 : 1;
}

const char *get_MAN_unit(const char *s)
{
    if (!s)
        return s;
    while (*s && !is_numeral_10000x(numeral_syllable_at(s)))
        s += step_of(s);
    return s;
}

const char *get_10_unit(const char *s, const char *end)
{
    if (!s)
        return end;
    while (s < end && *s) {
        if (s + 1 < end && is_numeral_10x(numeral_syllable_at(s)))
            return s;
        s += step_of(s);
    }
    return end;
}

char *remove_leading_0s(char *s)
{
    if (!s)
        return s;
    size_t skip = 0;
    while (s[skip] == '0' && s[skip + 1])
        skip++;
    memmove(s, s + skip, strlen(s + skip) + 1);
    return s;
}

int fill_ending_0s(char *at, int level)
{
    if (!at || level <= 0)
        return 0;
    memset(at, '0', (size_t)level * GROUP_PLACES);
    return level * GROUP_PLACES;
}

/* Places the ASCII digits of [from, to) right-aligned at out[at], running
 * on to the left but never before out[0]; returns how many there were. */
static int put_digits(const char *from, const char *to, char *out, int at)
{
    int count = 0;
    for (const char *p = to; p > from; p--) {
        char c = p[-1];
        if (c < '0' || c > '9')
            continue;
        if (at - count < 0)
            break;
        out[at - count] = c;
        count++;
    }
    return count;
}

void set_1000_unit(const char *start, const char *end, char *out, int place)
{
    if (!start || !end || !out || place < 0)
        return;
    if (start >= end) {
        out[place + 3] = '1';
        return;
    }
    const char *digits = start;
    for (const char *u = get_10_unit(start, end); u < end; u = get_10_unit(digits, end)) {
        int at = place + offset_1000_unit(numeral_syllable_at(u));
        if (!put_digits(digits, u, out, at))
            out[at] = '1';
        digits = u + 2;
    }
    put_digits(digits, end, out, place + 3);
}

void conv_numeral_unit(char *s)
{
    if (!s)
        return;
    char out[TUK_NUMERAL_DIGITS + 1];
    memset(out, '0', LEADING_PLACES);
    int n = LEADING_PLACES;
    int previous = 0;
    bool first = true;
    const char *group = s;
    for (;;) {
        const char *unit = get_MAN_unit(group);
        int level = *unit ? is_numeral_10000x(numeral_syllable_at(unit)) : 0;
        int skipped = first ? 0 : previous - level - 1;
        if (!first && level >= previous)
            return;             /* big units out of order: the input stands */
        bool ends_here = !*unit || !unit[2];
        int trailing = *unit && ends_here ? level : 0;
        if (n + (skipped + 1 + trailing) * GROUP_PLACES > TUK_NUMERAL_DIGITS)
            return;             /* cannot happen with descending levels; guard */
        n += fill_ending_0s(out + n, skipped);
        memset(out + n, '0', GROUP_PLACES);
        set_1000_unit(group, unit, out, n);
        n += GROUP_PLACES;
        if (ends_here) {
            n += fill_ending_0s(out + n, trailing);
            break;
        }
        group = unit + 2;
        previous = level;
        first = false;
    }
    out[n] = 0;
    remove_leading_0s(out);
    memcpy(s, out, strlen(out) + 1);
}

int numeral2number(const char *word, char *out)
{
    if (!out)
        return 0;
    if (!word) {
        out[0] = 0;
        return 0;
    }
    size_t i = 0, n = 0;
    bool converted = false, units = false;
    while (word[i]) {
        unsigned char c = (unsigned char)word[i];
        if (c < 0x80) {
            if (c >= '0' && c <= '9')
                out[n++] = (char)c;
            else
                converted = true;
            i++;
            continue;
        }
        int syl = numeral_syllable_at(word + i);
        int d = conv_numeral_1to9(syl);
        if (d) {
            out[n++] = (char)d;
        } else if (is_numeral_10unit(syl)) {
            out[n++] = word[i];
            out[n++] = word[i + 1];
            units = true;
        } else {
            break;
        }
        converted = true;
        i += 2;
    }
    out[n] = 0;
    if (n == 0) {
        strcpy(out, word + i);
        return 0;
    }
    if (units)
        conv_numeral_unit(out);
    if (word[i]) {
        strcat(out, word + i);
        return TUK_NUM_WITH_REST;
    }
    return converted ? TUK_NUM_CONVERTED : TUK_NUM_DIGITS_ONLY;
}
