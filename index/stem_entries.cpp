/*
 * Stem entries of one analysed word: the word itself and symbol words as
 * entries, then the ranked readings that pass the noun exclusion levels,
 * the phrase filter and the stem checks, each under its tag. A reading
 * that only repeats a better-ranked one (the word uncut after its noun +
 * particle, a one-syllable noun after a determiner of its letters) gives
 * none. The entries point into the sentence table; at most TUK_MAX_STEMS
 * are made.
 */
#include <string.h>

#include "index_syllables.h"
#include "term_code.h"
#include "tuk_codes.h"
#include "tuk_pos.h"
#include "tuk_stems.h"

static int stem_length(const TUK_KWORD *r) { return (int)strnlen(r->stem, sizeof r->stem); }
static int word_length(const TUK_WORD *wf) { return (int)strnlen(wf->word, sizeof wf->word); }

extern "C" int exist_hangul(const char *s)
{
    for (; *s; s++)
        if (is_high_byte((unsigned char)*s))
            return 1;
    return 0;
}

extern "C" int is_all_punct(const char *s)
{
    for (; *s; s++)
        if (!is_ascii_punct((unsigned char)*s))
            return 0;
    return 1;
}

extern "C" int is_all_Hangul(const char *s)
{
    while (*s) {
        if (!is_high_byte((unsigned char)s[0]) || !s[1])
            return 0;
        s += 2;
    }
    return 1;
}

extern "C" int is_same_term(const TUK_STEM *entries, int n, int w, const char *term, int tag,
                            int same_tag)
{
    for (int k = n - 1; k >= 0 && entries[k].wno == w; k--) {
        if (strcmp(entries[k].term, term) != 0)
            continue;
        return !same_tag || (unsigned char)entries[k].tag == (unsigned char)tag;
    }
    return 0;
}

/* The exclusion level of ExcludeSomeNouns decides a noun reading. */
static bool passes_exclusion(const TUK_KWORD *r, int len, const TUK_OUTPUT *ts, int w,
                             int level)
{
    switch (level) {
    case 0: return true;
    case 1: return noun_class_1(r, len) == 0;
    case 2: return noun_class_2(r, len, ts->words, w);
    case 3: return len > 4;
    case 4: return len > 6;
    case 5: return len > 4 || noun_class_2(r, len, ts->words, w);
    case 6: return len > 6 || noun_class_2(r, len, ts->words, w);
    case 7: return false;
    default: return true;
    }
}

static int add_entry(TUK_STEM *entries, int n, int w, int tag, char *term, int tclass)
{
    entries[n].wno = w;
    entries[n].tag = (char)tag;
    entries[n].term = term;
    entries[n].tclass = (unsigned char)tclass;
    return n + 1;
}

/* Symbol word: a word led by a two-byte character that is no Hangul. */
static bool is_symbol_word(const TUK_WORD *wf)
{
    int c = (unsigned char)wf->word[0];
    return is_high_byte(c) && (c < 0xB0 || c > 0xC8);
}

static bool wants_word_itself(const TUK_WORD *wf, int level)
{
    if (wf->cand[0].pos == 'q')
        return false;
    if (level == 1)
        return true;
    if (level != 2)
        return false;
    if (wf->nbest == 0)
        return true;
    int wlen = word_length(wf);
    const TUK_KWORD *b = &wf->cand[wf->best[0]];
    if (b->patn == 1 || stem_length(b) == wlen)
        return false;
    return !(wf->nbest >= 2 && stem_length(&wf->cand[wf->best[1]]) == wlen);
}

/* 1 when a '%' reading is a misread date or count: a digit stem before
 * 일 in the word, or a stem ending in 까. */
static bool is_bad_digit_reading(const TUK_KWORD *r, int len, const TUK_WORD *wf)
{
    if (len <= 2)
        return false;
    if (!is_high_byte((unsigned char)r->stem[len - 1]) && word_length(wf) >= len + 2 &&
        ksc_syllable_at(wf->word + len) == kssm_of(u'일'))
        return true;
    return ksc_syllable_at(r->stem + len - 2) == kssm_of(u'까');
}

static bool is_query_skip(const TUK_WORD *wf, int i, const TUK_KWORD *r, int len)
{
    if (i + 1 < wf->nbest && wf->best[i + 1] < TUK_MAX_CAND &&
        stem_length(&wf->cand[wf->best[i + 1]]) > len)
        return true;
    return i == 0 && wf->nbest >= 2 && (r->pos == 'Z' || r->pos == 'L');
}

/* The term and final tag of a reading's entry. The syllable test reads
 * the term in its own code: a KSSM syllable read as KS C 5601 is mostly
 * no syllable at all, and its term would be taken for symbols. */
static char *entry_term(TUK_KWORD *r, TUK_WORD *wf, int *tag, const TUK_RUNMODE *rm)
{
    bool kssm = *tag == 'L' ? word_is_kssm(rm) : stem_is_kssm(wf, r, rm);
    char *term = *tag == 'L' ? wf->word : r->stem;
    const unsigned char *u = (const unsigned char *)term;
    if (*tag == '@' && is_ascii_punct(u[0]) && is_high_byte(u[1])) {
        term++;
        if (is_all_Hangul(term))
            *tag = 'K';
    }
    u = (const unsigned char *)term;
    if (is_high_byte(u[0]) && !is_modern_syllable(term, kssm))
        *tag = TUK_TAG_SYMBOL;
    return term;
}

/* A short mixed stem loses a punctuation mark stuck to its Hangul. */
static void trim_short_stem(TUK_KWORD *r, int len, int kmark)
{
    if (len > 2 && kmark == '*' && is_ascii_punct((unsigned char)r->stem[len - 1]) &&
        is_high_byte((unsigned char)r->stem[len - 2]))
        r->stem[len - 1] = '\0';
}

/* A noun reading with dictionary information of its own (not derived). */
static bool is_dictionary_noun(const TUK_KWORD *r)
{
    return r->pos == 'N' && r->dinf != 0 && r->dinf != TUK_DINF_DERIVED;
}

/* Reading b, of the same word, is a noun + particle or a noun + copula +
 * ending whose noun begins the uncut form stem; the rest of the word is
 * then its particle or ending. Only the noun is compared: the particle
 * stands normalised by now (랑 as 이랑), and the copula shares its
 * syllable with the ending. */
static bool is_noun_plus_tail_of(const TUK_KWORD *b, const char *stem)
{
    size_t n = strnlen(b->stem, sizeof b->stem);
    if (n == 0 || n >= strlen(stem) || memcmp(b->stem, stem, n) != 0)
        return false;
    if (b->patn == 2)
        return b->josa[0] != '\0';
    /* After a noun suffix the rest opens with the suffix, not the copula:
     * 파일 + 네 + 이 + ㅁ is no cut of 파일네임. */
    return (b->patn == 3 || b->patn == 4) && b->vsfx == 1 && b->nsfx == 0;
}

/* The rest of the uncut stem after b's noun is one syllable: b's verbal
 * suffix, 하 or the copula 이, with the first letter of b's ending as its
 * final (유명한 beside 유명 + 하 + ㄴ, 가수임 beside 가수 + 이 + ㅁ). */
static bool is_suffix_syllable_after(const TUK_KWORD *b, const char *stem)
{
    size_t n = strnlen(b->stem, sizeof b->stem);
    if (n == 0 || b->nsfx != 0 || (b->vsfx != 1 && b->vsfx != 2) || !b->eomi[0] ||
        strlen(stem) != n + 2 || memcmp(b->stem, stem, n) != 0)
        return false;
    int code = ksc_syllable_at(stem + n);
    int head = kssm_of(b->vsfx == 2 ? u'하' : u'이');
    return code != 0 && code >> 5 == head >> 5;
}

/* Reading r, a guessed noun alone or before a particle, is b's noun + 하
 * or the copula + the first letter of b's ending, uncut; before a
 * particle, b carries the same particle after its ending. */
static bool is_uncut_suffix_of(const TUK_KWORD *b, const TUK_KWORD *r)
{
    if (!is_suffix_syllable_after(b, r->stem))
        return false;
    if (r->patn == 1)
        return b->patn == 3;
    return r->patn == 2 && b->patn == 4 && strcmp(r->josa, b->josa) == 0;
}

/* A whole-word reading that no dictionary knows, ranked below a noun
 * read with a particle or the copula (학생인, 친구랑, 확진자가), is that
 * reading left uncut: the particle or the ending would stick to the term.
 * After a guessed noun the form alone cannot tell a whole noun ending in
 * a syllable such as 도 or 의 from the noun + particle, but the particle
 * is by far the commoner, so the better-ranked cut reading decides. */
static bool is_uncut_reading(const TUK_WORD *wf, int i, const TUK_KWORD *r)
{
    if (r->patn != 1 || r->pos != 'N' || is_dictionary_noun(r) ||
        stem_length(r) != word_length(wf))
        return false;
    for (int j = 0; j < i; j++) {
        if (wf->best[j] >= TUK_MAX_CAND)
            continue;
        const TUK_KWORD *b = &wf->cand[wf->best[j]];
        if (b->pos == 'N' && is_noun_plus_tail_of(b, r->stem))
            return true;
    }
    return false;
}

/* A guessed noun, alone or before a particle, ranked below a noun + 하 or
 * the copula + ending whose suffix syllable it has swallowed. */
static bool is_uncut_suffix_reading(const TUK_WORD *wf, int i, const TUK_KWORD *r)
{
    if (r->pos != 'N' || is_dictionary_noun(r) || (r->patn != 1 && r->patn != 2))
        return false;
    for (int j = 0; j < i; j++) {
        if (wf->best[j] >= TUK_MAX_CAND)
            continue;
        const TUK_KWORD *b = &wf->cand[wf->best[j]];
        if (b->pos == 'N' && is_uncut_suffix_of(b, r))
            return true;
    }
    return false;
}

/* A one-syllable noun ranked below an adverb, determiner or
 * interjection of the same letters (한 after the determiner 한) is that
 * word read again as a noun: too short to stand against the better
 * reading. */
static bool is_short_noun_again(const TUK_WORD *wf, int i, const TUK_KWORD *r, int kmark)
{
    if (kmark != '1')
        return false;
    for (int j = 0; j < i; j++) {
        if (wf->best[j] >= TUK_MAX_CAND)
            continue;
        const TUK_KWORD *b = &wf->cand[wf->best[j]];
        int t = get_kmark(b, wf);
        if ((t == 'a' || t == 'd' || t == 'i') && strcmp(b->stem, r->stem) == 0)
            return true;
    }
    return false;
}

/* The reading that ranks first, or null. */
static const TUK_KWORD *first_reading(const TUK_WORD *wf)
{
    if (wf->nbest == 0 || wf->best[0] >= TUK_MAX_CAND)
        return nullptr;
    return &wf->cand[wf->best[0]];
}

/* A reading the dictionaries hold under a class of their own. */
static bool is_dictionary_word(const TUK_KWORD *r)
{
    return r->dinf != 0 && r->dinf != TUK_DINF_DERIVED && r->dinf != TUK_DINF_COMPOUND;
}

/* A noun ranked below a dictionary word whose stem it only begins is that
 * word cut short: 여의 + 도 below 여의도, 위 + 기 below 위기, 실제 + 로
 * below the adverb 실제로. A real part of a compound comes from the
 * compound-noun decomposition, not from a lower reading. */
static bool is_front_of_first(const TUK_KWORD *first, const TUK_KWORD *r, int kmark)
{
    if (r->pos != 'N' || kmark == 'C' || !is_dictionary_word(first) || first->patn == 31)
        return false;
    size_t n = strnlen(r->stem, sizeof r->stem);
    size_t m = strnlen(first->stem, sizeof first->stem);
    return n > 0 && n < m && memcmp(first->stem, r->stem, n) == 0;
}

/* How far below the first reading a reading may stand and still give a
 * term: past it the word is read another way with confidence, and the
 * weaker reading's noun (아파 + 에서 below 아프 + 어서) is noise. The
 * figure is the one both yardsticks chose (15 and 30 do worse). */
static const int lower_reading_margin = 20;

/* A one-syllable verb with a bare ending ranked below a noun, adverb or
 * determiner: 잘 + ㄹ below the adverb 잘, 새 + 어 below the determiner
 * 새, 사 + 어 below 사고. The bare endings fit almost any syllable, so
 * such a verb is the weaker reading of the word. */
static bool is_bare_verb_below(const TUK_KWORD *first, const TUK_KWORD *r, int kmark)
{
    static constexpr int bare[] = {kssm_of(u'을'), kssm_of(u'은'), kssm_of(u'어'),
                                   kssm_of(u'아'), kssm_of(u'여'), kssm_of(u'음')};
    if (kmark != 'V' || first->pos == 'V' || strnlen(r->stem, sizeof r->stem) != 2 ||
        strnlen(r->eomi, sizeof r->eomi) != 2)
        return false;
    int e = ksc_syllable_at(r->eomi);
    for (int b : bare)
        if (e == b)
            return true;
    return false;
}

/* A guessed noun, whole or before its particle: a compound such as
 * 파일네임 or 코드네임 + 을 stands far below its noun + suffix reading and
 * is still the term; the rules for uncut readings decide it. */
static bool is_guessed_noun(const TUK_KWORD *r)
{
    return r->pos == 'N' && r->dinf == 0 && (r->patn == 1 || r->patn == 2);
}

/* A reading below the first that gives no term of its own. */
static bool is_weak_lower_reading(const TUK_WORD *wf, int i, const TUK_KWORD *r, int kmark)
{
    const TUK_KWORD *first = first_reading(wf);
    if (i == 0 || !first || first == r)
        return false;
    if (is_front_of_first(first, r, kmark))
        return true;
    if (r->score - first->score >= lower_reading_margin && !is_guessed_noun(r))
        return true;
    return is_bare_verb_below(first, r, kmark);
}

/* The word after w is no bare noun: the adverb before it then modifies a
 * verb phrase (거의 다 왔다, 결국 떠났다), where before a bare noun the word
 * is often the noun of a compound (대부분 학자, 실제 모습). */
static bool next_is_no_bare_noun(const TUK_OUTPUT *ts, int w)
{
    if (w + 1 >= ts->nword || w + 1 >= TUK_MAX_WORDS)
        return false;
    const TUK_WORD *nx = &ts->words[w + 1];
    if (nx->nbest < 1 || nx->best[0] >= TUK_MAX_CAND)
        return false;
    const TUK_KWORD *n = &nx->cand[nx->best[0]];
    return !(n->pos == 'N' && n->patn == 1);
}

/* A noun ranked below an adverb of the same letters (거의, 그대로, 결국)
 * where the adverb modifies what follows: the word read again as a noun,
 * no term. */
static bool is_adverb_read_as_noun(const TUK_OUTPUT *ts, int w, int i, const TUK_KWORD *r,
                                   int kmark)
{
    if (kmark != 'N' && kmark != 'K')
        return false;
    const TUK_WORD *wf = &ts->words[w];
    for (int j = 0; j < i; j++) {
        if (wf->best[j] >= TUK_MAX_CAND)
            continue;
        const TUK_KWORD *b = &wf->cand[wf->best[j]];
        if (get_kmark(b, wf) == 'a' && strcmp(b->stem, r->stem) == 0)
            return next_is_no_bare_noun(ts, w);
    }
    return false;
}

/* The readings of step 5; returns the new count. */
static int add_reading_entries(TUK_OUTPUT *ts, int w, TUK_STEM *entries, int n, int nread,
                               int same_tag, TUK_RUNMODE *rm)
{
    TUK_WORD *wf = &ts->words[w];
    for (int i = 0; i < nread && n <= TUK_MAX_STEMS - 2; i++) {
        if (rm->UseStopwordDic && wf->status != 'S' && is_noun_filtering(ts, w))
            break;
        if (wf->best[i] >= TUK_MAX_CAND)
            continue;
        TUK_KWORD *r = &wf->cand[wf->best[i]];
        if (is_uncut_reading(wf, i, r) || is_uncut_suffix_reading(wf, i, r))
            continue;
        int kmark = get_kmark(r, wf);
        int len = stem_length(r);
        if (is_short_noun_again(wf, i, r, kmark) || is_weak_lower_reading(wf, i, r, kmark) ||
            is_adverb_read_as_noun(ts, w, i, r, kmark))
            continue;
        if (kmark == '%' && is_bad_digit_reading(r, len, wf))
            continue;
        if (rm->Query == 1 && is_query_skip(wf, i, r, len))
            continue;
        if (is_same_term(entries, n, w, kmark == 'L' ? wf->word : r->stem, kmark, same_tag))
            continue;
        if ((kmark == 'N' || kmark == '1') && !passes_exclusion(r, len, ts, w, rm->ExcludeSomeNouns))
            continue;
        int tag = kmark;
        char *term = entry_term(r, wf, &tag, rm);
        n = add_entry(entries, n, w, tag, term, tail_class(r));
        if (n > TUK_MAX_STEMS - 1)
            return n;
        if (len <= 6) {
            trim_short_stem(r, len, kmark);
        } else if (rm->UseStopwordDic) {
            if (is_stem_error(r, len))
                return n - 1;
            if (i > 0 && r->patn == 3 && is_rare_eomi(r->eomi))
                return n - 1;
        }
        if (rm->Query == 1)
            break;
    }
    return n;
}

extern "C" int get_stems_word(TUK_OUTPUT *ts, int w, TUK_STEM *entries, int n, int same_tag,
                              TUK_RUNMODE *rm)
{
    if (n > TUK_MAX_STEMS - 1)
        return n;
    TUK_WORD *wf = &ts->words[w];
    int nread = rm->ExcludeSomeNouns || rm->ExcludeMostNouns ? 1 : wf->nbest;
    if (nread > wf->nbest)
        nread = wf->nbest;
    int symbol_entry = -1;
    if (rm->RemoveKSC5601Symbols && is_symbol_word(wf)) {
        symbol_entry = n;
        n = add_entry(entries, n, w, TUK_TAG_SYMBOL, wf->word, 23);
        if (n > TUK_MAX_STEMS - 1)
            return n;
    }
    if (rm->AddWordItself && wants_word_itself(wf, rm->AddWordItself)) {
        if (symbol_entry >= 0) {
            entries[symbol_entry].tag = 'I';
        } else {
            if (!rm->RemoveKSC5601Symbols)
                HANJAtoKSC(wf->word);
            n = add_entry(entries, n, w, 'I', wf->word, 23);
        }
        if (n > TUK_MAX_STEMS - 1)
            return n;
    }
    return add_reading_entries(ts, w, entries, n, nread, same_tag, rm);
}

/* Quoted stretches live here until the next call. */
static char quoted_terms[3][40];

/* Length of the stretch quoted by q from p up to its closing mark, or -1
 * when the mark never closes. */
static int closing_distance(const char *p, char q)
{
    const char *close = strchr(p, q);
    return close ? (int)(close - p) : -1;
}

static int is_term_stretch(const char *p, int len)
{
    int blanks = 0;
    for (int i = 0; i < len; i++)
        blanks += p[i] == ' ';
    return len > 0 && len < 40 && blanks <= 3;
}

extern "C" int get_quoted_words(const char *text, TUK_STEM *entries, int n)
{
    int found = 0;
    for (const char *p = text; *p && found < 3 && n < TUK_MAX_STEMS; p++) {
        if (*p != '"' && *p != '\'')
            continue;
        int len = closing_distance(p + 1, *p);
        if (len < 0)
            continue;
        /* A refused stretch still owns its closing mark: skip past it, or
         * that mark would open a stretch and pair with the next real one. */
        if (!is_term_stretch(p + 1, len)) {
            p += len + 1;
            continue;
        }
        memcpy(quoted_terms[found], p + 1, (size_t)len);
        quoted_terms[found][len] = '\0';
        n = add_entry(entries, n, 99, 'N', quoted_terms[found], 0);
        found++;
        p += len + 1;
    }
    return n;
}

/* A 'K' entry whose next entry of the same word begins with it is a
 * split artefact of that longer term: its term is cleared (pointed at an
 * empty string, so the sentence table keeps the reading). */
extern "C" int adjust_extracted_result(TUK_STEM *entries, int n)
{
    static char cleared[1];
    for (int k = 0; k + 1 < n; k++) {
        TUK_STEM *e = &entries[k], *next = &entries[k + 1];
        if (e->tag != 'K' || next->wno != e->wno || !e->term[0])
            continue;
        if (strlen(next->term) > strlen(e->term) && strstr(next->term, e->term) == next->term)
            e->term = cleared;
    }
    return n;
}
