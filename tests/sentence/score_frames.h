/*
 * Hand-built word frames for the scoring tests: candidates are described
 * with readable UTF-8 strings and stored in KSSM as word analysis leaves
 * them; the frame's word stays KS C 5601.
 */
#ifndef TUK_TEST_SCORE_FRAMES_H
#define TUK_TEST_SCORE_FRAMES_H

#include <string.h>
#include <string>
#include "common/ksc.h"
#include "lexicon/dicfiles.h"
#include "tuk_word.h"
#include "tuk_runmode.h"

namespace tuktest {

struct Reading {
    int patn = 1;
    char pos = 'N';
    std::string stem;
    std::string josa;
    std::string eomi;
    int dinf = 0;
    int nsfx = 0;
    int vsfx = 0;
    int pomi = 0;
    int eomi_var = 0;
    int josa_var = 0;
    int origin = 0;
    char pos2 = '?';
    int xomi = 0;
    std::string stem2;
};

inline void put_kssm(char *dst, size_t size, const std::string &utf8)
{
    std::string k = kssm(utf8);
    snprintf(dst, size, "%s", k.c_str());
}

/* Fills frame w with word (UTF-8, stored as CP949), status and readings. */
inline void make_frame(TUK_WORD *w, const std::string &word, int status,
                       std::initializer_list<Reading> readings)
{
    memset(w, 0, sizeof(*w));
    snprintf(w->word, sizeof(w->word), "%s", ksc(word).c_str());
    w->status = status;
    for (const Reading &r : readings) {
        TUK_KWORD *c = &w->cand[w->ncand++];
        c->patn = (unsigned char)r.patn;
        c->pos = r.pos;
        c->pos2 = r.pos2;
        put_kssm(c->stem, sizeof(c->stem), r.stem);
        put_kssm(c->josa, sizeof(c->josa), r.josa);
        put_kssm(c->eomi, sizeof(c->eomi), r.eomi);
        put_kssm(c->stem2, sizeof(c->stem2), r.stem2);
        c->dinf = (unsigned char)r.dinf;
        c->nsfx = (unsigned char)r.nsfx;
        c->vsfx = (unsigned char)r.vsfx;
        c->pomi = (unsigned char)r.pomi;
        c->eomi_var = (unsigned char)r.eomi_var;
        c->josa_var = (unsigned char)r.josa_var;
        c->origin = (unsigned char)r.origin;
        c->xomi = (unsigned char)r.xomi;
    }
}

inline TUK_RUNMODE default_record()
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof(rm));
    set_pimal_default(&rm);
    return rm;
}

/* The ranked slots, best first. */
inline std::vector<int> ranked(const TUK_WORD *w)
{
    return std::vector<int>(w->best, w->best + w->nbest);
}

/* Every position below ncand holds a distinct candidate. */
inline bool array_is_permutation(const TUK_WORD *w)
{
    std::vector<int> seen(w->ncand, 0);
    for (int i = 0; i < w->ncand; i++) {
        if (w->best[i] >= w->ncand || seen[w->best[i]]++)
            return false;
    }
    return true;
}

} // namespace tuktest

#endif
