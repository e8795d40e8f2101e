/*
 * Korean numerals: recognising words such as 3천5백만, 이십오만, 1,000원,
 * rewriting them as plain digit strings, and joining a numeral split over
 * two words (삼천 오백) before the text is cut into words.
 *
 * All text is KS C 5601; a syllable argument is the 16-bit value
 * first byte * 256 + second byte.
 */
#ifndef TUK_NUMERAL_H
#define TUK_NUMERAL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Digit places of a converted numeral: eight leading places and at most
 * four groups of four. */
#define TUK_NUMERAL_DIGITS 24

/* The extra bytes numeral2number's output needs beyond strlen(word). */
#define TUK_NUMERAL_EXTRA (TUK_NUMERAL_DIGITS + 1)

/* Longest word that may take the next word into it, and the longest
 * joined form. */
#define TUK_NUMERAL_JOIN_WORD 30
#define TUK_NUMERAL_JOIN_FORM 50

/* Results of is_num_string. */
enum {
    TUK_NUM_NONE = 0,       /* no numeral */
    TUK_NUM_ONLY = 1,       /* a numeral and nothing else */
    TUK_NUM_COUNTER = 2,    /* a numeral followed by a counter noun */
    TUK_NUM_REST = 3        /* a numeral followed by some other rest */
};

/* Result letters of numeral2number. */
#define TUK_NUM_DIGITS_ONLY '#'   /* only ASCII digits */
#define TUK_NUM_CONVERTED '+'     /* converted, or ASCII characters dropped */
#define TUK_NUM_WITH_REST '$'     /* converted numeral with the rest appended */

/* Joins numerals split over two words, in place; the text keeps its
 * length (one blank moves behind the joined part). */
void adjust_numerals(char *text);

/* The joining test for the word at word (which ends at the next blank):
 * the end of the next word's part that would be joined, or null. */
char *is_twoword_numeral(char *word);

/* 0 to 3 (TUK_NUM_*). prefix_mode non-zero: a counter noun may begin the
 * rest (원짜리 counts as 원); 0: the rest must be exactly the counter. */
int is_num_string(const char *word, int prefix_mode);

/* The earlier classifier without unit-order checks; nothing uses it. */
int is_num_string_OLD(const char *word, int prefix_mode);

/* Writes the digit form of word into out, which must hold
 * strlen(word) + TUK_NUMERAL_EXTRA bytes; returns '#', '+', '$' or 0. */
int numeral2number(const char *word, char *out);

/* Rewrites in place a string of ASCII digits and unit syllables as a plain
 * digit string. The buffer must hold TUK_NUMERAL_DIGITS + 1 bytes; when
 * the big units are out of order the string is left as it is. */
void conv_numeral_unit(char *s);

/* Fills one group of four places: the group's text runs from start to end,
 * its thousands place is out[place]; digits that run on to the left stop
 * at out[0]. */
void set_1000_unit(const char *start, const char *end, char *out, int place);

int conv_numeral_1to9(int syllable);    /* '1'..'9' for 일..구, else 0 */
int is_numeral_10unit(int syllable);    /* 1 for 십 백 천 만 억 조 */
int is_numeral_10000x(int syllable);    /* 1 만, 2 억, 3 조, else 0 */
int is_numeral_10x(int syllable);       /* 1 십, 2 백, 3 천, else 0 */
int offset_1000_unit(int syllable);     /* place: 천 0, 백 1, 십 2, else -1 */

/* The next big unit at or after s, or the terminating NUL. */
const char *get_MAN_unit(const char *s);

/* The next small unit at or after s and before end, or end. */
const char *get_10_unit(const char *s, const char *end);

/* Removes leading '0's in place, keeping one digit. Returns s. */
char *remove_leading_0s(char *s);

/* Writes four '0' places per level at at; returns the bytes written. */
int fill_ending_0s(char *at, int level);

int is_numeric_1syl(const char *s);     /* s begins with 원 or 년 */
int is_numeric_2syl(const char *s);     /* s begins with 달러 or 미터 */
int is_numeric_noun2(const char *s);    /* s begins with any of the four */

/* The counter test: with prefix_mode s begins with a counter noun, else
 * s is exactly one. */
int is_numeric_noun(const char *s, int prefix_mode);

/* 1 when the first four bytes of s are a two-syllable ordinary word that
 * looks like a numeral (구조, 이천, 천사, ...). */
int is_nonnumeric(const char *s);

#ifdef __cplusplus
}
#endif

#endif
