/*
 * Recording a status code with the text that caused it. Every writer of a
 * status goes through here so that error_word never receives more than it
 * holds, nor half of a two-byte character.
 */
#include <string.h>
#include "tuk_runmode.h"
#include "tuk_codes.h"

void tuk_set_error(TUK_RUNMODE *rm, int code, const char *text)
{
    if (!rm)
        return;
    rm->error_code = code;
    if (!text)
        return;
    tuk_copy_bounded(rm->error_word, TUK_ERROR_WORD_SIZE, text);
}
