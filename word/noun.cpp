/*
 * The noun recogniser: a noun candidate is looked up whole, then read as a
 * name + 이, an adverb-class word, a noun + suffix (들, 끼리, 때문, 적 ...)
 * or a nominalised verb (먹기, 먹음, 삶) handed to the nominal-ending reading.
 */
#include "tuk_noun.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"
#include "recog_internal.h"

using namespace recog;

/* One-syllable noun suffixes by class (the class decides how a
 * successful cut counts). */
static constexpr int kClass1[] = {
    hs("들"), hs("뿐"), hs("외"), hs("껏"), hs("네"), hs("뒤"), hs("및"),
    hs("씨"), hs("씩"), hs("째"), hs("쪽"), hs("쯤"), hs("측")};
// These may follow a one-syllable noun, since common_suffix asks for only 4 bytes. The next list
// needs more than 4, so at least two syllables stand before its suffixes.
static constexpr int kClass2Short[] = {hs("등"), hs("랑"), hs("적"), hs("중")};
static constexpr int kClass2Long[] = {
    hs("간"), hs("경"), hs("내"), hs("당"), hs("면"), hs("별"), hs("상"),
    hs("성"), hs("속"), hs("시"), hs("식"), hs("용"), hs("형"), hs("화"),
    hs("후")};

/* Noun suffixes a noun + 하/되 reading may still carry. */
static constexpr int kAfterVerbalSuffix[] = {hs("화"), hs("시"), hs("껏")};

// cut_nominal_eomi applies this when a noun reading turns into a verb one. 11 and 12 pass through,
// so a second call changes nothing.
int n2v_chg_ptn(int patn)
{
    if (patn == 1)
        return 11;
    if (patn == 2)
        return 12;
    return patn;
}

int common_suffix(const char *stem, int len, int last)
{
    if (!stem || len < 4)
        return 0;
    if (in_set(last, kClass1))
        return 1;
    if (in_set(last, kClass2Short))
        return 2;
    return 0;
}

int extend_suffix(const char *stem, int len, int last, const char *josa)
{
    if (!stem)
        return 0;
    if (len > 4 && in_set(last, kClass2Long))
        return 2;
    // 하 before a particle starting with 에 has no length test here; the 4-byte minimum comes from
    // noun_suffix_cuts.
    if (last == hs("하") && josa && first_syl(josa) == hs("에"))
        return 2;
    return 0;
}

int is_nsfx(const char *stem, int len, int last, const char *josa)
{
    int k = common_suffix(stem, len, last);
    return k ? k : extend_suffix(stem, len, last, josa);
}

int is_nv_sfx_agree(int vsfx, int last)
{
    if (vsfx != 2 && vsfx != 3)
        return 1;
    return in_set(last, kAfterVerbalSuffix) ? 1 : 0;
}

// The results are nsfx codes for two suffixes cut as one. 사람들뿐 has 8 bytes, with 들 at offset 4 and
// 뿐 last, so it gives 31 and cut_nsfx keeps 사람.
int is_SsDAbDXsW(const char *stem, int len, int last)
{
    if (!stem || len <= 5 || syl_at(stem, len - 4) != hs("들"))
        return 0;
    if (last == hs("뿐"))
        return 31;
    if (last == hs("간"))
        return 35;
    if (last == hs("중"))
        return 40;
    return 0;
}

int is_BiIi(const char *stem, int len, int last)
{
    if (!stem || len <= 4 || last != hs("리"))
        return 0;
    int y = syl_at(stem, len - 4);
    return (y == hs("끼") || y == hs("짜")) ? 1 : 0;
}

/* Looks up the first n bytes of c's stem as a noun after a cut there. */
static int cut_and_look_up(TUK_KWORD *c, int n)
{
    // The cut stays even when the lookup fails, so a caller that wants the whole stem must copy
    // the candidate first.
    cut_at(c->stem, n);
    return acc_noun_dic(c->stem, n, &c->dinf) ? 1 : 0;
}

int cut_BiIi(TUK_KWORD *c, int len, int last)
{
    if (!is_BiIi(c->stem, len, last))
        return 0;
    int y = syl_at(c->stem, len - 4);
    // 학생들끼리 has 10 bytes with 들 at offset 4, so it gets 33 and keeps 학생. At 6 bytes 들 would be the
    // whole noun, and cutting it would leave nothing.
    if (len != 6 && syl_at(c->stem, len - 6) == hs("들")) {
        c->nsfx = 33;
        return cut_and_look_up(c, len - 6);
    }
    c->nsfx = y == hs("짜") ? 34 : 32;
    return cut_and_look_up(c, len - 4);
}

int cut_HcQsD(TUK_KWORD *c, int len, int last)
{
    if (len <= 4 || last != hs("문") || syl_at(c->stem, len - 4) != hs("때"))
        return 0;
    c->nsfx = 39;
    return cut_and_look_up(c, len - 4);
}

/* A name + 이 + 네 stem (영숙이네): 8 bytes, 이 third, the second syllable
 * with a final consonant. */
static bool is_name_i_ne(const char *stem, int len, int last)
{
    return len == 8 && last == hs("네") && syl_at(stem, 4) == hs("이") &&
           tuk_has_final(syl_at(stem, 2));
}

int cut_nsfx(TUK_WORD *w, int i, int len, int last, int k)
{
    TUK_KWORD *c = &w->cand[i];
    // The copy keeps the uncut reading, because c is shortened below. Without a free slot only the
    // copy is lost; the cut still runs.
    int copy = append_copy(w, c);
    if (copy >= 0)
        w->cand[copy].dinf = c->dinf;
    int two = is_SsDAbDXsW(c->stem, len, last);
    if (two) {
        c->nsfx = static_cast<unsigned char>(two);
        return cut_and_look_up(c, len - 4);
    }
    c->nsfx = static_cast<unsigned char>(nsf_index(last));
    // 영숙이네 loses 이네 in one cut and leaves 영숙; other stems lose just the last syllable.
    int found = is_name_i_ne(c->stem, len, last) ? cut_and_look_up(c, 4)
                                                 : cut_and_look_up(c, len - 2);
    if (!found)
        return 0;
    if (k == 1)
        return 1;
    // A class 2 cut gives the uncut copy dinf 10 and counts as success only for a stem of 6 bytes,
    // three syllables.
    if (copy >= 0)
        w->cand[copy].dinf = 10;
    return len == 6 ? 1 : 0;
}

// The result steers is_noun: 0 is no entry, 1 ends with success, 2 ends without it, and 3 is a 적
// stem that stays a noun but skips the suffix cuts. A value of 94 gives Z and B with result 1; 95
// gives Z and D with result 2.
int is_adv_instead_noun(TUK_KWORD *c, int len)
{
    int v = acc4syl_AID(c->stem);
    c->dinf = static_cast<unsigned char>(v);
    if (!v)
        return 0;
    if (len > 5 && last_syl(c->stem, len) == hs("적"))
        return 3;
    c->pos = 'Z';
    if (v == 94 || v == 97 || v == 98) {
        c->pos2 = 'B';
        return 1;
    }
    c->pos2 = (v == 95 || v == 99) ? 'D' : 'L';
    c->dinf = 0;
    return 2;
}

// For 영숙이 before a particle, a copy cut to 영숙 is added while c keeps 영숙이.
int Wi_added_proper_noun(TUK_WORD *w, int i, int len, int last)
{
    TUK_KWORD *c = &w->cand[i];
    if (last != hs("이") || len != 6 || c->patn != 2)
        return 0;
    int slot = append_copy(w, c);
    if (slot < 0)
        return 0;
    TUK_KWORD *k = &w->cand[slot];
    cut_at(k->stem, 4);
    k->dinf = 10;
    k->pos2 = 'O';
    k->origin = 4;
    return 1;
}

int is_nominal_eomi(TUK_WORD *w, int i, int len, int last)
{
    TUK_KWORD *c = &w->cand[i];
    if (c->patn == 1 || c->eomi[0] || w->ncand > 9)
        return 0;
    int fin = tuk_jong(last);
    bool shape = ((last == hs("기") || last == hs("음")) && len > 2) ||
                 fin == TUK_JONG_M || fin == TUK_JONG_LM;
    if (!shape)
        return 0;
    if (first_syl(c->josa) == hs("께"))
        return 0;
    // 하게끔 would pass on the final ㅁ of 끔, but 게 at offset 2 turns it away.
    if (len > 5 && syl_at(c->stem, len - 4) == hs("게"))
        return 0;
    return 1;
}

/* Steps 4 to 7 of is_noun, the suffix cuts; -1 when none applies. */
static int noun_suffix_cuts(TUK_WORD *w, int i, int len, int last)
{
    TUK_KWORD *c = &w->cand[i];
    if (c->dinf)
        return -1;
    if (is_BiIi(c->stem, len, last))
        return cut_BiIi(c, len, last);
    if (len > 4 && last == hs("문") && syl_at(c->stem, len - 4) == hs("때"))
        return cut_HcQsD(c, len, last);
    if (len < 4)
        return -1;
    int k = is_nsfx(c->stem, len, last, c->josa);
    if (!k || !is_nv_sfx_agree(c->vsfx, last))
        return -1;
    return cut_nsfx(w, i, len, last, k);
}

int is_noun(TUK_WORD *w, int i, int len, int last)
{
    if (!w || i < 0 || i >= TUK_MAX_CAND)
        return 0;
    TUK_KWORD *c = &w->cand[i];
    if (len < 2 || len >= TUK_STEM_SIZE || stem_len(c) < len)
        return 0;
    c->pos = 'N';
    acc_noun_dic2(c->stem, len, c);
    // Taken now because is_adv_instead_noun overwrites dinf, and the final answer rests on this
    // whole-stem lookup.
    int found = c->dinf != 0;
    Wi_added_proper_noun(w, i, len, last);
    bool skip_cuts = false;
    if (c->dinf == 0 && c->patn != 1) {
        int adv = is_adv_instead_noun(c, len);
        if (adv == 1)
            return 1;
        if (adv == 2)
            return 0;
        skip_cuts = adv == 3;
    }
    if (!skip_cuts) {
        int cut = noun_suffix_cuts(w, i, len, last);
        // A cut that was tried is final, even at 0, because it has already shortened the stem.
        if (cut >= 0)
            return cut;
    }
    int h = 0;
    // This runs for known nouns too, adding verb readings beside them. It works on a copy, so the
    // noun reading in slot i survives.
    if (is_nominal_eomi(w, i, len, last)) {
        int slot = append_copy(w, c);
        if (slot >= 0) {
            w->cand[slot].dinf = 0;
            h = nominal_eomi(w, slot, &w->cand[slot], last);
        }
    }
    if (found)
        return 1;
    return h == 1 ? 1 : 0;
}
