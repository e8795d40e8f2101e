/*
 * Compound-noun decomposition records handed to the sentence driver, the
 * spacing driver and the index-term extraction.
 */
#ifndef TUK_DECOMP_H
#define TUK_DECOMP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CNN_SPLIT {
    uint8_t len[16];         /* byte length of each component, 0 after the last */
    char ptype[16];          /* part-type letter of each component, 0 after the last */
    int32_t score;           /* penalty of the decomposition */
} CNN_SPLIT;

#define TUK_MAX_CNN_SPLIT 48

/* Decomposes a KS C 5601 noun; returns the number of records (best first). */
int cnoun_decomposition(const char *noun, CNN_SPLIT *out);

#ifdef __cplusplus
}
#endif

#endif
