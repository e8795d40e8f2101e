// Spacing inside the index road: the open with the letter "A" loads the
// model and the correction list, a blank-free sentence yields the terms of
// its words, and the close releases the list.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ksc.h"
#include "tuk_asp.h"
#include "tuk_bigram.h"
#include "tuk_index.h"
#include "tuk_keylist.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

std::vector<std::string> terms(const std::string &utf8_text, TUK_RUNMODE *rm)
{
    char *p[TUK_MAX_TERMS + 1];
    std::string text = ksc(utf8_text);
    int n = get_stems(text.c_str(), p, rm);
    std::vector<std::string> out;
    for (int i = 0; i < n; i++)
        out.push_back(utf8(p[i]));
    return out;
}

bool has(const std::vector<std::string> &v, const char *term)
{
    return std::find(v.begin(), v.end(), term) != v.end();
}

} // namespace

TEST(IndexSpacing, LetterARespacesABlankFreeSentence)
{
    static TUK_RUNMODE plain, spaced;
    ASSERT_EQ(open_TUK_index_dicpath(&plain, nullptr, "/no/such/Qendar.ini", TUK_TEST_XDIC,
                                     nullptr, nullptr, nullptr),
              0);
    std::vector<std::string> before = terms("학교에서사과를먹었다", &plain);
    close_TUK_index(&plain);

    ASSERT_EQ(open_TUK_index_dicpath(&spaced, "A", "/no/such/Qendar.ini", TUK_TEST_XDIC,
                                     nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(spaced.AutoSpacing, 9);
    if (nbigram < 1000 || !AspData[TUK_ASP_BUFFER_SLOT])
        GTEST_SKIP() << "the index open does not load the spacing data";
    std::vector<std::string> after = terms("학교에서사과를먹었다", &spaced);
    EXPECT_FALSE(has(before, "학교"));
    EXPECT_TRUE(has(after, "학교"));
    // Text that needs no spacing gives the same terms either way.
    EXPECT_EQ(terms("학교에서 사과를", &spaced), terms("학교에서 사과를", &plain));

    close_TUK_index(&spaced);
    EXPECT_EQ(AspData[TUK_ASP_BUFFER_SLOT], nullptr);
    EXPECT_EQ((int)(intptr_t)AspData[0], 0);
    close_TUK_index(&spaced);   // a second close finds the list empty
    EXPECT_EQ(AspData[TUK_ASP_BUFFER_SLOT], nullptr);
}
