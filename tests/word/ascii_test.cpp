/*
 * Words with single-byte characters, with the fixture lexicon: a word
 * ending in ASCII, an ASCII head with a suffix, particle, copula + ending
 * or an analysed Hangul tail, and the limits of long words and tails.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>
#include <vector>
#include "tuk_analyse.h"
#include "tuk_ascii.h"
#include "tuk_open.h"
#include "word/endings_util.h"

using namespace endtest;

namespace {

// The first call loads the dictionaries into one static run mode, and later calls return the same
// object. loaded is set whatever load_dov_dics returns, so a failed load is reported once and not
// tried again.
TUK_RUNMODE *lexicon()
{
    static TUK_RUNMODE rm;
    static bool loaded = false;
    if (!loaded) {
        set_pimal_default(&rm);
        snprintf(rm.DicDirPath, sizeof rm.DicDirPath, "%s", TUK_TEST_XDIC);
        EXPECT_EQ(load_dov_dics(&rm), 0) << "fixture dictionaries did not load";
        loaded = true;
    }
    // The run mode outlives each analysis, so an error left by an earlier word has to be cleared
    // here. Without this, the error_code checks below could pass or fail on a stale value.
    rm.error_code = 0;
    rm.error_word[0] = 0;
    return &rm;
}

// status, error_code and cands are copies, but w points at the static frame inside analyse. Its
// candidates are valid until the next analyse call, which overwrites them.
struct Result {
    int status;
    int error_code;
    std::vector<std::string> cands;
    TUK_WORD *w;
};

// Runs the whole analysis on a KSSM word. The members of the returned Result are evaluated from
// left to right after Tuk has returned, so describe_all sees the finished frame.
Result analyse(const std::string &kssm_word)
{
    static TUK_WORD w;
    TUK_RUNMODE *rm = lexicon();
    fresh_frame(&w, kssm_word);
    int r = Tuk(kssm_word.c_str(), &w, rm);
    return {r, rm->error_code, describe_all(w), &w};
}

} // namespace

// The list of readings must match exactly, both in content and in slot order, so an extra reading
// fails as well as a missing one. PC만 shows the order: the particle reading comes first, the whole
// word as a noun second.
TEST(AsciiWord, ReadingsOfMixedWords)
{
    struct Case {
        const char *word;
        std::vector<std::string> want;   /* all readings, in slot order */
        std::string pos2;                /* pos2 letters in slot order */
    } cases[] = {
        {"학교s", {"N1 학교s"}, "$"},
        {"PC뿐", {"N1 PC nsfx=6"}, "@"},
        {"PC들", {"N1 PC nsfx=1"}, "@"},
        {"PC가", {"N2 PC +가 jv=1"}, "$"},
        {"PC로", {"N2 PC +로 jv=2"}, "$"},
        {"PC를", {"N2 PC +를 jv=1"}, "$"},
        {"PC이다", {"N3 PC -다 vsfx=1", "N2 PC +이다"}, "$$"},
        {"PC만", {"N2 PC +만", "N1 PC만"}, "$*"},
        {"PC도", {"N2 PC +도", "N1 PC도"}, "$*"},
        {"PC만의", {"N2 PC +만의", "N2 PC만 +의"}, "$$"},
        {"PC만큼", {"N2 PC +만큼"}, "$"},
    };
    for (auto &c : cases) {
        Result r = analyse(kssm(c.word));
        EXPECT_EQ(r.status, 'F') << c.word;
        EXPECT_EQ(r.w->status, 'F') << c.word;
        EXPECT_EQ(r.cands, c.want) << c.word << ": " << joined(r.cands);
        // The pos2 letters are joined so that one comparison checks both their values and the
        // number of slots. PC만 gives '$' and then '*', hence "$*".
        std::string p2;
        for (int i = 0; i < r.w->ncand; i++) {
            p2 += r.w->cand[i].pos2;
            EXPECT_EQ(r.w->cand[i].pos, 'N') << c.word;
            // describe prints neither pos nor dinf, so both are checked here for each slot.
            EXPECT_EQ(r.w->cand[i].dinf, 10) << c.word;
        }
        EXPECT_EQ(p2, c.pos2) << c.word;
    }
}

// The part after the ASCII head is analysed as Hangul and the head is then put before each stem.
// The test guards that joining step: the head must be there, and must not be added twice to the
// same slot.
TEST(AsciiWord, HangulTailGetsTheHeadOnce)
{
    Result r = analyse(kssm("PC방에서"));
    EXPECT_EQ(r.status, 'F') << "never confirmed, even with a confirmed tail";
    EXPECT_TRUE(has(r.cands, "N2 PC방 +에서")) << joined(r.cands);
    for (int i = 0; i < r.w->ncand; i++) {
        EXPECT_EQ(r.w->cand[i].pos2, '*') << describe(r.w->cand[i]);
        // Four bytes are compared because a doubled two-letter head would make the stem start with
        // PCPC.
        EXPECT_NE(strncmp(r.w->cand[i].stem, "PCPC", 4), 0) << describe(r.w->cand[i]);
        EXPECT_NE(r.w->cand[i].dinf, 1) << "dictionary classes become 10";
    }

    /* A tail the dictionaries do not know: the head goes in front once. */
    r = analyse(kssm("XY뭡뭡뭡"));
    EXPECT_EQ(r.status, 'F');
    // This has to be an ASSERT: with no candidates the loop below would run zero times and the
    // test would pass without checking a stem.
    ASSERT_GT(r.w->ncand, 0);
    for (int i = 0; i < r.w->ncand; i++) {
        const char *st = r.w->cand[i].stem;
        EXPECT_EQ(strncmp(st, "XY", 2), 0) << describe(r.w->cand[i]);
        EXPECT_NE(strncmp(st, "XYXY", 4), 0) << describe(r.w->cand[i]);
        EXPECT_EQ(r.w->cand[i].pos2, '*');
    }
}

TEST(AsciiWord, LongWordsAndTails)
{
    /* 45 bytes: cut to whole characters and three full stops, 152. */
    std::string word = "AB" + kssm("가나다라마바사아자차카타파하가나다라마바사");
    word.resize(45);
    Result r = analyse(word);
    EXPECT_EQ(r.status, 'F');
    EXPECT_EQ(r.error_code, TUK_ERR_STEM_LONG);
    ASSERT_EQ(r.w->ncand, 1);
    // The cut falls on a character boundary: 2 ASCII bytes and 17 two-byte syllables make 36
    // bytes. The three full stops bring the stem to 39.
    EXPECT_EQ(std::string(r.w->cand[0].stem), word.substr(0, 36) + "...");
    EXPECT_EQ(r.w->cand[0].patn, 1);
    EXPECT_EQ(r.w->cand[0].pos2, '$');
    // The shortened stem has dinf 0, whereas the readings in ReadingsOfMixedWords have 10.
    EXPECT_EQ(r.w->cand[0].dinf, 0);

    /* An ASCII-ended long word, through tuk_ascii1. */
    std::string tail_ascii = kssm("가나다라마바사아자차카타파하가나다라마바") + "s";
    // This word is 20 syllables and one letter, 41 bytes, so 36 bytes keep 18 whole syllables.
    // analyse clears the error code first, so the code checked next comes from this word.
    r = analyse(tail_ascii);
    EXPECT_EQ(r.error_code, TUK_ERR_STEM_LONG);
    ASSERT_EQ(r.w->ncand, 1);
    EXPECT_EQ(std::string(r.w->cand[0].stem), tail_ascii.substr(0, 36) + "...");

    /* A Hangul tail of more than 23 bytes gets no reading. */
    r = analyse("A" + kssm("가나다라마바사아자차카타"));
    // The tail has 12 syllables, 24 bytes, one more than the limit. The status is still 'F', so a
    // caller can't take 'F' to mean that there is at least one candidate.
    EXPECT_EQ(r.status, 'F');
    EXPECT_EQ(r.w->ncand, 0);
}

TEST(AsciiWord, FullFrame)
{
    static TUK_WORD w;
    TUK_RUNMODE *rm = lexicon();
    std::string word = kssm("학교") + "s";
    fresh_frame(&w, word);
    // Raising the count is enough to make the frame full; the slots themselves stay zeroed.
    // tuk_ascii1 is called directly, so nothing in Tuk can reset the count first.
    w.ncand = TUK_MAX_CAND;
    EXPECT_EQ(tuk_ascii1(word.c_str(), (int)word.size(), &w, rm), 'F');
    EXPECT_EQ(w.ncand, TUK_MAX_CAND);
    EXPECT_EQ(rm->error_code, TUK_ERR_ELEVENTH);

    /* The particle readings are skipped silently. */
    rm = lexicon();
    word = "PC" + kssm("가");
    fresh_frame(&w, word);
    w.ncand = TUK_MAX_CAND;
    EXPECT_EQ(tuk_ascii2(word.c_str(), (int)word.size(), &w, rm), 'F');
    EXPECT_EQ(w.ncand, TUK_MAX_CAND);
    // A zero here depends on the second lexicon() call above, which clears the code left by
    // tuk_ascii1.
    EXPECT_EQ(rm->error_code, 0);
}

TEST(AsciiWord, SyllableHelpers)
{
    EXPECT_EQ(ViA_SsD_YzQ(code("들")), 1);
    EXPECT_EQ(ViA_SsD_YzQ(code("등")), 4);
    EXPECT_EQ(ViA_SsD_YzQ(code("뿐")), 6);
    EXPECT_EQ(ViA_SsD_YzQ(code("측")), 14);
    EXPECT_EQ(ViA_SsD_YzQ(code("쯤")), 18);
    EXPECT_EQ(ViA_SsD_YzQ(code("씩")), 23);
    // Zero means that the syllable is not one of the suffixes, so the suffix numbers start at 1.
    EXPECT_EQ(ViA_SsD_YzQ(code("가")), 0);
    EXPECT_EQ(josa_type(code("로")), 2);
    EXPECT_EQ(josa_type(code("가")), 1);
    EXPECT_EQ(josa_type(code("와")), 1);
    EXPECT_EQ(josa_type(code("랑")), 3);
    EXPECT_EQ(josa_type(code("요")), 3);
    EXPECT_EQ(josa_type(code("을")), 0);
    EXPECT_TRUE(WzDWzIDzD(code("는")) && WzDWzIDzD(code("은")) && WzDWzIDzD(code("을")));
    EXPECT_FALSE(WzDWzIDzD(code("를")));
    std::string w = "PC" + kssm("방") + "x" + kssm("에");
    // The bytes are P, C, two for 방, x, two for 에, which puts x at index 4. The second byte of 에
    // is 0x41, the code of 'A', so a plain byte search from the end would wrongly give 6.
    EXPECT_EQ(last_ascii_char(w.c_str(), (int)w.size()), 4);
    std::string h = kssm("학교");
    // 학교 is D0 62 8A 61 in KSSM. Both second bytes lie in the ASCII range, yet they are halves of
    // syllables, so the answer is -1.
    EXPECT_EQ(last_ascii_char(h.c_str(), (int)h.size()), -1);
}
