/*
 * Compound-noun segmentation search against the fixture lexicon and a
 * compound-noun dictionary written for the test.
 */
#include <gtest/gtest.h>
#include "lexicon/dicfiles.h"
#include "tuk_cnoun.h"
#include "tuk_cnndic.h"
#include "tuk_maindic.h"

using namespace tuktest;

namespace {

// Tests the compound-noun search c_noun and the helpers that rank its records and read dictionary
// patterns. The suite setup loads the main and compound dictionaries once, and the tests of this
// fixture share them. In a test, segment() converts a word and fills the records and the
// dictionary flag, and cut() then reads the component lengths of one record, so segment() has to
// come first. Lower scores rank earlier. The sort and helper tests build their own records and use
// no fixture.
class Cnoun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static DicDir dir;
        // A pattern gives one digit per component, in syllables: 23 cuts 사진도서관 into 사진 and 도서관,
        // and 0 keeps the word whole. The entry with /5 is there to be rejected as a pattern.
        dir.put("tuk-cnn.dic", "; test compounds\n국제정보\t0\n사진도서관\t23\n"
                               "나무나비\t/5\n");
        TUK_RUNMODE rm = record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_handic(&rm), 0);
        TUK_RUNMODE cnn = record_for(dir.path);
        ASSERT_EQ(load_cnndic(&cnn), 0);
    }

    int segment(const std::string &utf8)
    {
        word = kssm(utf8);
        return c_noun(word.c_str(), seg, 0, &dicflag);
    }

    std::vector<int> cut(int i) const
    {
        return std::vector<int>(seg[i].nsyl, seg[i].nsyl + seg[i].ncomp);
    }

    std::string word;
    // Sized by CNN_SEG_ARRAY; CNN_SEG_MAX is the bound on the returned count.
    CNN_SEG seg[CNN_SEG_ARRAY];
    // Starts at neither 0 nor 1, so a first call that leaves the flag unwritten fails either
    // check.
    int dicflag = -1;
};

using V = std::vector<int>;

} // namespace

TEST_F(Cnoun, TwoKnownNouns)
{
    ASSERT_EQ(segment("정보검색"), 1);
    EXPECT_EQ(cut(0), (V{2, 2}));
    EXPECT_EQ(seg[0].found, 3);
    EXPECT_EQ(seg[0].score, -2);
    EXPECT_EQ(dicflag, 0);
}

TEST_F(Cnoun, KnownHeadUnknownTail)
{
    ASSERT_EQ(segment("학교대장"), 2);
    EXPECT_EQ(cut(0), (V{2, 2}));
    EXPECT_EQ(seg[0].score, 24);
    // The uncut word appears here as one component of four syllables, whereas a word that was not
    // searched has ncomp 0.
    EXPECT_EQ(cut(1), (V{4}));
    EXPECT_EQ(seg[1].score, 115);
}

TEST_F(Cnoun, DictionaryEntries)
{
    ASSERT_EQ(segment("국제정보"), 1);
    EXPECT_EQ(seg[0].ncomp, 0);
    EXPECT_EQ(dicflag, 1);

    ASSERT_EQ(segment("사진도서관"), 1);
    EXPECT_EQ(cut(0), (V{2, 3}));
    EXPECT_EQ(dicflag, 1);
}

TEST_F(Cnoun, PatternWithNonDigitsIsNoPattern)
{
    int n = segment("나무나비");
    EXPECT_EQ(dicflag, 0);
    ASSERT_GE(n, 1);
    EXPECT_EQ(cut(0), (V{2, 2}));
    // '/' lies just below '0' in ASCII, so reading it as a digit would give -1; no record may
    // carry such a length or a zero.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < seg[i].ncomp; j++)
            EXPECT_GT(seg[i].nsyl[j], 0);
}

TEST_F(Cnoun, ShortAndLongWordsStayWhole)
{
    EXPECT_EQ(segment("도서관"), 1);
    EXPECT_EQ(seg[0].ncomp, 0);

    std::string longword;
    for (int i = 0; i < 14; i++)
        longword += "사과";
    EXPECT_EQ(segment(longword), 1);
    EXPECT_EQ(seg[0].ncomp, 0);
    EXPECT_EQ(dicflag, 0);
}

TEST_F(Cnoun, MixedScriptIsNotSearched)
{
    word = "AB" + kssm("사과나무");
    EXPECT_EQ(c_noun(word.c_str(), seg, 0, &dicflag), 1);
    EXPECT_EQ(seg[0].ncomp, 0);
}

TEST_F(Cnoun, LongPrefixTakesTheLongestNoun)
{
    ASSERT_GE(segment("대한민국임시정부학교"), 1);
    EXPECT_EQ(cut(0), (V{8, 2}));
}

TEST_F(Cnoun, LimitsHoldOnLongWords)
{
    const char *words[] = {
        "사과나무사랑사진학교나라나비나이나물공부오늘",
        "자동차도서관학생공부자전거도시락선생님",
        "가나다라마바사아자차카타파하가나다라마바사아자차카",
        "사과가나무가사랑가사진가학교가나라가나비가나이가",
        "사과사과사과사과사과사과사과사과사과사과사과사과사과",
    };
    for (const char *w : words) {
        int n = segment(w);
        ASSERT_GE(n, 1) << w;
        ASSERT_LE(n, CNN_SEG_MAX) << w;
        // Two bytes per syllable, which holds because the words are pure Hangul.
        int nsyl = (int)word.size() / 2;
        for (int i = 0; i < n; i++) {
            ASSERT_LE(seg[i].ncomp, CNN_MAX_COMP) << w;
            // Only the first record may have ncomp 0, meaning the whole word.
            if (i > 0) {
                EXPECT_GT(seg[i].ncomp, 0) << w << " record " << i;
            }
            int sum = 0;
            for (int j = 0; j < seg[i].ncomp; j++)
                sum += seg[i].nsyl[j];
            if (seg[i].ncomp) {
                EXPECT_EQ(sum, nsyl) << w << " record " << i;
            }
            if (i > 0) {
                EXPECT_LE(seg[i - 1].score, seg[i].score) << w;
            }
        }
    }
}

TEST(CnounSort, DuplicatesAndTies)
{
    CNN_SEG seg[4] = {};
    auto set = [](CNN_SEG *s, std::initializer_list<int> lens, int score) {
        s->ncomp = 0;
        for (int l : lens)
            s->nsyl[s->ncomp++] = (uint8_t)l;
        s->score = score;
    };
    set(&seg[0], {2, 2}, 12);
    set(&seg[1], {2, 2}, 8);
    set(&seg[2], {4}, 9);
    // The two {2, 2} records merge and the lower score, 8, survives ahead of {4} with 9.
    ASSERT_EQ(sort_nc(seg, 3), 2);
    EXPECT_EQ(seg[0].score, 8);
    EXPECT_EQ(seg[0].ncomp, 2);
    EXPECT_EQ(seg[1].score, 9);

    set(&seg[0], {3, 2}, 10);
    set(&seg[1], {2, 3}, 10);
    EXPECT_EQ(sort_nc(seg, 2), 2);
    EXPECT_EQ(seg[0].nsyl[0], 2);
    // After the sort {2, 3} stands first, so this asks about {3, 2} followed by {2, 3}, the order
    // that a tie must swap.
    EXPECT_EQ(is_23_32(&seg[1], &seg[0]), 1);
    EXPECT_EQ(is_23_32(&seg[0], &seg[1]), 0);
}

TEST(CnounHelpers, SettlingPenaltyAndPatterns)
{
    EXPECT_EQ(nounkScore(0, 1, 2), 0);
    EXPECT_EQ(nounkScore(2, 0, 0), 20);
    EXPECT_EQ(nounkScore(1, 1, 2), 17);
    EXPECT_EQ(nounkScore(1, 1, 3), 100);
    EXPECT_EQ(nounkScore(1, 0, 0), 100);

    CNN_SEG s = {};
    EXPECT_EQ(set_noun_components(&s, 0, "23", 5), 2);
    EXPECT_EQ(s.nsyl[0], 2);
    EXPECT_EQ(s.found, 3);
    // The second argument is the index to fill from and the result is the new count; pattern 0
    // adds one component of the full 4 syllables.
    EXPECT_EQ(set_noun_components(&s, 2, "0", 4), 3);
    EXPECT_EQ(s.nsyl[2], 4);
    EXPECT_EQ(set_noun_components(&s, 3, "/5", 4), 3);
    // Reading stops at the 0, so only the leading 2 is added and the count goes from 3 to 4.
    EXPECT_EQ(set_noun_components(&s, 3, "2032", 7), 4);
    // Four components are offered at index 15 but one fits, so the count stops at 16.
    EXPECT_EQ(set_noun_components(&s, 15, "2222", 8), 16);
}
