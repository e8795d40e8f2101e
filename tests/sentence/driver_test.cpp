/*
 * The sentence driver: spoken-form rewriting, the particle pass, merging a
 * retried word, the back-conversion, and whole texts through the fixture
 * lexicon.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include "lexicon/dicfiles.h"
#include "tuk_sentence.h"
#include "tuk_open.h"
#include "tuk_codes.h"

using namespace tuktest;

namespace {

// Goes from UTF-8 to KS C 5601 with ksc() and from there to KSSM. The result lands in a fixed
// buffer of 128 bytes and the call is given no size, so arguments must stay short; the return
// copies it into a string before the buffer goes away.
std::string kssm_of(const std::string &utf8)
{
    std::string k = ksc(utf8);
    char buf[128];
    KSC2KSSM(k.c_str(), buf);
    return buf;
}

TEST(SpokenEnding, RewritesTheWrittenForm)
{
    struct { const char *spoken, *written; int changed; } cases[] = {
        {"했구요", "했고요", 1},
        {"가시요", "가시오", 1},
        {"먹었다구", "먹었다고", 1},
        {"그렇다구", "그렇다고", 1},
        {"이라구", "이라고", 1},
        {"갔읍니다", "갔습니다", 1},
        {"계세요", "계셔요", 1},
        {"주무세요", "주무셔요", 1},
        {"구요", "구요", 0},            /* shorter than three syllables */
        {"먹었어요", "먹었어요", 0},
    };
    for (const auto &c : cases) {
        std::string w = kssm_of(c.spoken);
        char buf[64];
        strcpy(buf, w.c_str());
        EXPECT_EQ(autoconv_spoken_eomi(buf), c.changed) << c.spoken;
        EXPECT_EQ(std::string(buf), kssm_of(c.written)) << c.spoken;
    }
}

TEST(ParticlePass, ShortenedEseoAndEgeGetTheirE)
{
    static TUK_OUTPUT t;
    // Zeroing leaves nbest at 0, so the particles below are completed without any candidate being
    // ranked. It also supplies the NUL that ends the 23 bytes filled in by memset further down.
    memset(&t, 0, sizeof t);
    t.nword = 1;
    TUK_WORD &w = t.words[0];
    w.ncand = 3;
    strcpy(w.cand[0].josa, kssm_of("서").c_str());
    // The mark, not the particle alone, goes with the shortened form: 서 with josa_var 4 becomes
    // 에서, and 게 with josa_var2 1 becomes 에게.
    w.cand[0].josa_var = 4;
    strcpy(w.cand[1].josa, kssm_of("게").c_str());
    w.cand[1].josa_var2 = 1;
    /* 23 bytes of particle: two more would not fit the field. */
    memset(w.cand[2].josa, 'x', 23);
    w.cand[2].josa_var = 7;
    rec_josa_AgWg(&t);
    EXPECT_EQ(std::string(w.cand[0].josa), kssm_of("에서"));
    EXPECT_EQ(std::string(w.cand[1].josa), kssm_of("에게"));
    EXPECT_EQ(strlen(w.cand[2].josa), 23u);
}

// Frame 0 is the target and frame 1 the retried word. Only candidate 1 of the retry is ranked, so
// "b" moves to slot 0 of the target, its rank entry is renumbered from 1 to 0, and ncand drops
// from 3 to 1. The unranked "a" is not carried over.
TEST(MergeResults, TakesRankedReadingsWholeKeepsWordAndStatus)
{
    static TUK_WORD f[2];
    memset(f, 0, sizeof f);
    strcpy(f[0].word, "target");
    f[0].status = 'F';
    f[0].ncand = 3;
    // Old values planted in the slot that will be overwritten. They must be gone afterwards, since
    // stem2 and origin would otherwise be read as part of the new reading.
    strcpy(f[0].cand[0].stem2, "zz");
    f[0].cand[0].origin = 7;
    f[1].ncand = 2;
    strcpy(f[1].cand[0].stem, "a");
    strcpy(f[1].cand[1].stem, "b");
    f[1].cand[1].score = 12;
    f[1].cand[1].dinf = 3;
    f[1].nbest = 1;
    f[1].best[0] = 1;
    merge_2_results(f, 0, 1);
    EXPECT_STREQ(f[0].word, "target");
    EXPECT_EQ(f[0].status, 'F');
    EXPECT_EQ(f[0].nbest, 1);
    EXPECT_EQ(f[0].ncand, 1);
    EXPECT_EQ(f[0].best[0], 0);
    EXPECT_STREQ(f[0].cand[0].stem, "b");
    EXPECT_EQ(f[0].cand[0].score, 12);
    EXPECT_EQ(f[0].cand[0].dinf, 3);
    EXPECT_STREQ(f[0].cand[0].stem2, "");   /* no stale second stem */
    EXPECT_EQ(f[0].cand[0].origin, 0);
}

TEST(ClosingMark, ParticleAfterQuoteKeepsItsWholeWordReading)
{
    TUK_KWORD q;
    memset(&q, 0, sizeof q);
    q.pos = 'q';
    for (const char *s : {")", "\"", "'", "]", ">"}) {
        strcpy(q.stem, s);
        EXPECT_EQ(is_rparen_quote(&q), 1) << s;
    }
    strcpy(q.stem, "(");
    EXPECT_EQ(is_rparen_quote(&q), 0);

    // 인 has a noun reading and an 'e' reading. The call must rank the second one alone and clear
    // the noun's dinf, so that the noun no longer counts as found.
    static TUK_WORD w;
    memset(&w, 0, sizeof w);
    strcpy(w.word, ksc("인").c_str());
    w.ncand = 2;
    w.cand[0].pos = 'N';
    w.cand[0].dinf = 1;
    w.cand[1].pos = 'e';
    EXPECT_EQ(is_joem_result(&w), 1);
    EXPECT_EQ(w.nbest, 1);
    EXPECT_EQ(w.best[0], 1);
    EXPECT_EQ(w.cand[0].dinf, 0);
}

// Each test gets a fresh run record with the fixture lexicon loaded, but the results land in the
// global TukOut, which the next morph_anal call overwrites.
class Driver : public ::testing::Test {
protected:
    TUK_RUNMODE rm;
    void SetUp() override
    {
        rm = record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_dov_dics(&rm), 0) << rm.error_code;
    }
    // Follows best[0] into the candidate array without looking at nbest, so a test must first
    // assert that nbest is at least 1. The reference points into TukOut and shows the latest
    // analysis.
    const TUK_KWORD &first(int i) { return TukOut.words[i].cand[TukOut.words[i].best[0]]; }
};

TEST_F(Driver, PunctuationAndNumbersAreSpecialWords)
{
    TUK_OUTPUT *t = morph_anal("IBM , 3.14 .", nullptr, &rm);
    ASSERT_EQ(t->nword, 4);
    EXPECT_EQ(t->stype, 'D');
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(t->words[i].status, 'S') << i;
}

TEST_F(Driver, NounAndParticleComeBackInKsc)
{
    std::string text = ksc("학교에서 사과를");
    morph_anal(text.c_str(), nullptr, &rm);
    ASSERT_EQ(TukOut.nword, 2);
    EXPECT_EQ(TukOut.words[0].status, 'S');
    ASSERT_GE(TukOut.words[0].nbest, 1);
    EXPECT_EQ(utf8(first(0).stem), "학교");
    EXPECT_EQ(utf8(first(0).josa), "에서");
    ASSERT_GE(TukOut.words[1].nbest, 1);
    EXPECT_EQ(utf8(first(1).stem), "사과");
    EXPECT_EQ(utf8(first(1).josa), "를");
}

TEST_F(Driver, CallerTextIsOnlyRead)
{
    // With numeral conversion on, number words such as 삼천 오백 give the analysis a reason to rewrite
    // text. The string's own buffer is passed in, so a write to it would show in the comparison.
    rm.NumeralConversion = 1;
    std::string text = ksc("삼천 오백 원");
    std::string copy = text;
    morph_anal(text.c_str(), nullptr, &rm);
    EXPECT_EQ(text, copy);
}

TEST_F(Driver, OverlongTextIsRefusedThenNextCallIsClean)
{
    // Spaces fall at 30, 61, 92 and so on up to 2076, which makes 67 words of 30 bytes and a last
    // one of 23. The length of the whole text is thus what raises error 150.
    std::string text(2100, 'a');   /* 30-byte words: no word limit reached */
    for (size_t i = 30; i < text.size(); i += 31)
        text[i] = ' ';
    morph_anal(text.c_str(), nullptr, &rm);
    EXPECT_EQ(rm.error_code, 150);
    morph_anal(ksc("학교").c_str(), nullptr, &rm);
    // The same record is used again without being reset by the test, so the call itself has to
    // clear the earlier 150.
    EXPECT_EQ(rm.error_code, 0);
    EXPECT_EQ(TukOut.nword, 1);
}

TEST_F(Driver, KssmOutputKeepsStrings)
{
    // With this set to 0 the strings stay in KSSM, so the stem is compared with kssm_of() and not
    // passed through utf8().
    rm.HangulCodeOutput = 0;
    morph_anal(ksc("학교에서").c_str(), nullptr, &rm);
    ASSERT_GE(TukOut.words[0].nbest, 1);
    EXPECT_EQ(std::string(first(0).stem), kssm_of("학교"));
}

TEST_F(Driver, ConfirmSpacedWords)
{
    // confirm_asp_words takes no run record as an argument, so the global pointer is set to the
    // fixture's record first.
    pRunMode = &rm;
    EXPECT_EQ(confirm_asp_words(ksc("학교에서").c_str()), 1);
    EXPECT_EQ(confirm_asp_words(ksc("사과").c_str()), 0);
}

} // namespace
