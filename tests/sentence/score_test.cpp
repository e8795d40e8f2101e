/*
 * Scoring of confirmed and guessed words on hand-built frames: penalties,
 * the ranked list and the unranked candidates stored after it.
 */
#include <gtest/gtest.h>
#include "score_frames.h"
#include "tuk_score.h"
#include "tuk_analyse.h"
#include "tuk_maindic.h"

using namespace tuktest;
using V = std::vector<int>;

namespace {

// Default settings shared by the tests that need nothing special. A test that wants another
// OutputLevel or a dictionary builds its own record, so its change cannot reach the tests that run
// after it.
TUK_RUNMODE rm = default_record();

// Keeps patn 1 and pos 'N' from the defaults of Reading, which makes a bare noun. The tests below
// pass a dinf of 0 for a reading that nothing confirms.
Reading noun(const std::string &stem, int dinf = 1)
{
    Reading r;
    r.stem = stem;
    r.dinf = dinf;
    return r;
}

// Builds on noun, so pos and the default dinf stay the same in both helpers; only patn 2 and the
// particle set the result apart.
Reading noun_josa(const std::string &stem, const std::string &josa, int dinf = 1)
{
    Reading r = noun(stem, dinf);
    r.patn = 2;
    r.josa = josa;
    return r;
}

// Starts from a fresh Reading, since pos and patn both differ from the noun's. The default dinf is
// 20 here, not 1.
Reading verb(const std::string &stem, const std::string &eomi, int dinf = 20)
{
    Reading r;
    r.patn = 11;
    r.pos = 'V';
    r.stem = stem;
    r.eomi = eomi;
    r.dinf = dinf;
    return r;
}

} // namespace

// A lower score is better. Slot 1 holds the longer stem and ends at 15, slot 0 at 25, so the later
// candidate is ranked first.
TEST(ScoreConfirmed, LongerSecondNounMovesAhead)
{
    TUK_WORD w;
    make_frame(&w, "학교생활", 'S', {noun("학교"), noun("학교생활")});
    basic_score(&w, &rm);
    EXPECT_EQ(ranked(&w), (V{1, 0}));
    EXPECT_EQ(w.cand[1].score, 15);
    EXPECT_EQ(w.cand[0].score, 25);
}

// The same two nouns in the other order. Both stay at 20, where the test above moved them 5 down
// and 5 up, and the tie leaves the frame order as it was.
TEST(ScoreConfirmed, LongerFirstNounKeepsItsPlace)
{
    TUK_WORD w;
    make_frame(&w, "학교생활", 'S', {noun("학교생활"), noun("학교")});
    basic_score(&w, &rm);
    EXPECT_EQ(ranked(&w), (V{0, 1}));
    EXPECT_EQ(w.cand[0].score, 20);
    EXPECT_EQ(w.cand[1].score, 20);
}

// With dinf 0 on both readings the ranked count stays 0 and each score is 100. The best array is
// still filled beyond nbest, so code that reads it must stop at nbest and not take the first entry
// for a winner.
TEST(ScoreConfirmed, OnlyUnconfirmedReadingsRankNothing)
{
    TUK_WORD w;
    make_frame(&w, "먹었다", 'S', {verb("먹", "었다", 0), verb("먹었", "다", 0)});
    basic_score(&w, &rm);
    EXPECT_EQ(w.nbest, 0);
    EXPECT_EQ(w.cand[0].score, 100);
    EXPECT_EQ(w.cand[1].score, 100);
    /* Unranked candidates stand at the end, the last met nearest the front. */
    EXPECT_EQ(w.best[0], 1);
    EXPECT_EQ(w.best[1], 0);
}

// Slot 0 has origin 4 and is met first, so it holds the ranked place until slot 1 arrives.
// Afterwards nbest is 1 and best must read {1, 0}: with two candidates and slot 1 in front, the
// permutation check leaves only slot 0 for the second place.
TEST(ScoreConfirmed, SpecialOriginRanksOnlyWhileNothingElseIs)
{
    TUK_WORD w;
    Reading named = noun("영숙");
    named.patn = 3;
    named.vsfx = 1;
    named.eomi = "다";
    named.origin = 4;
    make_frame(&w, "영숙이다", 'S', {named, noun_josa("영숙", "이다")});
    basic_score(&w, &rm);
    /* The ordinary reading replaces the placeholder. */
    ASSERT_EQ(w.nbest, 1);
    EXPECT_EQ(w.best[0], 1);
    // The displaced reading keeps the score it was given while it was ranked.
    EXPECT_EQ(w.cand[0].score, 35);
    /* The replaced placeholder still stands among the unranked. */
    EXPECT_TRUE(array_is_permutation(&w));
}

// Mixes a dinf of 90, an origin of 4, a dinf of 10 and a dinf of 0, so that readings drop out at
// different points. The order is left open. Because make_frame zeroes best, a position that was
// skipped reads as a second slot 0 once the real slot 0 is stored, and the check fails.
TEST(ScoreConfirmed, UnrankedReadingsLeaveNoGaps)
{
    TUK_WORD w;
    Reading named = noun("영숙");
    named.origin = 4;
    Reading derived = noun("영숙");
    derived.dinf = 10;
    Reading v = verb("사랑하", "고");
    v.dinf = 90;
    make_frame(&w, "사랑하고", 'S', {v, named, derived, verb("사랑", "하고", 0)});
    basic_score(&w, &rm);
    EXPECT_TRUE(array_is_permutation(&w));
}

// The reading with pos 'Z' drops out when an ordinary reading is ranked beside it, but it must
// survive when it is all the word has.
TEST(ScoreConfirmed, ZReadingLeavesAMixedList)
{
    TUK_WORD w;
    Reading z = noun("오늘");
    z.pos = 'Z';
    make_frame(&w, "오늘은", 'S', {noun_josa("오늘", "은"), z});
    basic_score(&w, &rm);
    EXPECT_EQ(ranked(&w), (V{0}));

    Reading only = z;
    only.patn = 2;
    make_frame(&w, "오늘", 'S', {only});
    basic_score(&w, &rm);
    EXPECT_EQ(ranked(&w), (V{0}));
}

// The bare noun has dinf 0 and would normally stay out. Level 4 appends it behind the ranked
// reading with score 200, so it cannot displace a better one.
TEST(ScoreConfirmed, BareNounAddedLastAtOutputLevel4)
{
    TUK_RUNMODE level4 = default_record();
    level4.OutputLevel = 4;
    TUK_WORD w;
    make_frame(&w, "사과가", 'S', {noun_josa("사과", "가"), noun("사과가", 0)});
    basic_score(&w, &level4);
    EXPECT_EQ(ranked(&w), (V{0, 1}));
    EXPECT_EQ(w.cand[1].score, 200);

    /* Without the level the bare noun stays unranked. */
    make_frame(&w, "사과가", 'S', {noun_josa("사과", "가"), noun("사과가", 0)});
    basic_score(&w, &rm);
    EXPECT_EQ(ranked(&w), (V{0}));
}

// Slot 1 has dinf 1 and earns its place by itself, so the step that appends a bare noun at level 4
// must notice that it is already there.
TEST(ScoreConfirmed, BareNounAlreadyRankedIsNotRankedTwice)
{
    TUK_RUNMODE level4 = default_record();
    level4.OutputLevel = 4;
    TUK_WORD w;
    /* The bare noun is ranked in the loop and the state still says 1. */
    make_frame(&w, "사과가", 'S', {noun_josa("사과", "가"), noun("사과")});
    w.cand[1].patn = 1;
    basic_score(&w, &level4);
    // Counts slot 1 in the ranked part only and leaves its position open.
    std::vector<int> r = ranked(&w);
    EXPECT_EQ(std::count(r.begin(), r.end(), 1), 1);
}

// The four scores differ by two independent amounts: 은 is 10 better than 이, and dinf 1 is 5 better
// than dinf 0. From 55 for 이 with dinf 0 this gives 45, 50 and, with both, 40.
TEST(ScoreGuessed, ParticleBonus)
{
    struct Case {
        const char *josa;
        int dinf;
        int score;
    } cases[] = {{"은", 0, 45}, {"이", 0, 55}, {"은", 1, 40}, {"이", 1, 50}};
    for (const Case &k : cases) {
        TUK_WORD w;
        // The frame's word is joined from the same stem and particle as the reading, so the two
        // agree in every case.
        make_frame(&w, std::string("책상") + k.josa, 'W', {noun_josa("책상", k.josa, k.dinf)});
        basic_score(&w, &rm);
        ASSERT_EQ(w.nbest, 1) << k.josa << k.dinf;
        EXPECT_EQ(w.cand[0].score, k.score) << k.josa << " dinf " << k.dinf;
    }
}

// Only the final 40 is checked; the 35 in the test's name is a value passed through inside
// basic_score, 5 below the result.
TEST(ScoreGuessed, OtherVerbalSuffixScores35ThenAdjusted)
{
    TUK_WORD w;
    Reading r = noun("행복", 1);
    r.patn = 3;
    r.vsfx = 3;
    r.eomi = "다";
    make_frame(&w, "행복되다", 'W', {r});
    basic_score(&w, &rm);
    ASSERT_EQ(w.nbest, 1);
    EXPECT_EQ(w.cand[0].score, 40);
}

// Calls basic_score_guess directly, so the scores come from the guess alone. Two candidates and an
// nbest of 2 show that the reading with nsfx 27 was entered once, although it stands first in the
// frame.
TEST(ScoreGuessed, MitReadingIsRankedOnce)
{
    TUK_WORD w;
    Reading mit = noun("사과", 1);
    mit.nsfx = 27;
    Reading other = noun_josa("사과", "만", 1);
    make_frame(&w, "사과및", 'W', {mit, other});
    basic_score_guess(&w);
    EXPECT_EQ(w.nbest, 2);
    EXPECT_EQ(w.cand[0].score, 53);
    EXPECT_EQ(w.cand[1].score, 40);
}

// The split reading, patn 31 with origin 7, comes first in the frame but ends behind the noun with
// particle that follows it.
TEST(ScoreGuessed, SplitReadingGivesWayToLaterReadings)
{
    TUK_WORD w;
    Reading split = verb("사랑", "고", 20);
    split.patn = 31;
    split.origin = 7;
    split.stem2 = "하";
    make_frame(&w, "사랑하고", 'W', {split, noun_josa("사랑하", "고", 1)});
    basic_score_guess(&w);
    ASSERT_EQ(w.nbest, 2);
    EXPECT_EQ(w.best[0], 1);
    EXPECT_EQ(w.best[1], 0);
    EXPECT_EQ(w.cand[0].score, 55);
}

// The josa_var of 3 keeps the only reading out of the ranking. With a single candidate the frame
// is left unranked at 90 and gets no second attempt.
TEST(ScoreGuessed, SingleCandidateIsNotSentToFailedStages)
{
    TUK_WORD w;
    make_frame(&w, "사과로", 'W', {noun_josa("사과", "로", 0)});
    w.cand[0].josa_var = 3;
    basic_score(&w, &rm);
    EXPECT_EQ(w.nbest, 0);
    EXPECT_EQ(w.cand[0].score, 90);
}

// The same josa_var as above, but with two candidates, which is what opens the way to the later
// stages.
TEST(ScoreGuessed, AtMostOneRankedGoesToFailedStages)
{
    TUK_WORD w;
    make_frame(&w, "사과가", 'W', {noun("사과가", 0), noun_josa("사과", "가", 0)});
    w.cand[1].josa_var = 3;
    basic_score(&w, &rm);
    /* Nothing ranks in the guess: the failed-word stages pick slot 1. */
    ASSERT_GE(w.nbest, 1);
    // Reads the score through best[0], so it is the score of the reading ranked first.
    EXPECT_EQ(w.cand[w.best[0]].score, 60);
    EXPECT_TRUE(array_is_permutation(&w));
}

TEST(ScoreDispatch, NoCandidatesNoRanking)
{
    for (int status : {'S', 'W', 'F'}) {
        TUK_WORD w;
        make_frame(&w, "없음", status, {});
        basic_score(&w, &rm);
        EXPECT_EQ(w.nbest, 0);
    }
}

// The long-noun set is no plain range: 2 and 38 belong to it, while 26 between them does not. The
// last code, 0xB7A1, is the particle 이 in KSSM, which also goes without the bonus in
// ParticleBonus.
TEST(ScorePredicates, SyllableSetsAndSuffixSets)
{
    EXPECT_TRUE(is_nsfx_cut(27));
    EXPECT_FALSE(is_nsfx_cut(2));
    EXPECT_TRUE(is_part_of_longnoun(2));
    EXPECT_TRUE(is_part_of_longnoun(38));
    EXPECT_FALSE(is_part_of_longnoun(26));
    EXPECT_FALSE(is_part_of_longnoun(1));
    EXPECT_FALSE(is_part_of_longnoun(41));
    EXPECT_TRUE(is_WiD_Xi_IbD(0x9C65));
    EXPECT_TRUE(is_HighFreq1SylJosa(0xA065));
    EXPECT_FALSE(is_HighFreq1SylJosa(0xB7A1));
}

// The candidate at index 0 is the one kept. The two runner-up indices are passed by pointer, and
// -1 in them means that the place is now empty.
TEST(ScoreRemove, LongStemWithCutSuffixDropsRunnersUp)
{
    TUK_WORD w;
    Reading b = noun("대한민국", 1);
    b.nsfx = 1;
    make_frame(&w, "대한민국들", 'F', {b, noun("대한", 1), noun("민국", 1)});
    int s = 1, t = 2;
    EXPECT_EQ(remove_illegal_candi(&w, 0, &s, &t), 1);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(t, -1);

    /* A much longer runner-up that is not a bare noun goes too. */
    make_frame(&w, "도서관", 'F',
               {noun("도서관", 1), noun_josa("도서관사람", "이", 1), noun("도서", 1)});
    // The first call left both indices at -1, so they are set again before the second frame is
    // tried.
    s = 1;
    t = 2;
    EXPECT_EQ(remove_illegal_candi(&w, 0, &s, &t), 1);
}

// Follows two readings through the rule. The noun goes from 70 to 35, the copula reading is put at
// 35 + 10 = 45, and the correction brings it to 44, so the noun stays in front.
TEST(ScoreMoreResult, CopulaReadingGetsNounBeside)
{
    TUK_WORD w;
    Reading b = noun("사과", 1);
    b.patn = 3;
    b.vsfx = 1;
    b.eomi_var = 13;
    b.eomi = "ㄴ";
    make_frame(&w, "사관", 'W', {b, noun("사관", 1)});
    w.cand[0].eomi[0] = (char)0x90;  /* the lone consonant ㄴ */
    w.cand[0].eomi[1] = 0x41;
    w.cand[0].eomi[2] = 0;
    // Checked before scoring, so that a failure here points at the frame and not at the ranking.
    ASSERT_TRUE(is_WiD_WiQ_WiI_hbQ(&w.cand[0]));
    basic_score(&w, &rm);
    /* The noun is ranked beside at 70, lowered to 35, the copula reading
     * set 10 above it and then corrected. */
    EXPECT_EQ(ranked(&w), (V{1, 0}));
    EXPECT_EQ(w.cand[1].score, 35);
    EXPECT_EQ(w.cand[0].score, 44);

    /* A stem ending in 적 over 4 bytes, or a suffix 들, blocks the rule. */
    put_kssm(w.cand[0].stem, sizeof(w.cand[0].stem), "과학적");
    EXPECT_FALSE(is_WiD_WiQ_WiI_hbQ(&w.cand[0]));
    // Restores the short stem first, so that the suffix alone is what blocks the rule in the last
    // check.
    put_kssm(w.cand[0].stem, sizeof(w.cand[0].stem), "사과");
    w.cand[0].nsfx = 1;
    EXPECT_FALSE(is_WiD_WiQ_WiI_hbQ(&w.cand[0]));
}

/* Words analysed with the fixture lexicon: whatever readings the analysis
 * gives, the ranked list is sorted and the array holds every candidate. */
TEST(ScoreAnalysed, RealFramesKeepTheirInvariants)
{
    TUK_RUNMODE dic = record_for(TUK_TEST_XDIC);
    ASSERT_EQ(load_handic(&dic), 0);
    const char *words[] = {"학교에", "사과를", "학교", "사랑하고", "정보검색은", "김영은",
                           "먹었다", "경쟁력이", "생각치", "익숙치", "자동차도", "가"};
    for (const char *u : words) {
        TUK_WORD w;
        memset(&w, 0, sizeof(w));
        morph_anal_kscword(ksc(u).c_str(), &w, &dic);
        SCOPED_TRACE(u);
        EXPECT_TRUE(array_is_permutation(&w));
        // Equal neighbours are allowed; only a worse reading ahead of a better one fails. With
        // nbest 0 or 1 there is no pair to compare.
        for (int i = 0; i + 1 < w.nbest; i++)
            EXPECT_LE(w.cand[w.best[i]].score, w.cand[w.best[i + 1]].score);
        if (w.status == 'S') {
            EXPECT_GE(w.nbest, 1);
        }
    }
}

TEST(ScoreAnalysed, ConfirmedNounWithParticle)
{
    TUK_RUNMODE dic = record_for(TUK_TEST_XDIC);
    ASSERT_EQ(load_handic(&dic), 0);
    TUK_WORD w;
    memset(&w, 0, sizeof(w));
    morph_anal_kscword(ksc("학교에").c_str(), &w, &dic);
    ASSERT_EQ(w.status, 'S');
    ASSERT_GE(w.nbest, 1);
    const TUK_KWORD *b = &w.cand[w.best[0]];
    EXPECT_EQ(b->pos, 'N');
    EXPECT_EQ(b->patn, 2);
    EXPECT_EQ(b->score, 20);
}

// Both words have an unconfirmed particle reading and an unconfirmed bare noun. In the first, the
// tail 도서관 has three syllables and puts the noun at 50, ahead of the 60 of the particle reading;
// in the second, 학교 leaves the noun behind at 70.
TEST(ScoreMoreResult, KnownNounTailPromotesTheBareNoun)
{
    TUK_RUNMODE dic = record_for(TUK_TEST_XDIC);
    // The record dic serves only to load the dictionary; scoring runs with the shared rm.
    ASSERT_EQ(load_handic(&dic), 0);
    TUK_WORD w;
    make_frame(&w, "가나도서관을", 'F',
               {noun_josa("가나도서관", "을", 0), noun("가나도서관", 0)});
    basic_score(&w, &rm);
    EXPECT_EQ(ranked(&w), (V{1, 0}));
    EXPECT_EQ(w.cand[1].score, 50);
    EXPECT_EQ(w.cand[0].score, 60);

    /* A tail of two syllables only adds the noun second. */
    make_frame(&w, "가나다학교를", 'F', {noun_josa("가나다학교", "를", 0), noun("가나다학교", 0)});
    basic_score(&w, &rm);
    EXPECT_EQ(ranked(&w), (V{0, 1}));
    EXPECT_EQ(w.cand[1].score, 70);
}

/* A noun followed by the copula, analysed with the fixture lexicon: the
 * noun + copula reading comes first, and the whole word, which no
 * dictionary knows, never outranks it; after a vowel-final noun with a
 * longer ending it is not ranked at all. */
TEST(ScoreAnalysed, NounAndCopulaBeatTheUnknownWholeWord)
{
    TUK_RUNMODE dic = record_for(TUK_TEST_XDIC);
    ASSERT_EQ(load_handic(&dic), 0);
    const std::string nieun("\x90\x41", 2); /* the lone consonant ending ㄴ */
    struct Case {
        const char *word;
        const char *stem;
        std::string eomi;
        bool whole_may_rank;
    } cases[] = {
        {"나라이다", "나라", kssm("다"), false},
        {"학교이고", "학교", kssm("고"), false},
        {"나무인", "나무", nieun, true},
        {"자동차인", "자동차", nieun, false},
        {"학생인", "학생", nieun, true},
        {"사진인", "사진", nieun, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.word);
        TUK_WORD w;
        memset(&w, 0, sizeof(w));
        morph_anal_kscword(ksc(k.word).c_str(), &w, &dic);
        ASSERT_EQ(w.status, 'S');
        ASSERT_GE(w.nbest, 1);
        const TUK_KWORD *b = &w.cand[w.best[0]];
        EXPECT_EQ(b->pos, 'N');
        EXPECT_EQ(b->patn, 3);
        EXPECT_EQ(b->vsfx, 1);
        // Candidate strings stay in KSSM, so the expected stem is converted before comparing.
        EXPECT_EQ(std::string(b->stem), kssm(k.stem));
        EXPECT_EQ(std::string(b->eomi), k.eomi);
        EXPECT_NE(b->dinf, 0);
        // Starts behind the best reading and looks only at bare nouns whose stem is the entire
        // word. Where whole_may_rank is true such a reading is allowed but not required, and its
        // score must be strictly worse, so a tie fails.
        for (int i = 1; i < w.nbest; i++) {
            const TUK_KWORD *c = &w.cand[w.best[i]];
            if (c->patn != 1 || std::string(c->stem) != kssm(k.word))
                continue;
            EXPECT_TRUE(k.whole_may_rank) << "whole word ranked at " << i;
            EXPECT_GT(c->score, b->score);
        }
    }
}
