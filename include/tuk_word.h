/*
 * The sentence table, its word frames and their candidate readings: the
 * fixed records every analysis writes into, with the ten-candidate rule.
 */
#ifndef TUK_WORD_H
#define TUK_WORD_H

#include <stdint.h>
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_TEXT_SIZE 2048
#define TUK_MAX_WORDS 100
#define TUK_MAX_CAND 10
#define TUK_WORD_SIZE 56
#define TUK_STEM_SIZE 40
#define TUK_JOSA_SIZE 25
#define TUK_EOMI_SIZE 16
#define TUK_STEM2_SIZE 5
#define TUK_SPOKEN_FRAME 99  /* scratch frame of the spoken-form retry */
#define TUK_NOUNSTEM_FRAME 95 /* scratch frame of the noun-stem entries */
#define TUK_ORIGIN_PREANALYSED 1 /* origin of a reading from the pre-analysed list */

typedef struct TUK_KWORD {
    int32_t score;          /* penalty, lower is better */
    unsigned char patn;     /* morpheme pattern */
    unsigned char reserved;
    char stem[TUK_STEM_SIZE];
    char pos;
    char pos2;
    unsigned char dinf;     /* index into dicpos; 0 none */
    unsigned char nsfx;     /* row of nsfdic */
    unsigned char vsfx;     /* row of vsfdic */
    char josa[TUK_JOSA_SIZE];
    const char *josa_dcmp;
    char eomi[TUK_EOMI_SIZE];
    const char *eomi_dcmp;
    unsigned char pomi;     /* row of pomidic */
    char stem2[TUK_STEM2_SIZE];
    unsigned char irr;      /* conjugation type */
    /* the seven contiguous variant bytes */
    unsigned char eomi_var;
    unsigned char pomi_var;
    unsigned char xomi;
    unsigned char xomi_var;
    unsigned char josa_var;
    unsigned char josa_var2;
    unsigned char origin;   /* how the reading was made */
} TUK_KWORD;

typedef struct TUK_WORD {
    char word[TUK_WORD_SIZE];
    int32_t status;         /* 0, 'S', 'W', 'F', 'H' */
    int32_t ncand;
    TUK_KWORD cand[TUK_MAX_CAND];
    unsigned char nbest;
    unsigned char best[TUK_MAX_CAND + 1];
} TUK_WORD;

typedef struct TUK_OUTPUT {
    char text[TUK_TEXT_SIZE];
    int32_t stype;          /* 'D', 'Q', 'I' or 'T' */
    int32_t nword;
    TUK_WORD words[TUK_MAX_WORDS];
} TUK_OUTPUT;

/* The one sentence table of the process. */
extern TUK_OUTPUT TukOut;

void init_word_frame(TUK_WORD *w);
int copy_kword(TUK_KWORD *target, const TUK_KWORD *source, int slot);

/* Clears every field of one candidate (a fresh slot before it is filled). */
void clear_kword(TUK_KWORD *k);

/* Checks for a free slot before a new reading is written: returns 1 when
 * the frame has room; else records status 77 with the frame's word and
 * returns 0. */
int frame_has_room(TUK_WORD *w, TUK_RUNMODE *rm);

#ifdef __cplusplus
}
#endif

#endif
