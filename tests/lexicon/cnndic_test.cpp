/*
 * The compound-noun dictionary: pattern checks and their stored unit, the
 * two lists, the exact and prefix lookups, and the loader's limits.
 */
#include <gtest/gtest.h>
#include "lexicon/dicfiles.h"
#include "tuk_cnndic.h"

using namespace tuktest;

namespace {

// Each test gets its own scratch directory and run-mode record, but the loaded lists are globals
// such as n_Cnoun, so every test here loads before it looks up.
struct CnnDic : ::testing::Test {
    DicDir dir;
    TUK_RUNMODE rm;
    void load(const std::string &utf8text)
    {
        dir.put("tuk-cnn.dic", utf8text);
        rm = record_for(dir.path);
        // A failed ASSERT leaves only this helper, so the test body would still go on to its
        // lookups.
        ASSERT_EQ(load_cnndic(&rm), 0);
    }
    std::string pattern(const char *utf8word)
    {
        // The lookup wants KSSM, though the file was written in CP949. A null result becomes text
        // here, because a std::string must not be built from null.
        const char *p = acc_cnndic(kssm(utf8word).c_str());
        return p ? p : "(none)";
    }
};

TEST_F(CnnDic, PatternsAreCheckedAndStoredInSyllables)
{
    // A pattern's digits must add up to the word's length in syllables or in bytes. 자연언어 has 4
    // syllables and 8 bytes, so 44 fits as bytes and is stored as 22. 가나다라 with 23 gives 5, which
    // is neither 4 nor 8. 마바사아 with 35 gives 8, but a cut after byte 3 falls inside a syllable.
    load("; comment\n"
         "정보검색\t22\n"
         "자연언어\t44\n"           /* bytes, stored as syllables */
         "형태소분석\t32\n"
         "도서관\t0\n"
         "가나다라\t23\n"           /* fits neither unit */
         "마바사아\t35\n"           /* bytes that split a syllable */
         "삼성SDS\t43\n"            /* mixed: bytes as written */
         "국립중앙도서관\t2a3\n"    /* not digits */
         "한글\n"                   /* one field */
         "대한민국 22\r\n"
         "한국어정보처리\t322");
    // Rejected patterns leave code 25 in the record, yet the load returns 0 and keeps the good
    // lines around them.
    EXPECT_EQ(rm.error_code, 25);
    EXPECT_EQ(pattern("정보검색"), "22");
    EXPECT_EQ(pattern("자연언어"), "22");
    EXPECT_EQ(pattern("형태소분석"), "32");
    EXPECT_EQ(pattern("도서관"), "0");
    EXPECT_EQ(pattern("가나다라"), "(none)");
    EXPECT_EQ(pattern("마바사아"), "(none)");
    EXPECT_EQ(pattern("삼성SDS"), "43");
    EXPECT_EQ(pattern("국립중앙도서관"), "(none)");
    EXPECT_EQ(pattern("대한민국"), "22");
    EXPECT_EQ(pattern("한국어정보처리"), "322");
    EXPECT_EQ(pattern("정보"), "(none)");
    EXPECT_EQ(n_Cnoun, 7);
    EXPECT_EQ(check_cnum(ksc("가나다라").c_str(), "44"), 1);
    EXPECT_EQ(check_cnum(ksc("가나다라").c_str(), "22"), 1);
    EXPECT_EQ(check_cnum(ksc("가나다라").c_str(), "23"), 0);
    EXPECT_EQ(check_cnum(ksc("가").c_str(), "0x"), 1);
}

TEST_F(CnnDic, ShortWordsAndPrefixes)
{
    load("가\t1\n정보\t11\n정보검색\t22\n정보검색엔진\t222\n");
    EXPECT_EQ(pattern("가"), "(none)");        /* under 4 bytes: never found */
    EXPECT_EQ(pattern("정보"), "11");
    int len = -1;
    std::string text = kssm("정보검색엔진이다");
    // The length comes back in bytes: 12 is 정보검색엔진, 8 is 정보검색 and 4 is 정보. The test accepts
    // whichever entry is found, as long as pattern and length belong together.
    const char *p = acc_cnndic_nbyte(text.c_str(), &len);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(len % 2, 0);
    EXPECT_EQ(std::string(p), len == 12 ? "222" : len == 8 ? "22" : "11");
    EXPECT_EQ(acc_cnndic_nbyte(kssm("힝힝").c_str(), &len), nullptr);
}

TEST_F(CnnDic, OtherListKeepsBytes)
{
    load("TV방송\t24\nPC방\tx9\nIT산업\t24\n");
    EXPECT_EQ(n_e_Cnoun, 3);
    EXPECT_EQ(rm.error_code, 0);
    std::string tv = ksc("TV방송"), pc = ksc("PC방");
    ASSERT_NE(acc_e_cnndic(tv.c_str()), nullptr);
    EXPECT_STREQ(acc_e_cnndic(tv.c_str()), "24");
    EXPECT_STREQ(acc_e_cnndic(pc.c_str()), "x9");   /* never rejected */
    int len = 0;
    std::string text = ksc("TV방송국");
    const char *p = acc_e_cnndic_nbyte(text.c_str(), &len);
    ASSERT_NE(p, nullptr);
    // Two letters and two syllables make 2 + 4 = 6 bytes, so TV방송 matched and 국 is left over.
    EXPECT_EQ(len, 6);
    EXPECT_EQ(acc_e_cnndic("ZZ"), nullptr);
}

TEST_F(CnnDic, ThreeThousandthOtherLineJoinsTheHangulList)
{
    std::string text;
    for (int i = 0; i < 2999; i++)
        text += "w" + std::to_string(100000 + i) + " 0\n";
    // The word is 7 bytes long and its pattern says 9, so the check drops it and n_Cnoun stays 0.
    text += "w999999 9\n";
    load(text);
    EXPECT_EQ(n_e_Cnoun, 2999);
    EXPECT_EQ(n_Cnoun, 0);
    EXPECT_EQ(rm.error_code, 25);   /* its pattern was checked */
    EXPECT_EQ(utf8(rm.error_word), "w999999 9");
    EXPECT_STREQ(acc_e_cnndic("w100000"), "0");
}

TEST_F(CnnDic, EntryLimit)
{
    std::string text;
    text.reserve(1500000);
    for (int i = 0; i < 100000; i++)
        text += syllable(i / 2350 + 10) + syllable(i % 2350) + " 11\n";
    // This line would go to the other list, which still has room. Its absence shows that loading
    // stops at the limit.
    text += "abc 0\n";
    dir.put_raw("tuk-cnn.dic", text);
    rm = record_for(dir.path);
    ASSERT_EQ(load_cnndic(&rm), 0);
    EXPECT_EQ(rm.error_code, 23);
    EXPECT_EQ(n_Cnoun, 99999);
    EXPECT_EQ(n_e_Cnoun, 0);
    EXPECT_STREQ(acc_cnndic(kssm(utf8(syllable(10) + syllable(5))).c_str()), "11");
}

TEST_F(CnnDic, PoolLimit)
{
    // Each word takes 484 bytes, so the pool fills long before the entry limit.
    std::string base;
    for (int i = 0; i < 240; i++)
        base += syllable(0);
    std::string text;
    for (int i = 0; i < 4000; i++)
        text += base + syllable(i / 94) + syllable(i % 94) + " 0\n";
    dir.put_raw("tuk-cnn.dic", text);
    rm = record_for(dir.path);
    ASSERT_EQ(load_cnndic(&rm), 0);
    EXPECT_EQ(rm.error_code, 24);
    EXPECT_GT(n_Cnoun, 2900);
    EXPECT_LT(n_Cnoun, 4000);
}

TEST(CnnDicFile, MissingFileIsStatus21)
{
    DicDir dir;
    TUK_RUNMODE rm = record_for(dir.path);
    EXPECT_EQ(load_cnndic(&rm), 1);
    EXPECT_EQ(rm.error_code, 21);
    EXPECT_EQ(acc_cnndic(nullptr), nullptr);
}

} // namespace
