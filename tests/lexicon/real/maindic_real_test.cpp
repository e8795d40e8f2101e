/*
 * The real lexicon: xdic/hangul.dic of this build with the index tables
 * compiled from the same word list. A handful of common words of every
 * class must be there with their conjugation marks.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"

namespace {

// Looks up common Korean words in the real dictionary and checks the class code that comes back.
// Words written in UTF-8 are converted to KSSM and handed to the noun, verb or adverb lookup; 0
// means the word is not in that class, and strchr_dinf tells whether a nonzero code carries a
// given letter. The lookups read tables that load_handic fills once for the suite, so a new test
// must use the RealLexicon fixture.
std::string kssm(const std::string &utf8)
{
    std::string k = tuktest::ksc(utf8);
    // The conversion writes through a raw pointer, so the string is sized beforehand with the
    // extra room and one byte for the terminator.
    std::string out(k.size() + TUK_KSSM_BUFFER_EXTRA + 1, '\0');
    KSC2KSSM(k.c_str(), &out[0]);
    // Drops the unused tail; noun and verb pass size() as the word length, which would otherwise
    // count the padding.
    out.resize(strlen(out.c_str()));
    return out;
}

class RealLexicon : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static TUK_RUNMODE rm;
        memset(&rm, 0, sizeof rm);
        snprintf(rm.DicDirPath, sizeof rm.DicDirPath, "%sxdic/", TUK_BINARY_DIR);
        ASSERT_EQ(load_handic(&rm), 0) << rm.DicDirPath;
    }
};

int noun(const char *w)
{
    std::string s = kssm(w);
    return acc_noun_dic(s.c_str(), (int)s.size(), nullptr);
}

int verb(const char *w)
{
    std::string s = kssm(w);
    return acc_verb_dic(s.c_str(), (int)s.size(), nullptr);
}

TEST_F(RealLexicon, CommonNounsOfEveryLength)
{
    for (const char *w : {"물", "집", "학교", "사람", "경제", "정부", "컴퓨터", "대통령",
                          "대한민국", "생각", "공부", "사랑"}) {
        int v = noun(w);
        EXPECT_TRUE(v >= 1 && v <= 12) << w << " " << v;
    }
    EXPECT_TRUE(strchr_dinf(noun("것"), 'U')) << "것 is a dependent noun";
    EXPECT_TRUE(strchr_dinf(noun("우리"), 'P')) << "우리 is a pronoun";
    EXPECT_TRUE(strchr_dinf(noun("하나"), 'M')) << "하나 is a numeral";
}

TEST_F(RealLexicon, VerbsAndAdjectivesWithTheirConjugation)
{
    struct { const char *stem; char cls; char irr; } cases[] = {
        {"먹", 'T', 0}, {"가", 'I', 0}, {"깨끗하", 'J', 0},
        {"아름답", 'J', 'b'}, {"돕", 'T', 'b'}, {"듣", 'T', 'd'}, {"흐르", 'I', 'l'},
        {"푸르", 'J', 'r'}, {"하얗", 'J', 'h'}, {"낫", 'J', 's'}, {"푸", 'T', 'u'},
    };
    for (const auto &c : cases) {
        int v = verb(c.stem);
        // Verb and adjective codes lie above the noun codes 1 to 12 and below 94, the code
        // expected for 매우.
        ASSERT_TRUE(v >= 13 && v <= 93) << c.stem << " " << v;
        EXPECT_TRUE(strchr_dinf(v, c.cls)) << c.stem << " " << dicpos_string(v);
        // A zero irr marks a stem with no irregular letter to check; 돕 must carry both 'T' and
        // 'b'.
        if (c.irr) {
            EXPECT_TRUE(strchr_dinf(v, c.irr)) << c.stem << " " << dicpos_string(v);
        }
    }
    /* Verbs made of a noun and 하 are found through the noun. */
    EXPECT_EQ(verb("공부하"), 0);
}

TEST_F(RealLexicon, AdverbClass)
{
    EXPECT_EQ(acc4syl_AID(kssm("매우").c_str()), 94);
    EXPECT_TRUE(strchr_dinf(acc4syl_AID(kssm("잘").c_str()), 'B'));
    EXPECT_TRUE(strchr_dinf(acc4syl_AID(kssm("모든").c_str()), 'D'));
    EXPECT_TRUE(strchr_dinf(acc4syl_AID(kssm("아이고").c_str()), 'L'));
    EXPECT_EQ(acc4syl_AID(kssm("학교").c_str()), 0);
}

} // namespace
