/*
 * Ambiguity resolution over a whole sentence table: ranked readings are
 * promoted, kept, dropped or retagged by looking at the neighbouring words.
 * Positions in a ranked list count from 1 (the first-ranked reading).
 */
#ifndef TUK_AMBIG_H
#define TUK_AMBIG_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The pass itself; strings must already be KS C 5601. */
void morph_ambig_resolution(TUK_OUTPUT *table);

/* Ranking operations. change_result swaps positions p and q (both 1..nbest
 * of the list array, q != p) with the penalty exchange; returns 1 when it
 * swapped, 0 when it refused. change_best12 does it for 1 and 2 when at
 * least two readings are ranked. */
int change_result(TUK_WORD *w, int p, int q);
int change_best12(TUK_WORD *w);

/* Index of the last word whose slot-0 reading is not a sentence mark; 0
 * when there is none. */
int lastword_index(const TUK_OUTPUT *table);

/* The sentence-final rule on word L; returns 1 when it promoted a reading. */
int check_sent_head(TUK_WORD *w);

/* Numeral determiner (한, 두, 세 ... 아흔). */
int is_DETnum(const char *s);

/* Step 2's test and action for the reading at position j after the
 * previous word's first reading p; 1 when it applied. */
int amb_resolution_xnoun(TUK_WORD *w, int j);
int amb_resolution_xnoun_after(TUK_WORD *w, int j, const TUK_KWORD *p);

/* Step 14 without its test of the word index and of A. */
int amb_resolution_N(TUK_WORD *w, const TUK_KWORD *b, const TUK_KWORD *n);

/* Retagging from the dicpos string: one reading's adverb, determiner or
 * interjection letter (returns the letter it leaves), and every ranked
 * reading of one word. */
int pos_setting_BDL(TUK_KWORD *c);
void pos_setting(TUK_WORD *w);

/* Position pickers: the first position 1..nbest whose reading passes the
 * test; -1 or 0 when none (see each). */
int get_josa_result(const TUK_WORD *w, const char *josa);   /* -1 */
int get_EUL_noun_result(const TUK_WORD *w);                 /* 0 */
int get_EUN_noun_result(const TUK_WORD *w);                 /* 0 */
int get_NEUN_noun_result(const TUK_WORD *w);                /* 0 */
int get_Wf_xverb_result(const TUK_WORD *w);                 /* 0 */
int get_Al_xverb_result(const TUK_WORD *w);                 /* 0 */
int get_Ag_xverb_result(const TUK_WORD *w);                 /* 0 */
int get_verb_result(const TUK_WORD *w);                     /* -1 */
int get_josastem_result(const TUK_WORD *w);                 /* slot, -1 */
int get_trans_verb_result(const TUK_WORD *w);               /* -1 */
int get_ending_eomi_result(const TUK_WORD *w);              /* -1 */
int get_no_ending_eomi_result(const TUK_WORD *w);           /* -1 */
int get_ADV_ADJ_result(const TUK_WORD *w);                  /* 0 */
int get_noun_stem_result(const TUK_WORD *w);                /* -1 */
int get_NSM_result(const TUK_WORD *w);                      /* -1 */
int get_wordpatn_result(const TUK_WORD *w, int patn);       /* -1 */
int get_xnoun_result(const TUK_WORD *w);                    /* -1 */
int exist_NOUN_result(const TUK_WORD *w);                   /* 0 */

#ifdef __cplusplus
}
#endif

#endif
