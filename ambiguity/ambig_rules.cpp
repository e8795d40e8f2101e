/*
 * Rules on a word's own readings and its direct neighbours: fixed
 * expressions built on a postposition-like verb form (에 대한, 으로 인해),
 * penalties for rare particles and endings, single-class words (adverb,
 * determiner, interjection) and the word's first two readings.
 */
#include <cstring>
#include "ambig_internal.h"
#include "tuk_ambig.h"
#include "tuk_ambig_rules.h"
#include "tuk_joemlist.h"
#include "tuk_pos.h"

/* ---- postposition-like expressions ---- */

static int keep_second_first(TUK_WORD *W)
{
    // With fewer than two ranked readings change_best12 does nothing and the first reading stays.
    // The constant 1 lets callers return this call directly to end the word's turn.
    change_best12(W);
    keep_one(W);
    return 1;
}

// Runs even for a word with a single ranked reading, so each branch has to cope with a missing
// alternative: promote ignores positions below 2, and keep_one never raises the count.
int amb_resolution_DAEHAN(TUK_WORD *W, TUK_KWORD *A, TUK_KWORD *N, int i, int n)
{
    if (!W || !A)
        return 0;
    const TUK_WORD *prev = i > 0 ? W - 1 : nullptr;
    const TUK_KWORD *P = prev ? reading_at_const(prev, 1) : nullptr;

    if (prev && ((P && same(P->josa, "\xBF\xA1" /* 에 */)) || same(prev->word, "\xB5\xA5" /* 데 */))) {
        if (same(W->word, "\xB4\xEB\xC7\xD1" /* 대한 */) || same(W->word, "\xB5\xFB\xB6\xF3\xBC\xAD" /* 따라서 */))
            return keep_second_first(W);
        if (same(W->word, "\xB5\xFB\xB6\xF3" /* 따라 */)) {
            // The swap needs three ranked readings; with fewer, the current first reading is the
            // one kept.
            swap_first_third(W);
            keep_one(W);
            return 1;
        }
        if (same(A->stem, "\xBA\xF1\xC7\xCF" /* 비하 */)) {
            promote(W, get_verb_result(W));
            keep_one(W);
            return 1;
        }
    }

    static const char *const purpose_stems[] = {"\xC0\xA7\xC7\xCF" /* 위하 */, "\xB9\xD9\xB6\xF3" /* 바라 */, "\xC0\xFC" /* 전 */, "\xB6\xA7\xB9\xAE" /* 때문 */};
    // A missing N counts as no purpose stem, so the noun reading is still preferred. Without a
    // noun reading the code goes on to the fixed expressions below.
    if (i < n - 1 && A->patn == 11 && same(A->eomi, "\xB1\xE2" /* 기 */) &&
        !(N && same_as_any(N->stem, purpose_stems))) {
        int r = get_noun_stem_result(W);
        if (r >= 1) {
            promote(W, r);
            keep_one(W);
            return 1;
        }
    }

    if (P && A->pos == 'N') {
        if (same(A->stem, "\xC0\xCE\xC7\xD8" /* 인해 */) && (same(P->josa, "\xC0\xB8\xB7\xCE" /* 으로 */) || same(P->josa, "\xB7\xCE" /* 로 */)))
            return keep_second_first(W);
        if (same(A->stem, "\xC5\xEB\xC7\xD1" /* 통한 */) && (same(P->josa, "\xC0\xBB" /* 을 */) || same(P->josa, "\xB8\xA6" /* 를 */)))
            return keep_second_first(W);
    }
    return 0;
}

/* ---- rare particles and endings ---- */

int is_lowfreq_final_eomi(const char *s)
{
    static const char *const forms[] = {"\xB4\xEB" /* 대 */, "\xB7\xA1" /* 래 */, "\xBC\xD2" /* 소 */, "\xBC\xBC" /* 세 */, "\xBF\xE4" /* 요 */, "\xB8\xB6" /* 마 */, "\xB7\xC3" /* 련 */, "\xB8\xC5" /* 매 */, "\xBE\xEE\xB6\xF3" /* 어라 */};
    return same_as_any(s, forms);
}

/* c reads X이 + 야 where another ranked reading reads X + 이야: after a
 * vowel 야 is also the short form of 이야, so both readings carry the same
 * particle and only the noun differs (고양이 + 야 beside 고양 + 이야). The
 * particle pass may have written the 야 in its vocative base form 아. */
static bool ya_after_noun_with_i(const TUK_WORD *W, const TUK_KWORD *c)
{
    size_t n = std::strlen(c->stem);
    if (!W || n < 4 || !(same(c->josa, "\xBE\xDF" /* 야 */) || same(c->josa, "\xBE\xC6" /* 아 */)) ||
        !same(c->stem + n - 2, "\xC0\xCC" /* 이 */))
        return false;
    for (int p = 1; p <= W->nbest; p++) {
        const TUK_KWORD *d = reading_at_const(W, p);
        if (d && d != c && same(d->josa, "\xC0\xCC\xBE\xDF" /* 이야 */) &&
            std::strlen(d->stem) == n - 2 && std::strncmp(d->stem, c->stem, n - 2) == 0)
            return true;
    }
    return false;
}

int is_lowfreq_JE(TUK_OUTPUT *table, TUK_WORD *W, TUK_KWORD *c, int i)
{
    if (!table || !c)
        return 0;
    int n = table->nword;
    bool vocative = (same(c->josa, "\xBE\xC6" /* 아 */) || same(c->josa, "\xBE\xDF" /* 야 */)) &&
                    !ya_after_noun_with_i(W, c);
    if (vocative && i > 0)
        return 1;
    if (vocative) {
        if (n < 2)
            return 1;
        char first = table->words[1].word[0];
        if (first != '!' && first != ',')
            return 1;
    } else if (same(c->josa, "\xBF\xE4" /* 요 */)) {
        return 1;
    }
    if (!c->eomi[0] || !is_lowfreq_final_eomi(c->eomi))
        return 0;
    if (i == n - 1)
        return 2;
    if (n >= 2 && n <= TUK_MAX_WORDS && i == n - 2 && table->words[n - 1].cand[0].pos == 'q')
        return 2;
    return 1;
}

void adjust_lowfreq_JE(TUK_OUTPUT *table, TUK_WORD *W, int i)
{
    if (!W || W->nbest < 2)
        return;
    int count = 0, g = 0;
    // Penalties are added in this pass while positions stay fixed, and g remembers the first
    // ordinary reading. Reordering waits until the loop is done, since moving entries during it
    // could skip one or count it twice.
    for (int p = 1; p <= W->nbest; p++) {
        TUK_KWORD *c = reading_at(W, p);
        if (!c)
            continue;
        int v = is_lowfreq_JE(table, W, c, i);
        if (v == 1 || v == 2)
            c->score += 30;
        if (v == 1)
            count++;
        if (v == 0 && g == 0)
            g = p;
    }
    if (count == 0)
        return;
    // g is 0 when no reading is ordinary, and promote then leaves the order alone.
    promote(W, g);
    /* cut from the end as the count says, not the rare readings themselves */
    int left = W->nbest - count;
    // Four readings with two counted as rare leave two; three readings all counted as rare would
    // leave none, so one is kept.
    W->nbest = (unsigned char)(left > 0 ? left : 1);
    if (W->nbest >= 2) {
        const TUK_KWORD *second = reading_at(W, 2);
        const TUK_KWORD *third = reading_at(W, 3);
        // Position 3 is read from the array even when the cut left only two ranked, so a reading
        // just cut off can return as second if its penalty is lower.
        if (second && third && third->score < second->score)
            exchange_positions(W, 2, 3);
    }
}

/* ---- single-class words ---- */

int is_word_non_BDL(const TUK_WORD *W)
{
    static const char *const words[] = {
        "\xC0\xCF\xC0\xCC" /* 일이 */, "\xC0\xFB\xC0\xCC" /* 적이 */, "\xB5\xB5\xBD\xC3" /* 도시 */, "\xC0\xDA\xBF\xAC" /* 자연 */, "\xBF\xF8" /* 원 */, "\xB5\xED\xC0\xCC" /* 듯이 */, "\xC4\xE1" /* 콩 */, "\xB0\xED\xB8\xAE" /* 고리 */, "\xB8\xC5\xB8\xC5" /* 매매 */, "\xB9\xAB\xC0\xE5" /* 무장 */,
        "\xBF\xAC\xB9\xE6" /* 연방 */, "\xBF\xC0\xB7\xA3\xB8\xB8\xBF\xA1" /* 오랜만에 */, "\xB8\xF0\xB7\xCE" /* 모로 */, "\xC0\xCC\xBF\xA1\xBC\xAD" /* 이에서 */, "\xC0\xCC\xBF\xA1" /* 이에 */, "\xBE\xC6\xC0\xCC" /* 아이 */, "\xC0\xCC\xC8\xC4" /* 이후 */, "\xC8\xC4" /* 후 */, "\xC7\xE2\xC8\xC4" /* 향후 */};
    return W && same_as_any(W->word, words);
}

// 게 and 이어 are settled by their spelling. For other adverbs the next word is reordered first, and
// the turn ends only before a verb; a result of 0 lets the later rules go on with this word.
static int adverb_rule(int i, TUK_KWORD *N, TUK_WORD *W, TUK_OUTPUT *table, int n)
{
    if (same(W->word, "\xB0\xD4" /* 게 */)) {
        swap_first_third(W);
        keep_one(W);
        return 1;
    }
    if (same(W->word, "\xC0\xCC\xBE\xEE" /* 이어 */)) {
        swap_first_second(W);
        keep_one(W);
        return 1;
    }
    if (i < n - 1)
        promote(&table->words[i + 1], get_ADV_ADJ_result(&table->words[i + 1]));
    // N was fetched by the caller before the promotion above, so this tests the reading that stood
    // first in the next word until then.
    if (N && N->pos == 'V') {
        keep_one(W);
        return 1;
    }
    return 0;
}

// A following noun confirms the determiner. Both words are cut to one reading only if the noun now
// in front has pattern 1; otherwise the next word keeps its new order and this word's turn
// continues. Without a noun there, the second reading takes the lead unless it has pattern 1.
static int determiner_rule(int i, TUK_WORD *W, TUK_OUTPUT *table, int n)
{
    if (i < n - 1) {
        TUK_WORD *X = &table->words[i + 1];
        int j = exist_NOUN_result(X);
        if (j > 0) {
            promote(X, j);
            const TUK_KWORD *first = reading_at(X, 1);
            if (first && first->patn == 1) {
                keep_one(X);
                keep_one(W);
                return 1;
            }
            return 0;
        }
    }
    const TUK_KWORD *second = reading_at(W, 2);
    if (second && second->patn != 1 && W->nbest >= 2)
        change_best12(W);
    return 0;
}

// The interjection survives when it is the whole sentence or is followed by a 'q' token starting
// with '!' or ','. Anywhere else, including at the end of a longer sentence, the second reading
// replaces it.
static int interjection_rule(int i, TUK_WORD *W, TUK_OUTPUT *table, int n)
{
    if (n == 1) {
        keep_one(W);
        return 1;
    }
    if (i < n - 1) {
        const TUK_WORD *X = &table->words[i + 1];
        if (X->cand[0].pos == 'q' && (X->word[0] == '!' || X->word[0] == ',')) {
            keep_one(W);
            return 1;
        }
    }
    return keep_second_first(W);
}

int amb_resolution_BDL(int i, TUK_KWORD *A, TUK_KWORD *N, TUK_WORD *W, TUK_OUTPUT *table)
{
    if (!A || !W || !table)
        return 0;
    int n = table->nword < TUK_MAX_WORDS ? table->nword : TUK_MAX_WORDS;
    // Must come before the switch, which branches on the letter this sets. If dinf fits none of
    // the three classes, pos keeps its old letter.
    pos_setting_BDL(A);
    if (is_word_non_BDL(W))
        return keep_second_first(W);
    switch (A->pos) {
    case 'B':
        return adverb_rule(i, N, W, table, n);
    case 'D':
        return determiner_rule(i, W, table, n);
    case 'L':
        return interjection_rule(i, W, table, n);
    default:
        return 0;
    }
}

/* ---- the word's own first two readings ---- */

/* The rule of A's pattern; 1 ends the word's turn, 0 goes on to the
 * copula rule. */
static int pattern_rule(TUK_WORD *W, TUK_KWORD *A, TUK_KWORD *B)
{
    int r;
    switch (A->patn) {
    case 1:
        // A bare noun yields to a reading of pattern 2 whose particle is 의.
        if (A->nsfx == 0 && B->patn == 2 && same(B->josa, "\xC0\xC7" /* 의 */)) {
            change_best12(W);
            return 1;
        }
        return 0;
    case 2:
        if (same(A->josa, "\xC7\xCF\xB0\xED" /* 하고 */) && (r = get_NSM_result(W)) > 0) {
            promote(W, r);
            keep_one(W);
            return 1;
        }
        return 0;
    case 14:
        if ((r = get_verb_result(W)) > 0) {
            promote(W, r);
            return 1;
        }
        return 0;
    case 3:
        if (same(A->eomi, "\xB1\xE2\xB7\xCE" /* 기로 */)) {
            r = get_josa_result(W, "\xC0\xB8\xB7\xCE" /* 으로 */);
            if (r < 0)
                r = get_josa_result(W, "\xB7\xCE" /* 로 */);
            // r is still -1 when neither particle is found; promote ignores that, but the turn
            // ends all the same.
            promote(W, r);
            return 1;
        }
        return 0;
    case 31:
        if ((r = get_wordpatn_result(W, 2)) > 0) {
            promote(W, r);
            return 1;
        }
        return 0;
    case 11:
        if (B->patn == 1 && (same(A->eomi, "\xA4\xB1" /* ㅁ */) || same(A->eomi, "\xC0\xBD" /* 음 */))) {
            swap_first_second(W);
            keep_one(W);
            return 1;
        }
        // These two spellings only change the order. The result stays 0, so the copula rule and
        // the driver's later rules still see the word.
        if (A->pomi == 8 && same(W->word, "\xB5\xB5\xBD\xC3\xB4\xC2" /* 도시는 */))
            promote(W, get_wordpatn_result(W, 2));
        else if (same(W->word, "\xB0\xA1\xC1\xF8" /* 가진 */))
            change_best12(W);
        return 0;
    default:
        return 0;
    }
}

int amb_resolution_word_itself(TUK_WORD *W, TUK_KWORD *A, TUK_KWORD *B)
{
    if (!W || !A || !B)
        return 0;
    if (pattern_rule(W, A, B))
        return 1;
    // Four bytes are a stem of two syllables. The swap is not reported, so the caller carries on
    // with the A and B it already holds.
    if (A->vsfx == 1 && B->vsfx == 1 && A->eomi_var == 15 && std::strlen(A->stem) == 4)
        swap_first_second(W);
    return 0;
}
