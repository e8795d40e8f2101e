/*
 * Component key records: after the key list has written the record of a
 * compound noun or of a term that mixes Hangul, letters and digits, these
 * append one record per component (tags P, D, p, Q) right after it.
 *
 * Record positions are the start of a key record (its word-number byte).
 * A record outside KeyList is taken to lie in a caller's buffer of
 * TUK_KEYLIST_SIZE bytes that begins at the record the call extends.
 */
#ifndef TUK_COMPKEYS_H
#define TUK_COMPKEYS_H

#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Components of the compound noun in the record at rec; *count grows by
 * one per record written. Returns the last record written (rec when none). */
char *addCnounComp(int wno, char *rec, int *count, TUK_RUNMODE *rm);

/* Parts of the mixed term in the record at rec; delta is the length change
 * of a converted numeral (0 otherwise). */
char *addHangulABC(int wno, char *rec, int *count, TUK_RUNMODE *rm, int delta);

/* 1 when the record at rec, or one of the count records before it, holds
 * text and belongs to word wno; extra is the width of the bytes between
 * tag and term (2 with MorphOutputStyleForm 6, else 0). */
int exist_keyword(int wno, char *rec, int count, const char *text, int extra);

/* 1 when the text is longer than 3 bytes and begins with an ASCII mark,
 * or, not beginning with one, ends with one. */
int is_punc_word(const char *text);

#ifdef __cplusplus
}
#endif

#endif
