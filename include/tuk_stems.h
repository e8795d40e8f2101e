/*
 * Stem entries: which ranked readings of each analysed word become
 * candidate index terms, under which tag, and the noun filters that hold
 * back readings an index should not see.
 */
#ifndef TUK_STEMS_H
#define TUK_STEMS_H

#include "tuk_keylist.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Entry tags besides letters: a term of non-Hangul two-byte characters. */
#define TUK_TAG_SYMBOL 0x60

/* Analyses text into ts and appends the entries of every word to entries
 * (room for TUK_MAX_STEMS) from index start; returns the new count. */
int get_base_stems(const char *text, TUK_STEM *entries, int start, int same_tag,
                   TUK_OUTPUT *ts, TUK_RUNMODE *rm);

/* Appends the entries of word w of ts; returns the new count. */
int get_stems_word(TUK_OUTPUT *ts, int w, TUK_STEM *entries, int n, int same_tag,
                   TUK_RUNMODE *rm);

/* The tag character of reading r of word frame wf. */
int get_kmark(const TUK_KWORD *r, const TUK_WORD *wf);

/* The tag of a term led by a one-byte character or of a mixed noun. */
int ascii_tag(const char *term, int len);

/* 1 when word w already has an entry with term (and, when same_tag, tag). */
int is_same_term(const TUK_STEM *entries, int n, int w, const char *term, int tag,
                 int same_tag);

/* Context test of exclusion levels 2, 5 and 6. frames is the frame array
 * of a sentence table (ts->words), w the word's index in it. */
int noun_class_2(const TUK_KWORD *r, int len, const TUK_WORD *frames, int w);

/* 1 when word w of ts is a phrase that is to give no stems. */
int is_noun_filtering(const TUK_OUTPUT *ts, int w);

/* 1 when a stem of more than 6 bytes is an analysis error; may shorten
 * the stem in place and return 0. */
int is_stem_error(TUK_KWORD *r, int len);

/* 1 when the ending begins with 지, 게, 기, 군, 건 or 곤. */
int is_rare_eomi(const char *eomi);

/* The entry class of a reading (21: verbal suffix 하). */
int tail_class(const TUK_KWORD *r);

/* 0 for a clean reading, else 1 (patterns 1, 2), 2 (3, 4) or 3. */
int noun_class_1(const TUK_KWORD *r, int len);

/* The 하-suffix phrase test on the last two syllables (KSSM codes). */
int is_Eomi_hb(int f, int g);

/* The syllable scan of the phrase filter over a KSSM string of len bytes. */
int is_12syl_filter(const char *kssm, int len);

/* 1 for the noun-suffix indices that leave a noun clean-cut. */
int is_nsfx_clear(int nsfx);

int exist_hangul(const char *s);   /* some byte has the high bit */
int is_all_punct(const char *s);   /* every byte an ASCII punctuation mark */
int is_all_Hangul(const char *s);  /* two-byte characters only */

/* Appends up to three quoted stretches of text (under 40 bytes, at most
 * three blanks) as entries of tag 'N', word 99; returns the new count.
 * The terms live in a static buffer valid until the next call. */
int get_quoted_words(const char *text, TUK_STEM *entries, int n);

/* May clear the term of a 'K' entry followed by an entry of the same word. */
int adjust_extracted_result(TUK_STEM *entries, int n);

#ifdef __cplusplus
}
#endif

#endif
