/*
 * Scoring of analysed and guessed words: penalties for every candidate of a
 * word frame and its ranked list, dispatching on the word's status.
 */
#ifndef TUK_SCORE_H
#define TUK_SCORE_H

#include "tuk_word.h"
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Scores and ranks the frame by its status; returns nbest. */
int basic_score(TUK_WORD *w, TUK_RUNMODE *rm);

/* Scoring of a confirmed ('S') word; returns nbest. */
int basic_score_analed(TUK_WORD *w, TUK_RUNMODE *rm);

/* Scoring of a guessed ('W') word; returns 0. */
int basic_score_guess(TUK_WORD *w);

/* Prunes the runners-up *s, *t of best reading b (a removed one becomes
 * -1); returns the new ranked count. */
int remove_illegal_candi(TUK_WORD *w, int b, int *s, int *t);

/* Adds a noun reading as second (or best) result; returns nbest. */
int add_more_result(TUK_WORD *w);

/* 1 for a one-syllable particle other than 는, 를, 께. */
int nounEndJosa(TUK_KWORD *c);
/* 1 for a one-syllable ending other than 는. */
int nounEndEomi(TUK_KWORD *c);
/* The bare-reading state after candidate c, from the current state. */
int check_1syl_Joem(TUK_KWORD *c, int state);
/* 1 for the syllable 인, 지 or 란. */
int is_WiD_Xi_IbD(int code);
/* 1 for the syllable 가, 도, 로, 만 or 은. */
int is_HighFreq1SylJosa(int code);
/* The bare-noun steps after the loop of basic_score_analed: j readings
 * ranked in the loop, nslot the last bare-noun slot or -1, state the
 * bare-reading state; returns nbest. */
int add_single_noun_patn(TUK_WORD *w, int j, int nslot, int state, TUK_RUNMODE *rm);
/* 1 when c is a noun reading whose stem is longer than s. */
int is_long_noun(TUK_KWORD *c, const char *s);
/* 1 for the cut noun suffixes. */
int is_nsfx_cut(int nsfx);
/* 1 for the long-noun suffixes. */
int is_part_of_longnoun(int nsfx);
/* The copula/하 test of add_more_result on the best reading. */
int is_WiD_WiQ_WiI_hbQ(TUK_KWORD *c);
/* The noun-reading search of add_more_result: slots in *nj (noun +
 * particle) and *n (bare noun), -1 when absent; returns the chosen slot or
 * -1. */
int get_NJ_N_result(TUK_WORD *w, int *nj, int *n);

#ifdef __cplusplus
}
#endif

#endif
