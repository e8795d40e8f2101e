/*
 * Loading the dictionaries in their order with one status per missing file,
 * the analyser open's results, and the last open's lexicon serving all.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include "lexicon/dicfiles.h"
#include "tuk_open.h"
#include "tuk_maindic.h"
#include "tuk_usrdic.h"
#include "tuk_rmadic.h"
#include "tuk_cnndic.h"
#include "tuk_hfword.h"

using namespace tuktest;
namespace fs = std::filesystem;

namespace {

// Listed in loading order, which copy_fixture relies on: with the first n files copied, entry n is
// the first one the loader misses.
const char *const DIC_FILES[] = {"hangul.dic", "tuk-usr.dic", "tuk-rma.dic", "tuk-cnn.dic"};

/* Copies the first n fixture dictionaries into dir. */
void copy_fixture(const DicDir &dir, int n)
{
    for (int i = 0; i < n; i++)
        fs::copy_file(std::string(TUK_TEST_XDIC) + DIC_FILES[i], dir.path + DIC_FILES[i],
                      fs::copy_options::overwrite_existing);
}

TEST(OpenDics, FixtureDirectoryLoads)
{
    TUK_RUNMODE rm = record_for(TUK_TEST_XDIC);
    // Switches on the high-frequency words, which the morph_anal_HFdic check below depends on.
    rm.ApplyHighFreqDic = 1;
    ASSERT_EQ(load_dov_dics(&rm), 0) << rm.error_code;
    EXPECT_EQ(rm.error_code, 0);
    EXPECT_NE(get_rma_res(kssm("나는").c_str()), nullptr);
    EXPECT_STREQ(acc_cnndic(kssm("정보검색").c_str()), "22");

    // The record is not cleared, so the fields checked below must have been filled by the call,
    // which returns the record's own address on a hit.
    TUK_WORD w;
    ASSERT_EQ(morph_anal_HFdic(ksc("학교에").c_str(), &w), &w);
    EXPECT_EQ(w.status, 'H');
    EXPECT_EQ(w.ncand, 1);
    EXPECT_STREQ(w.cand[0].stem, ksc("학교").c_str());
    EXPECT_STREQ(w.cand[0].josa, ksc("에").c_str());
}

TEST(OpenDics, EachMissingFileHasItsStatus)
{
    // Indexed by the number of files present. With two, hangul.dic and tuk-usr.dic load and
    // tuk-rma.dic is missing, so the status is 31; with all four it is 0.
    const int status[] = {11, 21, 31, 61, 0};
    for (int n = 0; n <= 4; n++) {
        DicDir dir;
        copy_fixture(dir, n);
        TUK_RUNMODE rm = record_for(dir.path);
        rm.ApplyHighFreqDic = 1;            /* hfwords.dic is optional */
        EXPECT_EQ(load_dov_dics(&rm), n < 4 ? 1 : 0) << n;
        EXPECT_EQ(rm.error_code, status[n]) << n;
    }
}

// The lexicon belongs to the process and not to the record: after the second open, 나는 from the
// first directory is no longer found.
TEST(OpenDics, LastOpenServesEveryRecord)
{
    DicDir a, b, broken;
    copy_fixture(a, 4);
    copy_fixture(b, 4);
    copy_fixture(broken, 1);
    // These replace two of the files copied into b, so that 저는 and 새말 tell its lexicon from the
    // one in a.
    b.put("tuk-rma.dic", "저는\t저\tNP\t는\tj\n");
    b.put("tuk-usr.dic", "새말\tN\n");
    TUK_RUNMODE ra = record_for(a.path), rb = record_for(b.path), rc = record_for(broken.path);
    ASSERT_EQ(load_dov_dics(&ra), 0);
    EXPECT_NE(get_rma_res(kssm("나는").c_str()), nullptr);
    ASSERT_EQ(load_dov_dics(&rb), 0);
    EXPECT_EQ(get_rma_res(kssm("나는").c_str()), nullptr);
    EXPECT_NE(get_rma_res(kssm("저는").c_str()), nullptr);
    EXPECT_EQ(acc_usr_noun(kssm("새말").c_str()), 1);
    /* a failed open keeps what it did not reach */
    EXPECT_EQ(load_dov_dics(&rc), 1);
    // The broken directory has only hangul.dic, so loading stops at tuk-usr.dic with 21. The user
    // and analysed-word entries from b are therefore still there.
    EXPECT_EQ(rc.error_code, 21);
    EXPECT_EQ(acc_usr_noun(kssm("새말").c_str()), 1);
    EXPECT_NE(get_rma_res(kssm("저는").c_str()), nullptr);
}

TEST(OpenTuk, Results)
{
    DicDir dir;
    copy_fixture(dir, 4);
    std::string ini = dir.put("test.ini", "DicDirPath=" + dir.path + "\n");
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof(rm));
    EXPECT_EQ(open_TUK(&rm, nullptr, ini.c_str()), 0);
    // The library keeps a pointer to the caller's record and no copy, so the record must outlive
    // its use.
    EXPECT_EQ(pRunMode, &rm);
    EXPECT_STREQ(rm.version, "2.1.0");
    EXPECT_EQ(rm.error_code, 0);

    /* no configuration file: defaults, ./xdic/ from the working directory */
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    DicDir work;
    fs::create_directory(work.path + "xdic");
    // The default dictionary path is relative, so the working directory is moved to a place whose
    // xdic is still empty. The first open there fails with 11.
    ASSERT_EQ(chdir(work.path.c_str()), 0);
    EXPECT_EQ(open_TUK(&rm, "", "no-such.ini"), 1);
    EXPECT_EQ(rm.error_code, 11);
    for (const char *f : DIC_FILES)
        fs::copy_file(std::string(TUK_TEST_XDIC) + f, work.path + "xdic/" + f);
    // With the files in place the open succeeds on default settings, and 2 tells the caller that
    // the configuration file was not found.
    EXPECT_EQ(open_TUK(&rm, nullptr, "no-such.ini"), 2);
    EXPECT_EQ(open_TUK(nullptr, nullptr, nullptr), 1);
    // Goes back before the temporary directory is removed at the end of the test, and so that
    // relative paths in later tests still work.
    ASSERT_EQ(chdir(cwd), 0);
    close_TUK();
    // Closing a second time is allowed.
    close_TUK();
}

TEST(OpenHelpers, HeaderOffsets)
{
    DicDir dir;
    std::string image(100, '\0');
    // Fills six little-endian offsets from byte 60. Entry 0 has the bytes 01 01 00 00, which read
    // as 0x101, and entry 5 reads as 0x106.
    for (int i = 0; i < 6; i++) {
        image[60 + 4 * i] = (char)(i + 1);
        image[60 + 4 * i + 1] = (char)0x01;
    }
    std::string path = dir.put_raw("img", image);
    int32_t base[6] = {0};
    FILE *fp = fopen(path.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    getFileBase(fp, base);
    fclose(fp);
    EXPECT_EQ(base[0], 0x101);
    EXPECT_EQ(base[5], 0x106);
    int32_t ram[6] = {0};
    // The in-memory reader is given an image of full size, so the 100 bytes are padded with zeros.
    std::string whole(TUK_HANDIC_SIZE, '\0');
    whole.replace(0, image.size(), image);
    getFileBaseRAM(whole.data(), ram, 6);
    EXPECT_EQ(ram[2], 0x103);
    char buf[200];
    memset(buf, 'x', sizeof(buf));
    // Asks for 150 bytes of a 100-byte file. That still counts as success, so the caller cannot
    // tell from the status that the buffer is only partly filled.
    EXPECT_EQ(loadHanDicFile(path.c_str(), 150, buf), 0);
    EXPECT_EQ(buf[61], 1);
    EXPECT_EQ(buf[120], 'x');           /* a short file fills its own length */
    EXPECT_EQ(loadHanDicFile((dir.path + "none").c_str(), 10, buf), 1);
}

} // namespace
