/*
 * The high-frequency word dictionary (hfwords.dic): the most frequent words
 * with their readings ready-made, packed four bytes per reading, loaded once
 * per process; and set_JOEM_mark, which marks particle and ending syllables
 * at the end of a word.
 */
#ifndef TUK_HFWORD_H
#define TUK_HFWORD_H

#include <stdint.h>
#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HF_POOL_SIZE 3500000
#define HF_MAX_WORD 300000

extern char Word_Mem[HF_POOL_SIZE];
extern char *Word[HF_MAX_WORD];
extern long n_Word;
extern int32_t Word1Syl[2350];

/* Loads DicDirPath + "hfwords.dic"; the result of load_hfwords. */
int load_hfword_dic(TUK_RUNMODE *rm);
/* 0 loaded (or loaded before), 1 the file cannot be opened. */
int load_hfwords(const char *path);
/* Packs every complete 7-character group into 4 bytes, then a 0 byte;
 * returns the packed byte count. out needs 4 bytes per group + 1. */
int encode_info(const char *text, char *out);
/* Packed readings of a KS C 5601 word, or null. */
const char *acc_hfword(const char *word);
/* Fills the frame from the list (status 'H'); the frame, or null (frame
 * untouched) when the word is not listed. */
TUK_WORD *morph_anal_HFdic(const char *word, TUK_WORD *w);
/* Writes JOEM flags of the word's tail syllables into flags and returns the
 * byte length of the word's head. */
int set_JOEM_mark(const char *word, char *flags, int n);
/* Position among the first count entries of Word at which the word belongs;
 * shifts the entries from there one slot up (count must be below the
 * capacity; otherwise nothing moves and -1 is returned). */
int index_hfword(const char *word, int count);
/* First Word slot whose entry begins with the prefix, the slot after the
 * last such one in *last; -1 when none. */
int acc_hfword_partialmatch(const char *prefix, int *last);
/* Copies exactly n bytes, no terminator. */
void mystrncpy(char *dst, const char *src, int n);

#ifdef __cplusplus
}
#endif

#endif
