/*
 * The analysis road of the key list: a text is (optionally) re-spaced,
 * analysed into the sentence table, and every word's entries appended.
 */
#include <string.h>

#include "tuk_sentence.h"
#include "tuk_stems.h"

/* Spacing attach point: writes the re-spaced text into out (size bytes,
 * adjust_word_spacing_nsyl with AutoSpacing as N) once the spacing driver
 * exists; until then the text goes on as it stands. Returns the text to
 * analyse. */
static const char *respace_text(const char *text, char *out, int size, TUK_RUNMODE *rm)
{
    (void)out;
    (void)size;
    (void)rm;
    return text;
}

extern "C" int get_base_stems(const char *text, TUK_STEM *entries, int start, int same_tag,
                              TUK_OUTPUT *ts, TUK_RUNMODE *rm)
{
    static char spaced[TUK_TEXT_SIZE];
    if (rm->AutoSpacing)
        text = respace_text(text, spaced, (int)sizeof spaced, rm);
    morph_anal_TS(text, ts, NULL, rm);
    int n = start;
    int nword = ts->nword < TUK_MAX_WORDS ? ts->nword : TUK_MAX_WORDS;
    for (int w = 0; w < nword; w++)
        n = get_stems_word(ts, w, entries, n, same_tag, rm);
    return n;
}
