/*
 * Ranking operations and position pickers of the ambiguity pass, with the
 * guards on positions and counts.
 */
#include <gtest/gtest.h>
#include "ambig_frames.h"
#include "ambig_internal.h"
#include "tuk_ambig.h"
#include "tuk_ambig_next.h"
#include "tuk_joemlist.h"

using namespace tuktest;

namespace {

// Unlike noun_rd, this takes the penalty, so a test can trace how scores move. A score of 0 is not
// stored as such: fill_reading replaces it with 10 times the position, giving 10, 20, 30 and so
// on.
Rd noun(const char *stem, int score = 0, const char *josa = "")
{
    Rd r;
    r.patn = josa[0] ? 2 : 1;
    r.stem = stem;
    r.josa = josa;
    r.score = score;
    r.dinf = 1;
    return r;
}

// The verb counterpart, under the same rule for a zero score. dinf comes last because only a few
// tests need a value other than 14.
Rd verb(const char *stem, const char *eomi, int score = 0, int dinf = 14)
{
    Rd r;
    r.patn = 11;
    r.pos = 'V';
    r.stem = stem;
    r.eomi = eomi;
    r.score = score;
    r.dinf = dinf;
    return r;
}

// Slots start as 0, 1, 2 with penalties 10, 20, 30. Exchanging positions 1 and 3 gives 2, 1, 0,
// and slots 2 and 0 trade 30 and 10. Exchanging 1 and 2 then gives 1, 2, 0, and slot 1 takes 10
// while slot 2 goes to 20.
TEST(AmbigRank, ChangeResultExchangesPenalties)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "x", {noun("가", 10), noun("나", 20), noun("다", 30)});
    EXPECT_EQ(change_result(w, 1, 3), 1);
    EXPECT_EQ(slot_at(w, 1), 2);
    EXPECT_EQ(slot_at(w, 3), 0);
    EXPECT_EQ(w->cand[2].score, 10);  /* moved up, holds the lower penalty */
    EXPECT_EQ(w->cand[0].score, 30);
    /* a reading that moves down with the higher penalty keeps it */
    EXPECT_EQ(change_result(w, 1, 2), 1);
    EXPECT_EQ(w->cand[1].score, 10);
    EXPECT_EQ(w->cand[2].score, 20);
}

TEST(AmbigRank, ChangeResultRejectsBadPositions)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "x", {noun("가", 10), noun("나", 20)});
    // Positions count from 1, so 0 and -1 are too low and 11 and 200 too high for two readings.
    // Position 1 is refused as well, since it would be exchanged with itself. A refusal must leave
    // the order untouched.
    for (int q : {0, -1, 1, 11, 200}) {
        EXPECT_EQ(change_result(w, 1, q), 0) << q;
        EXPECT_EQ(slot_at(w, 1), 0);
        EXPECT_EQ(slot_at(w, 2), 1);
    }
    EXPECT_EQ(change_result(w, 0, 2), 0);
    EXPECT_EQ(change_result(nullptr, 1, 2), 0);
}

// With nbest at 1 the second reading still exists and is still listed in best, but it is not
// ranked, so the exchange must be refused.
TEST(AmbigRank, ChangeBest12NeedsTwoRanked)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "x", {noun("가", 10), noun("나", 5)});
    w->nbest = 1;
    EXPECT_EQ(change_best12(w), 0);
    EXPECT_EQ(slot_at(w, 1), 0);
    w->nbest = 2;
    EXPECT_EQ(change_best12(w), 1);
    EXPECT_EQ(slot_at(w, 1), 1);
    EXPECT_EQ(w->cand[1].score, 5);  /* already the lower one: no trade */
}

// A count of 0 means that no reading is ranked. Setting it to 1 would bring back whatever best[0]
// still holds, so keep_one may only lower the count.
TEST(AmbigRank, KeepOneNeverRevivesAZeroedList)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "x", {noun("가"), noun("나"), noun("다")});
    keep_one(w);
    EXPECT_EQ(w->nbest, 1);
    w->nbest = 0;
    keep_one(w);
    EXPECT_EQ(w->nbest, 0);
}

TEST(AmbigRank, DropPosition)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "x", {noun("가", 10), noun("나", 20), noun("다", 30),
                                          noun("라", 40)});
    // Four readings but three ranked: the gap must be filled by slot 2, the last ranked entry, and
    // not by slot 3, the last reading.
    w->nbest = 3;
    drop_position(w, 1);
    EXPECT_EQ(w->nbest, 2);
    EXPECT_EQ(slot_at(w, 1), 2);   /* the former last entry takes its place */
    EXPECT_EQ(slot_at(w, 2), 1);
    EXPECT_EQ(w->cand[2].score, 10);
    /* past the ranked list: nothing is removed */
    drop_position(w, 3);
    drop_position(w, 0);
    EXPECT_EQ(w->nbest, 2);
    EXPECT_EQ(slot_at(w, 1), 2);
    // Dropping the last ranked position moves nothing; the list just gets shorter.
    drop_position(w, 2);
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(w, 1), 2);
}

// The word has one reading, in slot 0, so entries 7 and 250 point at no reading and reading_at
// must return null for them, as for positions outside the ranking.
TEST(AmbigRank, ReadingsAtStalePositionsAreNotHandedOut)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "x", {noun("가")});
    w->best[1] = 7;     /* beyond ncand */
    w->best[2] = 250;   /* corrupt */
    EXPECT_NE(reading_at(w, 1), nullptr);
    EXPECT_EQ(reading_at(w, 2), nullptr);
    EXPECT_EQ(reading_at(w, 3), nullptr);
    EXPECT_EQ(reading_at(w, 0), nullptr);
    EXPECT_EQ(reading_at(w, 11), nullptr);
    exchange_positions(w, 1, 3);  /* swaps entries, no score trade */
    EXPECT_EQ(w->best[0], 250);
    // Positions count from 1 and ranks from 0.
    EXPECT_EQ(rank_of_position(1), 0);
}

// By position the readings are the verb 하, 결 with 을, 수 and 것. The pickers return the 1-based
// position of the first match, which callers can hand on to functions such as change_result.
TEST(AmbigRank, PickersScanRankedPositionsOnly)
{
    auto t = new_table();
    Rd su = noun("수");
    Rd gyeol = noun("결", 0, "을");
    TUK_WORD *w = add_word(t.get(), "x", {verb("하", "ㄹ"), gyeol, su, noun("것")});
    w->nbest = 3;
    EXPECT_EQ(get_EUL_noun_result(w), 3);
    EXPECT_EQ(get_josa_result(w, ksc("을").c_str()), 2);
    EXPECT_EQ(get_josa_result(w, ksc("를").c_str()), -1);
    EXPECT_EQ(get_verb_result(w), 1);
    EXPECT_EQ(get_wordpatn_result(w, 2), 2);
    EXPECT_EQ(get_wordpatn_result(w, 31), -1);
    EXPECT_EQ(get_noun_stem_result(w), 2);
    // No match is reported as 0 here, while the josa, pattern and verb pickers of this test report
    // -1.
    EXPECT_EQ(get_NEUN_noun_result(w), 0);  /* 것 is past nbest */
    w->nbest = 4;
    EXPECT_EQ(get_NEUN_noun_result(w), 4);
    EXPECT_EQ(get_EUN_noun_result(w), 4);
    EXPECT_EQ(get_xnoun_result(w), -1);
    // Only dinf changes and the tag is still 'N', so this picker goes by dinf.
    w->cand[2].dinf = 3;  /* U */
    EXPECT_EQ(get_xnoun_result(w), 3);
    EXPECT_EQ(exist_NOUN_result(w), 2);
    w->cand[1].dinf = 6;  /* a pronoun */
    EXPECT_EQ(exist_NOUN_result(w), 3);
    EXPECT_EQ(get_trans_verb_result(w), -1);
    w->cand[0].dinf = 15;
    EXPECT_EQ(get_trans_verb_result(w), 1);
    EXPECT_EQ(get_josastem_result(w), -1);
    w->cand[3].pos = 'j';
    w->nbest = 1;
    // The result 3 is the 0-based slot, not a position, and it is found although nbest is 1. It
    // must not be used as a position.
    EXPECT_EQ(get_josastem_result(w), 3);  /* scans slots, not positions */
}

// The first two pickers pass over the noun 있 and the verb 잡 and stop at the verb 있 in position 3.
// The third goes past 있 and 싶 as well and finds 되 in position 5.
TEST(AmbigRank, AuxiliaryPickersAndEndingPickers)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "x", {noun("있"), verb("잡", "다"), verb("있", "다"),
                                          verb("싶", "다"), verb("되", "다")});
    EXPECT_EQ(get_Wf_xverb_result(w), 3);
    EXPECT_EQ(get_Al_xverb_result(w), 3);
    EXPECT_EQ(get_Ag_xverb_result(w), 5);
    joem_decomposition(w);
    EXPECT_EQ(get_ending_eomi_result(w), 2);
    // The noun has no ending at all, and that counts as a reading without a final ending.
    EXPECT_EQ(get_no_ending_eomi_result(w), 1);
    Rd adv = noun("빨리");
    adv.patn = 21;
    adv.pos = 'Z';
    adv.dinf = 94;
    TUK_WORD *v = add_word(t.get(), "y", {adv, verb("빠르", "게", 0, 13)});
    EXPECT_EQ(get_ADV_ADJ_result(v), 2);  /* B as a single-class word does not count */
    v->cand[0].pos = 'B';
    EXPECT_EQ(get_ADV_ADJ_result(v), 1);
}

// Only the forms used before a counted noun qualify: 한 and 세 do, 하나 and 셋 do not, and an empty
// string gives 0.
TEST(AmbigRank, NumeralDeterminersAndXverbDrop)
{
    for (const char *s : {"한", "세", "스무", "아흔", "예닐곱"})
        EXPECT_EQ(is_DETnum(ksc(s).c_str()), 1) << s;
    for (const char *s : {"하나", "셋", "백", ""})
        EXPECT_EQ(is_DETnum(ksc(s).c_str()), 0) << s;
    // The two arrays are read in pairs by index, so a new code needs an entry at the same place in
    // both, and the loop bound must grow with them.
    const int from[] = {40, 57, 58, 59, 61, 64, 67, 72, 79, 81, 84, 86, 87, 93};
    const int to[] = {15, 14, 14, 16, 15, 28, 30, 13, 13, 32, 75, 60, 14, 24};
    for (int k = 0; k < 14; k++)
        EXPECT_EQ(drop_xverb_POS(from[k]), to[k]);
    // Codes without a mapping come back unchanged. 62 lies between the mapped codes 61 and 64, so
    // the mapping cannot be replaced by a range.
    for (int d : {0, 1, 14, 53, 54, 62, 100})
        EXPECT_EQ(drop_xverb_POS(d), d);
}

} // namespace
