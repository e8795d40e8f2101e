/*
 * Tail guessing and particle isolation: the first candidate readings of a
 * Hangul word (noun + particle, verb stem + ending, the whole word), the
 * particle agreement rules, the writer of noun readings and the conversion
 * of a KSSM string into the syllable array that the isolation works on.
 *
 * A syllable array holds one KSSM code per int (low 16 bits), in word
 * order, ended by 0. It has room for TUK_MAX_SYL codes and the terminator;
 * get_int_word never writes more, whatever the word's length.
 */
#ifndef TUK_JOSA_H
#define TUK_JOSA_H

#include <stdint.h>
#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_MAX_SYL 28                  /* syllables of a 55-byte word */
#define TUK_SYL_ARRAY (TUK_MAX_SYL + 1) /* codes plus the terminating 0 */

/* A split is the index of the particle's first syllable (0 none); a type
 * is the particle form code handed to save_np (0-3 agreement, 4 서 for
 * 에서, 100 + k for a particle the lookup rewrote with kind k). */
typedef struct TUK_JOSA_SPLIT {
    int32_t split1;
    int32_t type1;
    int32_t split2;
    int32_t type2;
} TUK_JOSA_SPLIT;

/* Adds the readings of particle and ending isolation; returns 1 when the
 * whole word is a particle, 2 when it is an ending, else 0. */
int tail_guess(const char *word, TUK_WORD *w, TUK_RUNMODE *rm);

/* Fills the split record. s is changed during the call and restored. */
void josa_isolate(int *s, int n, TUK_JOSA_SPLIT *split);

/* -1 when s[i-1] and s[i] do not agree, else the particle form code 0-3. */
int josa_agreement(int *s, int i, int n);

/* Stores one noun reading: stem, and the particle from byte j of the word.
 * Returns the frame's new candidate count (unchanged on refusal, 77). */
int save_np(TUK_WORD *w, const char *word, int j, const char *stem, int type,
            TUK_RUNMODE *rm);

/* Fills s (TUK_SYL_ARRAY ints) from a KSSM string, two bytes a code; stops
 * at a lone last byte and after TUK_MAX_SYL codes. Returns the count. */
int get_int_word(const char *word, int *s);

int empty_coda_josa(int code);     /* 가 는 를 야 와 */
int empty_copula_josa(int code);   /* ㄹ-initial, 고 나 니 다 든 라 랑 며 여 요 */
int nonempty_coda_josa(int code);  /* 과 아 으 은 을 이 */

/* Steps of tail_guess, save_np and josa_isolate, as functions of their own. */
int noun_josa(const char *word, int *s, int n, TUK_WORD *w, TUK_RUNMODE *rm);
int verb_eomi(const char *word, int *s, int n, TUK_WORD *w, TUK_RUNMODE *rm);
int single_word(int *s, int n);
int check_JosaEomi_type(int *s, int n);
int prefer_josa(int code);          /* 는 은 을 */
void set_DbDfXf(char *stem);        /* 내 -> 나, 네 -> 너, 제 -> 저 */
void josa_plus_Wr(int *s, int n, TUK_JOSA_SPLIT *split);

#ifdef __cplusplus
}
#endif

#endif
