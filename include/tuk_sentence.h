/*
 * The sentence driver: the single road from a text to its analysed words,
 * and the passes it runs over the whole sentence table.
 */
#ifndef TUK_SENTENCE_H
#define TUK_SENTENCE_H

#include "tuk_word.h"
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

struct TUK_TOKENS;

/* Analyses the NUL-terminated text into the table; the text is only read.
 * tokens may be null; when given, tagged morpheme records are written. */
void morph_anal_TS(const char *text, TUK_OUTPUT *table, struct TUK_TOKENS *tokens,
                   TUK_RUNMODE *rm);
/* morph_anal_TS on the global table TukOut; returns TukOut. */
TUK_OUTPUT *morph_anal(const char *text, struct TUK_TOKENS *tokens, TUK_RUNMODE *rm);

/* Analyses the text with the current record (pRunMode); 1 when some word
 * confirms as a long enough noun + particle, noun + copula or verb. */
int confirm_asp_words(const char *text);

void tukout_KSSM2KSC(TUK_OUTPUT *table, TUK_RUNMODE *rm);
/* Rewrites a spoken ending of a KSSM word into its written form in place. */
int autoconv_spoken_eomi(char *word);
void merge_2_results(TUK_WORD *frames, int target, int source);
int is_joem_result(TUK_WORD *w);
void adjust_cnoun_result(TUK_OUTPUT *table);
/* With numeral conversion: a word with a ranked reading numeral + a
 * particle beginning with 만 (삼 + 만을) is read as the numeral with 만
 * (삼만 + 을) alone when that is a numeral too; 1 when the reading
 * changed. Strings in KSSM. */
int prefer_numeral_man(TUK_WORD *w);
int is_rparen_quote(const TUK_KWORD *c);
/* josa_vars points at the candidate's josa_var, josa_var2 pair. */
int chk_Wg_drop(const TUK_KWORD *c, const unsigned char *josa_vars);
void rec_josa_AgWg(TUK_OUTPUT *table);

#ifdef __cplusplus
}
#endif

#endif
