/*
 * The compound-noun adjustment of the sentence driver: among the ranked noun
 * readings of an unconfirmed word, a long reading with a component that no
 * dictionary knows gives way to one whose components are all known.
 */
#include <string.h>
#include "tuk_sentence.h"
#include "tuk_decomp.h"

static int has_unknown_part(const char *noun)
{
    CNN_SPLIT out[TUK_MAX_CNN_SPLIT];
    if (!noun[0])
        return 0;
    int n = cnoun_decomposition(noun, out);
    return n > 0 && memchr(out[0].ptype, 'K', sizeof out[0].ptype) != nullptr;
}

/* The stem from its first byte with the high bit set. */
static const char *hangul_tail(const char *stem)
{
    while (*stem && !((unsigned char)*stem & 0x80))
        stem++;
    return stem;
}

static int ranked_count(const TUK_WORD *w)
{
    int n = w->nbest;
    return n > w->ncand ? w->ncand : n;
}

/* Moves the ranked reading at position pos behind the ranked list. */
static void unrank_position(TUK_WORD *w, int pos)
{
    unsigned char idx = w->best[pos];
    for (int k = pos; k + 1 < w->nbest; k++)
        w->best[k] = w->best[k + 1];
    w->best[w->nbest - 1] = idx;
    w->nbest--;
}

/* Moves the unranked entry at position from into the ranked list at
 * position to, shifting what lies between one place back. */
static void rank_entry_at(TUK_WORD *w, int from, int to)
{
    unsigned char idx = w->best[from];
    for (int k = from; k > to; k--)
        w->best[k] = w->best[k - 1];
    w->best[to] = idx;
    w->nbest++;
}

/* The first unranked entry with a bare-noun reading, skipping the reading
 * that just left the list; -1 when none. */
static int find_unranked_noun(const TUK_WORD *w, int skip_idx)
{
    for (int k = w->nbest; k < w->ncand && k < TUK_MAX_CAND; k++) {
        int idx = w->best[k];
        if (idx == skip_idx || idx >= w->ncand)
            continue;
        if (w->cand[idx].patn == 1)
            return k;
    }
    return -1;
}

static void adjust_word(TUK_WORD *w)
{
    if (w->ncand > TUK_MAX_CAND || ranked_count(w) < 2)
        return;
    int pi = w->best[0];
    int j = 1;
    while (j < w->nbest) {
        int qi = w->best[j];
        if (pi >= w->ncand || qi >= w->ncand)
            return;
        TUK_KWORD *p = &w->cand[pi], *q = &w->cand[qi];
        if (p->pos != 'N' || q->pos != 'N')
            return;
        const char *ptail = hangul_tail(p->stem);
        if (strlen(ptail) <= 6)
            return;
        if (has_unknown_part(ptail)) {
            if (has_unknown_part(hangul_tail(q->stem))) {
                pi = qi;
                j++;
                continue;
            }
            unrank_position(w, j - 1);      /* Q now stands at j - 1 */
            int x = find_unranked_noun(w, pi);
            if (x >= 0 && !has_unknown_part(w->cand[w->best[x]].stem)) {
                w->cand[w->best[x]].score = q->score - 3;
                rank_entry_at(w, x, j - 1);  /* Q moves back to j */
                pi = qi;
                j++;
            } else {
                /* j stays: with P gone, Q stands at j - 1 and the reading
                 * after it at j, so that is the next one to weigh against
                 * Q. Going on at j + 1, as after a replacement, would pass
                 * it over unexamined. */
                pi = qi;
            }
            continue;
        }
        if (!has_unknown_part(q->stem)) {
            pi = qi;
            j++;
            continue;
        }
        if (j + 2 > w->ncand) {
            w->nbest = (unsigned char)j;
            return;
        }
        int ri = w->best[j + 1];
        if (ri >= w->ncand)
            return;
        if (j + 2 < w->ncand) {
            if (w->cand[ri].pos != 'N') {
                w->nbest = (unsigned char)j;
                return;
            }
            if (strlen(p->stem) == strlen(w->cand[ri].stem)) {
                w->best[j] = (unsigned char)ri;
                j++;
                if (j + 1 >= w->ncand) {
                    w->nbest = (unsigned char)j;
                    return;
                }
                ri = w->best[j + 1];
                if (ri >= w->ncand)
                    return;
            }
        }
        TUK_KWORD *r = &w->cand[ri];
        if (r->pos != 'N' || has_unknown_part(r->stem)) {
            w->nbest = (unsigned char)j;
            return;
        }
        w->nbest = (unsigned char)(j + 1);
        r->score = p->score - 3;
        if (r->patn == 1) {
            w->best[j] = w->best[0];
            w->best[0] = (unsigned char)ri;
        } else {
            w->best[j] = (unsigned char)ri;
        }
        return;
    }
}

void adjust_cnoun_result(TUK_OUTPUT *table)
{
    for (int i = 0; i < table->nword && i < TUK_MAX_WORDS; i++)
        if (table->words[i].status != 'S')
            adjust_word(&table->words[i]);
}
