/*
 * The savers of verb readings: each accepted cut of the ending isolation
 * becomes a candidate with pos 'V' and pattern 11. A full frame refuses
 * the reading with status 77; a stem or ending too long for its field is
 * not stored.
 */
#include <string.h>
#include "tuk_eomi.h"
#include "josa_eomi_internal.h"

using namespace hs;

// Turns an accepted cut into one cleared and filled candidate. Each saver asks saver_slot for the
// slot, writes stem and ending as strings of two-byte codes, then calls set_verb_reading, and
// returns slot + 1, or slot unchanged when the reading is refused, so the caller's count stays
// right. The savers do not update w->ncand. change_chojong reduces the full first syllable of a
// fused ending to the lone consonant that is stored.
int change_chojong(int code)
{
    int cho;
    switch (syl_jong(code)) {
    case F_N: cho = C_N; break;
    case F_L: cho = C_R; break;
    case F_M: cho = C_M; break;
    case F_B: cho = C_B; break;
    default: cho = syl_cho(code); break;
    }
    return (code & 0x8000) | tuk_lone_consonant(cho);
}

void int2string(char *out, int *s, int count)
{
    // out needs 2 * count + 1 bytes; a count of zero or less leaves an empty string.
    for (int i = 0; i < count; i++)
        tuk_put_code(out + 2 * i, s[i]);
    out[2 * (count > 0 ? count : 0)] = 0;
}

/* The slot a saver writes, cleared; null when the reading is refused. */
static TUK_KWORD *saver_slot(TUK_WORD *w, int slot, int stem_bytes, int elen,
                             TUK_RUNMODE *rm)
{
    if (slot >= TUK_MAX_CAND) {
        tuk_set_error(rm, TUK_ERR_ELEVENTH, w->word);
        return nullptr;
    }
    if (slot < 0 || elen < 0 || elen > TUK_MAX_EOMI_SYL)
        return nullptr;
    if (stem_bytes < 0 || stem_bytes >= TUK_STEM_SIZE) {
        tuk_set_error(rm, TUK_ERR_STEM_LONG, w->word);
        return nullptr;
    }
    TUK_KWORD *k = &w->cand[slot];
    // eomi_isolate records the surface code in the slot before it calls a saver, so the code has
    // to survive the clearing.
    unsigned char recorded = k->eomi_var;
    clear_kword(k);
    k->eomi_var = recorded;
    return k;
}

static void set_verb_reading(TUK_KWORD *k, int irr)
{
    k->pomi = 0;
    k->pos = 'V';
    k->pos2 = '?';
    k->patn = 11;
    k->irr = (unsigned char)irr;
    k->pomi_var = k->xomi = k->xomi_var = k->josa_var = k->josa_var2 = 0;
}

int save_regular_eomi(const char *word, TUK_WORD *w, int slot, int *s,
                      int split, int n, TUK_RUNMODE *rm)
{
    TUK_KWORD *k = saver_slot(w, slot, 2 * split, n - split, rm);
    if (!k)
        return slot;
    memcpy(k->stem, word, 2 * split);
    k->stem[2 * split] = 0;
    int2string(k->eomi, s + split, n - split);
    set_verb_reading(k, verb_type(s, split));
    // Drops a code left by an earlier attempt on this slot; eomi_isolate sets the plain code after
    // the save.
    k->eomi_var = 0;
    return slot + 1;
}

int save_irreg_eomi(TUK_WORD *w, int slot, int *stem, int stemlen, int *e,
                    int elen, TUK_RUNMODE *rm)
{
    TUK_KWORD *k = saver_slot(w, slot, 2 * stemlen, elen, rm);
    if (!k)
        return slot;
    int2string(k->stem, stem, stemlen);
    int2string(k->eomi, e, elen);
    // 17 is provisional: rec_l_irreg or an irregular-stem recoverer may overwrite it once the
    // reading is stored.
    set_verb_reading(k, 17);
    return slot + 1;
}

int save_irreg_eomi2(const char *word, TUK_WORD *w, int slot, int split,
                     int *e, int elen, TUK_RUNMODE *rm)
{
    TUK_KWORD *k = saver_slot(w, slot, 2 * split, elen, rm);
    if (!k)
        return slot;
    memcpy(k->stem, word, 2 * split);
    k->stem[2 * split] = 0;
    int2string(k->eomi, e, elen);
    set_verb_reading(k, 17);
    return slot + 1;
}

int save_eomi_DIQR(TUK_WORD *w, int slot, int *s, int split, int *e,
                   int elen, TUK_RUNMODE *rm)
{
    if (split < 1 || elen < 1)
        return slot;
    TUK_KWORD *k = saver_slot(w, slot, 2 * split, elen, rm);
    if (!k)
        return slot;
    // The ending is edited in a copy, so the caller's array stays whole. For 갑니다, e is 습니다 and is
    // stored as ㅂ니다, the stem 갑 loses its final and becomes 가, and eomi_var is 14.
    int ending[TUK_MAX_EOMI_SYL + 1];
    memcpy(ending, e, elen * sizeof(int));
    ending[0] = change_chojong(e[0]);
    int2string(k->stem, s, split);
    set_last_stem_code(k, tuk_set_jong(s[split - 1], F_NONE));
    int2string(k->eomi, ending, elen);
    set_verb_reading(k, 0);
    k->eomi_var = (elen >= 3 && ending[1] == NI && ending[2] == DA) ? 14 : 13;
    return slot + 1;
}
