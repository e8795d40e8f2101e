/*
 * Tail guessing: the first readings of a Hangul word before any stem is
 * looked up. The word is cut into noun + particle, into verb stem +
 * (pre-final) + ending, and, where no long particle or ending explains
 * it, kept whole; the result says whether the whole word is itself a
 * particle or an ending.
 */
#include <string.h>
#include "tuk_josa.h"
#include "tuk_eomi.h"
#include "tuk_pomi.h"
#include "tuk_joem.h"
#include "josa_eomi_internal.h"

using namespace hs;

static constexpr int kBeforeEul[] = {GA, GO, MA, NO};

/* Words that only a verb reading explains: …ㅂ니다 and …는데. */
static int verb_only_word(const int *s, int n)
{
    if (n < 3)
        return 0;
    if (s[n - 2] == NI && s[n - 1] == DA && syl_jong(s[n - 3]) == F_B)
        return 1;
    return s[n - 2] == NEUN && s[n - 1] == DE;
}

static int ends_in_rorado(const int *s, int n)
{
    return n >= 4 && s[n - 3] == RO && s[n - 2] == RA && s[n - 1] == DO;
}

int single_word(int *s, int n)
{
    if (n < 1)
        return 0;
    int last = s[n - 1];
    if (last == NEUN && s[0] != TTO)
        return 0;
    if (last == REUL)
        return 0;
    if (last == EUL) {
        if (n == 4)
            return s[2] == MAJ || s[2] == MEOK;
        if (n == 2 && s[0] == GAP)
            return 1;
        return n >= 2 && syl_in(s[n - 2], kBeforeEul);
    }
    return 1;
}

int check_JosaEomi_type(int *s, int n)
{
    int kind = 0;
    if (n < 1)
        return 0;
    if (acc_josa_table(s, n, 0, &kind) >= 0)
        return 1;
    if (acc_eomi_table(s, n, 0) >= 0)
        return 2;
    return 0;
}

static void save_whole_word(TUK_WORD *w, const char *word, TUK_RUNMODE *rm)
{
    save_np(w, word, (int)strlen(word), word, 0, rm);
}

/* Noun + particle readings; returns the particle's first syllable, or n. */
int noun_josa(const char *word, int *s, int n, TUK_WORD *w, TUK_RUNMODE *rm)
{
    TUK_JOSA_SPLIT sp;
    char stem[TUK_WORD_SIZE];
    josa_isolate(s, n, &sp);
    if (!sp.split1)
        return n;
    memcpy(stem, word, 2 * sp.split1);
    stem[2 * sp.split1] = 0;
    save_np(w, word, 2 * sp.split1, stem, sp.type1, rm);
    if (sp.split2) {
        memcpy(stem, word, 2 * sp.split2);
        stem[2 * sp.split2] = 0;
        save_np(w, word, 2 * sp.split2, stem, sp.type2, rm);
    }
    return sp.split1;
}

/* Verb readings of a word of at most 10 syllables; returns epos. */
int verb_eomi(const char *word, int *s, int n, TUK_WORD *w, TUK_RUNMODE *rm)
{
    if (n > 10)
        return w->ncand ? 0 : n;
    int before = w->ncand, epos = n;
    w->ncand = eomi_isolate(word, s, n, w, &epos, &before, rm);
    w->ncand = pomi_isolate(s, w, before, w->ncand, &epos);
    return epos;
}

int tail_guess(const char *word, TUK_WORD *w, TUK_RUNMODE *rm)
{
    int s[TUK_SYL_ARRAY];
    int n = get_int_word(word, s);
    int result = 0, mode = verb_only_word(s, n) ? 2 : 0;
    int jpos = n, epos = 0, kind = 0;

    if (mode != 2) {
        jpos = noun_josa(word, s, n, w, rm);
        if (n >= 1 && acc_josa_table(s, n, 0, &kind) >= 0)
            result = 1;
        if (ends_in_rorado(s, n)) {
            save_whole_word(w, word, rm);
            mode = 1;
        }
    }
    if (mode != 1) {
        epos = verb_eomi(word, s, n, w, rm);
        if (result == 0 && epos > 0 && acc_eomi_table(s, n, 0) >= 0)
            result = 2;
    }
    if (mode == 0 && epos > 0 && n - jpos <= 2 && n - epos <= 2) {
        if (w->ncand == 0 || n == 1 || single_word(s, n))
            save_whole_word(w, word, rm);
    }
    if (w->ncand == 1 && w->cand[0].josa[0] && (n < 2 || single_word(s, n)))
        save_whole_word(w, word, rm);
    return result;
}
