/*
 * Helpers shared by the tagged morpheme output files.
 */
#ifndef TUK_TOKEN_INTERNAL_H
#define TUK_TOKEN_INTERNAL_H

#include <stddef.h>
#include "tuk_token.h"

/* Cuts at most len bytes of stem into at most maxmembers runs of one kind,
 * the last taking the rest undivided; returns the member count. output
 * must hold len + maxmembers bytes. */
int split_members(const char *stem, size_t len, char *output, int maxmembers);

/* Free bytes left in the member pool. */
size_t asc_pool_room(void);

#endif
