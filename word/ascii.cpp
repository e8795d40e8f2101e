/*
 * Words with single-byte characters. A word ending in one is a single
 * noun reading; an ASCII head followed by Hangul has its tail analysed
 * (one-syllable suffix, particle, copula + ending, or the full Hangul
 * path) and the head put in front of the tail's readings. Such words are
 * never confirmed: they end as 'F' and go to the scoring of failed words.
 */
#include <string.h>
#include "tuk_ascii.h"
#include "tuk_analyse.h"
#include "tuk_josa.h"
#include "tuk_joem.h"
#include "tuk_pos.h"
#include "tuk_copula.h"
#include "josa_eomi_internal.h"

using namespace hs;

// Builds noun readings for words that contain single-byte characters. tuk_ascii1 takes the whole
// word as one stem, while tuk_ascii2 cuts after the last single-byte character and tries the tail
// as a one-syllable suffix, then as a particle, and finally through tuk_hangul. On that last route
// adopt_tail_readings rewrites the tail's candidates as readings of the head and prefix_undone
// treats the rest, with the done array telling them which candidates need no further change. The
// suffix, particle and copula savers take their slots through ascii_reading, which adds nothing to
// a full frame.
struct SuffixRow { int syl; int row; };
static constexpr SuffixRow kOneSylSuffix[] = {
    {DEUL, 1}, {DEUNG, 4}, {PPUN, 6}, {CHEUK, 14}, {JJEUM, 18}, {SSIK, 23},
};

// The row is stored in nsfx, and 0 means no suffix, so the result also serves as a test: DEUNG
// gives 4.
int ViA_SsD_YzQ(int code)
{
    for (const SuffixRow &r : kOneSylSuffix)
        if (r.syl == code)
            return r.row;
    return 0;
}

// The first matching test wins, so RO gives 2 whatever the later tests would say.
int josa_type(int code)
{
    if (code == RO)
        return 2;
    if (empty_coda_josa(code))
        return 1;
    if (empty_copula_josa(code))
        return 3;
    return 0;
}

// A particle tail starting with one of these gets no dropped-copula reading in tail_is_particle.
int WzDWzIDzD(int code) { return code == NEUN || code == EUN || code == EUL; }

// Pairs are stepped over whole, so a second byte below 0x80 is not mistaken for a single-byte
// character. "AB" plus one syllable gives 1, and the caller adds 1 to get the head length; -1
// means none was found.
int last_ascii_char(const char *s, int len)
{
    int last = -1;
    for (int i = 0; i < len && s[i];) {
        if ((unsigned char)s[i] & 0x80) {
            i += 2;
        } else {
            last = i;
            i++;
        }
    }
    return last;
}

/* A fresh slot for a reading of this Part: pos 'N', dinf 10. */
static TUK_KWORD *ascii_slot(TUK_WORD *w, int slot, const char *stem, int patn, char pos2)
{
    TUK_KWORD *k = &w->cand[slot];
    clear_kword(k);
    tuk_copy_bounded(k->stem, TUK_STEM_SIZE, stem);
    k->patn = (unsigned char)patn;
    k->pos = 'N';
    k->pos2 = pos2;
    k->dinf = TUK_DINF_DERIVED;
    return k;
}

/* A reading is added only while a slot is free. */
static TUK_KWORD *ascii_reading(TUK_WORD *w, const char *stem, int patn, char pos2)
{
    if (w->ncand >= TUK_MAX_CAND || w->ncand < 0)
        return nullptr;
    return ascii_slot(w, w->ncand++, stem, patn, pos2);
}

// first must be the code of the tail's first syllable, because josa_var is derived from it alone.
int save_ascii_josa(TUK_WORD *w, const char *head, const char *tail, int first,
                    TUK_RUNMODE *rm)
{
    (void)rm;
    TUK_KWORD *k = ascii_reading(w, head, 2, '$');
    if (k) {
        tuk_copy_bounded(k->josa, TUK_JOSA_SIZE, tail);
        k->josa_var = (unsigned char)josa_type(first);
    }
    return w->ncand;
}

int save_ascii_ViA_SsD_YzQ(TUK_WORD *w, const char *head, int row, TUK_RUNMODE *rm)
{
    (void)rm;
    TUK_KWORD *k = ascii_reading(w, head, 1, '@');
    if (k)
        k->nsfx = (unsigned char)row;
    return w->ncand;
}

int save_ascii_Wi_eomi(TUK_WORD *w, const char *head, const char *eomi, int copula,
                       TUK_RUNMODE *rm)
{
    (void)rm;
    TUK_KWORD *k = ascii_reading(w, head, 3, '$');
    if (k) {
        tuk_copy_bounded(k->eomi, TUK_EOMI_SIZE, eomi);
        k->vsfx = TUK_VSF_COPULA;
        if (!copula)
            k->eomi_var = 15;
    }
    return w->ncand;
}

/* A word of 40 bytes or more: its first 35 or 36 bytes and "...". */
int save_ascii_failed(TUK_WORD *w, const char *word, TUK_RUNMODE *rm)
{
    char cut[TUK_STEM_SIZE];
    size_t n = 0;
    while (n < 35 && word[n])
        n += ((unsigned char)word[n] & 0x80) && word[n + 1] ? 2 : 1;
    memcpy(cut, word, n);
    memcpy(cut + n, "...", 4);
    TUK_KWORD *k = ascii_slot(w, 0, cut, 1, '$');
    // ascii_slot has just set TUK_DINF_DERIVED, which does not apply to a cut word.
    k->dinf = 0;
    w->ncand = 1;
    w->status = 'F';
    tuk_set_error(rm, TUK_ERR_STEM_LONG, w->word);
    return 'F';
}

int tuk_ascii1(const char *word, int len, TUK_WORD *w, TUK_RUNMODE *rm)
{
    if (len >= TUK_ASCII_STEM_LIMIT)
        return save_ascii_failed(w, word, rm);
    if (frame_has_room(w, rm))
        ascii_reading(w, word, 1, '$');
    w->status = 'F';
    return 'F';
}

/* head + stem into the candidate's stem, bounded. */
static void prefix_head(TUK_KWORD *k, const char *head)
{
    // The join needs its own buffer because k->stem is both the source and the destination. A
    // result too long for the stem is cut by the bounded copy.
    char joined[2 * TUK_STEM_SIZE];
    size_t h = strlen(head);
    memcpy(joined, head, h);
    tuk_copy_bounded(joined + h, sizeof joined - h, k->stem);
    tuk_copy_bounded(k->stem, TUK_STEM_SIZE, joined);
}

static int stem_is_one_syllable(const TUK_KWORD *k, int syl)
{
    return strlen(k->stem) == 2 && tuk_code_at(k->stem) == syl;
}

/* Step 10: the readings of the Hangul tail with the head put in front.
 * Returns 1 when some reading had dictionary information; done[i] marks
 * the readings that got the head. */
static int adopt_tail_readings(TUK_WORD *w, const char *head, const char *tail, bool *done)
{
    int dic = 0;
    for (int i = 0; i < w->ncand; i++) {
        TUK_KWORD *k = &w->cand[i];
        if (k->dinf) {
            // A 'Z' reading loses its information here, yet it still counts as a dictionary
            // reading for the return value.
            k->dinf = k->pos == 'Z' ? 0 : TUK_DINF_DERIVED;
            dic = 1;
        }
        // 35 marks the reading from gen_JosaEomi_result, whose stem is the entire tail. The tail
        // moves to josa or eomi first, and the head then becomes the stem.
        if (k->patn == 35) {
            if (k->pos == 'j') {
                tuk_copy_bounded(k->josa, TUK_JOSA_SIZE, tail);
                tuk_copy_bounded(k->stem, TUK_STEM_SIZE, head);
                k->patn = 2;
                k->pos = 'N';
                k->pos2 = '$';
            } else if (k->pos == 'e') {
                tuk_copy_bounded(k->eomi, TUK_EOMI_SIZE, tail);
                tuk_copy_bounded(k->stem, TUK_STEM_SIZE, head);
                k->patn = 3;
                k->vsfx = TUK_VSF_COPULA;
                k->pos = 'N';
                k->pos2 = '$';
                k->eomi_var = 15;
            }
            done[i] = true;
            continue;
        }
        // A tail stem that is itself a verbal or one-syllable noun suffix is recorded in vsfx or
        // nsfx, and the head alone becomes the stem. For verbs, patn 12 turns into 4 and other
        // values into 3. Any other stem is joined to the head.
        int vsfx = k->pos == 'V' ? vsf_index(k->stem) : 0;
        int row = k->pos == 'N' && strlen(k->stem) == 2 ? ViA_SsD_YzQ(tuk_code_at(k->stem)) : 0;
        if (vsfx) {
            k->vsfx = (unsigned char)vsfx;
            tuk_copy_bounded(k->stem, TUK_STEM_SIZE, head);
            k->pos = 'N';
            k->patn = k->patn == 12 ? 4 : 3;
        } else if (row) {
            tuk_copy_bounded(k->stem, TUK_STEM_SIZE, head);
            k->nsfx = (unsigned char)row;
        } else {
            prefix_head(k, head);
        }
        k->pos2 = '*';
        done[i] = true;
    }
    // When the last two readings are both bare nouns, the final one is dropped.
    if (w->ncand >= 2 && w->cand[w->ncand - 1].patn == 1 && w->cand[w->ncand - 2].patn == 1)
        w->ncand--;
    return dic;
}

/* Step 11: no dictionary reading: the head goes in front of every reading
 * that has not had it yet. */
static void prefix_undone(TUK_WORD *w, const char *head, const bool *done)
{
    for (int i = 0; i < w->ncand; i++) {
        TUK_KWORD *k = &w->cand[i];
        if (done[i])
            continue;
        if (k->pos == 'N' && stem_is_one_syllable(k, JJEUM)) {
            tuk_copy_bounded(k->stem, TUK_STEM_SIZE, head);
            // The same row that ViA_SsD_YzQ gives for JJEUM.
            k->nsfx = 18;
        } else {
            prefix_head(k, head);
        }
        k->pos2 = '*';
    }
}

/* Steps 5-8: the tail is a particle. */
static void tail_is_particle(TUK_WORD *w, const char *word, const char *head,
                             const char *tail, int *s, int n, TUK_RUNMODE *rm)
{
    if (n >= 2 && s[0] == I && acc_eomi_table(s, n, 1) >= 0 && Wi_agr_eomi(tail + 2))
        save_ascii_Wi_eomi(w, head, tail + 2, 1, rm);
    else if (!WzDWzIDzD(s[0]) && acc_eomi_table(s, n, 0) >= 0)
        save_ascii_Wi_eomi(w, head, tail, 0, rm);
    save_ascii_josa(w, head, tail, s[0], rm);
    // A tail of just MAN or DO also allows the whole word to be a single noun, and the frame then
    // counts exactly two candidates.
    if (n == 1 && (s[0] == MAN || s[0] == DO)) {
        ascii_slot(w, 1, word, 1, '*');
        w->ncand = 2;
    } else if (n > 1 && s[0] == MAN && s[1] != KEUM) {
        // MAN may belong to the noun phrase: for "AB" + MAN + X, the stem becomes "AB" + MAN and
        // the particle is X.
        char head_man[TUK_STEM_SIZE + 2];
        size_t h = strlen(head);
        memcpy(head_man, head, h);
        memcpy(head_man + h, tail, 2);
        head_man[h + 2] = 0;
        save_ascii_josa(w, head_man, tail + 2, s[1], rm);
    }
}

int tuk_ascii2(const char *word, int len, TUK_WORD *w, TUK_RUNMODE *rm)
{
    if (len >= TUK_ASCII_STEM_LIMIT)
        return save_ascii_failed(w, word, rm);
    // t is the head length in bytes: "AB" plus two syllables gives t = 2 and a tail of 4 bytes.
    int t = last_ascii_char(word, len) + 1;
    const char *tail = word + t;
    size_t tail_len = strlen(tail);
    w->status = 'F';
    if (tail_len > TUK_ASCII_TAIL_LIMIT)
        return 'F';

    char head[TUK_ASCII_STEM_LIMIT];
    memcpy(head, word, t);
    head[t] = 0;
    int s[TUK_SYL_ARRAY], kind = 0;
    int n = get_int_word(tail, s);

    // The suffix test comes first, so a syllable in that table is not tried as a particle. A tail
    // of exactly TUK_ASCII_TAIL_LIMIT bytes skips the particle test and takes the full Hangul
    // path.
    if (n == 1 && ViA_SsD_YzQ(s[0])) {
        save_ascii_ViA_SsD_YzQ(w, head, ViA_SsD_YzQ(s[0]), rm);
    } else if (n >= 1 && tail_len < TUK_ASCII_TAIL_LIMIT && acc_josa_table(s, n, 0, &kind) >= 0) {
        tail_is_particle(w, word, head, tail, s, n, rm);
    } else {
        bool done[TUK_MAX_CAND] = {};
        int from = w->ncand;
        int r = tuk_hangul(tail, w, rm);
        int dic = 0;
        // Candidates already in the frame before the tail was analysed are marked, so
        // prefix_undone leaves them alone.
        for (int i = 0; i < from && i < TUK_MAX_CAND; i++)
            done[i] = true;
        if (r == 'S')
            dic = adopt_tail_readings(w, head, tail, done);
        // After 'W' or 'F' dic is still 0, and every candidate that tuk_hangul added gets the head
        // here.
        if (!dic)
            prefix_undone(w, head, done);
    }
    // Replaces whatever status tuk_hangul left for the tail alone.
    w->status = 'F';
    return 'F';
}
