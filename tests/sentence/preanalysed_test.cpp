/*
 * A pre-analysed word's stored reading that repeats a rules' reading is
 * its one ranked reading, ahead of a rule's noun at the same penalty; a
 * stored reading the rules lack is ranked beside theirs; words without
 * one keep their ranking.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "score_frames.h"
#include "tuk_preanalysed.h"
#include "tuk_score.h"

using namespace tuktest;
using V = std::vector<int>;

namespace {

Reading noun(const std::string &stem)
{
    Reading r;
    r.stem = stem;
    r.dinf = 1;
    return r;
}

Reading verb(const std::string &stem, const std::string &eomi, int origin)
{
    Reading r;
    r.patn = 11;
    r.pos = 'V';
    r.stem = stem;
    r.eomi = eomi;
    r.dinf = 57;
    r.origin = origin;
    return r;
}

TEST(Preanalysed, StoredReadingRanksAloneAfterScoring)
{
    /* the rules' noun and verb, then the list's verb, as the analysis
     * leaves 가면 */
    TUK_WORD w;
    make_frame(&w, "가면", 'S', {noun("가면"), verb("가", "면", 0), verb("가", "면", 1)});
    TUK_RUNMODE rm = default_record();
    EXPECT_EQ(basic_score(&w, &rm), 1);
    EXPECT_EQ(ranked(&w), V({2}));
    /* the other slots stay listed behind it */
    std::vector<int> all(w.best, w.best + 3);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, V({0, 1, 2}));
}

TEST(Preanalysed, UnrankedStoredReadingIsRankedFirst)
{
    TUK_WORD w;
    make_frame(&w, "가면", 'S', {noun("가면"), verb("가", "면", 0), verb("가", "면", 1)});
    w.best[0] = 0;
    w.best[1] = 1;
    w.best[2] = 2;
    w.nbest = 2;
    EXPECT_EQ(keep_preanalysed_reading(&w), 1);
    EXPECT_EQ(ranked(&w), V({2}));
    EXPECT_EQ(w.best[2], 0);
}

TEST(Preanalysed, WordsWithoutOneKeepTheirRanking)
{
    TUK_WORD w;
    make_frame(&w, "가면", 'S', {noun("가면"), verb("가", "면", 0)});
    w.best[0] = 0;
    w.best[1] = 1;
    w.nbest = 2;
    EXPECT_EQ(keep_preanalysed_reading(&w), 2);
    EXPECT_EQ(ranked(&w), V({0, 1}));

    /* a guessed word is left alone */
    make_frame(&w, "가면", 'W', {noun("가면"), verb("가", "면", 1)});
    w.best[0] = 0;
    w.best[1] = 1;
    w.nbest = 2;
    EXPECT_EQ(keep_preanalysed_reading(&w), 2);
    EXPECT_EQ(ranked(&w), V({0, 1}));
}

TEST(Preanalysed, NewReadingIsRankedBesideTheRules)
{
    /* 겁니다: the rules' 걸 + ㅂ니다, the list's 것 + 이 + ㅂ니다 */
    Reading thing = noun("것");
    thing.patn = 3;
    thing.vsfx = 1;
    thing.eomi = "ㅂ니다";
    thing.dinf = 2;
    thing.origin = 1;
    TUK_WORD w;
    make_frame(&w, "겁니다", 'S', {verb("걸", "ㅂ니다", 0), thing});
    w.best[0] = 0;
    w.best[1] = 1;
    w.nbest = 2;
    EXPECT_EQ(keep_preanalysed_reading(&w), 2);
    EXPECT_EQ(ranked(&w), V({0, 1}));
}

} // namespace
