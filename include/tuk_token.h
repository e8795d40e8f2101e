/*
 * Tagged morpheme records for native callers: the ranked readings of every
 * analysed word written as short sequences of tagged morpheme strings, the
 * division of stems that mix Hangul and ASCII, and the optional expansion of
 * records by part-of-speech class.
 *
 * Every pointer in these records points into the sentence table, the
 * compiled-in tables or the member pool AscMembers; nothing is allocated,
 * and the records are valid until the next sentence analysis.
 *
 * The field order of the three records is fixed; native callers rely on it.
 */
#ifndef TUK_TOKEN_H
#define TUK_TOKEN_H

#include <stdint.h>
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_MAX_MORPH 15        /* morphemes in one record */
#define TUK_MAX_TOKREC 7        /* records of one word */
#define TUK_MAX_MEMBERS 11      /* members of one divided stem */
#define TUK_ASC_POOL_SIZE 999   /* bytes of the member pool per sentence */

/* One reading, or one class of a reading. */
typedef struct TUK_TOKEN {
    unsigned char nmorph;               /* morphemes, at most 15 */
    char tags[TUK_MAX_MORPH];           /* tag letter of each morpheme */
    const char *morph[TUK_MAX_MORPH];   /* each morpheme string */
    int32_t tdinf;                      /* the reading's dicpos index */
    unsigned char tpatn;                /* the reading's pattern number */
    const unsigned char *varblk;        /* the reading's variant block (eomi_var..origin) */
    double tscore;                      /* the reading's penalty score */
} TUK_TOKEN;

/* One word. */
typedef struct TUK_TOKWORD {
    const char *wordp;                  /* the word as cut from the text */
    int32_t wstatus;                    /* 'S', 'W', 'F', 'H' */
    int32_t nrec;                       /* records, at most 7 */
    TUK_TOKEN rec[TUK_MAX_TOKREC];      /* in ranked order of the readings */
} TUK_TOKWORD;

/* The whole output of one sentence. */
typedef struct TUK_TOKENS {
    TUK_OUTPUT *tab;                    /* the analysed sentence table */
    int32_t ttype;                      /* its sentence type letter */
    int32_t ntokword;                   /* its word count */
    TUK_TOKWORD tokword[TUK_MAX_WORDS];
} TUK_TOKENS;

/* The member pool of divided stems and its next free byte. */
extern char AscMembers[TUK_ASC_POOL_SIZE];
extern char *p_AscMembers;

/* Resets the member pool; done at the start of every analysis with tokens. */
void init_ascii(void);

/* Converts every word of the table; returns the word count. */
int tukout2token(TUK_OUTPUT *table, TUK_TOKENS *tokens, TUK_RUNMODE *rm);

/* Converts the ranked readings of one word into tw's records and nrec;
 * returns nrec. */
int TUKwordConv(TUK_WORD *w, TUK_TOKWORD *tw, TUK_RUNMODE *rm);

/* Writes the records of candidate ci of cands into recs from index next on
 * (recs holds 7); returns the next free record index, next itself when the
 * candidate gives no record. */
int TUKresultConv(TUK_KWORD *cands, int ci, TUK_TOKEN *recs, int next, TUK_RUNMODE *rm);

/* Writes the members of a stem into output, each NUL-terminated; returns
 * the member count (at most 11). output must hold strlen(stem) + 12 bytes. */
int splitAscMembers(const char *stem, char *output);

/* Points the record's first morphemes at the next nmember members of the
 * pool, tags each 'N' (first byte 0x80 or above) or 'A', and advances the
 * pool pointer past them. */
void genAscTokens(TUK_TOKEN *rec, int nmember);

/* Class expansion of every word; returns the word count. */
int expand_NV(TUK_TOKENS *tokens);
/* Expansion of record idx; return the index of the last record handled. */
int expand_N_stem(TUK_TOKWORD *tw, int idx);
int expand_V_stem(TUK_TOKWORD *tw, int idx);

int adjust_N_pos(int letter);   /* 'N', 'P', 'U', 'M'; 'N' for any other */
int adjust_V_pos(int letter);   /* 'J' for J, 'W' for K or W, else 'V' */
void copy_tokres(TUK_TOKEN *dst, const TUK_TOKEN *src);
/* Inserts a copy of record idx right after it with the first tag letter;
 * returns 1, or 0 when the word already holds 7 records. */
int gen_tokres(TUK_TOKWORD *tw, int idx, int letter);

#ifdef __cplusplus
}
#endif

#endif
