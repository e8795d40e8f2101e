/*
 * Placeholder for the ambiguity pass: until its rules exist, the ranked
 * readings stay as the scoring left them.
 */
#include "tuk_ambig.h"

void morph_ambig_resolution(TUK_OUTPUT *table)
{
    (void)table;
}
