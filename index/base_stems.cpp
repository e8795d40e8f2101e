/*
 * The analysis road of the key list: a text is (optionally) re-spaced,
 * analysed into the sentence table, and every word's entries appended.
 */
#include <string.h>

#include "tuk_sentence.h"
#include "tuk_spacing.h"
#include "tuk_stems.h"

/* Writes the re-spaced text into out (size bytes); returns the text to
 * analyse. */
static const char *respace_text(const char *text, char *out, int size, TUK_RUNMODE *rm)
{
    adjust_word_spacing_nsyl(text, out, size, rm->AutoSpacing);
    return out;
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
