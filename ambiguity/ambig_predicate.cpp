/*
 * Readings the word alone cannot rank and its neighbour can. After a noun
 * with a case particle (학교에 가면, 한국어를 배우고, 방이 작고) a word that
 * the dictionary also reads as a verb form is that verb: a noun such as
 * 가면 or 배우 is rare beside the commonest verbs. Before an adverb (물 좀
 * 주세요) a verb + the adnominal ㄹ, which must stand before a noun, is the
 * word's noun.
 */
#include "ambig_internal.h"
#include "tuk_ambig_rules.h"
#include "tuk_joemlist.h"
#include "tuk_pos.h"

/* Case particles, normalised, that a predicate follows: 을, 이, 에,
 * 에서, 으로, 에게. */
static const char *const case_particles[] = {
    "\xC0\xBB", "\xC0\xCC", "\xBF\xA1", "\xBF\xA1\xBC\xAD", "\xC0\xB8\xB7\xCE",
    "\xBF\xA1\xB0\xD4"};

static bool is_case_marked_noun(const TUK_KWORD *p)
{
    return p && p->pos == 'N' && p->patn == 2 && same_as_any(p->josa, case_particles);
}

/* A noun reading whole, or with the copula dropped (배우 + (이) + 고). */
static bool is_noun_alone(const TUK_KWORD *a)
{
    if (a->pos != 'N' || !is_dictionary_reading(a))
        return false;
    return a->patn == 1 || (a->patn == 3 && a->eomi_var == 15) ||
           (a->patn == 2 && a->josa_var == 3);
}

/* The nominal endings 기 and 음 make a noun of the verb: 고기, 믿음 and
 * 대기 stand as nouns after a particle as well. */
static const char *const nominal_endings[] = {"\xB1\xE2", "\xC0\xBD"};

/* Position of the first ranked dictionary verb + ending, or -1. */
static int verb_form_position(TUK_WORD *w)
{
    for (int p = 2; p <= w->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (c && c->pos == 'V' && (c->patn == 11 || c->patn == 14) && is_dictionary_reading(c) &&
            c->dinf != TUK_DINF_COMPOUND && !same_as_any(c->eomi, nominal_endings))
            return p;
    }
    return -1;
}

int amb_resolution_predicate(TUK_WORD *w, const TUK_KWORD *A, const TUK_KWORD *P)
{
    if (!w || !A || !is_case_marked_noun(P) || !is_noun_alone(A))
        return 0;
    int r = verb_form_position(w);
    if (r < 2)
        return 0;
    promote(w, r);
    /* The other verb readings stay (파래: 파랗 + 어 beside 파 + 으래); the
     * noun readings go. */
    for (int p = w->nbest; p >= 2; p--) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (c && c->pos != 'V')
            drop_position(w, p);
    }
    return 1;
}

/* Position of the first ranked bare dictionary noun, or -1. */
static int bare_noun_position(TUK_WORD *w)
{
    for (int p = 2; p <= w->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (c && c->pos == 'N' && c->patn == 1 && is_dictionary_reading(c))
            return p;
    }
    return -1;
}

/* The verb + ㄹ read first before an adverb gives way to the bare noun. */
int amb_resolution_adnominal(TUK_WORD *w, const TUK_KWORD *A, const TUK_KWORD *N)
{
    if (!w || !A || !N || A->pos != 'V' || !same(A->eomi, "\xC0\xBB" /* 을 */))
        return 0;
    if (N->pos != 'B' && !(N->patn == 21 && is_dinf_adv(N->dinf)))
        return 0;
    int r = bare_noun_position(w);
    if (r < 2)
        return 0;
    promote(w, r);
    return 1;
}
