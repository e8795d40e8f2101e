/*
 * The library's index tables belong to one hangul.dic: the open refuses
 * any other image (the fixture lexicon's, or the real one with one record
 * changed) with status 11 and the file's path, and the real image it was
 * built with opens and keeps serving after a refused open.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"
#include "tuk_maindic.h"
#include "tuk_runmode.h"

namespace fs = std::filesystem;

namespace {

const std::string REAL_DIR = std::string(TUK_BINARY_DIR) + "xdic/";
const std::string INI = REAL_DIR + "Qendar.ini";

int open_on(TUK_RUNMODE *rm, const std::string &dir)
{
    memset(rm, 0, sizeof *rm);
    return open_TUK_index_dicpath(rm, "", INI.c_str(), dir.c_str(), nullptr, nullptr, nullptr);
}

/* "tag term" of every term of a text. */
std::vector<std::string> terms(const std::string &utf8, TUK_RUNMODE *rm)
{
    char *p[TUK_MAX_TERMS + 2];
    memset(p, 0, sizeof p);
    pRunMode = rm;
    int n = get_stems(tuktest::ksc(utf8).c_str(), p, rm);
    std::vector<std::string> out;
    for (int i = 0; i < n; i++)
        out.push_back(std::string(1, p[i][-1]) + " " + p[i]);
    return out;
}

/* A copy of the real dictionary folder whose hangul.dic has one value
 * byte of its first two-syllable record changed. */
std::string changed_real_dir()
{
    std::string dir = std::string(TUK_BINARY_DIR) + "handic-open-changed/";
    fs::remove_all(dir);
    fs::copy(REAL_DIR, dir);
    std::ifstream in(REAL_DIR + "hangul.dic", std::ios::binary);
    std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int32_t h1;
    memcpy(&h1, &image[TUK_HANDIC_HEADER + 4], 4);
    image[h1 + 2] ^= 3;
    tuktest::write_file(dir + "hangul.dic", image);
    return dir;
}

TEST(HandicOpen, ForeignImagesAreRefusedWithTheirPath)
{
    static TUK_RUNMODE good, foreign;
    ASSERT_EQ(open_on(&good, REAL_DIR), 0) << good.error_code << " " << good.error_word;
    const std::vector<std::string> expected = {"N 학교", "N 사과"};
    std::vector<std::string> want;
    for (const std::string &t : expected)
        want.push_back(tuktest::ksc(t));
    EXPECT_EQ(terms("학교에서 사과를", &good), want);

    const std::string dirs[] = {std::string(TUK_BINARY_DIR) + "test-xdic/", changed_real_dir()};
    for (const std::string &dir : dirs) {
        SCOPED_TRACE(dir);
        EXPECT_EQ(open_on(&foreign, dir), 1);
        EXPECT_EQ(foreign.error_code, TUK_ERR_MAINDIC);
        EXPECT_EQ(std::string(foreign.error_word), (dir + "hangul.dic").substr(0, 54));
        /* The image in use is still the real one. */
        EXPECT_EQ(terms("학교에서 사과를", &good), want);
    }
    EXPECT_EQ(open_on(&good, REAL_DIR), 0);
    EXPECT_EQ(good.error_code, 0);
}

} // namespace
