/*
 * The pre-analysed word dictionary (tuk-rma.dic): words whose one complete
 * reading is stored ready-made as a candidate record, and hstrcmp, the
 * unsigned byte order of every sorted word list of the system.
 */
#ifndef TUK_RMADIC_H
#define TUK_RMADIC_H

#include <stdint.h>
#include "tuk_runmode.h"
#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define RMA_MAX_ENTRY 5000
#define RMA_POOL_SIZE 40000
#define RMA_TOKEN_MAX 38

extern TUK_KWORD rma_res[RMA_MAX_ENTRY];
extern char rmaword[RMA_POOL_SIZE];
extern int32_t ndx_rma[RMA_MAX_ENTRY + 1];
extern int32_t n_rmaword;

/* Sign of an unsigned byte comparison; a proper prefix sorts first. */
int hstrcmp(const char *a, const char *b);

/* Loads DicDirPath + "tuk-rma.dic": 1 (status 31) when it cannot be opened,
 * else 0; statuses 32-41 of rejected lines stay in the record. */
int load_rmadic(TUK_RUNMODE *rm);

/* Appends the stored reading of a KSSM word to the frame (slot 9 when the
 * frame is full) and marks it 'S'. Returns 1 on a hit, 0 on a miss. */
int acc_rmadic(const char *word, TUK_WORD *w);

/* Applies one (KSSM value, tag) pair; 1 good, 0 faulty (status and the line
 * as error text are recorded). */
int put_token(TUK_KWORD *k, const char *value, const char *tag,
              const char *line, TUK_RUNMODE *rm);

int token_delimiter(int c);
/* Copies the next token (at most 38 bytes) into buf (room for 39) and
 * returns the position after it; buf is empty at the end of the line. */
const char *get_token(const char *p, char *buf);
/* Class letter of a dicpos index: 'N', 'V' or 'Z'; 0 for index 0. */
int get_dicpos(int dinf);
/* Starting pattern of a class letter: 1 'N', 11 'V', 21 'Z'. */
int stem_patn(int letter);
/* Pattern after a particle is added. */
int add_josa_patn(int patn);
/* Stores the line (its first 54 bytes, without a line break) as error_word,
 * keeping the status code already recorded. */
void save_err_word(const char *line, TUK_RUNMODE *rm);
/* Parses one line into word (KSSM, room for 39 bytes) and record;
 * 1 when the line is good. */
int parse_RMA(const char *line, char *word, TUK_KWORD *k, TUK_RUNMODE *rm);
/* Binary search; the stored record of a KSSM word, or null. */
const TUK_KWORD *get_rma_res(const char *word);

#ifdef __cplusplus
}
#endif

#endif
