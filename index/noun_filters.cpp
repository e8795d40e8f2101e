/*
 * Noun filters of the stem entries: which readings are clean nouns, the
 * context test of the exclusion levels, the phrase filter that keeps
 * clause-like "nouns" out of an index, and the stem checks that catch
 * readings the analysis got wrong. Every syllable is compared as its KSSM
 * code, taken from the KS C 5601 text the entries see.
 */
#include <stddef.h>
#include <string.h>

#include "index_syllables.h"
#include "tuk_stems.h"

// Judges noun readings of analysed words by suffix numbers and by the syllables of their stems.
// Cleanness, decided from pattern and suffix, feeds the two classing functions, one of which also
// looks at the words on either side. The phrase filter takes a word's best reading, falls back to
// the second when the first is no noun, scans the whole stem, then tests its last two or three
// syllables. The stem check works on one reading and may shorten its stem in place, so a length
// measured before it can be stale afterwards. Lengths and offsets are in bytes, two to a Korean
// syllable.
static int stem_length(const TUK_KWORD *r) { return (int)strnlen(r->stem, sizeof r->stem); }
static bool is_digit(int c) { return c >= '0' && c <= '9'; }

/* The syllable of stem s that starts at byte i (0 outside the stem). */
static int syl_at(const char *s, int len, int i)
{
    // Callers count back from the stem's end, so i may be negative for a short stem; the 0
    // returned then equals no kssm_of code, which has its top bit set.
    if (i < 0 || i + 2 > len)
        return 0;
    return ksc_syllable_at(s + i);
}

static int final_of(int code) { return code ? tuk_jong(code) : 0; }

static bool is_one_of(int code, const int *list, int n)
{
    for (int i = 0; i < n; i++)
        if (list[i] == code)
            return true;
    return false;
}

// Plain membership in the list. This is a different test from the suffix range in is_clean: 5, for
// one, is clear here but spoils a reading there.
extern "C" int is_nsfx_clear(int nsfx)
{
    static constexpr int clear[] = {1, 4, 5, 6, 14, 16, 17, 18, 22, 23, 25, 27,
                                    31, 32, 33, 34, 35, 39};
    return is_one_of(nsfx, clear, (int)(sizeof clear / sizeof clear[0]));
}

static bool is_clean(const TUK_KWORD *r, int len)
{
    if (r->patn == 1 || r->patn == 2) {
        // Suffix numbers 2 to 37 spoil the reading except 4 and 27; 0, 1 and anything from 38 up
        // pass.
        bool bad_suffix = r->nsfx >= 2 && r->nsfx <= 37 && r->nsfx != 4 && r->nsfx != 27;
        // Only a stem of exactly three syllables (6 bytes) is refused for ending in 적; longer ones
        // pass this test.
        bool ends_jeok = len == 6 && ksc_syllable_at(r->stem + 4) == kssm_of(u'적');
        return !bad_suffix && !ends_jeok;
    }
    if (r->patn == 3 || r->patn == 4)
        return r->vsfx == 1;
    return false;
}

// Gives 0 for a clean reading, 1 for pattern 1 or 2 that is not clean, 2 for pattern 3 or 4
// without verbal suffix 1, and 3 for other patterns. len must be the byte length of r->stem.
extern "C" int noun_class_1(const TUK_KWORD *r, int len)
{
    if (is_clean(r, len))
        return 0;
    if (r->patn == 1 || r->patn == 2)
        return 1;
    if (r->patn == 3 || r->patn == 4)
        return 2;
    return 3;
}

/* The frames of a sentence table belong to it; the word count says which
 * neighbours exist. */
static const TUK_OUTPUT *table_of(const TUK_WORD *frames)
{
    // Steps back from the words member to its enclosing table, so frames must be the start of that
    // array; a pointer to a later word or to a separate array would make nword come from unrelated
    // memory.
    return (const TUK_OUTPUT *)((const char *)frames - offsetof(TUK_OUTPUT, words));
}

static const TUK_KWORD *best_reading(const TUK_WORD *wf)
{
    // best[0] is an index into cand and is checked before use; callers must handle the null
    // result.
    if (wf->nbest == 0 || wf->best[0] >= TUK_MAX_CAND)
        return NULL;
    return &wf->cand[wf->best[0]];
}

/* A neighbour's best reading that is a clean noun of more than 3 bytes. */
static bool is_clean_next_noun(const TUK_KWORD *n)
{
    int nlen = stem_length(n);
    return n && is_clean(n, nlen) && nlen > 3 && n->pos == 'N' && !is_digit((unsigned char)n->stem[0]);
}

// Returns 1 when a clean reading also has a clean noun beside it. A following noun counts only if
// r has pattern 1; a preceding one counts for any clean r, but must itself have pattern 1 and a
// stem of 4 to 8 bytes.
extern "C" int noun_class_2(const TUK_KWORD *r, int len, const TUK_WORD *frames, int w)
{
    if (!is_clean(r, len))
        return 0;
    const TUK_OUTPUT *ts = table_of(frames);
    const TUK_KWORD *n = w + 1 < ts->nword ? best_reading(&frames[w + 1]) : NULL;
    bool next_ok = n && is_clean_next_noun(n);
    // The first word has no predecessor, so it is settled here, before frames[w - 1] is read.
    if (w == 0)
        return r->patn == 1 && next_ok;
    const TUK_KWORD *p = best_reading(&frames[w - 1]);
    if (p) {
        int plen = stem_length(p);
        if (is_clean(p, plen) && plen > 3 && plen <= 8 && p->patn == 1 &&
            !is_digit((unsigned char)p->stem[0]))
            return 1;
    }
    return next_ok && r->patn == 1;
}

/* Syllables that mark a clause or a function phrase wherever they stand. */
static constexpr int phrase_syllables[] = {
    kssm_of(u'같'), kssm_of(u'것'), kssm_of(u'끝'), kssm_of(u'놓'), kssm_of(u'는'), kssm_of(u'를'),
    kssm_of(u'몇'), kssm_of(u'및'), kssm_of(u'싫'), kssm_of(u'싶'), kssm_of(u'않'),
};

static constexpr int after_e[] = {kssm_of(u'관'), kssm_of(u'대'), kssm_of(u'반'), kssm_of(u'비'),
                                  kssm_of(u'의')};

static bool is_phrase_pair(int prev, int cur)
{
    if (prev == kssm_of(u'기') && cur == kssm_of(u'위'))
        return true;
    return prev == kssm_of(u'에') && is_one_of(cur, after_e, 5);
}

/* The scan over a stem's characters; raw says the bytes are KSSM. */
static int scan_phrase_syllables(const char *s, int len, bool raw)
{
    int prev = 0;
    // A two-byte character moves i by 2; any other byte moves it by 1 with code 0, which also
    // clears prev, so a pair matches only when its syllables touch.
    for (int i = 0; i < len && s[i];) {
        int code = 0, width = 1;
        if (is_high_byte((unsigned char)s[i]) && i + 1 < len) {
            code = raw ? tuk_code_at(s + i) : ksc_syllable_at(s + i);
            width = 2;
        }
        if (code && (final_of(code) == TUK_JONG_SS ||
                     is_one_of(code, phrase_syllables, (int)(sizeof phrase_syllables / sizeof(int)))))
            return 1;
        // A pair opening the stem is exempt: in 에대 the second syllable is at byte 2, while in 연구에대
        // it is at byte 6 and matches.
        if (i > 2 && is_phrase_pair(prev, code))
            return 1;
        prev = code;
        i += width;
    }
    return 0;
}

extern "C" int is_12syl_filter(const char *kssm, int len)
{
    return scan_phrase_syllables(kssm, len, true);
}

// f and g are the last two syllables as KSSM codes, f first. Most endings need both, as in 고자 or
// 도록, but 다 and 뻔 match on g alone.
extern "C" int is_Eomi_hb(int f, int g)
{
    if (f == kssm_of(u'고') && g == kssm_of(u'자'))
        return 1;
    if ((f == kssm_of(u'다') || f == kssm_of(u'라') || f == kssm_of(u'려') || f == kssm_of(u'자')) &&
        g == kssm_of(u'고'))
        return 1;
    if (f == kssm_of(u'기') && (g == kssm_of(u'는') || g == kssm_of(u'도') || g == kssm_of(u'만')))
        return 1;
    if (g == kssm_of(u'다') || g == kssm_of(u'뻔'))
        return 1;
    if (f && final_of(f) == TUK_JONG_FILL && (g == kssm_of(u'라') || g == kssm_of(u'려')))
        return 1;
    if (final_of(f) == TUK_JONG_L && g == kssm_of(u'까'))
        return 1;
    return f == kssm_of(u'도') && g == kssm_of(u'록');
}

// The caller must have checked that word w exists.
static int word_starts_with(const TUK_OUTPUT *ts, int w, char16_t syl)
{
    return ksc_syllable_at(ts->words[w].word) == kssm_of(syl);
}

/* Steps on the last syllables f, g (and h before f) of the stem. */
static int is_existential_phrase(const TUK_KWORD *r, int len, int f, int g)
{
    if (len <= 5 || (r->vsfx != 6 && r->vsfx != 7))
        return 0;
    if (g == kssm_of(u'고'))
        return 1;
    if (final_of(f) == TUK_JONG_L && g == kssm_of(u'수'))
        return 1;
    if (f == kssm_of(u'중') && g == kssm_of(u'에'))
        return 1;
    // Here the syllable tested for its final stands before 수, as in 할수가: 할 at len - 6, 수 at len -
    // 4.
    return f == kssm_of(u'수') && final_of(syl_at(r->stem, len, len - 6)) == TUK_JONG_L;
}

static int is_adnominal_phrase(const TUK_OUTPUT *ts, int w, const TUK_KWORD *r, int f, int g)
{
    bool has_next = w + 1 < ts->nword;
    if (final_of(f) == TUK_JONG_L) {
        if (g == kssm_of(u'까') || g == kssm_of(u'듯') || g == kssm_of(u'때') || g == kssm_of(u'뻔'))
            return 1;
        // 리 and 수 are ambiguous alone, so the next word decides: 할수 followed by 있다 is a phrase, 할수
        // with no next word is not.
        if (g == kssm_of(u'리') && w > 0 && has_next)
            return word_starts_with(ts, w + 1, u'없');
        if (g == kssm_of(u'수') && has_next)
            return word_starts_with(ts, w + 1, u'있') || word_starts_with(ts, w + 1, u'없');
        // Once f has this final the answer is settled, and the suffix tests below are not reached.
        return 0;
    }
    if (r->nsfx == 6 && final_of(g) == TUK_JONG_L)
        return 1;
    return r->nsfx == 3 && g == kssm_of(u'던');
}

static int is_suffix_phrase(const TUK_KWORD *r, int f, int g)
{
    int v = r->vsfx;
    if ((v == 2 || v == 3) && (g == kssm_of(u'게') || (f == kssm_of(u'야') && g == kssm_of(u'만')) ||
                               g == kssm_of(u'야') || (f == kssm_of(u'까') && g == kssm_of(u'지'))))
        return 1;
    if ((v == 2 || v == 4) && f == kssm_of(u'음') && g == kssm_of(u'직'))
        return 1;
    if (v == 11 && (g == kssm_of(u'야') || (f == kssm_of(u'까') && g == kssm_of(u'지'))))
        return 1;
    if (v == 1 && f == kssm_of(u'어') && g == kssm_of(u'서'))
        return 1;
    // The earlier scan covers only stem, so 싫 in stem2 has to be looked for here.
    return g == kssm_of(u'기') && ksc_syllable_at(r->stem2) == kssm_of(u'싫');
}

static int is_case_phrase(const TUK_KWORD *r, int len, int f, int g)
{
    // Three syllables are needed, since h starts 6 bytes before the end.
    if (len <= 5)
        return 0;
    int h = syl_at(r->stem, len, len - 6);
    if ((final_of(h) == TUK_JONG_L || final_of(h) == TUK_JONG_N) && f == kssm_of(u'경') &&
        g == kssm_of(u'우'))
        return 1;
    return f == kssm_of(u'운') && g == kssm_of(u'데') && h == kssm_of(u'가');
}

// Returns 1 when word w's noun reads like a clause and should be kept out, 0 otherwise, including
// when there is no usable reading.
extern "C" int is_noun_filtering(const TUK_OUTPUT *ts, int w)
{
    const TUK_WORD *wf = &ts->words[w];
    const TUK_KWORD *r = best_reading(wf);
    if (!r)
        return 0;
    if (r->pos != 'N') {
        if (wf->nbest < 2 || wf->best[1] >= TUK_MAX_CAND)
            return 0;
        // The second reading is taken without testing its part of speech.
        r = &wf->cand[wf->best[1]];
    }
    int len = stem_length(r);
    // From 4 bytes up, both f and g below lie inside the stem.
    if (len <= 3)
        return 0;
    if (scan_phrase_syllables(r->stem, len, false))
        return 1;
    int f = syl_at(r->stem, len, len - 4);
    int g = syl_at(r->stem, len, len - 2);
    if (is_existential_phrase(r, len, f, g) || is_adnominal_phrase(ts, w, r, f, g))
        return 1;
    if (r->vsfx == 2 && is_Eomi_hb(f, g))
        return 1;
    return is_suffix_phrase(r, f, g) || is_case_phrase(r, len, f, g);
}

/* 1 when the stem's last syllables are those of the UTF-16 text. */
static bool stem_ends_with(const char *stem, int len, const char16_t *text)
{
    int n = 0;
    while (text[n])
        n++;
    if (2 * n > len)
        return false;
    for (int i = 0; i < n; i++)
        if (ksc_syllable_at(stem + len - 2 * (n - i)) != kssm_of(text[i]))
            return false;
    return true;
}

/* 1 when a character of the stem from byte from on begins the text. */
static bool stem_contains_from(const char *stem, int len, int from, const char16_t *text)
{
    int n = 0;
    while (text[n])
        n++;
    // The walk starts at byte 0 even when from is larger, to stay on character boundaries: after
    // one leading ASCII byte, characters start at 1, 3 and 5, so from 4 first compares at 5.
    for (int i = 0; i < len;) {
        if (!is_high_byte((unsigned char)stem[i])) {
            i++;
            continue;
        }
        if (i >= from && i + 2 * n <= len) {
            int k = 0;
            while (k < n && ksc_syllable_at(stem + i + 2 * k) == kssm_of(text[k]))
                k++;
            if (k == n)
                return true;
        }
        i += 2;
    }
    return false;
}

static const char16_t *const error_endings[] = {
    u"달라", u"하게하", u"하려하", u"어야하", u"져야하", u"되지못",
    u"라할지", u"다시피", u"해봄직", u"습니다", u"기도하", u"지어져",
};

// Searched from byte 4, so in an all-Korean stem the first two syllables may hold these without
// harm.
static const char16_t *const error_inner[] = {u"으로", u"스럽", u"시키", u"시켜", u"까지", u"없"};

static bool ending_begins_with(const char *eomi, char16_t syl)
{
    return ksc_syllable_at(eomi) == kssm_of(syl);
}

static void cut_last_syllables(TUK_KWORD *r, int len, int n)
{
    // Needs len >= 2 * n, which a successful stem_ends_with of n syllables guarantees.
    r->stem[len - 2 * n] = '\0';
}

// Returns 1 for a stem to reject. A 0 does not mean the stem is unchanged: endings such as 여서 are
// cut off and the rest is accepted, so 학생여서 (8 bytes) becomes 학생 (4). Callers should measure the
// stem again.
extern "C" int is_stem_error(TUK_KWORD *r, int len)
{
    for (const char16_t *e : error_endings)
        if (stem_ends_with(r->stem, len, e))
            return 1;
    for (const char16_t *e : error_inner)
        if (stem_contains_from(r->stem, len, 4, e))
            return 1;
    if (stem_contains_from(r->stem, len, 2, u"면된"))
        return 1;
    if (stem_ends_with(r->stem, len, u"여서") || stem_ends_with(r->stem, len, u"이랄")) {
        cut_last_syllables(r, len, 2);
        return 0;
    }
    if (r->vsfx == 1) {
        if (stem_ends_with(r->stem, len, u"로서") || stem_ends_with(r->stem, len, u"워서") ||
            stem_ends_with(r->stem, len, u"어서") || stem_ends_with(r->stem, len, u"아서"))
            return 1;
        // Stem and ending are read together here: 해가지 is wrong only when the ending begins with 고,
        // and 아 below only before 래.
        if (stem_ends_with(r->stem, len, u"해가지") && ending_begins_with(r->eomi, u'고'))
            return 1;
        if (stem_ends_with(r->stem, len, u"아") && ending_begins_with(r->eomi, u'래'))
            return 1;
    }
    if (r->vsfx == 11 && stem_ends_with(r->stem, len, u"하기")) {
        cut_last_syllables(r, len, 2);
        return 0;
    }
    return 0;
}

// Looks at the first syllable only, so longer endings beginning with one of these also match; an
// empty ending gives 0.
extern "C" int is_rare_eomi(const char *eomi)
{
    static constexpr int rare[] = {kssm_of(u'지'), kssm_of(u'게'), kssm_of(u'기'),
                                   kssm_of(u'군'), kssm_of(u'건'), kssm_of(u'곤')};
    int c = ksc_syllable_at(eomi);
    // The 6 is the length of the list above and must change with it.
    return c != 0 && is_one_of(c, rare, 6);
}
