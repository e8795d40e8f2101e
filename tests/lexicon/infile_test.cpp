// Opening an outside file for reading: only regular files, and reads that
// end at the file's length when it was opened and at the caller's limit,
// so that neither a device, a FIFO nor a file that grows can keep a loader
// reading.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "common/ksc.h"
#include "tuk_infile.h"

namespace {

class InputFile : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        char t[] = "/tmp/tukinfileXXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = std::string(t) + "/";
    }
    void TearDown() override
    {
        std::string cmd = "rm -rf '" + dir + "'";
        (void)system(cmd.c_str());
    }
};

std::string read_all(FILE *f)
{
    std::string out;
    for (int c; (c = getc(f)) != EOF;)
        out += (char)c;
    return out;
}

} // namespace

TEST_F(InputFile, OtherKindsOfFileAreNotOpened)
{
    std::string fifo = dir + "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string link = dir + "zero";
    ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
    for (const std::string &path : {std::string("/dev/zero"), std::string("/dev/null"),
                                    fifo, link, dir, dir + "missing"}) {
        SCOPED_TRACE(path);
        long len = -7;
        EXPECT_EQ(tuk_open_input(path.c_str(), 100, &len), nullptr);
        EXPECT_EQ(len, -7);
    }
    EXPECT_EQ(tuk_open_input(nullptr, 100, nullptr), nullptr);
}

TEST_F(InputFile, ReadsEndAtTheLengthAtTheOpenAndAtTheLimit)
{
    std::string path = tuktest::write_file(dir + "list", std::string("ab\0cd\n", 6));
    long len = 0;
    FILE *f = tuk_open_input(path.c_str(), 100, &len);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(len, 6);
    FILE *grow = fopen(path.c_str(), "ab");
    ASSERT_NE(grow, nullptr);
    fputs("more lines written while the file is read\n", grow);
    fclose(grow);
    EXPECT_EQ(read_all(f), std::string("ab\0cd\n", 6));
    EXPECT_EQ(fclose(f), 0);

    f = tuk_open_input(path.c_str(), 4, &len);
    ASSERT_NE(f, nullptr);
    EXPECT_GT(len, 6);
    EXPECT_EQ(read_all(f), std::string("ab\0c", 4));
    EXPECT_EQ(fclose(f), 0);

    f = tuk_open_input(path.c_str(), 0, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(getc(f), EOF);
    EXPECT_EQ(fclose(f), 0);
}
