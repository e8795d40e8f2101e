/*
 * Pre-final endings and irregular stems: stripping 겠, 었었, 었/았/였
 * (as a syllable or fused into the stem) and the honorific 시 from the
 * verb readings the ending isolation stored, and the recoverers that add
 * a copy of a reading with its irregular stem rebuilt.
 *
 * Every recoverer takes the running candidate count and returns it, one
 * higher when it stored a copy; no copy is made in a full frame.
 */
#ifndef TUK_POMI_H
#define TUK_POMI_H

#include "tuk_word.h"
#include "tuk_eomi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Processes slots from .. to-1; returns the new count. *epos is set to 0
 * when a pre-final ㅆ shows the word is a verb and lowered for each
 * pre-final syllable stripped. */
int pomi_isolate(int *s, TUK_WORD *w, int from, int to, int *epos);

/* e: the ending's first syllable, or 0 to take it from the candidate. */
int recover_irreg(TUK_WORD *w, int j, int count, int e);
int irreg_ds(TUK_WORD *w, int j, int count, int e);
int irreg_b(TUK_WORD *w, int j, int count);
int irreg_h(TUK_WORD *w, int j, int count);
int irreg_l_missing(TUK_WORD *w, int j, int count);

/* Undoes the contracted vowel of s[a-1] in candidate j; takes its count
 * from the frame's ncand; *flag := 1 when 셔 was rewritten as 시 (and
 * s[a-1] with it). */
int irreg_AO_variant(TUK_WORD *w, int j, int *s, int a, int *flag);

int isolate_WbV_WfV(int before, int syl);
int h_irr_syl(int code);                  /* 가 거 라 러 다 떠 마 머 야 */
int h_irreg_variant(int before, int syl); /* 개 매 때 얘, 래 not after final ㄹ */
int irreg_final(int code);                /* final ㄷ ㅂ ㅅ ㅎ */
int except_ADV(int *s, int k);            /* 쨌 / 갔 word exceptions of the ㅆ test */
int ambig_Ui(int code);                   /* 가 모 마 쑤 계 자 다 무 부 */

#ifdef __cplusplus
}
#endif

#endif
