/*
 * Tagged morpheme records for native callers.
 */
#ifndef TUK_TOKEN_H
#define TUK_TOKEN_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TUK_TOKENS TUK_TOKENS;

void init_ascii(void);
int tukout2token(TUK_OUTPUT *table, TUK_TOKENS *tokens, TUK_RUNMODE *rm);
int expand_NV(TUK_TOKENS *tokens);

#ifdef __cplusplus
}
#endif

#endif
