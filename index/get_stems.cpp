/*
 * Entry points of the key list: a text in, packed key records out, and
 * the term pointers that callers (the Python module first) read.
 */
#include "keylist_internal.h"
#include "tuk_split.h"
#include "tuk_stems.h"

extern "C" int get_keylist(const char *text, char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm)
{
    TUK_STEM entries[TUK_MAX_STEMS];
    int n = get_base_stems(text, entries, 0, 1, ts, rm);
    return write_keylist(entries, n, keybuf, ts, rm);
}

extern "C" int get_keylist_NP(const char *text, char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm)
{
    sent2words(text, ts, rm);
    return write_word_list(keybuf, ts, rm);
}

extern "C" int get_keyarray(const char *text, char **terms, int start, char *keybuf,
                            TUK_OUTPUT *ts, TUK_RUNMODE *rm)
{
    int nrec = rm->Query == 3 ? get_keylist_NP(text, keybuf, ts, rm)
                              : get_keylist(text, keybuf, ts, rm);
    return collect_term_pointers(keybuf, nrec, terms, start);
}

extern "C" int get_stems_TS(const char *text, char **terms, char *keybuf, TUK_OUTPUT *ts,
                            TUK_RUNMODE *rm)
{
    return get_keyarray(text, terms, 0, keybuf, ts, rm);
}

extern "C" int get_stems(const char *text, char **terms, TUK_RUNMODE *rm)
{
    return get_stems_TS(text, terms, KeyList, &TukOut, rm);
}
