/*
 * Placeholder for the tagged morpheme output: until it exists, a token
 * buffer receives nothing.
 */
#include "tuk_token.h"

void init_ascii(void) {}

int tukout2token(TUK_OUTPUT *table, TUK_TOKENS *tokens, TUK_RUNMODE *rm)
{
    (void)tokens;
    (void)rm;
    return table->nword;
}

int expand_NV(TUK_TOKENS *tokens)
{
    (void)tokens;
    return 0;
}
