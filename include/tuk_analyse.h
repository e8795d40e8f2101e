/*
 * One-word analysis: Tuk sorts a word by its characters and runs the path
 * for its class (Hangul, ASCII head + Hangul tail, ending in ASCII, or an
 * over-long word), and the entries that analyse and score one KS C 5601
 * word (morph_anal_kscword and the noun-stem entries).
 */
#ifndef TUK_ANALYSE_H
#define TUK_ANALYSE_H

#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Size get_noun_stems' output buffer needs: 11 ranked stems of at most 39
 * bytes each plus their NULs. */
#define TUK_NOUN_STEMS_SIZE 440

/* Word classes of identifyWordClass. */
enum {
    TUK_CLASS_HANGUL = 0,     /* no single-byte character */
    TUK_CLASS_ASCII_HEAD = 1, /* single-byte characters, ends two-byte */
    TUK_CLASS_ASCII_END = 2,  /* ends in a single-byte character */
    TUK_CLASS_LONG = 3        /* 51 bytes or more, ending in '.' */
};

/* The status letter 'S', 'W' or 'F'; the frame's word must already hold
 * the word as cut from the text. */
int Tuk(const char *word, TUK_WORD *w, TUK_RUNMODE *rm);

int identifyWordClass(const char *word, int len);
int tuk_hangul(const char *word, TUK_WORD *w, TUK_RUNMODE *rm);

/* Appends the whole word as a particle (type 1) or ending (type 2);
 * returns the new candidate count. */
int gen_JosaEomi_result(TUK_WORD *w, const char *word, int type,
                        TUK_RUNMODE *rm);

/* One KS C 5601 word analysed and scored into the frame; returns it. */
TUK_WORD *morph_anal_kscword(const char *word, TUK_WORD *w, TUK_RUNMODE *rm);

/* Writes the KS C 5601 stems of the word's ranked noun readings into out,
 * each NUL-terminated, and returns their number. out must hold at least
 * TUK_NOUN_STEMS_SIZE (440) bytes. Uses frame 95 of TukOut. */
int get_noun_stems(const char *word, char *out, TUK_RUNMODE *rm);

/* The number of ranked noun readings; the second argument is not used.
 * The record's HangulCodeInput/Output are restored before it returns. */
int get_noun_stems2(const char *word, char *unused, TUK_RUNMODE *rm);

/* 1 when a two-byte character starts at p. */
int isHanSyl(const char *p);

#ifdef __cplusplus
}
#endif

#endif
