/*
 * Splits of a guessed noun. The segmentation search cuts any noun it is
 * given into dictionary nouns where it can, so a loanword or a name that
 * no dictionary knows comes back cut into nouns that only happen to spell
 * its syllables (스타 + 벅스, 그 + 레이스, 오소리 + 오). Such a split is
 * trusted only when its shape is that of a compound: the head of two
 * parts (the last) is known or long, no part is a lone syllable the search could not
 * place or a numeral, and no short unknown part stands among parts that
 * are transcriptions rather than Sino-Korean words.
 */
#include <string.h>
#include "tuk_codes.h"
#include "tuk_decomp.h"
#include "tuk_guess_split.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"

/* The Hanja block of KS C 5601: lead bytes 0xCA..0xFD, 94 trails each. */
static const int HANJA_COUNT = (0xFD - 0xCA + 1) * 94;

static int hanja_reading_at(int i)
{
    return KS_hanja(0xCA + i / 94, 0xA1 + i % 94);
}

/* 1 when some Hanja is read as the KS C 5601 syllable. The Hanja stand in
 * the order of their readings, so a binary search finds it. */
static bool is_hanja_reading(int code)
{
    int lo = 0, hi = HANJA_COUNT - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int r = hanja_reading_at(mid);
        if (r == code)
            return true;
        if (r < code)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return false;
}

/* A part every syllable of which is a Hanja reading: it may be a
 * Sino-Korean word. Any other syllable (스, 벅, 룸) marks a transcription
 * or a native word. */
static bool is_sino_spelled(const char *part)
{
    for (const unsigned char *p = (const unsigned char *)part; p[0]; p += 2) {
        if (!p[1] || !is_hanja_reading(p[0] << 8 | p[1]))
            return false;
    }
    return true;
}

/* A part of Hangul syllables only; the rules below read no other. */
static bool is_hangul_part(const char *part)
{
    const unsigned char *p = (const unsigned char *)part;
    if (!p[0])
        return false;
    for (; p[0]; p += 2)
        if (p[0] < 0xB0 || p[0] > 0xC8 || p[1] < 0xA1)
            return false;
    return true;
}

static int syllables(const char *part)
{
    return (int)strlen(part) / 2;
}

/* A part some lexicon knows: a noun, a stopword or a user word. */
static bool is_known_part(const char *part)
{
    return dic_type(part, -1, 0) != 'K';
}

/* A word the main dictionary holds in the adverb class (모든, 아주):
 * glued to the noun after it, not a piece of a foreign word. */
static bool is_adverb_class_word(const char *part)
{
    char kssm[2 * CNN_MAX_COMP + TUK_KSSM_BUFFER_EXTRA + 1];
    if (strlen(part) > 2 * CNN_MAX_COMP)
        return false;
    KSC2KSSM(part, kssm);
    return acc4syl_AID(kssm) != 0;
}

static bool is_numeral_syllable(const char *part)
{
    return syllables(part) == 1 && strchr_dinf(acc_noun_dic_KSC(part), 'M');
}

/* An unknown part of two syllables that is, or stands beside, a
 * transcription: the pieces of one longer foreign word. */
static bool is_transcribed_piece(const char *const *parts, int n, int i)
{
    if (syllables(parts[i]) != 2 || is_known_part(parts[i]) || is_adverb_class_word(parts[i]))
        return false;
    if (!is_sino_spelled(parts[i]))
        return true;
    return (i > 0 && !is_sino_spelled(parts[i - 1])) ||
           (i + 1 < n && !is_sino_spelled(parts[i + 1]));
}

static bool is_trusted_parts(const char *const *parts, int n)
{
    /* Two parts whose head is short and unknown: a longer word cut after
     * a noun it happens to begin with (스타 + 벅스). With three parts or
     * more, the known ones before it make the compound likelier. */
    const char *head = parts[n - 1];
    if (n == 2 && syllables(head) <= 2 && !is_known_part(head))
        return false;
    if (syllables(parts[0]) == 1)
        return false;
    for (int i = 0; i < n; i++) {
        if (syllables(parts[i]) == 1 && (!is_known_part(parts[i]) || is_numeral_syllable(parts[i])))
            return false;
        if (is_transcribed_piece(parts, n, i))
            return false;
    }
    return true;
}

int is_trusted_guess_split(const char *comps, int n)
{
    const char *parts[CNN_MAX_COMP];
    if (n < 2 || n > CNN_MAX_COMP)
        return n == 1;
    const char *p = comps;
    for (int i = 0; i < n; i++, p += strlen(p) + 1) {
        if (!is_hangul_part(p))
            return 1;
        parts[i] = p;
    }
    return is_trusted_parts(parts, n);
}

int is_guess_part_kept(const char *comp)
{
    return syllables(comp) != 1;
}
