/*
 * The pre-analysed word dictionary: the readings its lines make, the
 * statuses of faulty lines and of its limits, and the lookup into a frame.
 */
#include <gtest/gtest.h>
#include "lexicon/dicfiles.h"
#include "tuk_rmadic.h"

using namespace tuktest;

namespace {

// Writes a small dictionary text into a folder, loads it and checks the readings that lookups
// return. A load fills tables shared by the whole program, among them n_rmaword and ndx_rma, and a
// new load replaces the earlier entries, so one test can load several texts in turn. Lookups take
// KSSM words, hence the conversion in find. Texts must list their words in strictly ascending
// order, because loading ends at the first word that breaks it.
struct RmaDic : ::testing::Test {
    DicDir dir;
    TUK_RUNMODE rm;
    void load(const std::string &utf8text)
    {
        dir.put("tuk-rma.dic", utf8text);
        rm = record_for(dir.path);
        // The load returns 0 even when lines are faulty; their status is left in rm.error_code for
        // the caller to check. A failed assertion here leaves only this helper, not the test that
        // called it.
        ASSERT_EQ(load_rmadic(&rm), 0);
    }
    const TUK_KWORD *find(const char *utf8word) { return get_rma_res(kssm(utf8word).c_str()); }
};

TEST(Hstrcmp, SignsFollowUnsignedBytes)
{
    // Bytes compare as unsigned: "\x7f" sorts before "\x80", which a signed char would put first
    // as -128.
    struct { const char *a, *b; int sign; } cases[] = {
        {"", "", 0}, {"abc", "abc", 0}, {"ab", "abc", -1}, {"abc", "ab", 1},
        {"a", "b", -1}, {"\xb0\xa1", "a", 1}, {"a", "\xb0\xa1", -1},
        {"\xb0\xa1", "\xb0\xa2", -1}, {"\xc8\xfe", "\xb0\xa1", 1}, {"\x7f", "\x80", -1},
    };
    for (auto &c : cases) {
        int r = hstrcmp(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign matters.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST_F(RmaDic, LinesBecomeReadings)
{
    load("; comment\n"
         "\n"
         "가까워지다\t가깝\tJb\t어\tW\t다\te\n"   /* W and e: pattern 14 */
         "나는\t나\tNP\t는\tj\n"                  /* noun + particle */
         "사랑했다\t사랑\tN\t하\tt\t다\te\n"       /* verbal suffix + ending */
         "사랑했다는\t사랑\tN\t하\tt\t다\te\t는\tj\n"
         "왔었다\t오\tI\t었었\tf\t다\te\n"
         "학교다\t학교\tN\t이\tc\r\n");
    EXPECT_EQ(rm.error_code, 0) << utf8(rm.error_word);
    EXPECT_EQ(n_rmaword, 6);

    const TUK_KWORD *k = find("가까워지다");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->patn, 14);
    EXPECT_EQ(k->pos, 'V');
    EXPECT_EQ(k->dinf, 17);
    EXPECT_EQ(std::string(k->stem), kssm("가깝"));
    EXPECT_EQ(std::string(k->stem2), kssm("어"));
    EXPECT_EQ(std::string(k->eomi), kssm("다"));

    k = find("나는");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->patn, 2);
    EXPECT_EQ(k->pos, 'N');
    EXPECT_EQ(k->pos2, 'N');
    EXPECT_EQ(std::string(k->josa), kssm("는"));

    k = find("사랑했다");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->patn, 3);
    EXPECT_EQ(k->vsfx, 2);
    // The same reading with a particle after the ending moves from pattern 3 to 4.
    k = find("사랑했다는");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->patn, 4);

    k = find("왔었다");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->pomi, 6);
    EXPECT_EQ(k->patn, 11);

    k = find("학교다");   /* CRLF line, copula */
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->vsfx, 1);
    EXPECT_EQ(k->patn, 1);

    // Only whole words match: 사랑 merely begins a stored word, and 나는데 merely extends one.
    EXPECT_EQ(find("사랑"), nullptr);
    EXPECT_EQ(find("나는데"), nullptr);
}

TEST_F(RmaDic, FaultyLinesAreSkippedWithTheirStatus)
{
    struct { const char *line; int status; } cases[] = {
        {"가게\t가\tX\t게\tj", 41},
        {"가게\t가", 41},
        {"가게\t가\tN\t게\tq", 40},
        {"가게\t가\tN\t게\tjj", 40},
        {"가게\t가\tN\t게", 40},
        {"가게\t가\tI\t겠어\tf", 39},
        {"가게\t가\tI\t시시\tf", 39},
        {"가게\t가\tN\t가\ts", 37},
        {"가게\t가\tN\t당\tt", 38},
    };
    for (auto &c : cases) {
        // The good line comes second and sorts after 가게, so finding it shows that loading went on
        // past the fault.
        load(std::string(c.line) + "\n나는\t나\tNP\t는\tj\n");
        EXPECT_EQ(rm.error_code, c.status) << c.line;
        EXPECT_EQ(utf8(rm.error_word), c.line);
        EXPECT_EQ(n_rmaword, 1) << c.line;
        EXPECT_NE(find("나는"), nullptr) << c.line;
    }
}

TEST_F(RmaDic, TwoBadTagsInARowAreBothSkipped)
{
    load("가게\t가\tN\t게\tq\n가구\t가\tN\t구\tq\n나는\t나\tNP\t는\tj");
    EXPECT_EQ(rm.error_code, 40);
    EXPECT_EQ(n_rmaword, 1);
    EXPECT_NE(find("나는"), nullptr);   /* last line without a line break */
}

TEST_F(RmaDic, OrderIsEnforced)
{
    // The repeated 나는 is not greater than the word before it, which gives status 32 and ends the
    // load. 저는 would be in order but is never reached.
    load("나는\t나\tNP\t는\tj\n나는\t나\tNP\t는\tj\n저는\t저\tNP\t는\tj\n");
    EXPECT_EQ(rm.error_code, 32);
    EXPECT_EQ(n_rmaword, 1);
    EXPECT_NE(find("나는"), nullptr);
    EXPECT_EQ(find("저는"), nullptr);
}

TEST_F(RmaDic, LongValuesAreCutOnSyllables)
{
    /* 13-syllable particle (26 bytes) into a 25-byte field; 9-syllable
     * ending into 16; 3-syllable auxiliary into 5. */
    load("가다\t가\tI\t가나다라마바사아자차카타파\tj\t가나다라마바사아자\te\t보아라\tW\n");
    const TUK_KWORD *k = find("가다");
    ASSERT_NE(k, nullptr);
    // One byte goes to the terminator and a syllable takes two: 25 bytes hold 12 syllables, 16
    // hold 7 and 5 hold 2.
    EXPECT_EQ(std::string(k->josa), kssm("가나다라마바사아자차카타"));
    EXPECT_EQ(std::string(k->eomi), kssm("가나다라마바사"));
    EXPECT_EQ(std::string(k->stem2), kssm("보아"));
}

TEST_F(RmaDic, LongTokenSplitsAfter38Bytes)
{
    /* a 20-syllable word is read as 19 syllables and a 1-syllable stem */
    std::string word = "가나다라마바사아자차카타파하가나다라마바";
    load(word + "\tN\n");
    EXPECT_EQ(rm.error_code, 0);    /* the second piece is the stem */
    const TUK_KWORD *k = find("가나다라마바사아자차카타파하가나다라마");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(std::string(k->stem), kssm("바"));
}

TEST_F(RmaDic, EntryLimit)
{
    std::string text;
    // The two syllable indexes act as digits in base 94, which makes 5000 different words in
    // rising order.
    for (int i = 0; i < 5000; i++)
        text += utf8(syllable(i / 94 + 100) + syllable(i % 94)) + "\t가\tN\n";
    load(text);
    EXPECT_EQ(rm.error_code, 33);
    EXPECT_EQ(n_rmaword, 4999);
    // Entry 4998, counted from 0, is the last one accepted: 4998 / 94 is 53 and the remainder 16,
    // so its syllables are 153 and 16.
    EXPECT_NE(get_rma_res(kssm(utf8(syllable(4998 / 94 + 100) + syllable(4998 % 94))).c_str()), nullptr);
}

TEST_F(RmaDic, PoolLimit)
{
    /* 19-syllable words take 39 bytes each: the pool of 40,000 holds 1025 */
    std::string base;
    for (int i = 0; i < 17; i++)
        base += syllable(0);
    std::string text;
    for (int i = 0; i < 1100; i++)
        text += utf8(base + syllable(i / 94) + syllable(i % 94)) + "\t가\tN\n";
    load(text);
    EXPECT_EQ(rm.error_code, 34);
    // A word is 38 bytes plus a terminator. 1025 words fill 39,975 bytes and one more would need
    // 40,014; the 1100 lines stay below the entry limit, so the pool runs out first.
    EXPECT_EQ(n_rmaword, 39999 / 39);
    EXPECT_LE(ndx_rma[n_rmaword], 39999);
}

TEST_F(RmaDic, LookupAppendsOrReplacesTheTenth)
{
    load("나는\t나\tNP\t는\tj\n");
    TUK_WORD w;
    memset(&w, 0, sizeof(w));
    init_word_frame(&w);
    w.ncand = 2;
    // A marker in the slot about to be filled: the lookup must leave the score as it finds it.
    w.cand[2].score = 77;
    ASSERT_EQ(acc_rmadic(kssm("나는").c_str(), &w), 1);
    EXPECT_EQ(w.ncand, 3);
    EXPECT_EQ(w.status, 'S');
    EXPECT_EQ(w.cand[2].origin, 1);
    EXPECT_EQ(w.cand[2].score, 77);
    EXPECT_EQ(w.cand[2].patn, 2);
    EXPECT_EQ(std::string(w.cand[2].stem), kssm("나"));

    w.ncand = 10;
    ASSERT_EQ(acc_rmadic(kssm("나는").c_str(), &w), 1);
    EXPECT_EQ(w.ncand, 10);
    // With ten candidates the frame is full, so the reading overwrites the last slot, index 9, and
    // the count stays at 10.
    EXPECT_EQ(w.cand[9].origin, 1);

    init_word_frame(&w);
    EXPECT_EQ(acc_rmadic(kssm("너는").c_str(), &w), 0);
    EXPECT_EQ(w.ncand, 0);
    EXPECT_EQ(w.status, 0);
}

TEST(RmaDicFile, MissingFileIsStatus31)
{
    DicDir dir;
    TUK_RUNMODE rm = record_for(dir.path);
    // Unlike a faulty line, a missing file makes the load itself return 1.
    EXPECT_EQ(load_rmadic(&rm), 1);
    EXPECT_EQ(rm.error_code, 31);
}

} // namespace
