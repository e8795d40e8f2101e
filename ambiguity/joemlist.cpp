/*
 * Lookups in the particle and ending decomposition lists and the small
 * predicates the ambiguity rules apply to strings, readings and words. The
 * lists themselves are data in joemlist_data.cpp.
 */
#include <cstring>
#include <initializer_list>
#include "ambig_internal.h"
#include "tuk_joemlist.h"
#include "tuk_pos.h"

// Halves the range low up to but not including high, so the list must be in ascending strcmp order
// of its keys. A row out of order can become unreachable. Null comes back both for a null s and
// for a key that is not listed, and callers cannot tell the two apart.
static const char *search_pairs(const TUK_JOEMPAIR *list, int count, const char *s)
{
    if (!s)
        return nullptr;
    int low = 0, high = count;
    while (low < high) {
        int probe = (low + high) / 2;
        int c = std::strcmp(s, list[probe].key);  /* strcmp compares unsigned bytes */
        if (c == 0)
            return list[probe].value;
        if (c > 0)
            low = probe + 1;
        else
            high = probe;
    }
    return nullptr;
}

const char *acc_josalist(const char *s)
{
    return search_pairs(JOSALIST, TUK_JOSALIST_COUNT, s);
}

const char *acc_eomilist(const char *s)
{
    return search_pairs(EOMILIST, TUK_EOMILIST_COUNT, s);
}

// Looks up the particle and ending of the readings ranked 1 to nbest and stores pointers to the
// list's own strings, not copies. A form that is not listed stores null, while an empty josa or
// eomi leaves its old decomposition pointer unchanged.
TUK_WORD *joem_decomposition(TUK_WORD *w)
{
    if (!w)
        return w;
    for (int p = 1; p <= w->nbest; p++) {
        TUK_KWORD *c = reading_at(w, p);
        if (!c)
            continue;
        if (c->josa[0])
            c->josa_dcmp = acc_josalist(c->josa);
        if (c->eomi[0])
            c->eomi_dcmp = acc_eomilist(c->eomi);
    }
    return w;
}

static int frequent(const char *value)
{
    // A leading '1' in the list value marks a frequent form; an unlisted form arrives as null and
    // counts as not frequent.
    return value && value[0] == '1';
}

int is_high_freq_josa(const char *s)
{
    return frequent(acc_josalist(s));
}

int is_high_freq_eomi(const char *s)
{
    return frequent(acc_eomilist(s));
}

int is_final_eomi(const char *s)
{
    return is_elist_ending(acc_eomilist(s));
}

/* ---- string predicates ---- */

int common_xnoun(const char *s)
{
    static const char *const forms[] = {"\xBC\xF6" /* 수 */, "\xB0\xCD" /* 것 */, "\xB5\xEE" /* 등 */};
    return same_as_any(s, forms);
}

int is_josa_sbj(const char *s) { return same(s, "\xC0\xCC" /* 이 */); }
int is_josa_WzD(const char *s) { return same(s, "\xC0\xBA" /* 은 */); }
int is_josa_obj(const char *s) { return same(s, "\xC0\xBB" /* 을 */); }
int is_Al(const char *s) { return same(s, "\xB0\xED" /* 고 */); }
int is_Xi(const char *s) { return same(s, "\xC1\xF6" /* 지 */); }

int is_josa_ManDo(const char *s)
{
    static const char *const forms[] = {"\xB5\xB5" /* 도 */, "\xB8\xB8" /* 만 */};
    return same_as_any(s, forms);
}

int is_josa_genitive(const char *s)
{
    // Only the last two bytes are compared, so a longer particle ending in this syllable also
    // matches. The length test keeps s + n - 2 from pointing before the string, and s must not be
    // null because strlen reads it.
    size_t n = std::strlen(s);
    return n >= 2 && same(s + n - 2, "\xC0\xC7" /* 의 */);
}

int is_WzDDzD(const char *s)
{
    static const char *const forms[] = {"\xC0\xBA" /* 은 */, "\xB4\xC2" /* 는 */};
    return same_as_any(s, forms);
}

int is_WfAg(const char *s)
{
    static const char *const forms[] = {"\xBE\xEE" /* 어 */, "\xB0\xD4" /* 게 */};
    return same_as_any(s, forms);
}

int is_WbDh_QlU(const char *s)
{
    static const char *const forms[] = {"\xBE\xCA" /* 않 */, "\xB8\xF8\xC7\xCF" /* 못하 */, "\xBE\xC6\xB4\xCF\xC7\xCF" /* 아니하 */};
    return same_as_any(s, forms);
}

int is_eomi_nominal(const char *s)
{
    static const char *const forms[] = {"\xB1\xE2" /* 기 */, "\xC0\xBD" /* 음 */};
    return same_as_any(s, forms);
}

int is_nominal_Eomi(const char *s)
{
    return is_eomi_nominal(s);
}

int is_AND(const char *s)
{
    static const char *const forms[] = {"\xB0\xFA" /* 과 */, "\xC0\xCC\xB3\xAA" /* 이나 */};
    return same_as_any(s, forms);
}

int is_sentence_adverb(const char *s)
{
    static const char *const forms[] = {"\xB1\xD7\xB7\xAF\xB3\xAA" /* 그러나 */, "\xB1\xD7\xB8\xAE\xB0\xED" /* 그리고 */, "\xB1\xD7\xB7\xB1\xB5\xA5" /* 그런데 */, "\xB1\xD7\xB7\xB8\xC1\xF6\xB8\xB8" /* 그렇지만 */};
    return same_as_any(s, forms);
}

int is_Gchb_AlbDhb(const char *s)
{
    static const char *const forms[] = {"\xB4\xEB\xC7\xCF" /* 대하 */, "\xB0\xFC\xC7\xCF" /* 관하 */, "\xC5\xEB\xC7\xCF" /* 통하 */};
    return same_as_any(s, forms);
}

int is_josa_soj(const char *s)
{
    return is_josa_WzD(s) || is_josa_ManDo(s);
}

// Defined by exclusion: whatever is not the subject, object or genitive form passes, including the
// topic particle 은. The genitive test makes a non-null s a precondition.
int is_josa_adv_2(const char *s)
{
    return !is_josa_sbj(s) && !is_josa_obj(s) && !is_josa_genitive(s);
}

/* ---- candidate predicates ---- */

int is_transitive(const TUK_KWORD *c)
{
    if (!c)
        return 0;
    // The suffix code and the stem 하 decide whatever the part of speech is; only the dictionary
    // letters T and C also require pos 'V'.
    if (c->vsfx == 2 || c->vsfx == 5)
        return 1;
    if (same(c->stem2, "\xC7\xCF" /* 하 */))
        return 1;
    return c->pos == 'V' && (strchr_dinf(c->dinf, 'T') || strchr_dinf(c->dinf, 'C'));
}

int is_WiV_WfRU_WbDi_Gli(const TUK_KWORD *c)
{
    static const char *const stems[] = {"\xC0\xD6" /* 있 */, "\xBE\xF8" /* 없 */, "\xB5\xC7" /* 되 */, "\xBE\xC6\xB4\xCF" /* 아니 */};
    if (!c)
        return 0;
    // These suffix codes do not overlap with the 2 and 5 that is_transitive accepts. When one of
    // them matches, the stem is not looked at.
    if (c->vsfx == 1 || c->vsfx == 3 || c->vsfx == 6 || c->vsfx == 7)
        return 1;
    return same_as_any(c->stem, stems);
}

int is_common_xnoun(const TUK_KWORD *c)
{
    return c && is_dinf_xnoun(c->dinf) && common_xnoun(c->stem);
}

int is_xverb(const TUK_KWORD *c)
{
    return c && (strchr_dinf(c->dinf, 'V') || strchr_dinf(c->dinf, 'K'));
}

// Matches a negation spread over two words: c ends in 지 and n has the stem 않, 못하 or 아니하, as in 가지
// 않.
int is_Xi_plus_xverb(const TUK_KWORD *c, const TUK_KWORD *n)
{
    return c && n && is_Xi(c->eomi) && is_WbDh_QlU(n->stem);
}

/* ---- dicpos index predicates ---- */

static int index_in(int dinf, std::initializer_list<int> set)
{
    for (int x : set)
        if (dinf == x)
            return 1;
    return 0;
}

// The index sets of these five predicates overlap: 9, 11 and 12 are in both the pronoun and the
// xnoun set, 97 is in adv and impr, 98 in det and adv, 99 in det and impr. A rule that tests one
// set first must not assume that the others are then excluded.
int is_dinf_pronoun(int dinf) { return index_in(dinf, {4, 6, 9, 11, 12}); }
int is_dinf_xnoun(int dinf) { return index_in(dinf, {2, 3, 8, 9, 11, 12}); }
int is_dinf_det(int dinf) { return index_in(dinf, {95, 98, 99}); }
int is_dinf_adv(int dinf) { return index_in(dinf, {94, 97, 98}); }
int is_dinf_impr(int dinf) { return index_in(dinf, {96, 97, 99}); }

/* ---- decomposition predicates ---- */

static int has_mark(const char *dcmp, const char *mark)
{
    return dcmp && std::strstr(dcmp, mark) != nullptr;
}

/* The form of the starred case particle, or null when there is none. */
static const char *starred_case_particle(const char *dcmp)
{
    // Takes the first "1*" and steps over its two bytes. The result runs to the end of dcmp, so
    // text after the particle takes part in the comparisons made on it.
    const char *m = dcmp ? std::strstr(dcmp, "1*") : nullptr;
    return m ? m + 2 : nullptr;
}

int is_elist_ending(const char *dcmp) { return has_mark(dcmp, "A*"); }
int is_elist_cont(const char *dcmp) { return has_mark(dcmp, "B*"); }
int is_elist_genitive(const char *dcmp) { return has_mark(dcmp, "C*"); }

int is_elist_josa_obj(const char *dcmp)
{
    const char *p = starred_case_particle(dcmp);
    return p && is_josa_obj(p);
}

int is_elist_josa_sbj(const char *dcmp)
{
    const char *p = starred_case_particle(dcmp);
    return p && is_josa_sbj(p);
}

int is_elist_josa_gen(const char *dcmp)
{
    const char *p = starred_case_particle(dcmp);
    return p && is_josa_genitive(p);
}

int is_elist_josa_adv(const char *dcmp)
{
    const char *p = starred_case_particle(dcmp);
    // Without the test on p, a decomposition lacking a starred particle would hand null to
    // is_josa_adv_2, which reads its argument with strlen.
    return p && is_josa_adv_2(p);
}

/* ---- word-frame predicates ---- */

static const TUK_WORD *word_of(const TUK_OUTPUT *table, int k)
{
    // An index outside the frame gives null, so callers can ask for k + 1 at the last word without
    // checking the end themselves.
    if (!table || k < 0 || k >= table->nword || k >= TUK_MAX_WORDS)
        return nullptr;
    return &table->words[k];
}

int is_vj_vx(const TUK_OUTPUT *table, int k)
{
    const TUK_KWORD *t = first_ranked(word_of(table, k));
    const TUK_KWORD *u = first_ranked(word_of(table, k + 1));
    if (!t || !u || t->patn != 11 || u->patn != 11)
        return 0;
    // Three links join the pair: 어 or 게 before a reading with letter V or K, 고 before any verb,
    // and 지 before a negative stem. Both first-ranked readings must already have pattern 11.
    if (is_WfAg(t->eomi) && (strchr_dinf(u->dinf, 'V') || strchr_dinf(u->dinf, 'K')))
        return 1;
    if (is_Al(t->eomi) && u->pos == 'V')
        return 1;
    return is_Xi(t->eomi) && is_WbDh_QlU(u->stem);
}

int is_ve_ncm(const TUK_OUTPUT *table, int k)
{
    const TUK_WORD *w = word_of(table, k);
    const TUK_WORD *x = word_of(table, k + 1);
    if (!w || !x || w->ncand < 1 || x->ncand < 1)
        return 0;
    // This rule reads the first stored candidate, not the first-ranked reading used by is_vj_vx,
    // hence the check on ncand above.
    const TUK_KWORD *c = &w->cand[0];
    const TUK_KWORD *n = &x->cand[0];
    return c->patn == 11 && is_WzDDzD(c->eomi) && n->patn == 3 && n->vsfx == 1;
}

int is_verb_trans_next(const TUK_WORD *w, const TUK_WORD *next)
{
    const TUK_KWORD *t = first_ranked(w);
    if (!t)
        return 0;
    if (is_transitive(t))
        return 1;
    // An adverb passes the question to the following word, one step only: if that word is an
    // adverb too, the search does not go on to a third.
    if (t->pos == 'Z' && is_dinf_adv(t->dinf))
        return is_transitive(first_ranked(next));
    return 0;
}

int is_verb_trans(const TUK_WORD *w)
{
    // The neighbour is found through the global TukOut. A negative index means that w is judged
    // without a following word.
    int k = frame_index(&TukOut, w);
    const TUK_WORD *next = k >= 0 ? word_of(&TukOut, k + 1) : nullptr;
    return is_verb_trans_next(w, next);
}

// True only when the ranked readings include both a noun and a verb. Readings with dinf 0 do not
// count, and a null w gives 0 because the loop never starts.
int is_NorV_OK(const TUK_WORD *w)
{
    int noun = 0, verb = 0;
    for (int p = 1; w && p <= w->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (!c || c->dinf == 0)
            continue;
        noun |= c->pos == 'N';
        verb |= c->pos == 'V';
    }
    return noun && verb;
}
