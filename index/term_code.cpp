/*
 * Which code a term of the sentence table is in, the syllable test in
 * either code, and the round trip through KS C 5601 for the splitters and
 * the numeral rules, which read only that code.
 */
#include <string.h>

#include "term_code.h"
#include "tuk_codes.h"
#include "tuk_syllable.h"

bool stem_is_kssm(const TUK_WORD *wf, const TUK_KWORD *r, const TUK_RUNMODE *rm)
{
    return rm->HangulCodeOutput != 1 && wf->status != 'H' && r->pos != 'Q';
}

bool word_is_kssm(const TUK_RUNMODE *rm) { return rm->HangulCodeInput != 1; }

static bool points_into(const char *p, const char *field, size_t size)
{
    return p >= field && p < field + size;
}

/* A term outside the table is taken to be in the code of the output,
 * the code its records are written in. */
bool entry_is_kssm(const TUK_OUTPUT *ts, const TUK_STEM *e, const TUK_RUNMODE *rm)
{
    bool output_kssm = rm->HangulCodeOutput != 1;
    if (!ts || e->wno < 0 || e->wno >= TUK_MAX_WORDS)
        return output_kssm;
    const TUK_WORD *wf = &ts->words[e->wno];
    if (points_into(e->term, wf->word, sizeof wf->word))
        return word_is_kssm(rm);
    for (int j = 0; j < TUK_MAX_CAND; j++)
        if (points_into(e->term, wf->cand[j].stem, sizeof wf->cand[j].stem))
            return stem_is_kssm(wf, &wf->cand[j], rm);
    return output_kssm;
}

bool is_modern_syllable(const char *p, bool kssm)
{
    int lead = (unsigned char)p[0], trail = lead ? (unsigned char)p[1] : 0;
    if (!kssm)
        return is_KSCODE_11172(lead, trail);
    /* The CP949 code of a KSSM syllable; jamo map outside the syllables. */
    int code = KSC_code_ALL(lead << 8 | trail);
    return code && is_KSCODE_11172(code >> 8 & 0xFF, code & 0xFF);
}

bool term_as_ksc(const char *term, bool kssm, char *out, size_t size)
{
    size_t n = strlen(term);
    if (n + 1 > size)
        return false;
    if (kssm)
        KSSM2KSC(term, out);
    else
        memcpy(out, term, n + 1);
    return true;
}

void strings_to_kssm(char *at, int n)
{
    for (int i = 0; i < n; i++, at += strlen(at) + 1)
        KSCtoKSSM(at);
}
