/*
 * Ending isolation: a Hangul word cut into verb stem + ending at every
 * point where the tail is a known ending, including the fused forms (an
 * ending that begins with the stem's final consonant, the irregular
 * endings, a dropped 으, an absorbed or contracted 아/어), with the
 * agreement test of stem and ending and the savers of verb readings.
 *
 * Syllable arrays: one KSSM code per int, zero-terminated (tuk_josa.h).
 * A cut at a makes s[0..a-1] the stem and s[a..n-1] the ending.
 */
#ifndef TUK_EOMI_H
#define TUK_EOMI_H

#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_MAX_EOMI_SYL 7   /* an ending never exceeds 7 syllables */

/* Stores a verb reading for every accepted cut. *epos receives the cut of
 * the last plain ending accepted; *before is set to 0 when the noun
 * readings are dropped. Returns the new candidate count. */
int eomi_isolate(const char *word, int *s, int n, TUK_WORD *w, int *epos,
                 int *before, TUK_RUNMODE *rm);

int eomi_agreement(int *s, int a);     /* 1 when s[a-1] may take s[a..] */
int verb_type(int *s, int a);          /* irr 0, 18, 19, 20 or 21 */
int check_WjAfDfIf(int last, int first); /* 3, 11, 12 or 0 */
int Wz_missing(int *s, int a);         /* 6, 7 or 0 */
int AO_missing(int last);              /* 4, 5 or 0 */
int check_AO_variant(int *s, int a);   /* 5-10 or 0 */
int vowel_harmony(int *s, int a);
int positive_vowel(int vowel);         /* ㅏ ㅑ ㅗ */
int s_irr_syl(int code);               /* 지 그 부 이 저 나 자 */
int d_irr_syl(int code);               /* 걸 길 물 들 실 불 달 컬 */

/* The savers: slot + 1 on success, slot on refusal (status 77). */
int save_regular_eomi(const char *word, TUK_WORD *w, int slot, int *s,
                      int split, int n, TUK_RUNMODE *rm);
int save_irreg_eomi(TUK_WORD *w, int slot, int *stem, int stemlen, int *e,
                    int elen, TUK_RUNMODE *rm);
int save_irreg_eomi2(const char *word, TUK_WORD *w, int slot, int split,
                     int *e, int elen, TUK_RUNMODE *rm);
int save_eomi_DIQR(TUK_WORD *w, int slot, int *s, int split, int *e,
                   int elen, TUK_RUNMODE *rm);

/* The bare consonant (fill vowel, no final) of a code's final ㄴ ㄹ ㅁ ㅂ. */
int change_chojong(int code);
/* Writes count codes high byte first and a NUL: out needs 2 * count + 1. */
void int2string(char *out, int *s, int count);

/* Pieces of eomi_isolate as functions of their own. */
int guess_eomi_begin(int *s, int n);               /* always 1 */
int get_ieomi(int *s, int a, int n, int *out);     /* s[a..] with 어 first; count */
int rec_l_irreg(TUK_KWORD *k, int last);           /* step-3 르 stem rebuild */
int check_AO_omitted(int *s, int a, int n);        /* step-4 gate */
int jongsong_DIQR(int code);                       /* final ㄴ ㄹ ㄻ ㅁ ㅂ */
int exclude_syl(int code);                         /* 는 은 을 음 습 */
int except_words(int *s, int a);                   /* 1: step 2 is skipped */
int eomi_WbWfWztal(int *s, int a, int n, int *out);/* step-4 work array; count */
int recover_WzDzUz(TUK_KWORD *k, int a, int first);/* 으 restored in the stem */
int g_irreg_verb(int code);                        /* 가 나 있 자 */
int n_irreg_verb(int code);                        /* 오 */
int b_end_verb(int code);                          /* ㅏ absorbing 아 */
int f_end_verb(int code);                          /* ㅓ ㅐ ㅔ absorbing 어 */
int D_end_verb(int code);                          /* 안 신 논 문 */

#ifdef __cplusplus
}
#endif

#endif
