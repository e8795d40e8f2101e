/*
 * The compound-noun dictionary (tuk-cnn.dic): nouns with the lengths of
 * their component nouns, in a Hangul list (KSSM) and a list of entries that
 * begin with a single-byte character (stored as written).
 *
 * Pattern units. Each digit of a pattern is one component. In the Hangul
 * list a pattern is stored in syllables when its word is all two-byte
 * characters (a file pattern written in bytes is halved at load), and in
 * bytes as written when the word mixes in single-byte characters. The other
 * list's patterns are byte counts as written. A pattern beginning with '0'
 * (the word is not split) is kept as it is.
 */
#ifndef TUK_CNNDIC_H
#define TUK_CNNDIC_H

#include <stdint.h>
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CNN_POOL_SIZE 1500000
#define CNN_MAX_ENTRY 100000
#define CNN_MAX_E_ENTRY 3000
#define CNN_PATTERN_MAX 31

extern char Cnn_Mem[CNN_POOL_SIZE];
extern char *Cnoun[CNN_MAX_ENTRY];
extern int32_t n_Cnoun;
extern char *e_Cnoun[CNN_MAX_E_ENTRY];
extern int32_t n_e_Cnoun;
extern unsigned char Cnn1Syl[2350];

/* 1 (status 21; the open records 61) when the file cannot be opened, else
 * 0; statuses 23, 24, 25 stay in the record. */
int load_cnndic(TUK_RUNMODE *rm);

/* Exact lookup of a KSSM word (at least 4 bytes) in the Hangul list: its
 * pattern, or null. */
const char *acc_cnndic(const char *word);
/* Prefix lookup in the Hangul list: the pattern of an entry that begins the
 * KSSM string, with the entry's byte length in *len; null when the binary
 * search meets none. */
const char *acc_cnndic_nbyte(const char *s, int *len);
/* The same two lookups in the other list, without pre-checks. */
const char *acc_e_cnndic(const char *word);
const char *acc_e_cnndic_nbyte(const char *s, int *len);

/* 1 when the pattern fits the word (begins with '0', or its digits add up
 * to the word's byte or syllable length), else 0. */
int check_cnum(const char *word, const char *pattern);
/* Moves every pointer whose word is not smaller one place up and returns
 * the freed position; the list must have room for count + 1. */
int insert_position_ptr(const char *word, char **list, int count);

#ifdef __cplusplus
}
#endif

#endif
