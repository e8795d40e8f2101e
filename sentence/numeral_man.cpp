/*
 * The 만 of a numeral. 삼만, 이십만을 and 일만 read best as a noun + the
 * particle 만 (삼 + 만을), which is right for 일만 했다 but leaves no numeral
 * to convert. When numerals are converted, a word with a ranked reading
 * numeral + a particle that begins with 만, where numeral + 만 is a numeral
 * too, is read as that numeral with the rest of the particle: tail
 * guessing has always made that reading, unconfirmed.
 */
#include <string.h>
#include "tuk_sentence.h"
#include "tuk_codes.h"
#include "tuk_numeral.h"
#include "tuk_pos.h"
#include "score_internal.h"

/* Long enough for a stem, the 만 and the KS C 5601 conversion. */
static const size_t NUMERAL_BUF = TUK_STEM_SIZE + 4;

/* 1 when the KSSM string s is, in KS C 5601, a numeral and nothing else. */
static int is_kssm_numeral(const char *s)
{
    char ksc[NUMERAL_BUF * 2];
    if (strlen(s) >= NUMERAL_BUF)
        return 0;
    KSSM2KSC(s, ksc);
    return is_num_string(ksc, 0) == TUK_NUM_ONLY;
}

/* The slot of the noun reading stem + 만 with the particle's rest, or -1. */
static int find_numeral_reading(const TUK_WORD *w, const char *joined, const char *rest)
{
    for (int k = 0; k < w->ncand && k < TUK_MAX_CAND; k++) {
        const TUK_KWORD *c = &w->cand[k];
        if (c->pos == 'N' && strcmp(c->stem, joined) == 0 && strcmp(c->josa, rest) == 0)
            return k;
    }
    return -1;
}

/* The slot of the numeral reading that reading r stands for, or -1. */
static int numeral_for(const TUK_WORD *w, const TUK_KWORD *r)
{
    if (r->pos != 'N' || first_syl(r->josa) != hsyl(u'만'))
        return -1;
    size_t len = strlen(r->stem);
    char joined[NUMERAL_BUF];
    if (len + 3 > sizeof joined)
        return -1;
    memcpy(joined, r->stem, len);
    memcpy(joined + len, r->josa, 2);
    joined[len + 2] = 0;
    if (!is_kssm_numeral(r->stem) || !is_kssm_numeral(joined))
        return -1;
    return find_numeral_reading(w, joined, r->josa + 2);
}

int prefer_numeral_man(TUK_WORD *w)
{
    if (w->status == 'H' || w->ncand < 1)
        return 0;
    int n = w->ncand > TUK_MAX_CAND ? TUK_MAX_CAND : w->ncand;
    int ranked = w->nbest < n ? w->nbest : n;
    int s = -1;
    for (int q = 0; q < ranked && s < 0; q++)
        if (w->best[q] < n)
            s = numeral_for(w, &w->cand[w->best[q]]);
    if (s < 0)
        return 0;
    int p = 0;
    while (p < n && w->best[p] != s)
        p++;
    if (p == n || p == 0)
        return 0;

    /* The numeral takes the first place and the better penalty, and stands
     * alone: the 만 readings it replaces would give their digit nouns as
     * terms, and a guessed word's compound-noun adjustment would drop the
     * numeral, which no dictionary confirms as a whole, for them. */
    TUK_KWORD *numeral = &w->cand[s];
    TUK_KWORD *first = &w->cand[w->best[0]];
    if (numeral->score > first->score) {
        int32_t t = numeral->score;
        numeral->score = first->score;
        first->score = t;
    }
    w->best[p] = w->best[0];
    w->best[0] = (unsigned char)s;
    w->nbest = 1;
    /* A numeral noun, as the lexicon files its numerals. */
    numeral->dinf = (unsigned char)pos_index("NM");
    return 1;
}
