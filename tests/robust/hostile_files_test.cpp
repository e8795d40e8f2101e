// Hostile configuration and dictionary files: over-long lines and values,
// lone lead bytes, NULs, missing line ends, binary junk. Each open must end
// with a known status, keep the record's strings terminated, analyse text
// soundly, and a later open of the clean files must give the same terms as
// before.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"

using tuktest::ksc;
namespace fs = std::filesystem;

namespace {

// Each seed gives the same bytes on every run, so a failure can be repeated. The unsigned
// arithmetic wraps by definition, and each byte comes from bits 16 to 23 of the state. NULs and
// line ends may turn up among the bytes.
std::string junk(size_t n, unsigned seed)
{
    std::string s;
    for (size_t i = 0; i < n; i++) {
        seed = seed * 1103515245u + 12345u;
        s += (char)(seed >> 16);
    }
    return s;
}

// One damaged file. The content is a std::string because some cases hold NUL bytes, which a plain
// C string would cut short.
struct HostileFile {
    const char *name;      // file of the dictionary directory it replaces
    const char *what;
    std::string bytes;
};

// Builds the damaged files, each replacing one file while the others stay clean, so that a failure
// points to a single loader. Korean text goes through ksc to reach the loaders in their own
// encoding; broken bytes are written as escapes.
std::vector<HostileFile> hostile_files()
{
    std::string long_line(5000, 'x');
    // 3000 lead bytes in a row, with no line end or separator among them to stop a reader that
    // copies a word.
    std::string long_word = std::string(3000, '\xb0');
    // Literals with a NUL inside need an explicit length: "HangulCodeInput=1" is 17 bytes, and the
    // NUL and the x make 19. Without the length the string would end at the NUL and the case would
    // test nothing.
    return {
        {"Qendar.ini", "over-long values",
         "DicDirPath=" + std::string(2000, 'd') + "\nUserDicName=" + std::string(900, 'u') +
             "\nDelimiters=" + std::string(100, ',') + "\nVerbEnding=" + std::string(50, 'v') +
             "\nCnounDelimiter=" + std::string(30, '+') + "\n"},
        {"Qendar.ini", "lines without keys or values", "=\n==\nAutoSpacing\n=1\n\n;x=y\n"},
        {"Qendar.ini", "a NUL and no line end", std::string("HangulCodeInput=1\0x", 19)},
        {"Qendar.ini", "binary junk", junk(3000, 1)},
        {"tuk-usr.dic", "over-long line", long_line + "\n" + ksc("학교\tNNCG\n")},
        {"tuk-usr.dic", "lone lead bytes", "\xb0\tNNCG\n\xb0\xa1\xb0\n" + long_word + "\tNNCG"},
        {"tuk-usr.dic", "binary junk", junk(4000, 2)},
        {"tuk-cnn.dic", "over-long patterns",
         ksc("도서관학교") + " " + std::string(300, '1') + "\n" + ksc("가나") + " 9999\n"},
        {"tuk-cnn.dic", "binary junk", junk(4000, 3)},
        {"tuk-rma.dic", "over-long tokens",
         ksc("학교에") + " " + std::string(200, 'a') + "/" + std::string(200, 'N') + "\n"},
        {"tuk-rma.dic", "binary junk", junk(4000, 4)},
        {"stopword.dic", "over-long lines and odd types", "*" + long_line + "\n?\n0\n1" +
                                                              std::string("\0\0", 2) + "\n"},
        {"stopword.dic", "binary junk", junk(4000, 5)},
        {"hfwords.dic", "binary junk", junk(4000, 6)},
    };
}

// Works on a private copy of the dictionaries, so damaging a file never touches the shared ones. A
// test damages a file, opens the index on the copy, analyses a fixed sentence and calls restore
// before the next case.
class HostileFiles : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so the template must be a writable array.
        char t[] = "/tmp/tukrobustXXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = std::string(t) + "/";
        restore();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Overwrites every file the source directory has, which undoes any damage to them. The
    // configuration is written last because the copy may bring its own Qendar.ini, which would
    // otherwise win.
    void restore()
    {
        for (const auto &e : fs::directory_iterator(TUK_TEST_XDIC))
            fs::copy_file(e.path(), dir + e.path().filename().string(),
                          fs::copy_options::overwrite_existing);
        tuktest::write_file(dir + "Qendar.ini", "HangulCodeInput=1\n");
    }
    // Opens on the scratch directory ("F" also loads the high-frequency list).
    int open(TUK_RUNMODE *rm)
    {
        // The record starts from zeros, so no string or status of an earlier open can pass for a
        // result of this one.
        memset(rm, 0, sizeof *rm);
        std::string config = dir + "Qendar.ini";
        return open_TUK_index_dicpath(rm, "F", config.c_str(), dir.c_str(), nullptr, nullptr,
                                      nullptr);
    }
    // Analyses one fixed sentence and returns each term with its tag byte in front, so that
    // comparing two lists compares tags too. The terms are copied out because the pointers lead
    // into the global KeyList, which the next request uses again.
    std::vector<std::string> terms(TUK_RUNMODE *rm)
    {
        const std::string text = ksc("도서관에서 학교에 가는 학생들이 책을 읽었다.");
        char *p[TUK_MAX_TERMS + 1];
        int n = get_stems(text.c_str(), p, rm);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, TUK_MAX_TERMS);
        std::vector<std::string> out;
        for (int i = 0; i < n; i++) {
            // The lower bound leaves room for the bytes in front of a term, of which p[i][-1] is
            // read below.
            EXPECT_TRUE(p[i] >= KeyList + 2 && p[i] < KeyList + TUK_KEYLIST_SIZE);
            // The search for the NUL stops at the end of KeyList, so a term that lacks one is
            // reported.
            EXPECT_NE(memchr(p[i], 0, (size_t)(KeyList + TUK_KEYLIST_SIZE - p[i])), nullptr);
            out.push_back(std::string(1, p[i][-1]) + p[i]);
        }
        return out;
    }
};

// Searches only the field itself; strlen would run on into the next member if the NUL were
// missing.
bool terminated(const char *field, size_t size)
{
    return memchr(field, 0, size) != nullptr;
}

} // namespace

TEST_F(HostileFiles, EachOpensSoundlyAndLeavesNoTrace)
{
    TUK_RUNMODE rm;
    ASSERT_EQ(open(&rm), 0) << rm.error_code;
    // The terms of the undamaged files are the yardstick for every reopening below.
    const std::vector<std::string> clean = terms(&rm);
    ASSERT_FALSE(clean.empty());

    for (const HostileFile &f : hostile_files()) {
        SCOPED_TRACE(std::string(f.name) + ": " + f.what);
        tuktest::write_file(dir + f.name, f.bytes);
        int r = open(&rm);
        // Either result is accepted, since some damage is only skipped and some makes the open
        // fail; any other value is an error.
        EXPECT_TRUE(r == 0 || r == 1);
        // The strings are checked after a failed open as well, because a caller may print
        // error_word just then.
        EXPECT_TRUE(terminated(rm.error_word, sizeof rm.error_word));
        EXPECT_TRUE(terminated(rm.DicDirPath, sizeof rm.DicDirPath));
        EXPECT_TRUE(terminated(rm.UserDicName, sizeof rm.UserDicName));
        EXPECT_TRUE(terminated(rm.CnnDicName, sizeof rm.CnnDicName));
        EXPECT_TRUE(terminated(rm.StopDicName, sizeof rm.StopDicName));
        EXPECT_TRUE(terminated(rm.Delimiters, sizeof rm.Delimiters));
        EXPECT_TRUE(terminated(rm.VerbEnding, sizeof rm.VerbEnding));
        // Text is analysed only on an index that opened. The terms are dropped, as damaged
        // dictionaries may change them; what counts are the range checks made inside terms.
        if (r == 0)
            terms(&rm);

        // The clean files must be back before the reopening, so that any difference in the terms
        // comes from state left in memory.
        restore();
        ASSERT_EQ(open(&rm), 0) << rm.error_code;
        // The high-frequency list loads once per process and so keeps what
        // the junk file gave it; the junk holds no Korean word of the text.
        EXPECT_EQ(terms(&rm), clean);
    }
}
