/*
 * Compound-noun component strings: the company-suffix cut, the written
 * segmentations with the genitive rule, and the known noun at the end.
 */
#include <gtest/gtest.h>
#include "lexicon/dicfiles.h"
#include "tuk_company.h"
#include "tuk_cnndic.h"
#include "tuk_maindic.h"

using namespace tuktest;

namespace {

class Company : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static DicDir dir;
        dir.put("tuk-cnn.dic", "; test compounds\n국제정보\t0\n");
        TUK_RUNMODE rm = record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_handic(&rm), 0);
        TUK_RUNMODE cnn = record_for(dir.path);
        ASSERT_EQ(load_cnndic(&cnn), 0);
    }
};

/* The strings of a component list, back in UTF-8. */
std::vector<std::string> strings(const char *out, int n)
{
    std::vector<std::string> v;
    for (int i = 0; i < n; i++) {
        v.push_back(utf8(out));
        out += strlen(out) + 1;
    }
    return v;
}

using S = std::vector<std::string>;

} // namespace

TEST_F(Company, SuffixCutWithoutDictionary)
{
    char out[64];
    int second = -7, dicflag = -7;
    std::string noun = ksc("한국전자");
    ASSERT_EQ(genNounCompKSC(noun.c_str(), out, &second, 0, &dicflag), 2);
    EXPECT_EQ(strings(out, 2), (S{"한국", "전자"}));
    EXPECT_EQ(second, 100);
    EXPECT_EQ(dicflag, 0);

    ASSERT_EQ(genNounCompKSC(noun.c_str(), out, nullptr, '+', &dicflag), 1);
    EXPECT_EQ(utf8(out), "한국+전자");

    noun = ksc("한국공업");
    ASSERT_EQ(genNounCompKSC(noun.c_str(), out, nullptr, 0, &dicflag), 2);
    EXPECT_EQ(strings(out, 2), (S{"한국", "공업"}));

    noun = ksc("대한국은행");
    ASSERT_EQ(genNounCompKSC(noun.c_str(), out, nullptr, 0, &dicflag), 2);
    EXPECT_EQ(strings(out, 2), (S{"대한국", "은행"}));
}

TEST_F(Company, LongerNounsGoThroughTheSearch)
{
    char out[128];
    int dicflag = 0;
    /* Five syllables ending in 공업, and six ending in a suffix. */
    std::string noun = ksc("대한국공업");
    EXPECT_EQ(genNounCompKSC(noun.c_str(), out, nullptr, 0, &dicflag), 0);
    noun = ksc("정보검색전자");
    int n = genNounCompKSC(noun.c_str(), out, nullptr, 0, &dicflag);
    ASSERT_GE(n, 2);
    EXPECT_EQ(strings(out, 2), (S{"정보", "검색"}));
}

TEST_F(Company, BestAndSecondSegmentations)
{
    char out[128];
    int second = -1, dicflag = 0;
    std::string noun = ksc("정보검색");
    ASSERT_EQ(genNounCompKSC(noun.c_str(), out, &second, 0, &dicflag), 2);
    EXPECT_EQ(strings(out, 2), (S{"정보", "검색"}));
    EXPECT_EQ(second, 100);

    /* The whole noun ranks second with a penalty above 20: not written. */
    noun = ksc("학교대장");
    ASSERT_EQ(genNounCompKSC(noun.c_str(), out, &second, '+', &dicflag), 1);
    EXPECT_EQ(utf8(out), "학교+대장");
    EXPECT_EQ(second, 100);

    /* A dictionary entry that stays whole is not split. */
    noun = ksc("국제정보");
    EXPECT_EQ(genNounCompKSC(noun.c_str(), out, &second, 0, &dicflag), 0);
    EXPECT_EQ(dicflag, 1);
}

TEST_F(Company, GenitiveRule)
{
    std::string noun = kssm("사랑의집");
    CNN_SEG seg = {};
    seg.ncomp = 2;
    seg.nsyl[0] = 2;
    seg.nsyl[1] = 2;
    EXPECT_EQ(adjust_cnoun_Wzi(noun.c_str(), &seg, 0), 1);
    EXPECT_EQ(seg.nsyl[0], 3);
    EXPECT_EQ(seg.nsyl[1], 1);
    EXPECT_EQ(seg.ncomp, 2);

    /* A one-syllable remainder merges into the following component. */
    noun = kssm("사랑의집나무");
    seg = {};
    seg.ncomp = 3;
    seg.nsyl[0] = 2;
    seg.nsyl[1] = 2;
    seg.nsyl[2] = 2;
    EXPECT_EQ(adjust_cnoun_Wzi(noun.c_str(), &seg, 0), 0);  /* rest from 의 too long */

    noun = kssm("사랑의집나");
    seg = {};
    seg.ncomp = 3;
    seg.nsyl[0] = 2;
    seg.nsyl[1] = 2;
    seg.nsyl[2] = 1;
    EXPECT_EQ(adjust_cnoun_Wzi(noun.c_str(), &seg, 0), 0);  /* 집나 is no noun */

    /* No following component, or a component that is 의 alone. */
    seg = {};
    seg.ncomp = 2;
    seg.nsyl[0] = 2;
    seg.nsyl[1] = 1;
    noun = kssm("사랑의");
    EXPECT_EQ(adjust_cnoun_Wzi(noun.c_str(), &seg, 0), 0);
    EXPECT_EQ(adjust_cnoun_Wzi(noun.c_str(), &seg, 1), 0);
}

TEST_F(Company, SuffixList)
{
    EXPECT_TRUE(is_company_suffix(ksc("전자").c_str()));
    EXPECT_TRUE(is_company_suffix(ksc("금속").c_str()));
    EXPECT_FALSE(is_company_suffix(ksc("공업").c_str()));
    EXPECT_FALSE(is_company_suffix(ksc("전자부").c_str()));
    EXPECT_FALSE(is_company_suffix(""));
}

TEST_F(Company, EndingNoun)
{
    int len = -1;
    std::string noun = kssm("정보학교");
    const char *p = ending_noun_check(noun.c_str(), &len);
    ASSERT_TRUE(p);
    EXPECT_STREQ(p, "0");
    EXPECT_EQ(len, 4);

    noun = kssm("가나도서관");
    p = ending_noun_check(noun.c_str(), &len);
    ASSERT_TRUE(p);
    EXPECT_EQ(len, 6);

    /* Only tails from the third syllable: 사과 at the head is not seen. */
    noun = kssm("사과대장");
    len = 99;
    EXPECT_EQ(ending_noun_check(noun.c_str(), &len), nullptr);
    EXPECT_LT(len, 4);

    len = 77;
    noun = kssm("학교");
    EXPECT_EQ(ending_noun_check(noun.c_str(), &len), nullptr);
    EXPECT_EQ(len, 77);
}
