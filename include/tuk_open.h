/*
 * Loading the analysis dictionaries in their fixed order with their status
 * codes, and the analyser open and close for native callers.
 */
#ifndef TUK_OPEN_H
#define TUK_OPEN_H

#include <stdint.h>
#include <stdio.h>
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

/* hangul.dic, the user, pre-analysed and compound-noun dictionaries, and
 * hfwords.dic when ApplyHighFreqDic is set: 0, or 1 with error_code 11,
 * 21, 31 or 61. */
int load_dov_dics(TUK_RUNMODE *rm);
/* 0 success; 1 the dictionaries failed; 2 loaded but the configuration
 * file could not be opened. Either text may be null. */
int open_TUK(TUK_RUNMODE *rm, const char *letters, const char *config);
void close_TUK(void);

/* The six little-endian section offsets at bytes 60-83 of an open file. */
void getFileBase(FILE *fp, int32_t *base);
/* count little-endian 32-bit values from byte 60 of an image. */
void getFileBaseRAM(const char *image, int32_t *base, int count);
/* Reads len bytes of the file into buf: 1 when it cannot be opened, else 0. */
int loadHanDicFile(const char *path, int len, char *buf);
/* load_handic, the image step of load_dov_dics, is declared with the main
 * dictionary in tuk_maindic.h. */

#ifdef __cplusplus
}
#endif

#endif
