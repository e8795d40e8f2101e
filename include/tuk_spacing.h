/*
 * The automatic spacing driver: re-spaces long blank-free tokens from the
 * bigram marks, analysis checks and the correction list.
 */
#ifndef TUK_SPACING_H
#define TUK_SPACING_H

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the working buffer of one token (and of the texts the whole-text
 * entries re-space in place). */
#define TUK_SPACING_BUF 2048

/* Writes the re-spaced text into out (cap bytes); returns the blanks
 * inserted by accepted bigram re-spacings, less 100 for each token the
 * correction list re-spaced. nsyl < 0 keeps the tokens' own blanks. */
int adjust_word_spacing_nsyl(const char *text, char *out, int cap, int nsyl);

/* Joins neighbouring parts of str that analyse as one confirmed word. */
int merge_2words_DOV(const char *str, char *marks);

/* Inserts blanks in place for a few noun-phrase patterns; the token
 * lives in a buffer of TUK_SPACING_BUF bytes. Returns 0. */
int check_common_np_pattern(char *token);

/* Writes str into out (TUK_SPACING_BUF bytes) with a blank before every
 * character marked 'A'; returns the number of blanks written. */
int insert_space(const char *str, const char *marks, char *out, int flag);

/* Copies text without white space into out and marks word starts 'A';
 * returns the length of out. */
int remove_space_SIP(const char *text, char *out, char *marks);

/* Re-space a whole text (TUK_SPACING_BUF bytes) in place; -100 when the
 * correction list applied, else the blanks written. */
int adjust_word_spacing(char *text, int flag);
int word_spacing_rule(char *text, int flag);

/* Merges the marks of the text's own blanks into marks; returns the length. */
int adjust_SIP_by_SIB(char *marks, const char *own);

/* 1 when text[0, pos) ends in a particle or ending syllable. */
int is_JosaEomi(const char *text, int pos);
int is_include_JosaEomi(const char *text);

int skip_spaces(const char *text, int i);
int skip_nonspaces(const char *text, int i);
int str_ending(const char *text);

#ifdef __cplusplus
}
#endif

#endif
