/*
 * The library side of the Python module's three functions.
 */
#include <stdlib.h>
#include <string.h>

#include "tuk_glue.h"
#include "tuk_index.h"
#include "tuk_keylist.h"

// Adapts the index calls for plain C callers: the record from a successful open is passed to the
// other two calls.
extern "C" TUK_RUNMODE *tuk_open_index(const char *options, const char *config_path)
{
    TUK_RUNMODE *rm = (TUK_RUNMODE *)calloc(1, sizeof *rm);
    if (!rm)
        return NULL;
    if (open_TUK_index(rm, options, config_path) != 0) {
        free(rm);
        return NULL;
    }
    return rm;
}

extern "C" int tuk_get_stems(const char *text, char **terms, TUK_RUNMODE *rm)
{
    int n = 0;
    // The scan stops at the limit: 2047 bytes are still analysed, while 2048 leave n at 0 and the
    // list empty.
    if (text && strnlen(text, TUK_GLUE_MAX_TEXT) < TUK_GLUE_MAX_TEXT)
        n = get_stems(text, terms, rm);
    terms[n] = NULL;
    return n;
}

extern "C" int tuk_close_index(TUK_RUNMODE *rm)
{
    close_TUK_index(rm);
    return 0;
}
