/*
 * Guessing for words the dictionaries do not confirm: noun + verb re-split,
 * compounds of dictionary nouns, prefix + noun and fused forms of 하.
 */
#ifndef TUK_GUESS_H
#define TUK_GUESS_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

int postproc(TUK_WORD *w);
int check_stemEomi(int sh, int sl, int eh, int el);
int cmpd(const char *stem);
int cmpd_2(TUK_KWORD *c, char *out);
int pref_chk(const char *stem);
int cut_abbr(const char *stem, char *out, TUK_KWORD *c);
int abbr_chk(const char *stem, TUK_KWORD *c, TUK_WORD *w);
int CPA_chk(const char *stem, TUK_KWORD *c, TUK_WORD *w);
int lastsyl_Gl_Wzi(const char *s);
int pseudo_suffix(int syl);
int prefix(int syl);
int pseudo_prefix_0(int syl);
int pseudo_prefix_1(int syl);
int pseudo_prefix_2(const char *stem);

#ifdef __cplusplus
}
#endif

#endif
