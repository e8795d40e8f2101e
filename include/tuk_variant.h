/*
 * The particle and ending passes that run over the whole sentence table
 * after scoring: normalisation to base forms, or the surface variants of
 * the pre-final endings, connectives and endings. Both work on KSSM
 * strings, before the conversion back to KS C 5601.
 */
#ifndef TUK_VARIANT_H
#define TUK_VARIANT_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Offsets inside the seven variant bytes that start at eomi_var. */
#define TUK_VAR_EOMI 0
#define TUK_VAR_POMI 1
#define TUK_VAR_XOMI 2
#define TUK_VAR_XOMI_VAR 3
#define TUK_VAR_JOSA 4
#define TUK_VAR_JOSA2 5
#define TUK_VAR_ORIGIN 6

/* Rewrites every non-empty particle and ending of every candidate to its
 * base form; returns the word count. */
int normalize_JosaEomi(TUK_OUTPUT *out);

/* Rewrites a particle field (TUK_JOSA_SIZE bytes) in place from the
 * variant block var (&cand.eomi_var); may set its josa_var to 1. A result
 * longer than the field is cut at a syllable boundary. */
void normalizeJosa(char *josa, unsigned char *var);

/* Rewrites an ending field (TUK_EOMI_SIZE bytes) in place by eomi_var. */
void normalizeEomi(char *eomi, int eomi_var);

/* Turns the pre-final and connective codes and the endings of every
 * candidate into their surface variants; returns the table. */
TUK_OUTPUT *rec_eomi_variant(TUK_OUTPUT *out);

/* The surface pomidic row of a pre-final bit set for a variant type. */
int pomi_conv_var(int pomi_var, int pomi);

/* Rewrites the ending's first syllable in place by eomi_var. */
void eomi_conv_var(int eomi_var, char *eomi);

/* The xomidic row for a connective variant type. */
int adjust_xomi(int xomi_var);

/* One mapping of pomi_conv_var each: pomi bit set -> pomidic row. */
int pomi_WfV2WbV(int pomi);   /* type 1: 았 */
int pomi_WfV2WjV(int pomi);   /* type 3: 였 */
int pomi_WfV2V(int pomi);     /* type 4: ㅆ */
int pomi_WfV2bV(int pomi);    /* type 5: ㅏ with ㅆ */
int pomi_WfV2fV(int pomi);    /* type 6: ㅓ with ㅆ */
int pomi_WfV2jV(int pomi);    /* type 7: ㅕ with ㅆ, 시었 as 셨 */
int pomi_WfV2cV(int pomi);    /* type 8: ㅐ with ㅆ */
int pomi_WfV2lcV(int pomi);   /* type 9: ㅙ with ㅆ */
int pomi_WfV2IfV(int pomi);   /* type 10: 렀 */
int pomi_Ui2WzUi(int pomi);   /* type 11: 으시 */
int pomi_Ui2WzUjV(int pomi);  /* type 12: 으셨 */

#ifdef __cplusplus
}
#endif

#endif
