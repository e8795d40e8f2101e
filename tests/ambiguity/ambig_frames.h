/*
 * Hand-built sentence tables for the ambiguity tests: readings are stated
 * in readable UTF-8 and stored in KS C 5601 as the pass sees them after
 * the back-conversion. Every reading of a word is ranked, in the order
 * given, unless the test says otherwise.
 */
#ifndef TUK_TEST_AMBIG_FRAMES_H
#define TUK_TEST_AMBIG_FRAMES_H

#include <stdio.h>
#include <string.h>
#include <memory>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_word.h"

namespace tuktest {

struct Rd {
    int patn = 1;
    char pos = 'N';
    std::string stem;
    std::string josa;
    std::string eomi;
    int dinf = 0;
    int score = 0;
    int vsfx = 0;
    int nsfx = 0;
    int pomi = 0;
    int eomi_var = 0;
    char pos2 = '?';
};

inline void put_ksc(char *dst, size_t size, const std::string &utf8)
{
    snprintf(dst, size, "%s", ksc(utf8).c_str());
}

inline void fill_reading(TUK_KWORD *k, const Rd &r, int rank)
{
    clear_kword(k);
    k->patn = (unsigned char)r.patn;
    k->pos = r.pos;
    k->pos2 = r.pos2;
    put_ksc(k->stem, sizeof k->stem, r.stem);
    put_ksc(k->josa, sizeof k->josa, r.josa);
    put_ksc(k->eomi, sizeof k->eomi, r.eomi);
    k->dinf = (unsigned char)r.dinf;
    k->score = r.score ? r.score : 10 * (rank + 1);
    k->vsfx = (unsigned char)r.vsfx;
    k->nsfx = (unsigned char)r.nsfx;
    k->pomi = (unsigned char)r.pomi;
    k->eomi_var = (unsigned char)r.eomi_var;
}

/* A table on the heap (the record is large), zeroed. */
inline std::unique_ptr<TUK_OUTPUT> new_table()
{
    std::unique_ptr<TUK_OUTPUT> t(new TUK_OUTPUT);
    memset(t.get(), 0, sizeof *t);
    return t;
}

/* Appends a word with its readings, all ranked in order. */
inline TUK_WORD *add_word(TUK_OUTPUT *t, const std::string &word, const std::vector<Rd> &rs)
{
    TUK_WORD *w = &t->words[t->nword++];
    init_word_frame(w);
    put_ksc(w->word, sizeof w->word, word);
    w->status = 'S';
    for (size_t s = 0; s < rs.size() && s < TUK_MAX_CAND; s++) {
        fill_reading(&w->cand[s], rs[s], (int)s);
        w->best[s] = (unsigned char)s;
    }
    w->ncand = (int)rs.size();
    w->nbest = (unsigned char)rs.size();
    return w;
}

/* A sentence-final punctuation word, as the word splitting makes it. */
inline TUK_WORD *add_mark(TUK_OUTPUT *t, const char *mark)
{
    Rd r;
    r.patn = 35;
    r.pos = 'q';
    r.stem = mark;
    r.dinf = 10;
    return add_word(t, mark, {r});
}

inline Rd noun_rd(const char *stem, const char *josa = "", int dinf = 1)
{
    Rd r;
    r.patn = josa[0] ? 2 : 1;
    r.stem = stem;
    r.josa = josa;
    r.dinf = dinf;
    return r;
}

inline Rd verb_rd(const char *stem, const char *eomi, int dinf = 14)
{
    Rd r;
    r.patn = 11;
    r.pos = 'V';
    r.stem = stem;
    r.eomi = eomi;
    r.dinf = dinf;
    return r;
}

inline Rd single_rd(const char *stem, int dinf)
{
    Rd r;
    r.patn = 21;
    r.pos = 'Z';
    r.stem = stem;
    r.dinf = dinf;
    return r;
}

/* The slot at position p (1-based). */
inline int slot_at(const TUK_WORD *w, int p)
{
    return w->best[p - 1];
}

inline std::string stem_at(const TUK_WORD *w, int p)
{
    return utf8(w->cand[w->best[p - 1]].stem);
}

} // namespace tuktest

#endif
