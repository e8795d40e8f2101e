/*
 * Auxiliary verbs written together with their main verb: detection, the
 * 아/어 connective with irregular-stem recovery, and the 게/고 connectives.
 */
#ifndef TUK_XVERB_H
#define TUK_XVERB_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

int check_xverb(const char *stem, int len, int last);
int one_syl_xverb(int last);
int two_syl_xverb(const char *stem, int len);
int add_xverb_ptn(int patn);
int cut_xverb(TUK_KWORD *c, int len, TUK_WORD *w, int e, int r);
int cut_AO_and_rec_irr(char *p, int m, TUK_KWORD *c);
/* Appends the other irregular reading of a one-syllable main verb;
 * returns 1 when a copy was appended. */
int xv_ambig(TUK_WORD *w, TUK_KWORD *c);
int cut_xverb2(TUK_KWORD *c, int len, int g, int r);
/* 1 when a stem X고하 whose last g bytes would be the auxiliary 하 holds
 * the dictionary noun X고 (보고하, 참고하): no 고 connective there. */
int go_noun_before_ha(const char *stem, int len, int g);
int is_hbGliki(int syl);

#ifdef __cplusplus
}
#endif

#endif
