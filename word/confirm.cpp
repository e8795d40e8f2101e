/*
 * Dictionary confirmation of a word frame: every candidate present after
 * tail guessing goes to the recogniser of its class (noun, verb, noun +
 * copula, single-class word), and the frame becomes 'S' as soon as one of
 * them is accepted. Also the head finders over an EUC-KR word.
 */
#include "tuk_pos.h"
#include "tuk_noun.h"
#include "tuk_verb.h"
#include "tuk_maindic.h"
#include "tuk_usrdic.h"
#include "tuk_hfword.h"
#include "recog_internal.h"

using namespace recog;

int recog::append_copy(TUK_WORD *w, const TUK_KWORD *c)
{
    int n = w->ncand;
    if (n < 0 || n >= TUK_MAX_CAND)
        return -1;
    if (!copy_kword(&w->cand[n], c, n))
        return -1;
    w->ncand = n + 1;
    return n;
}

/* Whole-stem comparison with a string of syllable codes. */
static bool stem_is(const char *stem, int len, int a, int b)
{
    return len == 4 && syl_at(stem, 0) == a && syl_at(stem, 2) == b;
}

int noun_plus_Wi(TUK_KWORD *c)
{
    int len = stem_len(c);
    if (len < 2)
        return 0;
    if (stem_is(c->stem, len, hs("아"), hs("니"))) {
        c->dinf = 13;
        c->eomi_var = 0;
        return 1;
    }
    int last = last_syl(c->stem, len);
    if (!tuk_has_final(last)) {
        c->vsfx = 1;
        c->pos = 'N';
        c->patn = 3;
        c->eomi_var = 15;
        if (acc_noun_dic(c->stem, len, &c->dinf))
            return 1;
    }
    if (len > 3 && last == hs("이") && tuk_has_final(syl_at(c->stem, len - 4))) {
        cut_at(c->stem, len - 2);
        c->vsfx = 1;
        c->pos = 'N';
        c->patn = 3;
        c->eomi_var = 0;
        return acc_noun_dic(c->stem, len - 2, &c->dinf) ? 1 : 0;
    }
    return 0;
}

/* Rule a of the verb decision reads the final of the stem's last syllable
 * before the call. That syllable is the code passed in as last (the bytes
 * at that place may have been cut or rebuilt since); the two agree for
 * every stem the call leaves in place, such as 걸 + 으면. */
static int verb_confirmed(TUK_WORD *w, int i, TUK_KWORD *c, int len, int last)
{
    int r = is_verb(w, i, c, len, last);
    if (r > 0 && c->dinf && c->pomi == 0 && c->vsfx == 0 &&
        first_syl(c->eomi) == hs("으") && tuk_jong(last) == TUK_JONG_L) {
        c->dinf = 0;
        return 0;
    }
    if (c->dinf && c->nsfx && stem_len(c) > 4)
        return 0;
    if (c->dinf != 0 && c->dinf != 10)
        return 1;
    return (r == 3 || r == 11 || r == 12 || r == -1) ? 1 : 0;
}

int dic_access(TUK_WORD *w, int i)
{
    if (!w || i < 0 || i >= TUK_MAX_CAND)
        return 0;
    TUK_KWORD *c = &w->cand[i];
    int len = stem_len(c);
    if (len <= 1)
        return 0;
    int last = last_syl(c->stem, len);
    switch (c->pos) {
    case 'N':
        return is_noun(w, i, len, last);
    case 'V':
        if (c->irr == 21)
            return noun_plus_Wi(c);
        return verb_confirmed(w, i, c, len, last);
    case 'Z':
        return is_single(w, i, len, c);
    default:
        return 0;
    }
}

int head_confirm(TUK_WORD *w)
{
    if (!w)
        return 0;
    int n = w->ncand;
    if (n > TUK_MAX_CAND)
        n = TUK_MAX_CAND;
    for (int i = 0; i < n; i++)
        if (dic_access(w, i))
            w->status = 'S';
    return n;
}

/* Step 1 of is_single does not return: its noun test reads "if dinf is
 * 0", which only a user-dictionary hit can make false, so a user word that
 * is also an adverb-class word of the main dictionary gets that reading
 * too (result 5). */
int is_single(TUK_WORD *w, int i, int len, TUK_KWORD *c)
{
    if (!w || !c || len < 2)
        return 0;
    int n = w->ncand, result = 0;
    int u = acc_usrdic(c->stem);
    c->dinf = static_cast<unsigned char>(u);
    if (u >= 1 && u <= 12) {
        c->pos = 'N';
        c->pos2 = 'n';
        result = 1;
    } else if (u >= TUK_DINF_VERB_FIRST && u <= TUK_DINF_VERB_LAST) {
        c->dinf = 0;
    } else if (u >= 94 && u <= 99) {
        c->patn = 21;
        c->pos = 'Z';
        c->pos2 = '?';
        result = 1;
    } else if (u == 100) {
        c->pos = 'N';
        c->pos2 = 'C';
        result = 2;
    }
    char saved[TUK_STEM_SIZE];
    std::memcpy(saved, c->stem, TUK_STEM_SIZE);
    if (c->dinf == 0 && is_noun(w, i, len, last_syl(c->stem, len)))
        result = 1;
    int a = acc4syl_AID(saved);
    if (!a)
        return result;
    TUK_KWORD *t = c;
    if (w->ncand <= 9 && w->ncand == n) {
        int slot = append_copy(w, c);
        if (slot < 0)
            return 0;
        t = &w->cand[slot];
    } else if (w->ncand != n) {
        c->nsfx = 0;
    }
    std::memcpy(t->stem, saved, TUK_STEM_SIZE);
    t->dinf = static_cast<unsigned char>(a);
    t->pos = 'Z';
    t->pos2 = '?';
    t->patn = 21;
    return 5;
}

#define HEAD_MAX 20
#define PARTIAL_MAX 98

int set_head(const char *word, char *flags, char *out)
{
    if (!word || !flags || !out)
        return 0;
    int n = static_cast<int>(std::strlen(word));
    int h = set_JOEM_mark(word, flags, n);
    if (h < 0)
        h = 0;
    if (h > HEAD_MAX)
        h = HEAD_MAX;
    if (h > n)
        h = n;
    std::memcpy(out, word, h);
    out[h] = 0;
    return h;
}

int get_word_partialmatch(const char *word)
{
    if (!word)
        return -1;
    int n = static_cast<int>(std::strlen(word));
    if (n < 3 || n > PARTIAL_MAX)
        return -1;
    char flags[PARTIAL_MAX + 1] = {0};
    int h = set_JOEM_mark(word, flags, n);
    if (h > HEAD_MAX)
        h = HEAD_MAX;
    if (h == n)
        return 0;
    if (h >= 0 && h == n - 2 && (flags[h] & 0x01))
        return 1;
    return -1;
}
