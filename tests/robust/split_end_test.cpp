// Regression: the word cutter read the byte after the text's NUL when the
// text ended in a KS C 5601 symbol pair, or when a word ended exactly at
// the end. The word-only listing cuts the caller's own text, so the text
// here sits in a heap block of its exact size, where a read past the end
// is an overrun.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>

#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"

using tuktest::ksc;

namespace {

std::unique_ptr<char[]> exact_copy(const std::string &s)
{
    std::unique_ptr<char[]> p(new char[s.size() + 1]);
    memcpy(p.get(), s.c_str(), s.size() + 1);
    return p;
}

} // namespace

TEST(SplitEnd, WordListingOfTextsEndingInASymbolOrAWord)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    ASSERT_EQ(open_TUK_index_dicpath(&rm, nullptr, "/no/such/Qendar.ini", TUK_TEST_XDIC, nullptr,
                                     nullptr, nullptr),
              0);
    rm.Query = 3;
    const std::string texts[] = {
        ksc("책") + " \xa6\xac",       // box-drawing symbol pair at the very end
        ksc("책을 ★"),                   // the found input, shortened
        "\xa1\xda\xa1\xda",              // only symbols
        ksc("3.5") ,                      // a dot joined inside a word at the end
        "a-b",                            // a hyphen joined at the end
        ksc("학교"),                      // a plain word at the end
    };
    for (const std::string &t : texts) {
        SCOPED_TRACE(t);
        std::unique_ptr<char[]> text = exact_copy(t);
        char *terms[TUK_MAX_TERMS + 1];
        int n = get_stems(text.get(), terms, &rm);
        EXPECT_GE(n, 1);
        for (int i = 0; i < n; i++)
            EXPECT_TRUE(terms[i] >= KeyList && terms[i] < KeyList + TUK_KEYLIST_SIZE);
    }
}
