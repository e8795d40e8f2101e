/*
 * The ambiguity pass at the end of whole-text analysis with the fixture
 * lexicon: what a caller sees after morph_anal, with the pass on and off.
 */
#include <gtest/gtest.h>
#include <string>
#include "common/ksc.h"
#include "lexicon/dicfiles.h"
#include "tuk_open.h"
#include "tuk_sentence.h"

using namespace tuktest;

namespace {

// Analyses two-word Korean texts and checks which reading of each word comes out on top. SetUp
// builds a run-mode record and loads the lexicon first, so a failed load stops the test before any
// analysis. Each test then sets MorphAmbigResolution, calls morph_anal and reads the outcome from
// the shared TukOut, not from a return value.
class AmbigSentence : public ::testing::Test {
protected:
    TUK_RUNMODE rm;
    void SetUp() override
    {
        rm = record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_dov_dics(&rm), 0) << rm.error_code;
    }
    // best[0] is an index into cand, so this needs a word with at least one ranked reading.
    const TUK_KWORD &first(int i) { return TukOut.words[i].cand[TukOut.words[i].best[0]]; }
    std::string text(const char *utf8) { return ksc(utf8); }
};

TEST_F(AmbigSentence, DependentNounAfterNumeralDeterminer)
{
    rm.MorphAmbigResolution = 1;
    morph_anal(text("세 개").c_str(), nullptr, &rm);
    ASSERT_EQ(TukOut.nword, 2);
    EXPECT_EQ(utf8(first(0).stem), "세");
    EXPECT_EQ(utf8(first(1).stem), "개");
    EXPECT_EQ(first(1).pos, 'U');
    EXPECT_EQ(TukOut.words[1].nbest, 1);
    EXPECT_EQ(first(0).pos, 'D');  /* retagged from its class */
}

TEST_F(AmbigSentence, AdnominalEndingBeforeDependentNoun)
{
    rm.MorphAmbigResolution = 1;
    morph_anal(text("먹을 것").c_str(), nullptr, &rm);
    ASSERT_EQ(TukOut.nword, 2);
    EXPECT_EQ(utf8(first(0).stem), "먹");
    EXPECT_EQ(utf8(first(0).eomi), "을");
    EXPECT_EQ(TukOut.words[0].nbest, 1);
    EXPECT_EQ(first(1).pos, 'U');
    EXPECT_NE(first(0).eomi_dcmp, nullptr);
}

TEST_F(AmbigSentence, PassOffLeavesLettersAndDecompositions)
{
    rm.MorphAmbigResolution = 0;
    morph_anal(text("먹을 것").c_str(), nullptr, &rm);
    ASSERT_EQ(TukOut.nword, 2);
    // Walks every candidate up to ncand, not just the nbest ranked ones, so a decomposition
    // attached to a lower reading would also fail here.
    for (int i = 0; i < 2; i++)
        for (int s = 0; s < TukOut.words[i].ncand; s++) {
            EXPECT_EQ(TukOut.words[i].cand[s].eomi_dcmp, nullptr);
            EXPECT_EQ(TukOut.words[i].cand[s].josa_dcmp, nullptr);
        }
}

} // namespace
