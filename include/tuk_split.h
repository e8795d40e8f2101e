/*
 * Cutting a text into words for the sentence table, and the special words
 * (punctuation, symbol runs, ASCII words, Hanja words) that receive their
 * single reading at once.
 */
#ifndef TUK_SPLIT_H
#define TUK_SPLIT_H

#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fills the table from the text; returns the word count (also in nword). */
int sent2words(const char *text, TUK_OUTPUT *out, TUK_RUNMODE *rm);
/* Cuts the next word into buf (room for 56 bytes); stores the number of
 * two-byte characters and of Hanja; returns the position after the word,
 * or null when only blanks remain. */
const char *get_word(char *buf, const char *p, int *n2byte, int *nhanja,
                     TUK_RUNMODE *rm);
/* Gives the frame its one reading and status 'S'. */
void special_word_analysis(TUK_WORD *w, const char *word, int nhanja,
                           TUK_RUNMODE *rm);

int sent_mark(int c);
int word_delimiter(int c);
int ksc5601_symbol(int b1, int b2, TUK_RUNMODE *rm);
int chk_dot_comma(int prev, int c, int next);
int is_word_boundary(int prev, int c, int next, int nhigh, TUK_RUNMODE *rm);
const char *skip_blanks(const char *p);
int sent_type(int c);
int inword_symbol(int c);

#ifdef __cplusplus
}
#endif

#endif
