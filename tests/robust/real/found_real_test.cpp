/*
 * Inputs that fuzzing found, minimised, each with the options it ran
 * under. The key list of each must hold every record it counts, one after
 * another, and give the same terms when asked again after a request of
 * other options.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "tuk_index.h"
#include "tuk_keylist.h"
#include "tuk_runmode.h"

namespace {

struct Found {
    const char *name;
    const char *letters;
    int form;
    std::string text;
};

const Found FOUND[] = {
    // A mixed word whose first parts repeat the word's earlier records: a
    // part put in the record's place overwrote the joined pairs after it.
    {"component in the place of its record", "Ca", 6,
     std::string("\xa5\xc8\xe1\x91\x55\x88\xff\xff\xbe\xfa\xb4\xdf\x30"
                 "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff")},
};

std::vector<std::string> terms_of(const std::string &text, TUK_RUNMODE *rm, int extra)
{
    char *p[TUK_MAX_TERMS + 2];
    memset(p, 0, sizeof p);
    int n = get_stems(text.c_str(), p, rm);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, TUK_MAX_TERMS);
    std::vector<std::string> out;
    for (int i = 0; i < n; i++) {
        // Word number, tag, the offset bytes, the term and its NUL.
        if (i > 0) {
            EXPECT_EQ(p[i], p[i - 1] + strlen(p[i - 1]) + 1 + TUK_KEY_TERM) << "term " << i;
        }
        out.push_back(std::string(p[i] + extra));
    }
    return out;
}

}  // namespace

TEST(FoundByFuzzing, KeyListsHoldWhatTheyCountAndRepeat)
{
    std::string dir = std::string(TUK_BINARY_DIR) + "xdic/";
    std::string ini = dir + "Qendar.ini";
    for (const Found &f : FOUND) {
        SCOPED_TRACE(f.name);
        static TUK_RUNMODE rm, other;
        memset(&rm, 0, sizeof rm);
        memset(&other, 0, sizeof other);
        ASSERT_EQ(open_TUK_index_dicpath(&rm, f.letters, ini.c_str(), dir.c_str(), nullptr,
                                         nullptr, nullptr),
                  0);
        ASSERT_EQ(open_TUK_index_dicpath(&other, "", ini.c_str(), dir.c_str(), nullptr,
                                         nullptr, nullptr),
                  0);
        rm.MorphOutputStyleForm = (unsigned char)f.form;
        other.Query = 3;
        int extra = f.form == 6 ? 2 : 0;
        pRunMode = &rm;
        std::vector<std::string> first = terms_of(f.text, &rm, extra);
        EXPECT_FALSE(first.empty());
        pRunMode = &other;
        terms_of(f.text, &other, 0);
        pRunMode = &rm;
        EXPECT_EQ(terms_of(f.text, &rm, extra), first);
    }
}
