// The automatic spacing driver on the fixture lexicon: the length
// threshold, white space between tokens, the analysis checks, the
// correction list in the bigram way, the noun-phrase check, and the bounds
// of the fixed buffers.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bigram_internal.h"
#include "common/ksc.h"
#include "tuk_asp.h"
#include "tuk_bigram.h"
#include "tuk_index.h"
#include "tuk_spacing.h"
#include "tuk_word.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

std::string temp_path(const char *name)
{
    return std::string("/tmp/tuk-respace-") + std::to_string(getpid()) + "-" + name;
}

// A bigram.dic whose records say "a blank between" for the given pairs.
std::string blank_between_model(const std::vector<std::pair<std::string, std::string>> &pairs)
{
    std::vector<std::pair<int, std::string>> recs;
    for (auto &p : pairs) {
        std::string a = ksc(p.first), b = ksc(p.second);
        int k = ((unsigned char)a[0] - 0xB0) * 94 + ((unsigned char)a[1] - 0xA1);
        recs.push_back({k, b + std::string("\x00\x04\x00\x00", 4)});
    }
    std::sort(recs.begin(), recs.end());
    std::string head, body;
    int32_t total = 0;
    size_t r = 0;
    for (int k = 0; k < TUK_BIGRAM_SYLS; k++) {
        while (r < recs.size() && recs[r].first == k) {
            body += recs[r++].second;
            total++;
        }
        for (int b = 0; b < 4; b++)
            head += (char)((uint32_t)total >> (8 * b));
    }
    return head + body;
}

class Respace : public ::testing::Test {
protected:
    TUK_RUNMODE rm;
    std::string asp_path;
    void SetUp() override
    {
        memset(&rm, 0, sizeof rm);
        ASSERT_EQ(open_TUK_index_dicpath(&rm, nullptr, "/no/such/Qendar.ini", TUK_TEST_XDIC,
                                         nullptr, nullptr, nullptr),
                  0)
            << rm.error_code;
        read_bigram_table(nullptr);
        free_aspdata();
        asp_path = temp_path("asp.dic");
    }
    void TearDown() override
    {
        free_aspdata();
        read_bigram_table(nullptr);
        remove(asp_path.c_str());
    }
    void use_model(const std::vector<std::pair<std::string, std::string>> &pairs)
    {
        std::string path = tuktest::write_file(temp_path("bigram.dic"), blank_between_model(pairs));
        ASSERT_EQ(read_bigram_table(path.c_str()), (int)pairs.size());
        remove(path.c_str());
    }
    void use_list(const std::string &utf8_lines)
    {
        tuktest::write_file(asp_path, ksc("; list\n" + utf8_lines));
        ASSERT_EQ(load_aspdata(asp_path.c_str()), 0);
    }
    std::string respace(const std::string &utf8_text, int nsyl = 9, int *count = nullptr,
                        int cap = TUK_SPACING_BUF)
    {
        std::string text = ksc(utf8_text);
        std::vector<char> out(cap + 16, '#');
        int n = adjust_word_spacing_nsyl(text.c_str(), out.data(), cap, nsyl);
        if (count)
            *count = n;
        EXPECT_EQ(out[cap], '#') << "output overran its capacity";
        return utf8(out.data());
    }
};

} // namespace

TEST_F(Respace, LengthThreshold)
{
    // 17 bytes: copied without a look; 18 bytes: analysed, and with no
    // model the noun-phrase check puts blanks around the conjunction.
    EXPECT_EQ(respace("사과나무및자동차."), "사과나무및자동차.");
    EXPECT_EQ(respace("사과나무및자동차도"), "사과나무 및 자동차도");
    EXPECT_EQ(respace("사과나무및자동차도", 10), "사과나무및자동차도");
}

TEST_F(Respace, WhiteSpaceRunsBecomeOneBlank)
{
    EXPECT_EQ(respace("학교  \t\n\r 사과\n나무"), "학교 사과 나무");
    EXPECT_EQ(respace(" 학교 사과"), " 학교 사과");
    EXPECT_EQ(respace("학교 사과   "), "학교 사과");
    EXPECT_EQ(respace(""), "");
}

TEST_F(Respace, ConfirmedTokenStaysAndUsesAFrameOfItsOwn)
{
    use_model({{"교", "에"}});
    strcpy(TukOut.words[0].word, "sentinel");
    TukOut.nword = 1;
    int count = -1;
    EXPECT_EQ(respace("학교에", 1, &count), "학교에");
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(TukOut.words[0].word, "sentinel");
}

TEST_F(Respace, ConfirmedProposalIsKept)
{
    use_model({{"에", "사"}});
    int count = 0;
    EXPECT_EQ(respace("학교에사과를", 2, &count), "학교에 사과를");
    EXPECT_EQ(count, 1);
}

TEST_F(Respace, RefusedProposalComesOutAsItCame)
{
    use_model({{"비", "나"}});
    int count = -1;
    EXPECT_EQ(respace("나비나비나비", 2, &count), "나비나비나비");
    EXPECT_EQ(count, 0);
}

TEST_F(Respace, CorrectionListActsInTheBigramWay)
{
    use_list("사과를먹고 6\n");
    int count = 0;
    EXPECT_EQ(respace("사과를먹고나무를보다 학교", 2, &count), "사과를 먹고나무를보다 학교");
    EXPECT_EQ(count, -100);
}

TEST_F(Respace, TextThatWouldNotFitGoesOnAsItCame)
{
    // 24 syllables that the list spreads into 24 words: 71 bytes, more
    // than the 60 the output holds.
    std::string key, positions;
    for (int i = 0; i < 24; i++) {
        key += i % 2 ? "나" : "가";
        if (i)
            positions.insert(positions.begin(), (char)('0' + 2 * i));
    }
    use_list(key + " " + positions + "\n");
    int count = -1;
    EXPECT_EQ(respace(key, 2, &count, 60), key);
    EXPECT_EQ(count, 0);
    // Room enough: the list's blanks are kept.
    std::string spread = respace(key, 2, &count, 200);
    EXPECT_EQ(std::count(spread.begin(), spread.end(), ' '), 23);
    // A text that does not fit even as it came keeps the tokens so far.
    EXPECT_EQ(respace("학교 사과 나무 자동차 도서관 도시락", 9, &count, 24), "학교 사과 나무");
}

TEST_F(Respace, NounPhrasePatterns)
{
    struct {
        const char *token, *want;
    } cases[] = {
        {"학교와사과를", "학교와 사과를"},     // a noun before 와
        {"학교의사과를", "학교의 사과를"},
        {"가나와사과를", "가나와사과를"},       // no noun before it
        {"학교및사과", "학교 및 사과"},
        {"및사과", "및사과"},                   // the first character is not looked at
        {"학교사과및", "학교사과및"},           // nor the last
    };
    for (auto &c : cases) {
        char buf[TUK_SPACING_BUF];
        strcpy(buf, ksc(c.token).c_str());
        EXPECT_EQ(check_common_np_pattern(buf), 0);
        EXPECT_EQ(utf8(buf), c.want) << c.token;
    }
}

TEST_F(Respace, NounPhraseCheckStaysInItsBuffer)
{
    char buf[TUK_SPACING_BUF];
    std::string token = ksc("학교및사과");
    std::string fill(TUK_SPACING_BUF - 1 - token.size(), 'x');
    strcpy(buf, (token + fill).c_str());
    check_common_np_pattern(buf);
    EXPECT_EQ(strlen(buf), (size_t)TUK_SPACING_BUF - 1);
    EXPECT_EQ(std::string(buf), token + fill);
}

TEST_F(Respace, InsertSpaceStopsWithinItsBuffer)
{
    std::string text;
    while (text.size() < TUK_SPACING_BUF - 2)
        text += ksc("가");
    text += "a";
    std::string marks(text.size(), 'A');
    std::vector<char> out(TUK_SPACING_BUF + 8, '#');
    int blanks = insert_space(text.c_str(), marks.c_str(), out.data(), 0);
    size_t len = strlen(out.data());
    EXPECT_LE(len, (size_t)TUK_SPACING_BUF - 1);
    EXPECT_EQ(out[TUK_SPACING_BUF], '#');
    EXPECT_EQ((int)std::count(out.begin(), out.begin() + len, ' '), blanks);
    // The flag keeps one-syllable words from being split off.
    std::string s = ksc("가나다라");
    char o[64];
    insert_space(s.c_str(), "FFAFAFAF", o, 1);
    EXPECT_EQ(utf8(o), "가나 다라");
}

TEST_F(Respace, OwnBlanksAndWholeTextEntries)
{
    std::string text = ksc("가나 다\t라");
    char nospace[64], marks[64];
    EXPECT_EQ(remove_space_SIP(text.c_str(), nospace, marks), 8);
    EXPECT_EQ(utf8(nospace), "가나다라");
    EXPECT_EQ(std::string(marks, 8), "FFFFAFAF");
    char computed[] = "FFCFFFFA";
    EXPECT_EQ(adjust_SIP_by_SIB(computed, marks), 8);
    EXPECT_STREQ(computed, "FFCFAFAA");

    use_list("는방법 2\n");
    char buf[TUK_SPACING_BUF];
    strcpy(buf, ksc("좋은는방법").c_str());
    EXPECT_EQ(word_spacing_rule(buf, 0), -100);
    EXPECT_EQ(utf8(buf), "좋은는 방법");
    strcpy(buf, ksc("좋은 방법").c_str());
    EXPECT_EQ(word_spacing_rule(buf, 0), 0);
    EXPECT_EQ(utf8(buf), "좋은 방법");
    EXPECT_EQ(word_spacing_rule(buf, 1), 1);
    EXPECT_EQ(utf8(buf), "좋은 방법");
    strcpy(buf, ksc("가,나").c_str());
    EXPECT_EQ(adjust_word_spacing(buf, 0), 1);
    EXPECT_EQ(utf8(buf), "가, 나");
}

TEST_F(Respace, ParticleAndEndingTails)
{
    std::string t = ksc("학교에서 사과를 나무");
    EXPECT_EQ(is_JosaEomi(t.c_str(), 8), 1);
    EXPECT_EQ(is_JosaEomi(t.c_str(), 6), 1);   // 학교에
    EXPECT_EQ(is_JosaEomi(t.c_str(), 4), 0);
    EXPECT_EQ(is_JosaEomi(t.c_str(), 0), 0);
    EXPECT_EQ(is_include_JosaEomi(t.c_str()), 2);
    EXPECT_EQ(is_include_JosaEomi(ksc("학교에서 가").c_str()), 0);
    EXPECT_EQ(skip_spaces(" \t\r\nx", 0), 4);
    EXPECT_EQ(skip_nonspaces("ab\rc d", 0), 2);
    EXPECT_EQ(str_ending("ab\rc d"), 4);
}

// Every blank of the re-spaced text stands where the written text has one.
static bool blanks_are_right(const std::string &got, const std::string &written)
{
    size_t g = 0, w = 0;
    while (g < got.size() && w < written.size()) {
        if (got[g] == ' ') {
            if (written[w] != ' ')
                return false;
            g++;
            w++;
        } else if (written[w] == ' ') {
            w++;
        } else if (got[g++] != written[w++]) {
            return false;
        }
    }
    return g == got.size();
}

TEST_F(Respace, BlankFreeSentenceWithTheRealModel)
{
    std::string model = std::string(TUK_TEST_XDIC) + "bigram.dic";
    if (read_bigram_table(model.c_str()) < 1000)
        GTEST_SKIP() << "no trained model at " << model;
    // Every blank must be right in the register of the model's text (help
    // pages) and where the nouns of the word list outweigh it (사과, which
    // the text shows mostly across a blank, as in 검사 과정; 도서관, which
    // it shows across one in 에서 관리). A blank may be missing: none goes
    // after 오늘, since 오늘도 (today too) is a word of its own, the pair 늘도
    // is only ever seen joined, and the blank before 도서 alone does not
    // reach the threshold. How well everyday text fares is measured
    // (docs/quality.md).
    struct {
        const char *written;
        bool every_blank_right;
    } cases[] = {{"학교에서 사과를 먹었다", true},
                 {"오늘 도서관에서 사진을 찍었다", true},
                 {"도구 모음에 있는 도구를 클릭합니다.", true},
                 {"선택한 셀의 내용을 삭제합니다.", true}};
    int changed = 0;
    for (const auto &c : cases) {
        std::string text = c.written;
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        int count = 0;
        std::string got = respace(text, 9, &count);
        if (c.every_blank_right) {
            EXPECT_TRUE(blanks_are_right(got, c.written)) << got;
        }
        EXPECT_EQ(count, (int)std::count(got.begin(), got.end(), ' ')) << got;
        changed += got != text;
    }
    EXPECT_GE(changed, 3);
}

TEST_F(Respace, RespacingThatWouldNotFitItsBufferKeepsTheText)
{
    // Syllables no word of the lexicon holds: nothing joins them again.
    use_model({{"쿵", "꽝"}, {"꽝", "쿵"}});
    std::string k;
    while (k.size() < 2040)
        k += ksc("쿵꽝");
    std::string text = utf8(k);
    int count = -1;
    EXPECT_TRUE(respace(text, 9, &count) == text);
    EXPECT_EQ(count, 0);
    // An output with room to spare: the token's own buffer is the limit.
    EXPECT_TRUE(respace(text, 9, &count, 4096) == text);
    EXPECT_EQ(count, 0);
    char buf[TUK_SPACING_BUF];
    strcpy(buf, k.c_str());
    EXPECT_EQ(adjust_word_spacing(buf, 0), 0);
    EXPECT_TRUE(std::string(buf) == k);
    // Short enough, it is spread out.
    strcpy(buf, ksc("쿵꽝쿵꽝").c_str());
    EXPECT_EQ(adjust_word_spacing(buf, 0), 3);
    EXPECT_EQ(utf8(buf), "쿵 꽝 쿵 꽝");
}

TEST_F(Respace, OddBytesNeverOverrun)
{
    use_model({{"가", "나"}});
    const std::string inputs[] = {
        std::string("\xB0"),                              // a lone lead byte
        std::string("\xB0\xA1\xB0"),
        std::string(40, '\xFF'),
        std::string("\xB2\x41\xB2\x41\xB2\x41\xB2\x41\xB2\x41\xB2\x41\xB2\x41\xB2\x41\xB2\x41"),
        std::string("\"'\"'\"'\"'\"'\"'\"'\"'\"'\"'"),
        std::string(2047, 'x'),
        std::string(3000, '\xB0'),
        std::string("\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"),
    };
    for (const std::string &in : inputs) {
        std::vector<char> out(TUK_SPACING_BUF + 8, '#');
        adjust_word_spacing_nsyl(in.c_str(), out.data(), TUK_SPACING_BUF, 9);
        EXPECT_EQ(out[TUK_SPACING_BUF], '#');
        EXPECT_LT(strlen(out.data()), (size_t)TUK_SPACING_BUF);
        if (in.size() < TUK_SPACING_BUF) {
            char buf[TUK_SPACING_BUF];
            strcpy(buf, in.c_str());
            adjust_word_spacing(buf, 1);
            strcpy(buf, in.c_str());
            word_spacing_rule(buf, 1);
            EXPECT_LT(strlen(buf), (size_t)TUK_SPACING_BUF);
        }
    }
}
