/*
 * Dictionary confirmation of a word's candidate readings and the noun
 * recogniser: the per-candidate dispatch, the copula check, noun suffixes,
 * names + 이, adverb-class retagging, nominalised verbs and single-class words.
 */
#ifndef TUK_NOUN_H
#define TUK_NOUN_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Confirms the candidates present at entry; returns that count. */
int head_confirm(TUK_WORD *w);
/* The body of head_confirm for candidate i, without touching status. */
int dic_access(TUK_WORD *w, int i);

int noun_plus_Wi(TUK_KWORD *c);
int is_noun(TUK_WORD *w, int i, int len, int last);
int nominal_eomi(TUK_WORD *w, int s, TUK_KWORD *k, int last);
int is_single(TUK_WORD *w, int i, int len, TUK_KWORD *c);

/* Head finders over an EUC-KR word; flags needs one byte per word byte. */
int set_head(const char *word, char *flags, char *out);
int get_word_partialmatch(const char *word);

/* Steps of is_noun, exported on their own. */
int common_suffix(const char *stem, int len, int last);
int extend_suffix(const char *stem, int len, int last, const char *josa);
int is_nsfx(const char *stem, int len, int last, const char *josa);
int is_nv_sfx_agree(int vsfx, int last);
int is_SsDAbDXsW(const char *stem, int len, int last);
int is_BiIi(const char *stem, int len, int last);
int cut_BiIi(TUK_KWORD *c, int len, int last);
int cut_HcQsD(TUK_KWORD *c, int len, int last);
int cut_nsfx(TUK_WORD *w, int i, int len, int last, int k);
int is_adv_instead_noun(TUK_KWORD *c, int len);
int Wi_added_proper_noun(TUK_WORD *w, int i, int len, int last);
int is_nominal_eomi(TUK_WORD *w, int i, int len, int last);
int cut_nominal_eomi(TUK_KWORD *k, int last);
int n2v_chg_ptn(int patn);

#ifdef __cplusplus
}
#endif

#endif
