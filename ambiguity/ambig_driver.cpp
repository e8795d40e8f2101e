/*
 * The ambiguity pass over a sentence table: for each word in turn a fixed
 * sequence of context rules, each of which may end the word's turn, then
 * the rule for the sentence's last word and the retagging of every ranked
 * reading from its dicpos string.
 */
#include <cstring>
#include "ambig_internal.h"
#include "tuk_ambig.h"
#include "tuk_ambig_next.h"
#include "tuk_ambig_rules.h"
#include "tuk_joemlist.h"
#include "tuk_pos.h"

/* Stands in for a second reading the frame does not have, so that rules
 * comparing A with B see an empty reading rather than a stray slot. */
static TUK_KWORD absent_reading;

// One static slot serves every request and is cleared each time, so nothing written for an earlier
// word shows through. The returned pointer holds an empty reading only until the next call.
static TUK_KWORD *reading_or_absent(TUK_WORD *w, int p)
{
    TUK_KWORD *c = reading_at(w, p);
    if (c)
        return c;
    clear_kword(&absent_reading);
    return &absent_reading;
}

// Scans back from the end for a word whose first candidate slot, not its first-ranked reading, is
// not tagged 'q'. With three words of which only the last is 'q', it returns 1. A null, empty or
// all-'q' table gives 0, the same value as a real last word at index 0.
int lastword_index(const TUK_OUTPUT *table)
{
    if (!table)
        return 0;
    int n = table->nword < TUK_MAX_WORDS ? table->nword : TUK_MAX_WORDS;
    for (int k = n - 1; k >= 0; k--)
        if (table->words[k].cand[0].pos != 'q')
            return k;
    return 0;
}

/* The unit reading at j drops a copula (세 + (이) + 기) where a reading
 * ranked above it is a dictionary noun needing no copula at all (세기). */
static bool unit_needs_dropped_copula(TUK_WORD *w, int j, const TUK_KWORD *c)
{
    if (c->vsfx != 1 || c->eomi_var != 15)
        return false;
    for (int p = 1; p < j; p++) {
        const TUK_KWORD *d = reading_at_const(w, p);
        if (d && d->pos == 'N' && d->vsfx == 0 && is_dictionary_reading(d))
            return true;
    }
    return false;
}

int amb_resolution_xnoun_after(TUK_WORD *w, int j, const TUK_KWORD *p)
{
    if (!w || !p || j < 1 || j > w->nbest)
        return 0;
    bool numeral = p->pos == 'D' && is_DETnum(p->stem);
    bool number = p->patn == 1 && (p->pos2 == '@' || strchr_dinf(p->dinf, 'M'));
    TUK_KWORD *c = reading_at(w, j);
    if (!c || !(numeral || number) || unit_needs_dropped_copula(w, j, c))
        return 0;
    c->pos = 'U';
    promote(w, j);
    keep_one(w);
    return 1;
}

int amb_resolution_xnoun(TUK_WORD *w, int j)
{
    // frame_index gives -1 for a word outside TukOut and 0 for its first word; neither has a
    // previous word to look at.
    int k = frame_index(&TukOut, w);
    if (k <= 0)
        return 0;
    return amb_resolution_xnoun_after(w, j, reading_at(&TukOut.words[k - 1], 1));
}

/* A word that is itself a dictionary noun of two syllables, read second
 * as a one-syllable noun + 도: 도 closes a great many nouns (정도, 태도,
 * 지도), and a bare noun before a verb keeps its place. 수도, 것도 and 등도
 * are kept out: there the common dependent noun is the likelier reading. */
static bool whole_noun_ends_in_do(const TUK_WORD *w, const TUK_KWORD *a, const TUK_KWORD *b)
{
    return a && a->patn == 1 && is_dictionary_reading(a) &&
           std::strlen(a->stem) == 4 && same(a->stem, w->word) && std::strlen(b->stem) == 2 &&
           same(b->josa, "\xB5\xB5" /* 도 */) && !is_common_xnoun(b);
}

/* Step 14 for the bare-noun reading a at position 1. */
static int bare_noun_before_verb(TUK_WORD *w, const TUK_KWORD *a, const TUK_KWORD *b,
                                 const TUK_KWORD *n)
{
    if (!w || !b || !n || n->pos == 'q' || n->pos == 'N' || b->patn != 2 ||
        whole_noun_ends_in_do(w, a, b))
        return 0;
    swap_first_second(w);
    keep_one(w);
    return 1;
}

int amb_resolution_N(TUK_WORD *w, const TUK_KWORD *b, const TUK_KWORD *n)
{
    return bare_noun_before_verb(w, w ? reading_at_const(w, 1) : nullptr, b, n);
}

/* A noun read with its particle, or with the copula and an ending. */
static bool is_noun_with_tail(const TUK_KWORD *t)
{
    return t->pos == 'N' && (t->patn == 2 || ((t->patn == 3 || t->patn == 4) && t->vsfx == 1));
}

/* A whole word that no dictionary knows. */
static bool is_unknown_whole_word(const TUK_KWORD *c)
{
    return c->patn == 1 && !is_dictionary_reading(c);
}

int check_sent_head(TUK_WORD *w)
{
    const TUK_KWORD *t = reading_at(w, 1);
    if (!t)
        return 0;
    if ((t->eomi_dcmp && is_elist_ending(t->eomi_dcmp)) || t->patn == 1)
        return 0;
    int r = get_ending_eomi_result(w);
    if (r < 0)
        r = get_wordpatn_result(w, 1);
    if (r < 1)
        return 0;
    /* The rule is for a predicate at the end; a title or a query ends in
     * a noun phrase, whose noun + particle (확진자가) or noun + copula
     * (학생인) must not yield to the word uncut. */
    const TUK_KWORD *c = reading_at(w, r);
    if (c && is_unknown_whole_word(c) && is_noun_with_tail(t))
        return 0;
    promote(w, r);
    return r > 1;
}

int pos_setting_BDL(TUK_KWORD *c)
{
    if (!c)
        return 0;
    if (is_dinf_adv(c->dinf))
        c->pos = 'B';
    else if (is_dinf_det(c->dinf))
        c->pos = 'D';
    else if (c->dinf == 96)
        c->pos = 'L';
    return c->pos;
}

static void pos_from_dicpos(TUK_KWORD *c)
{
    const char *s = dicpos_string(c->dinf);
    // The length test also keeps strchr from being handed a terminator, which it would find in any
    // string. A one-letter "T" becomes 'V', while "B" is copied as it stands unless dinf marks a
    // compound.
    if (std::strlen(s) == 1 && c->patn != 31) {
        if (std::strchr("JTICS", s[0]))
            c->pos = 'V';
        else if (c->dinf == TUK_DINF_COMPOUND)
            c->pos = 'N';
        else
            c->pos = s[0];
        return;
    }
    pos_setting_BDL(c);
}

void pos_setting(TUK_WORD *w)
{
    for (int p = 1; w && p <= w->nbest; p++) {
        TUK_KWORD *c = reading_at(w, p);
        if (c)
            pos_from_dicpos(c);
    }
}

/* A previous word read as a -적 word: a bare stem of two syllables ending
 * in 적, or a noun with the noun suffix 적. */
static bool is_jeok_word(const TUK_KWORD *p)
{
    // Syllables take two bytes in KS C 5601, so six bytes are two syllables plus 적 at offset 4.
    // The length is tested first because stem + 4 is meaningful only then.
    if ((p->patn == 1 || p->patn == 21) && p->nsfx == 0 && std::strlen(p->stem) == 6 &&
        same(p->stem + 4, "\xC0\xFB" /* 적 */))
        return true;
    return p->patn == 1 && p->nsfx == 2;
}

/* Steps 12.3's next-word test, bounded by the table. */
static int next_word_transitive(TUK_OUTPUT *t, int i, int n)
{
    // The caller guarantees i < L, and L is at most n - 1, so words[i + 1] exists. Only the word
    // after it can be missing.
    const TUK_WORD *next = &t->words[i + 1];
    const TUK_WORD *after = i + 2 < n ? &t->words[i + 2] : nullptr;
    return is_verb_trans_next(next, after);
}

/* The first reading is a dictionary noun of three syllables or more ending
 * in 이; a later reading that reads the same word as that noun without its
 * 이 (the 이 then opening its particle or the copula) is dropped: 고양 + 이야
 * behind 고양이 + 야. Returns 1 when a reading was dropped. */
static int drop_noun_without_its_i(TUK_WORD *w)
{
    const TUK_KWORD *a = reading_at_const(w, 1);
    if (!a || a->pos != 'N' || !is_dictionary_reading(a))
        return 0;
    size_t n = std::strlen(a->stem);
    if (n < 6 || !same(a->stem + n - 2, "\xC0\xCC" /* 이 */))
        return 0;
    int dropped = 0;
    for (int p = w->nbest; p >= 2; p--) {
        const TUK_KWORD *d = reading_at_const(w, p);
        if (d && d->pos == 'N' && std::strlen(d->stem) == n - 2 &&
            std::strncmp(d->stem, a->stem, n - 2) == 0) {
            drop_position(w, p);
            dropped = 1;
        }
    }
    return dropped;
}

/* Promote the reading at p and rank nothing else; returns 1 when p is a
 * position. */
static int promote_alone_at(TUK_WORD *w, int p)
{
    if (p < 1)
        return 0;
    promote(w, p);
    keep_one(w);
    return 1;
}

/* After a closing quotation mark or bracket a word that opens with the
 * copula ("위기"이지만, "위기"이라며) is the copula and its ending, as a word
 * there opening with a particle is that particle: its ranked reading as
 * 이 + ending comes first alone, ahead of nouns such as 이지 + 만. */
static int copula_after_symbol(TUK_WORD *w)
{
    for (int p = 1; p <= w->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (c && c->pos == 'N' && c->vsfx == 1 && c->eomi[0] &&
            same(c->stem, "\xC0\xCC" /* 이 */) && w->word[0] == c->stem[0] &&
            w->word[1] == c->stem[1])
            return promote_alone_at(w, p);
    }
    return 0;
}

/* After a bare noun, a word read first as a verb whose ending left no
 * trace in it (때 as 때 + 어) but also as a dictionary noun of the same
 * letters is that noun (휴가 때, 점심 때): a bare verb form seldom follows
 * a bare noun, a noun often does. The noun comes first alone, so that no
 * auxiliary rule joins the verb reading with the next word. */
static int noun_after_bare_noun(TUK_WORD *w, const TUK_KWORD *a, const TUK_KWORD *P)
{
    if (P->pos != 'N' || P->patn != 1 || a->patn != 11 || !a->eomi[0] || !same(a->stem, w->word))
        return 0;
    for (int p = 2; p <= w->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (c && c->pos == 'N' && c->patn == 1 && is_dictionary_reading(c) &&
            same(c->stem, w->word))
            return promote_alone_at(w, p);
    }
    return 0;
}

/* A word read first as an adverb right after an adnominal ending (빠른
 * 반면) is what that ending modifies: its noun reading. */
static int noun_after_adnominal(TUK_WORD *w, const TUK_KWORD *P)
{
    if (!P || !is_elist_genitive(P->eomi_dcmp))
        return 0;
    return promote_alone_at(w, get_noun_stem_result(w));
}

/* A word read first as an adverb but also as a noun + the subject particle
 * (길이), before an adjective (미끄럽다): the subject of that adjective. */
static int subject_before_adjective(TUK_WORD *w, const TUK_KWORD *N)
{
    if (!N || N->pos != 'V' || !strchr_dinf(N->dinf, 'J'))
        return 0;
    for (int p = 2; p <= w->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (c && c->pos == 'N' && c->patn == 2 &&
            (same(c->josa, "\xC0\xCC" /* 이 */) || same(c->josa, "\xB0\xA1" /* 가 */)))
            return promote_alone_at(w, p);
    }
    return 0;
}

/* One word's turn: returns when a rule ends it. */
static void resolve_word(TUK_OUTPUT *t, int i, int n, int L)
{
    TUK_WORD *w = &t->words[i];
    TUK_WORD *next = i < n - 1 ? &t->words[i + 1] : nullptr;
    const TUK_KWORD *P = i > 0 ? reading_at(&t->words[i - 1], 1) : nullptr;

    joem_decomposition(w);

    if (P && amb_resolution_xnoun_after(w, get_xnoun_result(w), P))
        return;

    TUK_KWORD *A = reading_at(w, 1);
    if (!A)
        return;
    TUK_KWORD *B = reading_or_absent(w, 2);
    TUK_KWORD *N = next ? reading_at(next, 1) : nullptr;

    if (amb_resolution_DAEHAN(w, A, N, i, n))
        return;
    if (P && noun_after_bare_noun(w, A, P))
        return;
    /* The turn goes on: the ending rules still mark the auxiliary after
     * the promoted verb (가지고 있다). */
    amb_resolution_predicate(w, A, P);
    if (N && amb_resolution_adnominal(w, A, N))
        return;
    if (i < L && amb_resolution_JOEM(w, i, L))
        return;

    if (P && (P->pos == 'Q' || P->pos == 'q') && P->stem[0] != ',') {
        int s = get_josastem_result(w);
        if (s >= 0) {
            w->best[rank_of_position(1)] = (unsigned char)s;
            w->nbest = 1;
            return;
        }
        if (copula_after_symbol(w))
            return;
    }

    if (w->nbest <= 1)
        return;

    adjust_lowfreq_JE(t, w, i);
    /* A dropped reading must not come back through B: the later swaps of
     * entries 1 and 2 look past nbest. */
    if (drop_noun_without_its_i(w)) {
        if (w->nbest <= 1)
            return;
        B = reading_at(w, 2);
    }

    if (A->patn == 21 && is_dinf_adv(A->dinf) &&
        (subject_before_adjective(w, N) || noun_after_adnominal(w, P)))
        return;
    if (A->patn == 21 && amb_resolution_BDL(i, A, N, w, t))
        return;

    if (i < L && is_elist_ending(A->eomi_dcmp)) {
        int r = get_no_ending_eomi_result(w);
        if (r == 1)
            return;
        if (r > 1) {
            promote(w, r);
            return;
        }
    }

    if (amb_resolution_word_itself(w, A, B))
        return;

    if (P && is_jeok_word(P)) {
        promote(w, get_noun_stem_result(w));
        return;
    }

    if (i < L) {
        bool refusing = N && (is_WbDh_QlU(N->stem) || same(N->stem, "\xB8\xBB" /* 말 */));
        if (same(A->eomi, "\xC1\xF6" /* 지 */) && N && !refusing) {
            swap_first_second(w);
            return;
        }
        if (same(B->eomi, "\xC1\xF6\xB5\xB5" /* 지도 */) && refusing) {
            swap_first_second(w);
            keep_one(w);
            return;
        }
        if (is_josa_obj(A->eomi) && next_word_transitive(t, i, n)) {
            int r = get_wordpatn_result(w, 2);
            const TUK_KWORD *c = reading_at(w, r);
            if (c && is_josa_obj(c->josa)) {
                promote(w, r);
                return;
            }
        }
    }

    if (P) {
        if (is_elist_genitive(P->eomi_dcmp) && is_NorV_OK(w)) {
            promote(w, get_noun_stem_result(w));
            return;
        }
        if (P->pos == 'N' && is_josa_obj(P->josa))
            promote(w, get_trans_verb_result(w));
    }

    if (i < n - 1 && A->patn == 1)
        bare_noun_before_verb(w, A, B, N);

    if ((A->patn == 3 && B->patn == 2) || (A->patn == 2 && B->patn == 4)) {
        keep_one(w);
        return;
    }
    if (same(w->word, "\xB4\xA9\xB0\xA1" /* 누가 */))
        swap_first_third(w);
}

void morph_ambig_resolution(TUK_OUTPUT *table)
{
    if (!table)
        return;
    int n = table->nword;
    if (n < 0)
        n = 0;
    if (n > TUK_MAX_WORDS)
        n = TUK_MAX_WORDS;
    int L = lastword_index(table);

    for (int i = 0; i < n; i++)
        resolve_word(table, i, n, L);
    // L is 0 for a one-word sentence too, so the sentence-end rule is applied only from the second
    // word on.
    if (L != 0)
        check_sent_head(&table->words[L]);
    // Retagging waits for a separate pass because the rules above compare the pos letters of
    // neighbouring words.
    for (int i = 0; i < n; i++)
        pos_setting(&table->words[i]);
}
