/*
 * Scoring of failed words: the three-stage choice of a best reading and its
 * runners-up, their penalties, and the small ending tests that guessing
 * shares.
 */
#ifndef TUK_FAILED_H
#define TUK_FAILED_H

#include "tuk_word.h"
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Working values of one choice. */
typedef struct TUK_FAILED_STATE {
    int b, s, t;             /* best, second, third slot or -1 */
    int noun_ending;         /* remembered slots, -1 when none */
    int verb;
    int noun_josa;
    int sfx_noun;
    int bare_noun;
    int settled;             /* flags */
    int long_tail;
    int split_seen;
} TUK_FAILED_STATE;

/* The best slot among ncand candidates from first (or -1), runners-up in
 * *s and *t (-1 when none). */
int getBestFailed(TUK_KWORD *first, int ncand, int *s, int *t);

/* The three stages; each returns the best slot so far. */
int getBestFailed_1(TUK_KWORD *first, int ncand, TUK_FAILED_STATE *st);
int getBestFailed_2(TUK_KWORD *first, int ncand, TUK_FAILED_STATE *st);
int get_best2_NJ_NS_N(TUK_KWORD *first, int ncand, TUK_FAILED_STATE *st);

/* Penalties and ranked list of the chosen readings; returns nbest. */
int basic_score_failed(TUK_WORD *w, int b, int s, int t, TUK_RUNMODE *rm);

/* Stores every unranked candidate after the ranked ones, penalty 100;
 * returns nbest. */
int basic_score_garbages(TUK_WORD *w);

/* KSSM code of the last two bytes of s; 0 when shorter than 2 bytes. */
int lastsyl(const char *s);
/* 1 when the ending begins with 기, 길, 군, 건, 단 or 곤. */
int is_rareEomi(const char *eomi);
/* 1 when the ending begins with 오, 길, 단 or 디. */
int is_rareEomi_Wi(const char *eomi);
/* 1 when the stem's last syllable (with eomi_var 15 the one before) is 페. */
int is_ending_homepage(TUK_KWORD *c, int stemlen);
/* 1 for a 6-byte stem whose third syllable is 높, 많, 찮 or 챦. */
int is_maybe_NVM(const char *stem);
/* 1 for the final noun suffixes (뿐, 쪽, 쯤, 씩, 들뿐, 끼리, ...). */
int is_nsfx_ViA_SsD_YzQ(int nsfx);
/* The long-tail rule of stage 1: the flag after candidate c. */
int JosaEomi2sylMore(TUK_KWORD *c, int flag);

#ifdef __cplusplus
}
#endif

#endif
