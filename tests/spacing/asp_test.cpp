// The spacing correction list: its two entry forms, the sorted rewrite
// (byte for byte, and none when in order), the capacity, and the marks it
// lays over a blank-free text.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/ksc.h"
#include "tuk_asp.h"

using tuktest::ksc;
using tuktest::read_file;
using tuktest::utf8;

namespace {

int entry_count()
{
    return (int)(intptr_t)AspData[0];
}

// "key/positions" of every entry, keys in UTF-8.
std::vector<std::string> entries()
{
    std::vector<std::string> out;
    for (int i = 1; i <= entry_count(); i++) {
        const char *key = AspData[i];
        out.push_back(utf8(key) + "/" + (key + strlen(key) + 1));
    }
    return out;
}

class AspList : public ::testing::Test {
protected:
    std::string path;
    void SetUp() override
    {
        path = std::string("/tmp/tuk-asp-") + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dic";
    }
    void TearDown() override
    {
        free_aspdata();
        remove(path.c_str());
    }
    // Writes the UTF-8 text as CP949 and loads it.
    int load(const std::string &utf8_text)
    {
        tuktest::write_file(path, ksc(utf8_text));
        tuktest::make_old(path);
        return load_aspdata(path.c_str());
    }
    // Marks the list lays over a blank-free text that starts all 'F'.
    std::string marks(const std::string &utf8_text, int *applied = nullptr, char first = 'F')
    {
        std::string text = ksc(utf8_text);
        std::string m(text.size(), 'F');
        m[0] = first;
        int a = set_space_by_aspdata(text.c_str(), &m[0]);
        if (applied)
            *applied = a;
        return m;
    }
};

const char HEADER_FIRST[] = "; any first line\n";

} // namespace

TEST_F(AspList, BothFormsGiveKeyAndPositions)
{
    ASSERT_EQ(load(std::string(HEADER_FIRST) +
                   "; a comment\n\n  \t\n"
                   "는방법 2\n"
                   "저 푸른 초원$\n"
                   "\r\n;another comment\r"
                   "하지않는다\t4\r\n"),
              0);
    std::vector<std::string> want = {"는방법/2", "저푸른초원/62", "하지않는다/4"};
    EXPECT_EQ(entries(), want);
}

TEST_F(AspList, FirstLineIsNeverAnEntry)
{
    ASSERT_EQ(load("는방법 2\n"), 0);
    EXPECT_EQ(entry_count(), 0);
    ASSERT_EQ(load("는방법 2"), 0);
    EXPECT_EQ(entry_count(), 0);
}

TEST_F(AspList, LinesThatAreNoEntries)
{
    // An empty key would match every text; a key with no positions has
    // no room for them.
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "$\n는방법\n저 푸른 초원$"), 0);
    std::vector<std::string> want = {"저푸른초원/62"};
    EXPECT_EQ(entries(), want);
    int applied = 0;
    marks("가나다라", &applied);
    EXPECT_EQ(applied, 0);
}

TEST_F(AspList, SortedFileIsLeftAlone)
{
    std::string text = std::string(HEADER_FIRST) + "; kept comment\n는방법 2\n저 푸른 초원$\n";
    ASSERT_EQ(load(text), 0);
    EXPECT_EQ(read_file(path), ksc(text));
}

TEST_F(AspList, UnsortedFileIsRewrittenInTheFixedLayout)
{
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "; dropped comment\n저 푸른 초원$\n는방법 2\n"), 0);
    std::string want_body = ksc("는방법\t2\n저푸른초원\t62\n");
    std::string shipped = read_file(std::string(TUK_BINARY_DIR) + "xdic/tuk-asp.dic");
    ASSERT_GT(shipped.size(), 700u) << "shipped list missing";
    std::string rule = ";-----------------------------------------------------------------\n";
    size_t head_end = shipped.find(rule) + rule.size();
    ASSERT_EQ(head_end, 610u);   // the twelve comment lines
    std::string want = shipped.substr(0, head_end) + want_body + rule;
    EXPECT_EQ(read_file(path), want);
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
    // The rewritten file loads to the same list and stays as it is.
    free_aspdata();
    ASSERT_EQ(load_aspdata(path.c_str()), 0);
    std::vector<std::string> list = {"는방법/2", "저푸른초원/62"};
    EXPECT_EQ(entries(), list);
    EXPECT_EQ(read_file(path), want);
}

TEST_F(AspList, ShippedListIsSortedAndItsRewriteIsByteExact)
{
    std::string shipped_path = std::string(TUK_BINARY_DIR) + "xdic/tuk-asp.dic";
    std::string shipped = read_file(shipped_path);
    tuktest::write_file(path, shipped);
    ASSERT_EQ(load_aspdata(path.c_str()), 0);
    EXPECT_GT(entry_count(), 10);
    EXPECT_EQ(read_file(path), shipped);
    std::string out = path + ".out";
    ASSERT_EQ(save_sorted_data(out.c_str(), &AspData[1], entry_count()), 0);
    EXPECT_EQ(read_file(out), shipped);
    remove(out.c_str());
}

TEST_F(AspList, EqualKeysKeepTheirFileOrder)
{
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "하나 2\n가나 2\n하나$\n"), 0);
    std::vector<std::string> want = {"가나/2", "하나/2", "하나/"};
    EXPECT_EQ(entries(), want);
}

TEST_F(AspList, CapacityIsCappedAndACappedListIsNotWritten)
{
    std::string text = HEADER_FIRST;
    text += "하하 2\n";   // out of order: a full list would be rewritten
    for (int i = 0; i < TUK_ASP_MAX + 5; i++) {
        char line[32];
        snprintf(line, sizeof line, "k%06d 1\n", i);
        text += line;
    }
    tuktest::write_file(path, text);
    tuktest::make_old(path);
    ASSERT_EQ(load_aspdata(path.c_str()), 0);
    EXPECT_EQ(entry_count(), TUK_ASP_MAX);
    EXPECT_EQ(read_file(path), text);
}

TEST_F(AspList, MarksOfAnEntry)
{
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "는방법 2\n"), 0);
    int applied = 0;
    EXPECT_EQ(marks("는방법을", &applied), "FFAFFFFF");
    EXPECT_EQ(applied, 1);
    // An 'A' already at the key's first byte stays.
    EXPECT_EQ(marks("는방법을", &applied, 'A'), "AFAFFFFF");
    // Entries apply wherever they begin, not after the last key.
    EXPECT_EQ(marks("가는방법", &applied), "FFFFAFFF");
    // A key that could only start at the last character is not tried.
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "는 0\n"), 0);
    marks("가나는", &applied);
    EXPECT_EQ(applied, 0);
    marks("가는나", &applied);
    EXPECT_EQ(applied, 1);
}

TEST_F(AspList, PositionsOutsideTheKeyOrInsideACharacterAreIgnored)
{
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "는방법 93;\n"), 0);
    int applied = 0;
    EXPECT_EQ(marks("는방법을", &applied), "FFFFFFFF");
    EXPECT_EQ(applied, 1);
    char m[4] = {'?', '?', '?', 0};
    EXPECT_EQ(conv_spdata("0\x7F/2", m, 3), 2);
    EXPECT_STREQ(m, "AFA");
}

TEST_F(AspList, MissingFileAndReleaseLeaveNoList)
{
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "는방법 2\n"), 0);
    EXPECT_EQ(load_aspdata("/no/such/tuk-asp.dic"), -1);
    EXPECT_EQ(AspData[TUK_ASP_BUFFER_SLOT], nullptr);
    EXPECT_EQ(entry_count(), 0);
    int applied = 1;
    marks("는방법을", &applied);
    EXPECT_EQ(applied, 0);
    ASSERT_EQ(load(std::string(HEADER_FIRST) + "는방법 2\n"), 0);
    free_aspdata();
    free_aspdata();
    marks("는방법을", &applied);
    EXPECT_EQ(applied, 0);
}
