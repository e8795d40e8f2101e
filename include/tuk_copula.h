/*
 * Nouns hidden in verb stems: the copula 이 dropped after a vowel (with or
 * without a particle before it) and the verbal suffixes 하, 되, 스럽 ...
 */
#ifndef TUK_COPULA_H
#define TUK_COPULA_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

int check_Wi_dropped(TUK_KWORD *c, int last);
int Wi_agr_eomi(const char *eomi);
int Wi_agr_eomi_OLD_TEMP(const char *eomi);
int add_Wi_dropped_candi(TUK_WORD *w, TUK_KWORD *c);
int is_WgUfRstf(const char *stem, int len);
int check_vsfx(const char *stem, int len, int last, const char *eomi);
/* check_vsfx for a reading with the pre-final code pomi (0 none). */
int check_vsfx_pomi(const char *stem, int len, int last, const char *eomi, int pomi);
int verbal_sfx_1(int len, int last, const char *eomi);
int verbal_sfx_2(int before, int last);
int verbal_suffix(TUK_WORD *w, int i, TUK_KWORD *c, int len, int k, int last);
int cut_vsfx(TUK_WORD *w, int i, TUK_KWORD *c, int m, int x);
int WgUf_plus_Wi_pattern(TUK_KWORD *c, TUK_WORD *w, int p, int m);
int v2n_chg_ptn(int patn);

#ifdef __cplusplus
}
#endif

#endif
