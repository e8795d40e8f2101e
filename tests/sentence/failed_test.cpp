/*
 * Scoring of failed words on hand-built frames: the choice of the best
 * reading and its runners-up, their penalties and the unranked rest.
 */
#include <gtest/gtest.h>
#include "score_frames.h"
#include "tuk_score.h"
#include "tuk_failed.h"

using namespace tuktest;
using V = std::vector<int>;

namespace {

// Shared by the tests of this file that call basic_score or basic_score_failed. A test that
// changed a field would change the conditions for those that run after it.
TUK_RUNMODE rm = default_record();

Reading noun(const std::string &stem, int dinf)
{
    Reading r;
    r.stem = stem;
    r.dinf = dinf;
    return r;
}

// patn 2 and a filled josa belong together: they make the frame a noun with a particle, where
// noun() alone gives the bare noun.
Reading noun_josa(const std::string &stem, const std::string &josa, int dinf)
{
    Reading r = noun(stem, dinf);
    r.patn = 2;
    r.josa = josa;
    return r;
}

} // namespace

// Candidate 0 is the bare noun and candidate 1 the noun with particle, which scores 60 in each
// case. Lower is better: after 군 the bare noun gets 50 and goes first, while at 70 it comes
// second. A score of 100 marks a reading left out of the ranking, as with 가 when dinf is 0.
TEST(ScoreFailed, BareNounAndNounParticle)
{
    struct Case {
        const char *josa;
        int dinf;
        V ranked;
        int bare_score;
    } cases[] = {
        {"가", 0, {1}, 100},
        {"가", 1, {1, 0}, 70},
        {"도", 0, {1, 0}, 70},
        {"군", 0, {0, 1}, 50},
    };
    for (const Case &k : cases) {
        TUK_WORD w;
        make_frame(&w, std::string("사과") + k.josa, 'F',
                   {noun("사과", k.dinf), noun_josa("사과", k.josa, k.dinf)});
        basic_score(&w, &rm);
        EXPECT_EQ(ranked(&w), k.ranked) << k.josa << " dinf " << k.dinf;
        EXPECT_EQ(w.cand[1].score, 60) << k.josa;
        EXPECT_EQ(w.cand[0].score, k.bare_score) << k.josa;
        EXPECT_TRUE(array_is_permutation(&w));
    }
}

/* An unknown noun + the copula dropped after its vowel + 라 or 니 is the
 * word read whole when the frame holds it whole; other endings, a
 * dictionary noun or a frame without the whole word keep the cut. */
TEST(ScoreFailed, NameEndingInRaOrNiIsReadWhole)
{
    struct Case {
        const char *word, *stem, *eomi;
        int dinf;
        bool whole_in_frame;
        V ranked;
    } cases[] = {
        {"사과라", "사과", "라", 0, true, {0}},
        {"사과니", "사과", "니", 0, true, {0}},
        {"사과며", "사과", "며", 0, true, {1, 0}},
        {"사과라", "사과", "라", 1, true, {1, 0}},
        {"사과라", "사과", "라", 0, false, {0}},
    };
    for (const Case &k : cases) {
        Reading cut;
        cut.patn = 3;
        cut.stem = k.stem;
        cut.eomi = k.eomi;
        cut.vsfx = 1;
        cut.eomi_var = 15;
        cut.dinf = k.dinf;
        TUK_WORD w;
        if (k.whole_in_frame)
            make_frame(&w, k.word, 'F', {noun(k.word, 0), cut});
        else
            make_frame(&w, k.word, 'F', {cut});
        basic_score(&w, &rm);
        std::string what = std::string(k.word) + " dinf " + std::to_string(k.dinf) +
                           (k.whole_in_frame ? "" : " (no whole reading)");
        EXPECT_EQ(ranked(&w), k.ranked) << what;
        EXPECT_TRUE(array_is_permutation(&w)) << what;
    }
}

TEST(ScoreFailed, NoCandidateNoRanking)
{
    TUK_WORD w;
    make_frame(&w, "사과", 'F', {});
    int s, t;
    // With no candidates there is no index to return, so the result and both runners-up are -1,
    // and basic_score must then leave the list empty and not use -1 as an index.
    EXPECT_EQ(getBestFailed(w.cand, 0, &s, &t), -1);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(t, -1);
    basic_score(&w, &rm);
    EXPECT_EQ(w.nbest, 0);
}

TEST(ScoreFailed, PastTenseVerbSettlesTheChoice)
{
    Reading past;
    past.patn = 11;
    past.pos = 'V';
    past.stem = "먹";
    past.eomi = "다";
    past.pomi = 4;
    // A later reading that could compete. The past-tense verb before it ends the search, so it
    // does not even become the first runner-up.
    Reading later = noun_josa("먹었", "다", 0);
    later.nsfx = 1;
    TUK_WORD w;
    make_frame(&w, "먹었다", 'F', {past, later});
    int s, t;
    EXPECT_EQ(getBestFailed(w.cand, w.ncand, &s, &t), 0);
    EXPECT_EQ(s, -1);
    basic_score(&w, &rm);
    ASSERT_GE(w.nbest, 1);
    EXPECT_EQ(w.best[0], 0);
    /* 60, halved by the pre-final ending. */
    EXPECT_EQ(w.cand[0].score, 30);
}

TEST(ScoreFailed, NothingFoundTakesCandidateZero)
{
    Reading a;
    // A reading that none of the preferences picks. As the list is not empty, the answer falls
    // back to index 0 and not to -1.
    a.patn = 35;
    a.pos = 'j';
    a.stem = "가";
    TUK_WORD w;
    make_frame(&w, "가", 'F', {a, a});
    int s, t;
    EXPECT_EQ(getBestFailed(w.cand, w.ncand, &s, &t), 0);
}

TEST(ScoreFailed, NounParticleEndingInRoSettles)
{
    Reading first = noun_josa("사과", "가", 1);
    // The stem ending in 로 stops the scan at candidate 1 without taking the place of candidate 0
    // and without becoming a runner-up itself.
    Reading ro = noun_josa("사과로", "가", 1);
    TUK_WORD w;
    make_frame(&w, "사과로가", 'F', {first, ro, noun("사과로가", 1)});
    int s, t;
    EXPECT_EQ(getBestFailed(w.cand, w.ncand, &s, &t), 0);
    /* Settled: the later bare noun is skipped. */
    EXPECT_EQ(s, -1);
}

TEST(ScoreFailed, RunnersUpAreDistinctFromTheBest)
{
    TUK_WORD w;
    make_frame(&w, "사과가", 'F', {noun("사과", 1), noun_josa("사과", "가", 1)});
    // Best and both runners-up are all given as candidate 1. The repeats must be dropped: ranking
    // them would put index 1 into best[] several times and push index 0 out of the permutation.
    basic_score_failed(&w, 1, 1, 1, &rm);
    EXPECT_EQ(ranked(&w), (V{1}));
    EXPECT_TRUE(array_is_permutation(&w));
}

TEST(ScoreFailed, EndingTests)
{
    std::string gi = kssm("기도"), o = kssm("오다"), ga = kssm("가다");
    EXPECT_TRUE(is_rareEomi(gi.c_str()));
    EXPECT_FALSE(is_rareEomi(ga.c_str()));
    EXPECT_TRUE(is_rareEomi_Wi(o.c_str()));
    EXPECT_FALSE(is_rareEomi_Wi(gi.c_str()));
    EXPECT_FALSE(is_rareEomi(""));
    // One byte is less than a two-byte syllable, so the result is 0 and nothing before the string
    // is read.
    EXPECT_EQ(lastsyl("a"), 0);
    EXPECT_EQ(lastsyl(ga.c_str()), 0x9461);  /* 다 */
    // Three syllables are not enough by themselves: 아주많 passes, while 귀찮은 has the same length and
    // fails, as does the two-syllable 귀찮.
    std::string nvm = kssm("귀찮"), nvm_long = kssm("귀찮은");
    EXPECT_FALSE(is_maybe_NVM(nvm.c_str()));
    std::string three = kssm("아주많");
    EXPECT_TRUE(is_maybe_NVM(three.c_str()));
    EXPECT_FALSE(is_maybe_NVM(nvm_long.c_str()));

    TUK_KWORD c;
    memset(&c, 0, sizeof(c));
    put_kssm(c.stem, sizeof(c.stem), "홈페");
    // 4 is the byte length of 홈페 in two-byte code. The same stem fails with 40, and also with 4
    // once eomi_var is 15.
    EXPECT_TRUE(is_ending_homepage(&c, 4));
    EXPECT_FALSE(is_ending_homepage(&c, 40));
    c.eomi_var = 15;
    EXPECT_FALSE(is_ending_homepage(&c, 4));
}

TEST(ScoreFailed, LongTailRule)
{
    TUK_KWORD c;
    memset(&c, 0, sizeof(c));
    put_kssm(c.josa, sizeof(c.josa), "에서");
    EXPECT_EQ(JosaEomi2sylMore(&c, 0), 1);
    // josa_var 4 is the mark for 에서 written as 서, so the particle no longer counts as a long tail.
    c.josa_var = 4;
    EXPECT_EQ(JosaEomi2sylMore(&c, 0), 0);
    // Emptying the particle leaves the ending to decide. josa_var is still 4 here, yet 어서 gives 1,
    // so that mark holds back the particle only.
    c.josa[0] = 0;
    put_kssm(c.eomi, sizeof(c.eomi), "고서");
    EXPECT_EQ(JosaEomi2sylMore(&c, 0), 0);
    put_kssm(c.eomi, sizeof(c.eomi), "어서");
    EXPECT_EQ(JosaEomi2sylMore(&c, 0), 1);
    EXPECT_EQ(JosaEomi2sylMore(&c, 1), 1);
}
