/*
 * The high-frequency word dictionary: packing of readings, the once-per-
 * process load with its limits, the lookup, the filling of a frame, and
 * the head marking over particle and ending syllables.
 */
#include <gtest/gtest.h>
#include "lexicon/dicfiles.h"
#include "tuk_ambig.h"
#include "tuk_hfword.h"

using namespace tuktest;

namespace {

/* The list loads once per process; tests start it afresh. */
void forget_hfwords()
{
    n_Word = 0;
    memset(Word1Syl, 0, sizeof(Word1Syl));
}

struct HfDic : ::testing::Test {
    DicDir dir;
    void load(const std::string &bytes)
    {
        forget_hfwords();
        dir.put_raw("hfwords.dic", bytes);
        TUK_RUNMODE rm = record_for(dir.path);
        ASSERT_EQ(load_hfword_dic(&rm), 0);
    }
    int readings(const char *utf8word)
    {
        const char *p = acc_hfword(ksc(utf8word).c_str());
        if (!p)
            return -1;
        int n = 0;
        for (; p[0]; p += 4)     /* a reading's tag byte is never 0 */
            n++;
        return n;
    }
};

TEST(HfEncode, GroupsOfSeven)
{
    char out[64];
    EXPECT_EQ(encode_info("N4n0000", out), 4);
    EXPECT_EQ((unsigned char)out[0], 'N');
    EXPECT_EQ((unsigned char)out[1], (2 << 4) | 2);
    EXPECT_EQ((unsigned char)out[2], 0);
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(encode_info("V6zae20N4n0000", out), 8);
    EXPECT_EQ((unsigned char)out[1], (11 << 4) | 4);
    EXPECT_EQ((unsigned char)out[2], (10 << 4) | 14);
    EXPECT_EQ((unsigned char)out[3] & 3, 2);
    EXPECT_EQ(encode_info("V6zae20N4n000", out), 4);   /* 13 characters */
    EXPECT_EQ(encode_info("V2zfg00", out), 4);
    EXPECT_EQ((unsigned char)out[2], 15 << 4);          /* bad verbal suffix: 0 */
    EXPECT_EQ(encode_info("V2z0f00", out), 4);
    EXPECT_EQ((unsigned char)out[2], 0);                /* row 15 is past the table */
    EXPECT_EQ(encode_info("", out), 0);
}

TEST_F(HfDic, LoadAndLookup)
{
    load(ksc("; comment\n"
             "가다\tV2z0000\n"
             "것은\tN2n0000N4m0000\n"
             "없음 아무거나\n"                 /* no TAB: skipped */
             "abc\tN2n0000\n"                  /* not Hangul: skipped */
             "학교\tN4m0000N2n0000N2n000\n"
             "학교에\tN4n0000\r\n"
             "학생 들\tN4m0000\n"              /* blank ends the word */
             "힝\tN2m0000"));                  /* no line break at the end */
    EXPECT_EQ(n_Word, 6);
    EXPECT_EQ(readings("가다"), 1);
    EXPECT_EQ(readings("것은"), 2);
    EXPECT_EQ(readings("학교"), 2);
    EXPECT_EQ(readings("학교에"), 1);
    EXPECT_EQ(readings("학생"), 1);
    EXPECT_EQ(readings("힝"), 1);
    EXPECT_EQ(readings("없음"), -1);
    EXPECT_EQ(readings("나무"), -1);   /* first syllable with no words */
    EXPECT_EQ(readings("학"), -1);
    EXPECT_EQ(acc_hfword("abc"), nullptr);
    EXPECT_EQ(Word1Syl[0], 1);          /* 가 starts at slot 0 */

    /* a second load keeps the first list */
    DicDir other;
    other.put("hfwords.dic", "나무\tN4m0000\n");
    EXPECT_EQ(load_hfwords((other.path + "hfwords.dic").c_str()), 0);
    EXPECT_EQ(readings("나무"), -1);
}

TEST_F(HfDic, FillsTheFrame)
{
    load(ksc("가다\tV2z0300Vhz0f00\n학교에\tN4n0000N2n0000c6n0000\n학생\tu4m0000\n학생이\tN3n0000\n"));
    TUK_WORD w;
    memset(&w, 0x55, sizeof(w));
    EXPECT_EQ(morph_anal_HFdic(ksc("나무").c_str(), &w), nullptr);
    EXPECT_EQ(w.status, 0x55555555);    /* untouched */

    std::string word = ksc("학교에");
    ASSERT_EQ(morph_anal_HFdic(word.c_str(), &w), &w);
    EXPECT_EQ(w.status, 'H');
    ASSERT_EQ(w.ncand, 3);
    ASSERT_EQ(w.nbest, 3);
    for (int j = 0; j < 3; j++) {
        EXPECT_EQ(w.best[j], j);
        EXPECT_EQ(w.cand[j].score, 10 * (j + 1));
    }
    EXPECT_EQ(w.cand[0].pos, 'N');
    EXPECT_EQ(w.cand[0].patn, 2);
    EXPECT_EQ(w.cand[0].dinf, 1);
    EXPECT_EQ(std::string(w.cand[0].stem), ksc("학교"));
    EXPECT_EQ(std::string(w.cand[0].josa), ksc("에"));
    EXPECT_EQ(std::string(w.cand[1].stem), ksc("학"));
    EXPECT_EQ(std::string(w.cand[1].josa), ksc("교에"));
    EXPECT_EQ(w.cand[2].pos, 'N');
    EXPECT_EQ(w.cand[2].pos2, 'C');
    EXPECT_EQ(w.cand[2].dinf, 100);
    EXPECT_EQ(std::string(w.cand[2].stem), word);   /* 6 bytes: the whole word */

    word = ksc("가다");
    ASSERT_EQ(morph_anal_HFdic(word.c_str(), &w), &w);
    EXPECT_EQ(w.cand[0].pos, 'V');
    EXPECT_EQ(w.cand[0].patn, 11);
    EXPECT_EQ(w.cand[0].vsfx, 3);
    EXPECT_EQ(std::string(w.cand[0].eomi), ksc("다"));
    EXPECT_EQ(std::string(w.cand[1].stem), word);   /* 17 bytes clamped to the word */
    EXPECT_EQ(w.cand[1].eomi[0], 0);
    EXPECT_EQ(w.cand[1].vsfx, 0);

    ASSERT_EQ(morph_anal_HFdic(ksc("학생").c_str(), &w), &w);
    EXPECT_EQ(w.cand[0].pos, 'N');
    EXPECT_EQ(w.cand[0].pos2, 'u');
    EXPECT_EQ(w.cand[0].dinf, 0);

    /* an odd stem length never keeps half a syllable */
    ASSERT_EQ(morph_anal_HFdic(ksc("학생이").c_str(), &w), &w);
    EXPECT_STREQ(w.cand[0].stem, ksc("학").c_str());
    EXPECT_STREQ(w.cand[0].josa, ksc("생이").c_str());
}

/* A listed verb reading carries a verb class, so the retag of the
 * ambiguity pass keeps it a verb; a noun reading keeps the noun class. */
TEST_F(HfDic, VerbReadingsKeepAVerbClass)
{
    load(ksc("갸갸다\tV4z0000N4n0000\n"));    /* a stem no dictionary lists */
    TUK_WORD w;
    ASSERT_EQ(morph_anal_HFdic(ksc("갸갸다").c_str(), &w), &w);
    EXPECT_EQ(w.cand[0].dinf, 14);              /* "I", a plain verb */
    EXPECT_EQ(w.cand[1].dinf, 1);
    pos_setting(&w);
    EXPECT_EQ(w.cand[0].pos, 'V');
    EXPECT_EQ(w.cand[1].pos, 'N');
}

TEST_F(HfDic, TenReadingsAtMost)
{
    std::string groups;
    for (int i = 0; i < 12; i++)
        groups += "N2m0000";
    load(ksc("가방\t" + groups + "\n"));
    TUK_WORD w;
    ASSERT_NE(morph_anal_HFdic(ksc("가방").c_str(), &w), nullptr);
    EXPECT_EQ(w.ncand, 10);
    EXPECT_EQ(w.nbest, 10);
}

TEST_F(HfDic, LongParticleIsCutToItsField)
{
    /* a 2-byte stem and 15 syllables after it: josa holds 12 of them */
    load(ksc("가나다라마바사아자차카타파하가나\tN2n0000\n"));
    TUK_WORD w;
    ASSERT_NE(morph_anal_HFdic(ksc("가나다라마바사아자차카타파하가나").c_str(), &w), nullptr);
    EXPECT_EQ(std::string(w.cand[0].josa), ksc("나다라마바사아자차카타파"));
}

TEST_F(HfDic, WordLimitPrintsAndStops)
{
    std::string text;
    text.reserve(4000000);
    for (int i = 0; i < 300001; i++)
        text += syllable(i / 2350) + syllable(i % 2350) + syllable(i % 7) + "\tN2m0000\n";
    testing::internal::CaptureStderr();
    load(text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(n_Word, 299999);
    EXPECT_EQ(err.rfind("Overflow : max. words at 299999(", 0), 0u) << err;
    EXPECT_NE(acc_hfword((syllable(0) + syllable(0) + syllable(0)).c_str()), nullptr);
}

TEST_F(HfDic, PoolLimitPrintsAndStops)
{
    std::string base;
    for (int i = 0; i < 200; i++)
        base += syllable(5);
    std::string groups;
    for (int i = 0; i < 14; i++)
        groups += "N2m0000";
    std::string text;
    for (int i = 0; i < 12000; i++)
        text += syllable(i / 94) + base + syllable(i % 94) + "\t" + groups + "\n";
    testing::internal::CaptureStderr();
    load(text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Overflow : max. bytes at ", 0), 0u) << err.substr(0, 80);
    EXPECT_GT(n_Word, 5000);
    EXPECT_LT(n_Word, 12000);
}

TEST_F(HfDic, MissingFile)
{
    forget_hfwords();
    TUK_RUNMODE rm = record_for(dir.path);
    EXPECT_EQ(load_hfword_dic(&rm), 1);
    EXPECT_EQ(acc_hfword(ksc("가다").c_str()), nullptr);
}

TEST_F(HfDic, PartialMatchAndIndex)
{
    load(ksc("학교\tN4m0000\n학교에\tN4n0000\n학교에서\tN4n0000\n학생\tN4m0000\n"));
    int last = -1;
    int first = acc_hfword_partialmatch(ksc("학교").c_str(), &last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(acc_hfword_partialmatch(ksc("학교에서요").c_str(), &last), -1);
    EXPECT_EQ(acc_hfword_partialmatch(ksc("나").c_str(), &last), -1);
    EXPECT_EQ(index_hfword("x", HF_MAX_WORD), -1);
    EXPECT_EQ(index_hfword("x", -1), -1);
    char buf[4] = {'a', 'b', 'c', 'd'};
    mystrncpy(buf, "xy", 2);
    EXPECT_EQ(std::string(buf, 4), "xycd");
    mystrncpy(buf, "zz", 0);
    EXPECT_EQ(buf[0], 'x');
}

TEST(JoemMark, HeadBeforeParticlesAndEndings)
{
    char flags[64] = {0};
    std::string w = ksc("사과빵");
    EXPECT_EQ(set_JOEM_mark(w.c_str(), flags, (int)w.size()), 6);
    w = ksc("사과를");
    EXPECT_EQ(set_JOEM_mark(w.c_str(), flags, (int)w.size()), 2);
    EXPECT_NE(flags[4], 0);
    w = ksc("가");
    EXPECT_EQ(set_JOEM_mark(w.c_str(), flags, (int)w.size()), 2);
    EXPECT_EQ(set_JOEM_mark("", flags, 0), 0);
}

} // namespace
