/*
 * Cutting texts into words: the joining rules, symbol and punctuation runs,
 * the length and count limits with their statuses, the sentence type, the
 * special words' readings, and inputs that once ran past their buffers.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_split.h"
#include "tuk_codes.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

// Everything but the input code is zero, so error_code starts at 0. The tests take a new record
// for each text, or a status from the text before would still stand in it.
TUK_RUNMODE record(int code_input)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof(rm));
    rm.HangulCodeInput = (unsigned char)code_input;
    return rm;
}

// Cuts into the global TukOut, which callers go on reading afterwards. The type is preset to 'X',
// so a text that never sets it can be told from one that gets 'T'. The record is taken by
// reference because the status comes back in it, and each word is checked against the limit of 55
// bytes.
std::vector<std::string> cut(const std::string &bytes, TUK_RUNMODE &rm)
{
    TukOut.stype = 'X';
    int n = sent2words(bytes.c_str(), &TukOut, &rm);
    EXPECT_EQ(n, TukOut.nword);
    std::vector<std::string> words;
    for (int i = 0; i < n; i++) {
        EXPECT_LE(strlen(TukOut.words[i].word), 55u);
        words.push_back(utf8(TukOut.words[i].word));
    }
    return words;
}

std::string rep(const std::string &s, int n)
{
    std::string r;
    for (int i = 0; i < n; i++)
        r += s;
    return r;
}

// One text with its expected outcome. The words are compared in UTF-8, while the limits behind
// them count KS C 5601 bytes, two for each Hangul syllable.
struct SplitCase {
    std::string text;     /* UTF-8 */
    int code_input;
    std::vector<std::string> words;
    char stype;
    int status;
};

// Rows often come in pairs that differ in one thing. "끝. " keeps its period and has type 'T', but
// without the blank the period is a word of its own and the type is 'D'. For the limits, 27
// syllables are 54 bytes and fit with status 0, and 35 are cut after the 27th with 151. After 53
// letters one more syllable still fits, giving 55 bytes, so no syllable is halved.
TEST(Split, TableOfTexts)
{
    const std::string s35 = rep("가", 35);
    const SplitCase cases[] = {
        {"3.14", 1, {"3.14"}, 'T', 0},
        {"1,000원", 1, {"1,000원"}, 'T', 0},
        {"e-mail", 1, {"e-mail"}, 'T', 0},
        {"U.S.A", 1, {"U.S.A"}, 'T', 0},
        {"No.1", 1, {"No.1"}, 'T', 0},
        {"kim@mail.net", 1, {"kim@mail.net"}, 'T', 0},
        {"it's", 1, {"it's"}, 'T', 0},
        {"Dr. Kim", 1, {"Dr.", "Kim"}, 'T', 0},
        {"학교에 갔다.", 1, {"학교에", "갔다", "."}, 'D', 0},
        {"학교, 집?", 1, {"학교", ",", "집", "?"}, 'Q', 0},
        {"와!", 1, {"와", "!"}, 'I', 0},
        {"가.나", 1, {"가.나"}, 'T', 0},
        {"끝. ", 1, {"끝."}, 'T', 0},
        {"끝.", 1, {"끝", "."}, 'D', 0},
        {"그래...", 1, {"그래", "..."}, 'T', 0},
        {"「가나」", 1, {"「", "가나", "」"}, 'T', 0},
        {"「가나」", 0, {"「가나」"}, 'T', 0},
        {"가ㆍ나", 0, {"가", "ㆍ", "나"}, 'T', 0},
        {"-12 +3 --3", 1, {"-12", "+3", "--", "3"}, 'T', 0},
        {"  \t x", 1, {"x"}, 'T', 0},
        {rep("★", 25), 1, {rep("★", 18), rep("★", 7)}, 'T', 0},
        {rep("-", 60), 1, {rep("-", 53), rep("-", 7)}, 'T', 152},   /* stem cut */
        {s35, 1, {rep("가", 27), rep("가", 8)}, 'T', 151},
        {rep("가", 27) + " 나", 1, {rep("가", 27), "나"}, 'T', 151},
        {rep("가", 27), 1, {rep("가", 27)}, 'T', 0},
        {rep("a", 53) + "가나", 1, {rep("a", 53) + "가", "나"}, 'T', 151},
        /* joined separator at the length limit */
        {"가" + rep("a", 50) + "-b가나", 1, {"가" + rep("a", 50) + "-b", "가나"}, 'T', 151},
        {"가" + rep("1", 50) + ",2가", 1, {"가" + rep("1", 50) + ",2", "가"}, 'T', 151},
    };
    for (const SplitCase &c : cases) {
        TUK_RUNMODE rm = record(c.code_input);
        std::vector<std::string> words = cut(ksc(c.text), rm);
        EXPECT_EQ(words, c.words) << c.text;
        EXPECT_EQ(TukOut.stype, c.stype) << c.text;
        EXPECT_EQ(rm.error_code, c.status) << c.text;
    }
}

// Blanks and control bytes alone give no word, and then the preset 'X' must survive while nword is
// brought to 0.
TEST(Split, NoWordsLeavesTheType)
{
    for (const char *text : {"", "   \t\n\x01"}) {
        TUK_RUNMODE rm = record(1);
        EXPECT_TRUE(cut(text, rm).empty());
        EXPECT_EQ(TukOut.stype, 'X');
        EXPECT_EQ(TukOut.nword, 0);
    }
    // The null text is passed straight to sent2words, since cut needs a std::string.
    TUK_RUNMODE rm = record(1);
    EXPECT_EQ(sent2words(nullptr, &TukOut, &rm), 0);
}

// The lone byte must vanish without harming the word before it, under both input codes. Only input
// code 1 reports it, with status 101.
TEST(Split, LoneLeadBytes)
{
    /* a text that ends in a lead byte, after a short head and after a word */
    for (int input : {0, 1}) {
        TUK_RUNMODE rm = record(input);
        EXPECT_EQ(cut(ksc("가.") + "\xb0", rm), std::vector<std::string>{"가."}) << input;
        // A new record, so the status checked below belongs to the second text alone.
        rm = record(input);
        std::vector<std::string> w = cut(ksc("가나") + "\xb0", rm);
        EXPECT_EQ(w, std::vector<std::string>{"가나"}) << input;
        EXPECT_EQ(rm.error_code, input == 1 ? 101 : 0);
    }
}

// The byte 0xC8 is followed by 'A', which cannot complete it. The lead byte is dropped, the word
// before it ends, and 'A' opens the next one, giving "A나". The byte 0xC9 stands before a blank and
// is dropped as well, while the blank still separates.
TEST(Split, InvalidCodeIsDropped)
{
    TUK_RUNMODE rm = record(1);
    std::vector<std::string> w = cut(ksc("가") + "\xc8\x41" + ksc("나 ") + "\xc9 " + ksc("다"), rm);
    EXPECT_EQ(w, (std::vector<std::string>{"가", "A나", "다"}));
    EXPECT_EQ(rm.error_code, 101);
}

// The table takes 100 words, so the 101st is lost and status 162 is set, with the first 54 bytes
// of the text as error_word. The second text has 99 words and a period, exactly 100: nothing is
// lost, the type is still 'D', yet the status is 162 too.
TEST(Split, HundredWords)
{
    std::string text;
    for (int i = 0; i < 101; i++)
        text += "w ";
    TUK_RUNMODE rm = record(1);
    EXPECT_EQ(cut(text, rm).size(), 100u);
    EXPECT_EQ(rm.error_code, 162);
    EXPECT_EQ(std::string(rm.error_word), text.substr(0, 54));

    text = "";
    for (int i = 0; i < 99; i++)
        text += "w ";
    rm = record(1);
    EXPECT_EQ(cut(text + ".", rm).size(), 100u);   /* exactly 100 words */
    EXPECT_EQ(rm.error_code, 162);
    EXPECT_EQ(TukOut.stype, 'D');
}

// The stored copy stops at 2047 bytes, but cutting does not stop there. 1100 syllables in words of
// 27 make 40 full words and one of 20, hence 41; the stored 2047 bytes alone would give only 38.
TEST(Split, LongText)
{
    std::string text = rep("ab ", 700);
    TUK_RUNMODE rm = record(1);
    cut(text, rm);
    EXPECT_EQ(strlen(TukOut.text), 2047u);
    EXPECT_EQ(TukOut.nword, 100);
    EXPECT_EQ(rm.error_code, 162);   /* the later status */
    rm = record(1);
    cut(ksc(rep("가", 1100)), rm);
    EXPECT_EQ(rm.error_code, 151);
    EXPECT_EQ(TukOut.nword, 41);
    EXPECT_EQ(strlen(TukOut.text), 2047u);
}

// The cutter itself gives a finished reading to five of the six words, among them symbols, Latin
// letters and Hanja. The Hangul word at index 4 is left with status 0 and no candidate.
TEST(Split, SpecialWords)
{
    TUK_RUNMODE rm = record(1);
    cut(ksc(". ★★ ABC 漢字 학교 a漢"), rm);
    ASSERT_EQ(TukOut.nword, 6);
    TUK_WORD *w = TukOut.words;
    EXPECT_EQ(w[0].status, 'S');
    EXPECT_EQ(w[0].cand[0].patn, 35);
    EXPECT_EQ(w[0].cand[0].pos, 'q');
    EXPECT_EQ(w[1].cand[0].patn, 35);
    EXPECT_EQ(w[1].cand[0].pos, 'Q');
    EXPECT_EQ(w[2].cand[0].patn, 1);
    EXPECT_EQ(w[2].cand[0].pos, 'N');
    EXPECT_EQ(w[2].cand[0].pos2, '@');
    EXPECT_EQ(w[3].cand[0].pos, 'N');
    EXPECT_EQ(w[3].cand[0].pos2, 0);
    // The Hanja stem is stored as its Hangul reading in KSSM, so the expected value is 한자
    // converted the same way.
    std::string kssm(8, '\0');
    KSC2KSSM(ksc("한자").c_str(), &kssm[0]);
    EXPECT_STREQ(w[3].cand[0].stem, kssm.c_str());
    EXPECT_EQ(w[4].status, 0);            /* analysed later */
    EXPECT_EQ(w[4].ncand, 0);
    EXPECT_EQ(w[5].status, 'S');
    for (int i : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(w[i].ncand, 1);
        EXPECT_EQ(w[i].nbest, 1);
        EXPECT_EQ(w[i].best[0], 0);
        EXPECT_EQ(w[i].cand[0].dinf, 10);
        EXPECT_EQ(w[i].cand[0].score, 0);
    }
    EXPECT_EQ(rm.error_code, 0);
}

// Twenty Hanja are 40 bytes and fit in the word, but not in the stem. The stem ends at 38 bytes,
// which is 19 whole characters, and error_word still holds the full word.
TEST(Split, LongHanjaStemIsCutOnACharacter)
{
    std::string hanja = ksc(rep("漢", 20));
    TUK_RUNMODE rm = record(1);
    cut(hanja, rm);
    ASSERT_EQ(TukOut.nword, 1);
    EXPECT_EQ(strlen(TukOut.words[0].cand[0].stem), 38u);
    EXPECT_EQ(rm.error_code, 152);
    EXPECT_EQ(std::string(rm.error_word), hanja);
}

// Both counters start at -1 to show that get_word sets them. The first word has three two-byte
// characters, two of them Hanja. The returned pointer is where the next call goes on, and null
// means that no word is left.
TEST(Split, GetWordReportsCounts)
{
    TUK_RUNMODE rm = record(1);
    char buf[64];
    int n2 = -1, nh = -1;
    std::string text = ksc("漢字가 ");
    const char *p = get_word(buf, text.c_str(), &n2, &nh, &rm);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(n2, 3);
    EXPECT_EQ(nh, 2);
    EXPECT_EQ(get_word(buf, p, &n2, &nh, &rm), nullptr);
    EXPECT_EQ(nh, 0);
}

// These are the decisions behind the table above, tested one at a time: the digits around the dot
// in 3.14, the apostrophe in it's, and symbols that are cut off only under input code 1. The pair
// 0xA4 0xFD counts as a symbol under input code 0 as well.
TEST(Split, Predicates)
{
    TUK_RUNMODE in1 = record(1), in0 = record(0);
    EXPECT_TRUE(ksc5601_symbol(0xA1, 0xDA, &in1));
    EXPECT_FALSE(ksc5601_symbol(0xA1, 0xDA, &in0));
    EXPECT_TRUE(ksc5601_symbol(0xA4, 0xFD, &in0));
    EXPECT_FALSE(ksc5601_symbol(0xA4, 0xA1, &in1));
    EXPECT_EQ(sent_type('.'), 'D');
    EXPECT_EQ(sent_type('x'), 'T');
    EXPECT_TRUE(sent_mark('`'));
    EXPECT_FALSE(sent_mark('-'));
    EXPECT_TRUE(word_delimiter(0x1F));
    EXPECT_TRUE(inword_symbol('~'));
    EXPECT_FALSE(inword_symbol('.'));
    EXPECT_TRUE(chk_dot_comma('3', '.', '1'));
    EXPECT_FALSE(chk_dot_comma('-', '-', 'a'));
    EXPECT_TRUE(is_word_boundary('a', ' ', 'b', 0, &in1));
    EXPECT_FALSE(is_word_boundary('a', '\'', 's', 0, &in1));
    EXPECT_EQ(*skip_blanks("\x01\x20x"), 'x');
}

} // namespace

namespace {

/* Random mixtures of the byte classes the cutter tells apart: every word
 * stays within its frame, the table within its limits. */
TEST(Split, RandomTextsStayInBounds)
{
    // No byte here is zero, so c_str never ends a text early. Lead bytes stand beside ASCII and
    // control bytes to make broken pairs common.
    static const unsigned char pool[] = {
        ' ', '\t', '\n', '.', ',', '-', '+', '@', '\'', 's', 'a', 'Z', '1', '9', '?', '!',
        '#', 0xA1, 0xA4, 0xFD, 0xB0, 0xC8, 0xFE, 0xCA, 0xA1, 0x81, 0x41, 0xC6, 0x7F, 0x01,
    };
    // A fixed start makes each run produce the same texts, so a failure can be repeated.
    unsigned long seed = 12345;
    std::string text;
    for (int round = 0; round < 3000; round++) {
        text.clear();
        // The length comes from the state left by the round before; the first is 12345 % 300 = 45,
        // and 0 is possible.
        int len = (int)(seed % 300);
        for (int i = 0; i < len; i++) {
            // The product wraps around, as unsigned arithmetic does. The pool index is taken from
            // the high bits, because the low bits of such a generator repeat after a short period.
            seed = seed * 6364136223846793005UL + 1442695040888963407UL;
            text += (char)pool[(seed >> 33) % sizeof(pool)];
        }
        for (int input : {0, 1}) {
            TUK_RUNMODE rm;
            memset(&rm, 0, sizeof(rm));
            rm.HangulCodeInput = (unsigned char)input;
            int n = sent2words(text.c_str(), &TukOut, &rm);
            ASSERT_GE(n, 0);
            ASSERT_LE(n, 100);
            for (int i = 0; i < n; i++) {
                ASSERT_GT(strlen(TukOut.words[i].word), 0u);
                ASSERT_LE(strlen(TukOut.words[i].word), 55u);
                // Cutting alone gives a word at most one reading; more can come only from the
                // later analysis.
                ASSERT_LE(TukOut.words[i].ncand, 1);
            }
        }
    }
}

} // namespace
