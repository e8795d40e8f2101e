/*
 * Placeholder for the compound-noun decomposition front end: until it
 * exists, a noun reports no parts.
 */
#include "tuk_decomp.h"

int cnoun_decomposition(const char *noun, CNN_SPLIT *out)
{
    (void)noun;
    (void)out;
    return 0;
}
