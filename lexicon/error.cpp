/*
 * Recording a status code with the text that caused it. Every writer of a
 * status goes through here so that error_word never receives more than it
 * holds, nor half of a two-byte character.
 */
#include <string.h>
#include "tuk_runmode.h"

void tuk_set_error(TUK_RUNMODE *rm, int code, const char *text)
{
    if (!rm)
        return;
    rm->error_code = code;
    if (!text)
        return;
    size_t limit = TUK_ERROR_WORD_SIZE - 1, n = 0;
    while (text[n]) {
        size_t step = ((unsigned char)text[n] & 0x80) && text[n + 1] ? 2 : 1;
        if (n + step > limit)
            break;
        n += step;
    }
    memcpy(rm->error_word, text, n);
    rm->error_word[n] = 0;
}
