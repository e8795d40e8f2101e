/*
 * The verb recogniser: dictionary type checks of verb readings and the
 * readings a predicate stem can hide (dropped copula, verbal suffix,
 * prefixes 안/못/되, auxiliary verbs, 지 + 않/못하).
 */
#ifndef TUK_VERB_H
#define TUK_VERB_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

int match_vtype(int irr, int pomi, int dinf);
int is_verb(TUK_WORD *w, int i, TUK_KWORD *c, int len, int last);

/* Steps of is_verb, exported on their own. */
int copy_kword2(TUK_WORD *w, TUK_KWORD *c);
int regular_v(int dinf);
int verb_prefix(int syl);
int check_UzIfD(TUK_KWORD *c, int len, int last);
int is_AgAl(int syl);
int check_AgAl(const char *stem, int len);
int chk_Xi_QlU(const char *stem, int len, int last);

#ifdef __cplusplus
}
#endif

#endif
