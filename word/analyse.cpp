/*
 * One-word analysis: the entry Tuk, which sorts a word by its characters
 * into Hangul, ASCII-headed, ASCII-ended or over-long and runs the path of
 * its class; the Hangul path itself; and the entries that analyse and
 * score one KS C 5601 word (used by the spacing checks and native callers).
 */
#include <string.h>
#include "tuk_analyse.h"
#include "tuk_ascii.h"
#include "tuk_josa.h"
#include "tuk_noun.h"
#include "tuk_guess.h"
#include "tuk_rmadic.h"
#include "tuk_codes.h"
#include "tuk_score.h"
#include "tuk_pos.h"
#include "josa_eomi_internal.h"

// Sorts a word by its bytes, runs the reading path of its class, and leaves candidate readings and
// a status in a TUK_WORD. Tuk expects text already in the internal code; analyse_ksc_word makes
// that copy when the settings or its caller ask for it, then calls Tuk and basic_score in that
// order. The two noun-stem entries read the ranked result through ranked_noun and share one frame
// of TukOut, so each call overwrites the readings of the one before.
#define TUK_LONG_WORD 51        /* ... and ending in '.': a placeholder reading */
#define TUK_KSCWORD_LIMIT 55    /* morph_anal_kscword analyses shorter words */

int isHanSyl(const char *p)
{
    // The second byte is read only when the first is not zero, which keeps the test inside the
    // string. A first byte of 0x05 followed by 0xB0 counts as a syllable, while 'A' does not.
    unsigned char a = (unsigned char)p[0], b = a ? (unsigned char)p[1] : 0;
    if (a & 0x80)
        return 1;
    return a >= 0x01 && a <= 0x0C && b >= 0xA1 && b <= 0xFE;
}

int identifyWordClass(const char *word, int len)
{
    // This is tested first, since a word ending in '.' would otherwise be classed as
    // TUK_CLASS_ASCII_END.
    if (len >= TUK_LONG_WORD && word[len - 1] == '.')
        return TUK_CLASS_LONG;
    int pos = 0, single = 0, last_single = 0;
    // The body runs once even for an empty word, which therefore becomes TUK_CLASS_ASCII_END. A
    // letter before a syllable gives ASCII_HEAD; a letter after it gives ASCII_END.
    do {
        if (pos < len && isHanSyl(word + pos)) {
            pos += 2;
            last_single = 0;
        } else {
            pos += 1;
            single = last_single = 1;
        }
    } while (pos < len);
    if (!single)
        return TUK_CLASS_HANGUL;
    return last_single ? TUK_CLASS_ASCII_END : TUK_CLASS_ASCII_HEAD;
}

/* Class 3: the first 35 or 36 bytes, whole characters, and "...". */
static int long_word_reading(const char *word, TUK_WORD *w, TUK_RUNMODE *rm)
{
    TUK_KWORD *k = &w->cand[0];
    size_t n = 0;
    while (n < 35 && word[n])
        n += ((unsigned char)word[n] & 0x80) && word[n + 1] ? 2 : 1;
    clear_kword(k);
    memcpy(k->stem, word, n);
    // Four bytes are copied so that the closing zero comes along.
    memcpy(k->stem + n, "...", 4);
    k->patn = 1;
    k->pos = 'N';
    k->pos2 = '$';
    k->dinf = 0;
    w->ncand = 1;
    w->status = 'F';
    tuk_set_error(rm, TUK_ERR_WORD_LONG, w->word);
    return 'F';
}

int Tuk(const char *word, TUK_WORD *w, TUK_RUNMODE *rm)
{
    init_word_frame(w);
    int len = (int)strlen(word);
    switch (identifyWordClass(word, len)) {
    case TUK_CLASS_HANGUL:
        return tuk_hangul(word, w, rm);
    case TUK_CLASS_ASCII_HEAD:
        return tuk_ascii2(word, len, w, rm);
    case TUK_CLASS_ASCII_END:
        return tuk_ascii1(word, len, w, rm);
    default:
        return long_word_reading(word, w, rm);
    }
}

int gen_JosaEomi_result(TUK_WORD *w, const char *word, int type, TUK_RUNMODE *rm)
{
    TUK_KWORD *k;
    if (w->ncand >= TUK_MAX_CAND) {
        tuk_set_error(rm, TUK_ERR_ELEVENTH, w->word);
        k = &w->cand[TUK_MAX_CAND - 1];
        // A last reading with dictionary information is kept and the new one is dropped. Otherwise
        // the count goes back by one, so the increment at the end restores it to TUK_MAX_CAND.
        if (k->dinf)
            return w->ncand;
        /* The tenth reading gives way; its other fields stay. */
        w->ncand = TUK_MAX_CAND - 1;
        k->josa[0] = k->eomi[0] = k->stem2[0] = 0;
        k->pomi = 0;
        k->pos = k->pos2 = 0;
        k->nsfx = k->vsfx = 0;
    } else {
        k = &w->cand[w->ncand];
        clear_kword(k);
    }
    k->pos = type == 1 ? 'j' : 'e';
    tuk_copy_bounded(k->stem, TUK_STEM_SIZE, word);
    k->dinf = TUK_DINF_DERIVED;
    // adopt_tail_readings recognises this reading by the 35 and moves the stem into josa or eomi.
    k->patn = 35;
    return ++w->ncand;
}

int tuk_hangul(const char *word, TUK_WORD *w, TUK_RUNMODE *rm)
{
    w->status = 'F';
    int t = tail_guess(word, w, rm);
    // Runs before the whole-word particle or ending reading is added, so that reading is not sent
    // to the recognisers. head_confirm only ever raises the status to 'S', which is why 'F' is set
    // beforehand.
    head_confirm(w);
    if (t) {
        gen_JosaEomi_result(w, word, t, rm);
        w->status = 'S';
    }
    if (acc_rmadic(word, w))
        w->status = 'S';
    if (w->status == 'S')
        return 'S';
    w->status = postproc(w) ? 'W' : 'F';
    return w->status;
}

/* Steps 1-4 of morph_anal_kscword; convert forces the KSSM conversion. */
static TUK_WORD *analyse_ksc_word(const char *word, TUK_WORD *w, TUK_RUNMODE *rm,
                                  int convert)
{
    size_t len = strlen(word);
    // With nbest at 0, loops over the ranking find nothing, although older candidates stay in the
    // frame.
    if (len >= TUK_KSCWORD_LIMIT) {
        w->nbest = 0;
        w->status = 0;
        return w;
    }
    char copy[TUK_KSCWORD_LIMIT + TUK_KSSM_BUFFER_EXTRA];
    if (convert || rm->HangulCodeInput == 1)
        KSC2KSSM(word, copy);
    else
        memcpy(copy, word, len + 1);
    tuk_copy_bounded(w->word, TUK_KSCWORD_LIMIT, word);
    w->status = Tuk(copy, w, rm);
    basic_score(w, rm);
    return w;
}

TUK_WORD *morph_anal_kscword(const char *word, TUK_WORD *w, TUK_RUNMODE *rm)
{
    return analyse_ksc_word(word, w, rm, 0);
}

static int ranked_noun(const TUK_WORD *w, int i)
{
    int b = w->best[i];
    return b < w->ncand && b < TUK_MAX_CAND && w->cand[b].pos == 'N' ? b : -1;
}

int get_noun_stems(const char *word, char *out, TUK_RUNMODE *rm)
{
    TUK_WORD *w = &TukOut.words[TUK_NOUNSTEM_FRAME];
    analyse_ksc_word(word, w, rm, 0);
    int count = 0;
    char *p = out;
    for (int i = 0; i < w->nbest && i <= TUK_MAX_CAND; i++) {
        int b = ranked_noun(w, i);
        if (b < 0)
            continue;
        // Stems lie end to end, each with its own zero. Stems of 4 and 2 bytes fill out[0..4] and
        // out[5..7], so out needs room for them all.
        KSSM2KSC(w->cand[b].stem, p);
        p += strlen(p) + 1;
        count++;
    }
    return count;
}

// Returns only the count; the readings stay in the shared frame.
int get_noun_stems2(const char *word, char *unused, TUK_RUNMODE *rm)
{
    (void)unused;
    unsigned char in = rm->HangulCodeInput, out = rm->HangulCodeOutput;
    rm->HangulCodeInput = 1;
    rm->HangulCodeOutput = 1;
    TUK_WORD *w = &TukOut.words[TUK_NOUNSTEM_FRAME];
    analyse_ksc_word(word, w, rm, 1);
    int count = 0;
    for (int i = 0; i < w->nbest && i <= TUK_MAX_CAND; i++)
        if (ranked_noun(w, i) >= 0)
            count++;
    /* The caller's code settings come back as they were. */
    rm->HangulCodeInput = in;
    rm->HangulCodeOutput = out;
    return count;
}
