/*
 * Automatic spacing through the real lexicon and its bigram model: a CR
 * inside a long token is a word boundary of the text, and re-spacing the
 * token must neither glue the words on its two sides nor lose the terms
 * the text gives without spacing.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ksc.h"
#include "tuk_bigram.h"
#include "tuk_index.h"
#include "tuk_keylist.h"
#include "tuk_spacing.h"

using namespace tuktest;

namespace {

class RealSpacing : public ::testing::Test {
protected:
    static TUK_RUNMODE plain, spaced;
    static void SetUpTestSuite()
    {
        std::string dir = std::string(TUK_BINARY_DIR) + "xdic/";
        std::string ini = dir + "Qendar.ini";
        ASSERT_EQ(open_TUK_index_dicpath(&plain, "", ini.c_str(), dir.c_str(), nullptr, nullptr,
                                         nullptr),
                  0);
        ASSERT_EQ(open_TUK_index_dicpath(&spaced, "A", ini.c_str(), dir.c_str(), nullptr,
                                         nullptr, nullptr),
                  0);
    }
    static std::vector<std::string> terms(const std::string &text, TUK_RUNMODE *rm)
    {
        char *p[TUK_MAX_TERMS + 2];
        pRunMode = rm;
        int n = get_stems(text.c_str(), p, rm);
        std::vector<std::string> out;
        for (int i = 0; i < n; i++)
            out.push_back(utf8(p[i]));
        return out;
    }
    static std::string respaced(const std::string &text, int nsyl = 0)
    {
        char out[TUK_SPACING_BUF];
        pRunMode = &spaced;
        adjust_word_spacing_nsyl(text.c_str(), out, (int)sizeof out,
                                 nsyl ? nsyl : spaced.AutoSpacing);
        return out;
    }
};
TUK_RUNMODE RealSpacing::plain, RealSpacing::spaced;

bool has(const std::vector<std::string> &v, const std::string &term)
{
    return std::find(v.begin(), v.end(), term) != v.end();
}

bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/* The offsets, in the text without its white space, before which the text
 * has a word boundary. */
std::vector<size_t> boundaries(const std::string &text)
{
    std::vector<size_t> at;
    size_t n = 0;
    bool white = false;
    for (char c : text) {
        if (is_white(c)) {
            white = true;
            continue;
        }
        if (white && n > 0)
            at.push_back(n);
        white = false;
        n++;
    }
    return at;
}

void expect_boundaries_kept(const std::string &text, const std::string &out)
{
    std::vector<size_t> kept = boundaries(out);
    for (size_t b : boundaries(text))
        EXPECT_TRUE(std::find(kept.begin(), kept.end(), b) != kept.end())
            << "boundary before byte " << b << " lost in " << utf8(out);
}

struct CrCase {
    const char *text;   /* UTF-8; converted to EUC-KR */
    const char *term;   /* a term the text gives with and without spacing */
};

const CrCase CR_CASES[] = {
    {"학교에서사과를먹었습니다\r도서관", "도서관"},
    {"학교에서사과를먹었습니다\r\r도서관\r", "도서관"},
    {"\r학교에서사과를먹었습니다\r도서관에", "도서관"},
    {"도서관\r학교에서사과를먹었습니다", "도서관"},
};

} // namespace

TEST_F(RealSpacing, ACrInsideARespacedTokenStaysAWordBoundary)
{
    if (nbigram < 1000)
        GTEST_SKIP() << "the build has no bigram model";
    for (const CrCase &c : CR_CASES) {
        std::string text = ksc(c.text);
        SCOPED_TRACE(c.text);
        expect_boundaries_kept(text, respaced(text));
        EXPECT_TRUE(has(terms(text, &plain), c.term));
        EXPECT_TRUE(has(terms(text, &spaced), c.term));
    }
}

TEST_F(RealSpacing, ATokenWithACrThatNothingRespacesGoesOnAsItCame)
{
    // Both stretches are shorter than the spacing looks at.
    std::string text = ksc("사과를먹었다\r도서관");
    EXPECT_EQ(respaced(text), text);
}

// Inputs that fuzzing found, each with the syllable count it ran under.
struct Found {
    const char *name;
    int nsyl;
    std::string text;
};

const Found FOUND[] = {
    // A lone lead byte, a CR, a byte: the token's own blank was put back
    // inside what the rebuild took for one two-byte character.
    {"own blank after a lone lead byte", -1, std::string("\xC6\r\xC4")},
};

TEST_F(RealSpacing, FoundByFuzzingKeepEveryByteAndBoundary)
{
    for (const Found &f : FOUND) {
        SCOPED_TRACE(f.name);
        std::string out = respaced(f.text, f.nsyl);
        std::string solid_in, solid_out;
        for (char c : f.text)
            if (!is_white(c))
                solid_in += c;
        for (char c : out)
            if (!is_white(c))
                solid_out += c;
        EXPECT_EQ(solid_out, solid_in);
        expect_boundaries_kept(f.text, out);
    }
}

namespace {

// Everyday sentences written without a blank. The written form marks each
// particle with '+'; the nouns are the terms that letter A must give.
struct BlankFree {
    const char *written;
    std::vector<std::string> nouns;
};

const BlankFree BLANK_FREE[] = {
    {"정부+는 내년+부터 농촌 지역+의 의료 서비스+를 늘리기로 했다",
     {"정부", "내년", "농촌", "지역", "의료", "서비스"}},
    {"나+는 어제 친구+와 영화+를 보았다", {"어제", "친구", "영화"}},
    {"학생+들+이 운동장+에서 축구+를 하고 있다", {"학생", "운동장", "축구"}},
    {"오늘 도서관+에서 책+을 빌렸다", {"오늘", "도서관"}},
    // A noun after a word that stands before nouns: a determiner, -적.
    {"새 학기+에 모든 학생+이 교과서+를 받았다", {"학기", "학생", "교과서"}},
    {"사회적 관계+가 중요한 이유+를 설명했다", {"관계", "이유"}},
};

/* The blank-free text of a written form, and the spans (byte offsets in
 * it, first and past the last) of its particles. */
std::string blank_free(const std::string &written, std::vector<std::pair<size_t, size_t>> *spans)
{
    std::string text;
    bool in_particle = false;
    for (char c : written) {
        if (c == '+' || c == ' ') {
            if (in_particle)
                spans->back().second = text.size();
            in_particle = c == '+';
            if (in_particle)
                spans->push_back({text.size(), text.size()});
            continue;
        }
        text += c;
    }
    if (in_particle)
        spans->back().second = text.size();
    return text;
}

/* A term holds a particle when, wherever it stands in the text, it
 * covers part of one. */
bool holds_a_particle(const std::string &text, const std::string &term,
                      const std::vector<std::pair<size_t, size_t>> &spans)
{
    bool found = false;
    for (size_t at = text.find(term); at != std::string::npos; at = text.find(term, at + 1)) {
        if (at % 2)
            continue;   // not on a syllable
        found = true;
        bool covers = false;
        for (const auto &s : spans)
            covers = covers || (at < s.second && at + term.size() > s.first);
        if (!covers)
            return false;
    }
    return found;
}

} // namespace

TEST_F(RealSpacing, BlankFreeSentencesGiveTheirNouns)
{
    if (nbigram < 1000)
        GTEST_SKIP() << "the build has no bigram model";
    for (const BlankFree &c : BLANK_FREE) {
        SCOPED_TRACE(c.written);
        std::vector<std::pair<size_t, size_t>> spans;
        std::string text = blank_free(ksc(c.written), &spans);
        std::vector<std::string> got = terms(text, &spaced);
        for (const std::string &noun : c.nouns)
            EXPECT_TRUE(has(got, noun)) << noun;
        for (const std::string &term : got)
            EXPECT_FALSE(holds_a_particle(text, ksc(term), spans)) << term;
    }
}
