/*
 * Part-of-speech code strings and the compiled-in tables of bound forms:
 * noun suffixes, verbal suffixes, pre-final endings and the connectives
 * before an auxiliary verb. A candidate keeps only small indices into these
 * tables; the strings are looked up when a reading is tested or written.
 *
 * Every bound-form table has two halves: half 0 holds each form as a KSSM
 * string (two bytes per syllable, high byte first), half 1 the same form in
 * KS C 5601. Lookups search half 0; output takes half 1 when
 * HangulCodeOutput is 1.
 */
#ifndef TUK_POS_H
#define TUK_POS_H

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_DICPOS_COUNT 101   /* dicpos indices 0..100 */
#define TUK_DINF_COMPOUND 100  /* compound noun */
#define TUK_DINF_DERIVED 10    /* the empty string of derived readings */
#define TUK_DINF_VERB_FIRST 13 /* verbs and adjectives: 13..93 */
#define TUK_DINF_VERB_LAST 93

#define TUK_HALF_KSSM 0
#define TUK_HALF_KSC 1

#define TUK_NSF_ROWS 41
#define TUK_NSF_WIDTH 7
#define TUK_VSF_ROWS 15
#define TUK_VSF_WIDTH 5
#define TUK_POMI_ROWS 68
#define TUK_POMI_WIDTH 11
#define TUK_XOMI_ROWS 12
#define TUK_XOMI_WIDTH 3

#define TUK_VSF_COPULA 1       /* 이 */
#define TUK_VSF_NULL 14        /* the copula dropped after a vowel */

/* The 101 part-of-speech strings, indexed by dinf (0..100). */
extern const char *const *const dicpos;

/* [half][row][bytes]: NUL-terminated strings inside fixed widths. */
extern const char nsfdic[2][TUK_NSF_ROWS][TUK_NSF_WIDTH];
extern const char vsfdic[2][TUK_VSF_ROWS][TUK_VSF_WIDTH];
extern const char pomidic[2][TUK_POMI_ROWS][TUK_POMI_WIDTH];
extern const char xomidic[2][TUK_XOMI_ROWS][TUK_XOMI_WIDTH];

/* First noun-suffix row 1..40 whose first syllable is the KSSM code; 0 none. */
int nsf_index(int code);

/* Verbal-suffix row 1..14 equal to the whole KSSM string; 0 none. */
int vsf_index(const char *s);

/* Pre-final bit set 0..15 of a KSSM string of pre-final syllables (1 겠,
 * 2 second 었, 4 었/았, 8 시); 0 when any syllable is not one of them or
 * one repeats beyond what the set can hold. */
int pomi_index(const char *s);

/* First dicpos index 1..100 whose string equals s; 0 none ("" gives 10). */
int pos_index(const char *s);

/* The dicpos string of an index; "" outside 0..100. */
const char *dicpos_string(int index);

/* 1 when the dicpos string of the index holds the letter; 0 for index 0,
 * an index outside 0..100, or a string without it. */
int strchr_dinf(int index, int letter);

/* A bound form in the half HangulCodeOutput selects (1 KS C 5601, else
 * KSSM); "" for a row outside its table. */
const char *nsf_form(int row, int code_output);
const char *vsf_form(int row, int code_output);
const char *pomi_form(int row, int code_output);
const char *xomi_form(int row, int code_output);

#ifdef __cplusplus
}
#endif

#endif
