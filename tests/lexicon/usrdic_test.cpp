/*
 * The user dictionary: loading with its statuses and limits, the lookups
 * by class, and the run-time edits of dynamic_udman.
 */
#include <gtest/gtest.h>
#include "lexicon/dicfiles.h"
#include "tuk_usrdic.h"
#include "tuk_rmadic.h"

using namespace tuktest;

namespace {

// Gives each test its own dictionary directory and run-mode record, then fills the user dictionary
// from a text written there. The loaded words live in global tables (Usrword, ndx_Usr, Usr_pos,
// n_Usrword), not in the fixture, so a test has to load its own text before it looks anything up.
struct UsrDic : ::testing::Test {
    DicDir dir;
    TUK_RUNMODE rm;
    // A return of 0 does not mean that every line was taken: a rejected line or a reached limit
    // also gives 0 and shows only in rm.error_code, which the tests check themselves.
    void load(const std::string &utf8text)
    {
        dir.put("tuk-usr.dic", utf8text);
        rm = record_for(dir.path);
        ASSERT_EQ(load_usrdic(&rm), 0);
    }
    // acc_usrdic takes the word in the kssm form in which the pool stores it, while acc_usrdic2 is
    // given ksc text.
    int find(const char *utf8word) { return acc_usrdic(kssm(utf8word).c_str()); }
};

TEST_F(UsrDic, LookupsByClass)
{
    // Five word lines vary the separator (tab, one blank, two blanks) and the line end (LF, CR LF,
    // none). The comment and the empty line count neither as entries nor as errors, so four
    // entries remain beside the one rejected line.
    load("; comment\n\n새말\tN\n누리집 NPUM\n톺아보\tT\r\n먹거리  NP\n끝말");
    EXPECT_EQ(rm.error_code, 25);          /* the last line lacks its code */
    EXPECT_EQ(utf8(rm.error_word), "끝말");
    EXPECT_EQ(n_Usrword, 4);
    EXPECT_EQ(find("새말"), 1);
    EXPECT_EQ(acc_usr_noun(kssm("새말").c_str()), 1);
    EXPECT_EQ(find("누리집"), 12);
    EXPECT_EQ(acc_usr_noun(kssm("누리집").c_str()), 0);   /* 12 is no noun here */
    EXPECT_EQ(acc_usr_verb(kssm("톺아보").c_str()), 15);  /* CR is white space */
    EXPECT_EQ(acc_usr_noun(kssm("톺아보").c_str()), 0);
    EXPECT_EQ(find("먹거리"), 4);
    EXPECT_EQ(acc_usrdic2(ksc("먹거리").c_str()), 4);
    // A stored word matches only as a whole: neither its first syllable nor a longer word that
    // begins with it is found.
    EXPECT_EQ(find("새"), 0);
    EXPECT_EQ(find("새말들"), 0);
    EXPECT_EQ(acc_usrdic(""), 0);
    EXPECT_EQ(acc_usrdic2(std::string(54, 'a').c_str()), 0);
}

TEST_F(UsrDic, BadLineKeepsLoading)
{
    // The word is 28 syllables, 56 bytes in ksc, and error_word must return it uncut.
    load("가나다라마바사아자차카타파하가나다라마바사아자차카타파하\tXX\n새말\tN\n");
    EXPECT_EQ(rm.error_code, 25);
    EXPECT_EQ(std::string(rm.error_word), ksc("가나다라마바사아자차카타파하가나다라마바사아자차카타파"));
    EXPECT_EQ(find("새말"), 1);
}

TEST_F(UsrDic, EqualWordsStandInReverseFileOrder)
{
    load("나무\tN\n새말\tT\n새말\tN\n가지\tN\n");
    ASSERT_EQ(n_Usrword, 4);
    /* the later line comes first among the equal words */
    EXPECT_EQ(std::string(Usrword + ndx_Usr[2]), kssm("새말"));
    EXPECT_EQ(std::string(Usrword + ndx_Usr[3]), kssm("새말"));
    // Sorted, the list is 가지, 나무, 새말, 새말, so slots 2 and 3 are the equal pair. The file gives T
    // before N; reversed, slot 2 holds N (1) and slot 3 holds T (15).
    EXPECT_EQ(Usr_pos[2], 1);
    EXPECT_EQ(Usr_pos[3], 15);
    int d = find("새말");
    // Which of the equal entries a lookup meets is left open, so either class passes.
    EXPECT_TRUE(d == 1 || d == 15);
    for (int i = 1; i < n_Usrword; i++)
        EXPECT_LE(hstrcmp(Usrword + ndx_Usr[i - 1], Usrword + ndx_Usr[i]), 0);
}

TEST_F(UsrDic, LongLineIsReadInPieces)
{
    std::string first = "새말\tN";
    // The first entry takes 6 bytes in ksc, so 505 blanks fill it up to 511, and 누리집 starts
    // exactly where the next piece does. Both words are found only if each piece is parsed as a
    // line of its own.
    std::string pad(511 - ksc(first).size(), ' ');
    load(first + pad + "누리집\tN\n");
    EXPECT_EQ(rm.error_code, 0);
    EXPECT_EQ(find("새말"), 1);
    EXPECT_EQ(find("누리집"), 1);
}

TEST_F(UsrDic, EntryLimit)
{
    std::string text;
    text.reserve(1200000);
    // Quotient and remainder by 2350 make every pair of syllables different. At 5 pool bytes a
    // word, 100000 words need 500000 of the 900000, so the entry limit is met before the pool
    // limit.
    for (int i = 0; i < 100000; i++)
        text += syllable(i / 2350 + 10) + syllable(i % 2350) + " N\n";
    dir.put_raw("tuk-usr.dic", text);
    rm = record_for(dir.path);
    ASSERT_EQ(load_usrdic(&rm), 0);
    EXPECT_EQ(rm.error_code, 23);
    EXPECT_EQ(n_Usrword, 99999);
    // This is the word of i = 0; entries read before the limit stay usable.
    EXPECT_EQ(acc_usrdic(kssm(utf8(syllable(10) + syllable(0))).c_str()), 1);
}

TEST_F(UsrDic, PoolLimit)
{
    /* 250-syllable words: 501 pool bytes each */
    std::string base;
    for (int i = 0; i < 248; i++)
        base += syllable(0);
    std::string text;
    // Two varying syllables after the 248 fixed ones keep the words distinct. A line is 503 bytes,
    // short enough to be read in one piece.
    for (int i = 0; i < 1900; i++)
        text += base + syllable(i / 94) + syllable(i % 94) + " N\n";
    dir.put_raw("tuk-usr.dic", text);
    rm = record_for(dir.path);
    ASSERT_EQ(load_usrdic(&rm), 0);
    EXPECT_EQ(rm.error_code, 24);
    // 900000 / 501 is 1796 whole words, fewer than the 1900 offered, so the pool runs out long
    // before the entry limit.
    EXPECT_EQ(n_Usrword, 900000 / 501);
    EXPECT_LE(nextUsrWord, 900000);
}

TEST_F(UsrDic, DynamicEdits)
{
    load("");
    EXPECT_EQ(n_Usrword, 0);
    std::string a = ksc("가방"), b = ksc("나무"), c = ksc("다리");
    EXPECT_EQ(dynamic_udman(b.c_str(), "N", 'i'), 1);      /* into an empty list */
    EXPECT_EQ(dynamic_udman(b.c_str(), "N", 'l'), 2);
    EXPECT_EQ(dynamic_udman(a.c_str(), "NP", 'i'), 1);
    EXPECT_EQ(dynamic_udman(c.c_str(), "T", 'i'), 1);
    // The class asked for differs from the stored one, and the lookup on the next line shows that
    // the old class N stays.
    EXPECT_EQ(dynamic_udman(b.c_str(), "T", 'i'), 2);      /* present: kept */
    EXPECT_EQ(acc_usrdic2(b.c_str()), 1);
    EXPECT_EQ(dynamic_udman(b.c_str(), nullptr, 'd'), 1);
    EXPECT_EQ(dynamic_udman(b.c_str(), nullptr, 'l'), 0);
    EXPECT_EQ(acc_usrdic2(b.c_str()), 0);
    EXPECT_EQ(acc_usrdic2(a.c_str()), 4);                  /* neighbours keep theirs */
    EXPECT_EQ(acc_usrdic2(c.c_str()), 15);
    EXPECT_EQ(dynamic_udman(b.c_str(), nullptr, 'd'), 0);
    EXPECT_EQ(dynamic_udman(ksc("힝").c_str(), nullptr, 'd'), 0);   /* never added */
    EXPECT_EQ(dynamic_udman(ksc("라면").c_str(), "XX", 'i'), 0);
    EXPECT_EQ(dynamic_udman(ksc("라면").c_str(), "XX", 'l'), 0);
    EXPECT_EQ(dynamic_udman("abc", "N", 'i'), 0);
    // The code N is a good one, so here the 56-byte word itself is refused, though the file loader
    // takes far longer words.
    EXPECT_EQ(dynamic_udman(ksc("가나다라마바사아자차카타파하가나다라마바사아자차카타파").c_str(), "N", 'i'), 0);
    EXPECT_EQ(dynamic_udman(nullptr, "N", 'i'), 0);
    EXPECT_EQ(n_Usrword, 2);
}

TEST_F(UsrDic, FullPoolStopsOnlyInserts)
{
    load("새말\tN\n");
    int32_t saved = nextUsrWord;
    // Three bytes are left, while 누리 needs five with its NUL. Listing and deleting take no pool
    // space and must still work.
    nextUsrWord = USR_POOL_SIZE - 3;
    std::string w = ksc("새말");
    EXPECT_EQ(dynamic_udman(ksc("누리").c_str(), "N", 'i'), 0);
    EXPECT_EQ(dynamic_udman(w.c_str(), "N", 'l'), 2);
    EXPECT_EQ(dynamic_udman(w.c_str(), "N", 'd'), 1);
    nextUsrWord = saved;
}

TEST(UsrDicFile, MissingFileAndAbsoluteName)
{
    // The record points at dir, which holds no dictionary, and the file is written to other. The
    // second load can succeed only if an absolute UserDicName is used as it stands, not joined to
    // the dictionary directory.
    DicDir dir, other;
    TUK_RUNMODE rm = record_for(dir.path);
    EXPECT_EQ(load_usrdic(&rm), 1);
    EXPECT_EQ(rm.error_code, 21);
    other.put("mine.dic", "새말\tN\n");
    snprintf(rm.UserDicName, sizeof(rm.UserDicName), "%smine.dic", other.path.c_str());
    rm.error_code = 0;
    EXPECT_EQ(load_usrdic(&rm), 0);
    EXPECT_EQ(acc_usrdic2(ksc("새말").c_str()), 1);
}

} // namespace
