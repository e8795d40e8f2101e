/*
 * Outside files that are not plain finite text, through the index open on
 * a copy of the real dictionaries. A correction list the open cannot take
 * whole (a NUL, a line it cannot parse, more entries than fit) keeps every
 * line on disk; a clean unsorted one is rewritten sorted with every entry.
 * A configuration or dictionary path naming an endless device, a FIFO or a
 * directory ends the open at once, as a file that cannot be opened would.
 */
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/ksc.h"
#include "tuk_asp.h"
#include "tuk_index.h"
#include "tuk_open.h"
#include "tuk_runmode.h"

using tuktest::ksc;
using tuktest::read_file;
namespace fs = std::filesystem;

namespace {

std::string real_xdic()
{
    return std::string(TUK_BINARY_DIR) + "xdic/";
}

// "key/positions" of every entry of the loaded list, in list order.
std::vector<std::string> loaded_entries()
{
    std::vector<std::string> out;
    int n = (int)(intptr_t)AspData[0];
    for (int i = 1; i <= n; i++) {
        const char *key = AspData[i];
        out.push_back(std::string(key) + "/" + (key + strlen(key) + 1));
    }
    return out;
}

// The entry lines of a rewritten list: between the two dashed rules.
std::vector<std::string> rewritten_lines(const std::string &file)
{
    const std::string rule =
        ";-----------------------------------------------------------------\n";
    std::vector<std::string> out;
    size_t from = file.find(rule);
    size_t to = file.rfind(rule);
    if (from == std::string::npos || to == from)
        return out;
    std::istringstream body(file.substr(from + rule.size(), to - from - rule.size()));
    for (std::string line; std::getline(body, line);)
        out.push_back(line);
    return out;
}

// A copy of the real dictionaries with its own configuration file.
class ScratchLexicon : public ::testing::Test {
protected:
    std::string dir;
    std::string ini;
    TUK_RUNMODE rm{};

    void SetUp() override
    {
        char t[] = "/tmp/tukoutsideXXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = std::string(t) + "/";
        for (const auto &e : fs::directory_iterator(real_xdic()))
            fs::copy_file(e.path(), dir + e.path().filename().string());
        ini = dir + "Qendar.ini";
        configure("");
    }
    void TearDown() override
    {
        close_TUK_index(&rm);
        fs::remove_all(dir);
    }
    void configure(const std::string &extra)
    {
        tuktest::write_file(ini, "DicDirPath=" + dir + "\n" + extra);
    }
    int open(const char *letters, const char *config)
    {
        memset(&rm, 0, sizeof rm);
        return open_TUK_index(&rm, letters, config);
    }
};

// Correction lists, their lines in UTF-8 (the first line is never an
// entry), each out of order so that a whole clean list would be rewritten.
struct PartialList {
    const char *what;
    std::string bytes;          // CP949
    std::vector<std::string> entries;   // what the open goes on with, sorted
};

std::vector<PartialList> partial_lists()
{
    std::string head = "; first line\n";
    const std::string NUL(1, '\0');
    std::string over_capacity = head + "zz 1\n";
    for (int i = 0; i < TUK_ASP_MAX + 3; i++) {
        char line[32];
        snprintf(line, sizeof line, "k%06d 1\n", i);
        over_capacity += line;
    }
    return {
        {"a NUL inside an entry line",
         ksc(head + "하나 2\n가나 2\n다") + NUL + ksc("라 2\n마바 2\n사아 2\n"),
         {ksc("가나") + "/2", ksc("마바") + "/2", ksc("사아") + "/2", ksc("하나") + "/2"}},
        {"a NUL line of its own",
         ksc(head + "하나 2\n") + NUL + NUL + NUL + "\n" + ksc("가나 2\n"),
         {ksc("가나") + "/2", ksc("하나") + "/2"}},
        {"a NUL in a comment",
         ksc(head + "하나 2\n") + "; note" + NUL + " here\n" + ksc("가나 2\n"),
         {ksc("가나") + "/2", ksc("하나") + "/2"}},
        {"a NUL in the first line",
         "; first" + NUL + "line\n" + ksc("하나 2\n가나 2\n"),
         {ksc("가나") + "/2", ksc("하나") + "/2"}},
        {"a NUL as the last byte", ksc(head + "하나 2\n가나 2") + NUL,
         {ksc("하나") + "/2"}},
        {"a key with no positions", ksc(head + "하나 2\n가나다\n나라 2\n"),
         {ksc("나라") + "/2", ksc("하나") + "/2"}},
        {"a blank past the last offset a position can name",
         ksc(head + "하나 2\n") + std::string(300, 'x') + " y$\n" + ksc("가나 2\n"),
         {ksc("가나") + "/2", ksc("하나") + "/2"}},
        {"more entries than the list holds", over_capacity, {}},
    };
}

} // namespace

TEST_F(ScratchLexicon, ListTheOpenCannotTakeWholeKeepsEveryLineOnDisk)
{
    std::string list = dir + "tuk-asp.dic";
    for (const PartialList &c : partial_lists()) {
        SCOPED_TRACE(c.what);
        tuktest::write_file(list, c.bytes);
        tuktest::make_old(list);
        ASSERT_EQ(open("A", ini.c_str()), 0) << rm.error_code;
        EXPECT_EQ(read_file(list), c.bytes);
        EXPECT_NE(access((list + ".tmp").c_str(), F_OK), 0);
        std::vector<std::string> got = loaded_entries();
        if (c.entries.empty())
            EXPECT_EQ(got.size(), (size_t)TUK_ASP_MAX);
        else
            EXPECT_EQ(got, c.entries);
        close_TUK_index(&rm);
    }
}

TEST_F(ScratchLexicon, CleanUnsortedListIsRewrittenSortedWithEveryEntry)
{
    std::string list = dir + "tuk-asp.dic";
    std::string shipped = read_file(real_xdic() + "tuk-asp.dic");
    std::vector<std::string> shipped_lines = rewritten_lines(shipped);
    ASSERT_GT(shipped_lines.size(), 10u);

    // The shipped entries reversed, in both forms, with comments between.
    std::string text = "; first line\n";
    for (size_t i = shipped_lines.size(); i-- > 0;) {
        std::string line = shipped_lines[i];
        text += line + "\n";
        if (i % 5 == 0)
            text += "; a comment the rewrite drops\n";
    }
    text += ksc("저 푸른 초원$\n");
    tuktest::write_file(list, text);
    tuktest::make_old(list);
    chmod(list.c_str(), 0640);

    ASSERT_EQ(open("A", ini.c_str()), 0) << rm.error_code;
    std::vector<std::string> want = shipped_lines;
    want.push_back(ksc("저푸른초원") + "\t62");
    std::sort(want.begin(), want.end());
    std::string file = read_file(list);
    EXPECT_EQ(rewritten_lines(file), want);
    EXPECT_EQ(loaded_entries().size(), want.size());
    EXPECT_NE(access((list + ".tmp").c_str(), F_OK), 0);
    struct stat st;
    ASSERT_EQ(stat(list.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    close_TUK_index(&rm);

    // The rewritten list loads to the same entries and stays as it is.
    ASSERT_EQ(open("A", ini.c_str()), 0);
    EXPECT_EQ(loaded_entries().size(), want.size());
    EXPECT_EQ(read_file(list), file);
}

// Paths that never end or never open: each open returns, the ctest
// timeout of this program catches a hang.
TEST_F(ScratchLexicon, EndlessConfigurationPathLeavesTheDefaults)
{
    std::string fifo = dir + "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The defaults name ./xdic/, the real dictionaries beside this test.
    ASSERT_EQ(open(nullptr, "/no/such/Qendar.ini"), 0) << rm.error_code;
    TUK_RUNMODE defaults = rm;
    for (const std::string &path : {std::string("/dev/zero"), std::string("/dev/urandom"),
                                    fifo, dir}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(open(nullptr, path.c_str()), 0) << rm.error_code;
        EXPECT_EQ(memcmp(&rm, &defaults, sizeof rm), 0);
        memset(&rm, 0, sizeof rm);
        EXPECT_EQ(open_TUK(&rm, nullptr, path.c_str()), 2);
    }
}

TEST_F(ScratchLexicon, EndlessDictionaryPathFailsTheOpen)
{
    std::string fifo = dir + "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string line;
        int status;
    } cases[] = {
        {"UserDicName=/dev/zero", 21},   {"UserDicName=/dev/urandom", 21},
        {"UserDicName=" + fifo, 21},     {"UserDicName=" + dir, 21},
        {"CnnDicName=/dev/zero", 61},    {"CnnDicName=/dev/urandom", 61},
        {"CnnDicName=" + fifo, 61},      {"StopDicName=/dev/zero", 51},
        {"StopDicName=" + fifo, 51},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        configure(c.line + "\n");
        EXPECT_EQ(open(nullptr, ini.c_str()), 1);
        EXPECT_EQ(rm.error_code, c.status);
    }
    configure("");
    EXPECT_EQ(open(nullptr, ini.c_str()), 0) << rm.error_code;
}

TEST_F(ScratchLexicon, EndlessFileInTheDictionaryDirectory)
{
    struct Case {
        const char *name;
        const char *letters;
        int result;
        int status;
    } cases[] = {
        {"hangul.dic", nullptr, 1, 11}, {"tuk-rma.dic", nullptr, 1, 31},
        {"hfwords.dic", "F", 0, 0},     {"tuk-asp.dic", "A", 0, 0},
        {"bigram.dic", "A", 0, 0},
    };
    for (const char *kind : {"/dev/zero", "fifo"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " as " + kind);
            std::string path = dir + c.name;
            std::string saved = read_file(path);
            remove(path.c_str());
            int made = strcmp(kind, "fifo") == 0 ? mkfifo(path.c_str(), 0600)
                                                 : symlink(kind, path.c_str());
            ASSERT_EQ(made, 0);
            EXPECT_EQ(open(c.letters, ini.c_str()), c.result);
            EXPECT_EQ(rm.error_code, c.status);
            if (strcmp(c.name, "tuk-asp.dic") == 0) {
                EXPECT_EQ(AspData[TUK_ASP_BUFFER_SLOT], nullptr);
            }
            close_TUK_index(&rm);
            remove(path.c_str());
            tuktest::write_file(path, saved);
        }
    }
}
