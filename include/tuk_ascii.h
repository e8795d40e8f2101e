/*
 * Words with single-byte (ASCII) characters: a word ending in one gets the
 * whole word as its reading; an ASCII head followed by a Hangul tail has
 * the tail analysed (suffix, particle, copula + ending, or a full Hangul
 * analysis with the head put in front). Every such word ends as 'F'.
 */
#ifndef TUK_ASCII_H
#define TUK_ASCII_H

#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_ASCII_STEM_LIMIT 40   /* words this long are cut (status 152) */
#define TUK_ASCII_TAIL_LIMIT 23   /* longer Hangul tails get no reading */

int tuk_ascii1(const char *word, int len, TUK_WORD *w, TUK_RUNMODE *rm);
int tuk_ascii2(const char *word, int len, TUK_WORD *w, TUK_RUNMODE *rm);

int ViA_SsD_YzQ(int code);   /* nsfdic row of 들 등 뿐 측 쯤 씩, else 0 */
int josa_type(int code);     /* particle form code of a first syllable */
int WzDWzIDzD(int code);     /* 1 for 는 은 을 */
int last_ascii_char(const char *s, int len); /* index, -1 none */

/* The readings tuk_ascii2 writes, as functions of their own; each returns
 * the new candidate count (unchanged when the frame is full). */
int save_ascii_josa(TUK_WORD *w, const char *head, const char *tail,
                    int first, TUK_RUNMODE *rm);
int save_ascii_ViA_SsD_YzQ(TUK_WORD *w, const char *head, int row,
                           TUK_RUNMODE *rm);
int save_ascii_Wi_eomi(TUK_WORD *w, const char *head, const char *eomi,
                       int copula, TUK_RUNMODE *rm);
int save_ascii_failed(TUK_WORD *w, const char *word, TUK_RUNMODE *rm);

#ifdef __cplusplus
}
#endif

#endif
