/*
 * Tags of stem entries: the one-byte kind of an index term, read off a
 * ranked reading (get_kmark) or off the characters of a term (ascii_tag),
 * and the entry class that tells the key list about the verbal suffix 하.
 */
#include <string.h>

#include "index_syllables.h"
#include "tuk_stems.h"

static bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static bool is_digit(int c) { return c >= '0' && c <= '9'; }

static int tag_of_digit_term(const unsigned char *t, int len)
{
    for (int i = 0; i < len && t[i]; i++)
        if (is_high_byte(t[i]))
            return '%';
    return '#';
}

static int tag_of_letter_term(const unsigned char *t, int len)
{
    for (int i = 1; i < len && t[i]; i++) {
        if (is_letter(t[i]))
            continue;
        if (t[i] == 0xFF && i >= 2)
            return '*';
        return '@';
    }
    return 'A';
}

static int tag_of_symbol_term(const unsigned char *t, int len)
{
    for (int i = 0; i < len && t[i]; i++)
        if (!is_ascii_punct(t[i]))
            return '@';
    return TUK_TAG_SYMBOL;
}

extern "C" int ascii_tag(const char *term, int len)
{
    const unsigned char *t = (const unsigned char *)term;
    if (is_digit(t[0]))
        return tag_of_digit_term(t, len);
    if (is_letter(t[0]))
        return tag_of_letter_term(t, len);
    if (is_high_byte(t[0]))
        return len > 4 && is_high_byte(t[2]) ? '*' : '@';
    return tag_of_symbol_term(t, len);
}

static int noun_kmark(const TUK_KWORD *r, const TUK_WORD *wf)
{
    const unsigned char *s = (const unsigned char *)r->stem;
    int len = (int)strnlen(r->stem, sizeof r->stem);
    if (len == 1 || (len == 2 && is_high_byte(s[0])))
        return '1';
    if (r->pos2 == 'C')
        return 'C';
    if ((s[0] && !is_high_byte(s[0])) || r->pos2 == '@' || r->pos2 == '$' || r->pos2 == '*')
        return ascii_tag(r->stem, len);
    if (r->score >= 180)
        return '3';
    if (r->score >= 90)
        return '2';
    /* A long noun carries its cut mark at byte 20; a shorter stem has no
     * such byte. */
    if (len >= 21 && r->stem[20] == '.')
        return 'L';
    if (r->dinf == 0 || r->dinf == 10 || wf->status == 'F')
        return 'K';
    return 'N';
}

extern "C" int get_kmark(const TUK_KWORD *r, const TUK_WORD *wf)
{
    switch (r->pos) {
    case 'N': return noun_kmark(r, wf);
    case 'V': return 'V';
    default: break;
    }
    if (r->pos == 'B' || r->dinf == 94 || r->dinf == 97 || r->dinf == 98)
        return 'a';
    if (r->pos == 'D' || r->dinf == 95 || r->dinf == 99)
        return 'd';
    if (r->pos == 'L' || r->dinf == 96)
        return 'i';
    switch (r->pos) {
    case 'Z': return 'W';
    case 'q': return '.';
    case 'Q': return TUK_TAG_SYMBOL;
    default: return 'X';
    }
}

/* Class of a reading by its particle's first syllable. */
static int particle_class(const char *josa)
{
    int c = ksc_syllable_at(josa);
    if (c == kssm_of(u'은') || c == kssm_of(u'이'))
        return 1;
    if (c == kssm_of(u'을'))
        return 2;
    if (c == kssm_of(u'의'))
        return 3;
    return 4;
}

extern "C" int tail_class(const TUK_KWORD *r)
{
    if (r->patn == 1)
        return 0;
    if (r->vsfx) {
        switch (r->vsfx) {
        case 1: return 20;
        case 2: return 21;
        case 3: return 22;
        default: return 23;
        }
    }
    if (r->josa[0])
        return particle_class(r->josa);
    return 0;
}
