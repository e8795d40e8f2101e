/*
 * Expansion of tagged morpheme records by part-of-speech class: a stem
 * whose dictionary entry names several classes (noun and pronoun, verb and
 * adjective, ...) gets one record per class, each copy placed directly
 * after the record it came from, within the word's seven records.
 */
#include <string.h>
#include <ctype.h>
#include "tuk_token.h"
#include "tuk_pos.h"

// Any letter outside N, P, U and M becomes N, including the 0 read from an empty class string.
int adjust_N_pos(int letter)
{
    return letter == 'N' || letter == 'P' || letter == 'U' || letter == 'M' ? letter : 'N';
}

// K and W share the tag W; whatever is neither these nor J becomes V, including 0.
int adjust_V_pos(int letter)
{
    if (letter == 'J')
        return 'J';
    if (letter == 'K' || letter == 'W')
        return 'W';
    return 'V';
}

void copy_tokres(TUK_TOKEN *dst, const TUK_TOKEN *src)
{
    if (!dst || !src || dst == src)
        return;
    // The count is capped so that a reader looping up to nmorph stays inside the fixed arrays.
    dst->nmorph = src->nmorph > TUK_MAX_MORPH ? TUK_MAX_MORPH : src->nmorph;
    memcpy(dst->tags, src->tags, sizeof dst->tags);
    memcpy(dst->morph, src->morph, sizeof dst->morph);
    dst->tdinf = src->tdinf;
    dst->tpatn = src->tpatn;
    dst->varblk = src->varblk;
    dst->tscore = src->tscore;
}

int gen_tokres(TUK_TOKWORD *tw, int idx, int letter)
{
    // A full word refuses the copy, so that class gets no record and the caller's count stays
    // unchanged.
    if (!tw || tw->nrec >= TUK_MAX_TOKREC || idx < 0 || idx >= tw->nrec)
        return 0;
    // Records move from the end down so none is overwritten before it is copied: with nrec 3 and
    // idx 0, 2 goes to 3, then 1 to 2.
    for (int i = tw->nrec; i > idx + 1; i--)
        copy_tokres(&tw->rec[i], &tw->rec[i - 1]);
    copy_tokres(&tw->rec[idx + 1], &tw->rec[idx]);
    tw->rec[idx + 1].tags[0] = (char)letter;
    tw->nrec++;
    return 1;
}

int expand_N_stem(TUK_TOKWORD *tw, int idx)
{
    const char *classes = dicpos_string(tw->rec[idx].tdinf);
    int inserted = 0;

    tw->rec[idx].tags[0] = (char)adjust_N_pos((unsigned char)classes[0]);
    // Without this return, classes + 1 below would start past the terminator.
    if (!classes[0])
        return idx;
    // Each copy lands at idx + 1 and pushes earlier ones back, so "NPU" yields N, U, P.
    for (const char *c = "PUM"; *c; c++)
        if (strchr(classes + 1, *c))
            inserted += gen_tokres(tw, idx, *c);
    return idx + inserted;
}

// Returns the index of the last copy, so that expand_word steps past it; a V copy behind a J head
// would otherwise be expanded again.
int expand_V_stem(TUK_TOKWORD *tw, int idx)
{
    const char *classes = dicpos_string(tw->rec[idx].tdinf);
    int head = adjust_V_pos((unsigned char)classes[0]);
    int inserted = 0;
    int saw_j = 0, saw_w = 0, saw_v = 0;

    tw->rec[idx].tags[0] = (char)head;
    if (!classes[0] || !classes[1])
        return idx;
    for (const char *p = classes + 1; *p; p++) {
        int c = (unsigned char)*p;
        if (islower(c))
            continue;
        if (c == 'J') {
            if (!saw_j)
                inserted += gen_tokres(tw, idx, 'J');
            saw_j = 1;
        } else if (c == 'K' || c == 'W') {
            if (!saw_w && head != 'W')
                inserted += gen_tokres(tw, idx, 'W');
            saw_w = 1;
        } else {
            // The flag and the head test keep several letters that map to V from giving more than
            // one V record.
            if (!saw_v && head != 'V')
                inserted += gen_tokres(tw, idx, 'V');
            saw_v = 1;
        }
    }
    return idx + inserted;
}

static void expand_word(TUK_TOKWORD *tw)
{
    if (tw->nrec > TUK_MAX_TOKREC)
        tw->nrec = TUK_MAX_TOKREC;
    // nrec is read afresh each round because the expansions raise it.
    for (int i = 0; i < tw->nrec; i++) {
        TUK_TOKEN *rec = &tw->rec[i];
        if (rec->tdinf == 0 || rec->tdinf == TUK_DINF_DERIVED || rec->nmorph == 0)
            continue;
        if (rec->tags[0] == 'N')
            i = expand_N_stem(tw, i);
        else if (rec->tags[0] == 'V')
            i = expand_V_stem(tw, i);
    }
}

int expand_NV(TUK_TOKENS *tokens)
{
    if (!tokens)
        return 0;
    int n = tokens->ntokword;
    if (n < 0)
        n = 0;
    if (n > TUK_MAX_WORDS)
        n = TUK_MAX_WORDS;
    for (int i = 0; i < n; i++)
        expand_word(&tokens->tokword[i]);
    // This is the clamped word count, not the number of records added.
    return n;
}
