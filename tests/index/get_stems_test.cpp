// The key list entry points end to end on the fixture lexicon: the
// analysed road, the word-only listing and the caller's own buffers.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

// Runs the key list calls on real text against the test lexicon. SetUp clears rm and opens the
// index before each test, so a test can switch options in rm without affecting the next one.
// terms() makes the call and turns the term pointers into printable strings, while tests that look
// at pointers, buffers or start indexes call the functions directly.
class GetStems : public ::testing::Test {
protected:
    TUK_RUNMODE rm;
    void SetUp() override
    {
        memset(&rm, 0, sizeof rm);
        ASSERT_EQ(open_TUK_index_dicpath(&rm, nullptr, "/no/such/Qendar.ini", TUK_TEST_XDIC,
                                         nullptr, nullptr, nullptr),
                  0)
            << rm.error_code;
    }
    std::vector<std::string> terms(const std::string &utf8_text, int *count = nullptr)
    {
        char *p[TUK_MAX_TERMS + 1];
        std::string text = ksc(utf8_text);
        int n = get_stems(text.c_str(), p, &rm);
        if (count)
            *count = n;
        std::vector<std::string> out;
        // Two bytes sit before each term, its word number and its tag. Joined to the text, 학교 of
        // word 0 with tag N reads 0N학교.
        for (int i = 0; i < n; i++)
            out.push_back(std::to_string((unsigned char)p[i][-2]) + (char)p[i][-1] + utf8(p[i]));
        return out;
    }
};

} // namespace

TEST_F(GetStems, NounWithParticle)
{
    std::vector<std::string> want = {"0N학교"};
    EXPECT_EQ(terms("학교에"), want);
}

TEST_F(GetStems, TextIsOnlyRead)
{
    rm.NumeralConversion = 1;
    std::string text = ksc("삼 천 명의 학생");
    std::string copy = text;
    char *p[TUK_MAX_TERMS + 1];
    get_stems(text.c_str(), p, &rm);
    EXPECT_EQ(text, copy);
}

TEST_F(GetStems, WordOnlyListingReportsNinetyNine)
{
    rm.Query = 3;
    std::string text;
    // 120 words are more than the 99 terms that can be returned, so the cap is reached.
    for (int i = 0; i < 120; i++)
        text += "학교" + std::to_string(i) + " ";
    int n = 0;
    std::vector<std::string> got = terms(text, &n);
    EXPECT_EQ(n, TUK_MAX_TERMS);
    EXPECT_EQ(got[0], "0*학교0");
    for (const std::string &t : got)
        EXPECT_EQ(t[0], '0');
}

TEST_F(GetStems, CallersBuffersAndStartIndex)
{
    static TUK_OUTPUT table;
    static char keys[TUK_KEYLIST_SIZE];
    char *p[TUK_MAX_TERMS + 1];
    std::string text = ksc("학교에 학생이");
    int n = get_stems_TS(text.c_str(), p, keys, &table, &rm);
    ASSERT_EQ(n, 2);
    EXPECT_GE(p[0], keys);
    EXPECT_LT(p[1], keys + TUK_KEYLIST_SIZE);
    EXPECT_EQ(utf8(p[1]), "학생");
    // The result is the end index, not the number added: two terms from index 97 fill 97 and 98
    // and give 99.
    EXPECT_EQ(get_keyarray(text.c_str(), p, 97, keys, &table, &rm), 99);
    EXPECT_EQ(utf8(p[98]), "학생");
    EXPECT_EQ(get_keyarray(text.c_str(), p, 99, keys, &table, &rm), 99);
}

TEST_F(GetStems, EmptyTextGivesNothing)
{
    EXPECT_TRUE(terms("").empty());
    EXPECT_TRUE(terms("   ").empty());
}
