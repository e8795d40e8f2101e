/*
 * Ending and next-word rules: a reading whose ending needs a particular
 * next word (an adnominal ending before a dependent noun, a connective
 * before an auxiliary verb, a purpose ending before a verb of motion) is
 * joined with that word's matching reading, or dropped when there is none.
 */
#include <cstring>
#include "ambig_internal.h"
#include "tuk_ambig.h"
#include "tuk_ambig_next.h"
#include "tuk_pos.h"

struct XverbDrop {
    unsigned char from, to;
};

/* dicpos classes without their auxiliary-verb letters */
static constexpr XverbDrop xverb_drops[] = {
    {40, 15}, {57, 14}, {58, 14}, {59, 16}, {61, 15}, {64, 28}, {67, 30},
    {72, 13}, {79, 13}, {81, 32}, {84, 75}, {86, 60}, {87, 14}, {93, 24},
};

int drop_xverb_POS(int dinf)
{
    for (const XverbDrop &d : xverb_drops)
        if (d.from == dinf)
            return d.to;
    return dinf;
}

static void drop_xverb_classes(TUK_KWORD *c)
{
    c->dinf = (unsigned char)drop_xverb_POS(c->dinf);
}

/* Move position p of a word to the front and rank nothing else. */
static void promote_alone(TUK_WORD *w, int p)
{
    promote(w, p);
    keep_one(w);
}

template <size_t N>
static int first_verb_with_stem(const TUK_WORD *X, const char *const (&stems)[N])
{
    for (int p = 1; p <= X->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(X, p);
        if (c && c->pos == 'V' && same_as_any(c->stem, stems))
            return p;
    }
    return 0;
}

int is_REO_nextstem(TUK_WORD *X)
{
    static const char *const motion[] = {"\xB0\xA1" /* 가 */, "\xBF\xC0" /* 오 */};
    int p = X ? first_verb_with_stem(X, motion) : 0;
    if (p < 1)
        return 0;
    drop_xverb_classes(reading_at(X, p));
    promote_alone(X, p);
    return 1;
}

int is_RYEO_nextstem(TUK_WORD *X)
{
    static const char *const stems[] = {"\xC7\xCF" /* 하 */, "\xB5\xE9" /* 들 */};
    int p = X ? first_verb_with_stem(X, stems) : 0;
    if (p < 1)
        return 0;
    reading_at(X, p)->pos = 'W';
    promote_alone(X, p);
    return 1;
}

/* The current reading and the next word's dependent noun become the only
 * readings of their words. */
static void attach_dependent_noun(TUK_WORD *W, int j, TUK_WORD *X, int r)
{
    TUK_KWORD *noun = reading_at(X, r);
    if (noun && noun->dinf != 1)
        noun->pos = 'U';
    promote(W, j);
    promote(X, r);
    keep_one(W);
    keep_one(X);
}

/* A noun with the copula is as much a noun for the ending before it
 * (유명한 출판업자였다) as the bare noun. */
static bool has_noun_with_copula(const TUK_WORD *X)
{
    for (int p = 1; p <= X->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(X, p);
        if (c && c->pos == 'N' && c->vsfx == 1)
            return true;
    }
    return false;
}

static bool has_bare_noun(const TUK_WORD *X)
{
    return get_noun_stem_result(X) >= 1 || has_noun_with_copula(X);
}

enum RuleResult { NEXT_POSITION, END_CALL, SAME_POSITION };

static RuleResult rule_EUL(TUK_WORD *W, int j, TUK_WORD *X)
{
    int r = get_EUL_noun_result(X);
    if (r > 0) {
        attach_dependent_noun(W, j, X, r);
        return END_CALL;
    }
    if (W->nbest > 1 && !has_bare_noun(X)) {
        drop_position(W, j);
        return END_CALL;
    }
    return NEXT_POSITION;
}

/* The reading at j is a noun + copula + ending (원 + 이 + ㄴ) while a
 * reading ranked above it is the whole word as a dictionary noun (원인):
 * the dependent noun after it (원인 중) does not make it the likelier. */
static bool is_copula_below_whole_noun(const TUK_WORD *W, int j, const TUK_KWORD *c)
{
    if (c->pos != 'N' || c->vsfx != 1)
        return false;
    for (int p = 1; p < j; p++) {
        const TUK_KWORD *d = reading_at_const(W, p);
        if (d && d->pos == 'N' && d->patn == 1 && is_dictionary_reading(d) &&
            same(d->stem, W->word))
            return true;
    }
    return false;
}

/* The first reading is the whole word as a dictionary noun of two
 * syllables or more (자신): an adjective + ㄴ of the same letters (잘 + 시 +
 * ㄴ) is the rarer reading there, whatever stands before it. */
static bool is_longer_whole_noun_first(const TUK_WORD *W)
{
    const TUK_KWORD *a = reading_at_const(W, 1);
    return a && a->pos == 'N' && a->patn == 1 && is_dictionary_reading(a) &&
           std::strlen(a->stem) >= 4 && same(a->stem, W->word);
}

static RuleResult rule_EUN(TUK_WORD *W, int j, TUK_KWORD *c, TUK_WORD *X, int i)
{
    int r = get_EUN_noun_result(X);
    if (r > 0 && is_copula_below_whole_noun(W, j, c))
        return NEXT_POSITION;
    if (r > 0) {
        attach_dependent_noun(W, j, X, r);
        return END_CALL;
    }
    if (W->nbest <= 1)
        return NEXT_POSITION;
    if (!has_bare_noun(X)) {
        drop_position(W, j);
        return END_CALL;
    }
    if (strchr_dinf(c->dinf, 'J') && !is_longer_whole_noun_first(W)) {
        const TUK_KWORD *P = i > 0 ? reading_at_const(W - 1, 1) : nullptr;
        bool subject = P && ((P->pos == 'N' && !P->josa[0]) || same(P->josa, "\xC0\xCC" /* 이 */) ||
                             same(P->josa, "\xB0\xA1" /* 가 */));
        if (subject) {
            promote_alone(W, j);
            return END_CALL;
        }
        const TUK_KWORD *first = reading_at(W, 1);
        if (first && first->patn == 1 && j > 1)
            promote(W, j);
        return NEXT_POSITION;
    }
    if (j > 1 && c->dinf == 0 && c->vsfx == 1)
        promote(W, j);
    return NEXT_POSITION;
}

static RuleResult rule_NEUN(TUK_WORD *W, int j, TUK_KWORD *c, TUK_WORD *X)
{
    int r = get_NEUN_noun_result(X);
    if (r > 0)
        attach_dependent_noun(W, j, X, r);
    else if (W->nbest > 1 && std::strlen(c->stem) >= 4 && !has_bare_noun(X))
        drop_position(W, j);
    return NEXT_POSITION;
}

/* A connective before an auxiliary verb: the verb loses its auxiliary
 * classes and the next word's reading becomes the auxiliary. */
static RuleResult join_auxiliary(TUK_WORD *W, int j, TUK_KWORD *c, TUK_WORD *X, int r,
                                 bool retag, bool reorder_next)
{
    if (retag) {
        drop_xverb_classes(c);
        reading_at(X, r)->pos = 'W';
    }
    promote_alone(W, j);
    if (reorder_next)
        promote(X, r);
    keep_one(X);
    return END_CALL;
}

static RuleResult rule_purpose(TUK_WORD *W, int j, TUK_KWORD *c, TUK_WORD *X, bool motion)
{
    int v = motion ? is_REO_nextstem(X) : is_RYEO_nextstem(X);
    if (v == 1) {
        drop_xverb_classes(c);
        promote_alone(W, j);
        return END_CALL;
    }
    if (W->nbest > 1 && j <= W->nbest) {
        drop_position(W, j);
        return SAME_POSITION;
    }
    return NEXT_POSITION;
}

static RuleResult apply_ending_rule(TUK_WORD *W, int j, TUK_KWORD *c, TUK_WORD *X, int i, int L)
{
    static const char *const EUL[] = {"\xA4\xA9" /* ㄹ */, "\xC0\xBB" /* 을 */};
    static const char *const EUN[] = {"\xA4\xA4" /* ㄴ */, "\xC0\xBA" /* 은 */};
    static const char *const EO[] = {"\xBE\xEE" /* 어 */, "\xBE\xC6" /* 아 */, "\xBE\xEE\xB5\xB5" /* 어도 */, "\xBE\xC6\xB5\xB5" /* 아도 */, "\xBE\xEE\xB8\xB8" /* 어만 */, "\xBE\xC6\xB8\xB8" /* 아만 */, "\xBE\xEE\xB4\xC2" /* 어는 */, "\xBE\xC6\xB4\xC2" /* 아는 */};
    static const char *const REO[] = {"\xB7\xAF" /* 러 */, "\xC0\xB8\xB7\xAF" /* 으러 */};
    static const char *const RYEO[] = {"\xB7\xC1" /* 려 */, "\xC0\xB8\xB7\xC1" /* 으려 */};
    const char *e = c->eomi;
    int r;

    if (same_as_any(e, EUL))
        return rule_EUL(W, j, X);
    if (same_as_any(e, EUN))
        return rule_EUN(W, j, c, X, i);
    if (same(e, "\xB4\xC2" /* 는 */))
        return rule_NEUN(W, j, c, X);
    if (same_as_any(e, EO)) {
        if ((r = get_Wf_xverb_result(X)) < 1)
            return NEXT_POSITION;
        bool reorder = !(i + 1 < L && same(X->word, "\xBA\xB8\xB4\xD9" /* 보다 */));
        return join_auxiliary(W, j, c, X, r, true, reorder);
    }
    if (same(e, "\xB0\xED" /* 고 */)) {
        if ((r = get_Al_xverb_result(X)) < 1)
            return NEXT_POSITION;
        return join_auxiliary(W, j, c, X, r, true, true);
    }
    if (same(e, "\xB0\xD4" /* 게 */)) {
        if ((r = get_Ag_xverb_result(X)) < 1)
            return NEXT_POSITION;
        return join_auxiliary(W, j, c, X, r, false, true);
    }
    if (same_as_any(e, REO))
        return rule_purpose(W, j, c, X, true);
    if (same_as_any(e, RYEO))
        return rule_purpose(W, j, c, X, false);
    return NEXT_POSITION;
}

int amb_resolution_JOEM(TUK_WORD *W, int i, int L)
{
    if (!W || i >= L)
        return 0;
    TUK_WORD *X = W + 1;
    int m = W->nbest;
    for (int j = 1; j <= m; j++) {
        TUK_KWORD *c = reading_at(W, j);
        if (!c || !c->eomi[0])
            continue;
        RuleResult res = apply_ending_rule(W, j, c, X, i, L);
        if (res == END_CALL)
            return 1;
        if (res == SAME_POSITION)
            j--;
    }
    return 0;
}
