// An edit of the correction list by someone who takes no lock, made at
// the moment the rewrite is most exposed to it: the new file is written
// and flushed, the rename not yet done. The edit must stay and the
// rewrite be dropped. This program's own fsync lets the editor in there.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "common/files.h"
#include "common/ksc.h"
#include "tuk_asp.h"

using tuktest::read_file;
using tuktest::write_file;

namespace {

std::function<void()> edit_at_flush;

} // namespace

// The rewrite flushes its new file before the last look at the list.
extern "C" int fsync(int fd)
{
    if (edit_at_flush) {
        std::function<void()> edit;
        edit.swap(edit_at_flush);
        edit();
    }
    return (int)syscall(SYS_fsync, fd);
}

namespace {

int entry_count()
{
    return (int)(intptr_t)AspData[0];
}

std::string unsorted_list()
{
    std::string text = "; first line\n";
    for (int i = 49; i >= 0; i--) {
        char line[32];
        snprintf(line, sizeof line, "k%05d 1\n", i);
        text += line;
    }
    return text;
}

int names_in(const std::string &dir)
{
    int n = 0;
    DIR *d = opendir(dir.c_str());
    while (d && readdir(d))
        n++;
    if (d)
        closedir(d);
    return n - 2;   // . and ..
}

bool in_order()
{
    for (int i = 2; i <= entry_count(); i++)
        if (strcmp(AspData[i - 1], AspData[i]) > 0)
            return false;
    return true;
}

} // namespace

TEST(AspEdit, AnEditWhileTheRewriteRunsIsKept)
{
    char tmpl[] = "/tmp/tuk-asp-edit-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = std::string(tmpl) + "/";
    const std::string list = dir + "tuk-asp.dic";
    const std::string list_text = unsorted_list();
    const std::string appended = list_text + "k99999 1\n";
    std::string same_size = list_text;
    same_size[same_size.size() - 2] = '2';   // "k00000 1" becomes "k00000 2"

    struct Case {
        const char *what;
        std::function<void()> edit;
        std::string kept;   // the list after the open
    };
    const Case cases[] = {
        {"a line appended",
         [&] {
             int fd = open(list.c_str(), O_WRONLY | O_APPEND);
             EXPECT_EQ(write(fd, "k99999 1\n", 9), 9);
             close(fd);
         },
         appended},
        {"one byte changed in place, the length kept",
         [&] {
             int fd = open(list.c_str(), O_WRONLY);
             EXPECT_EQ(pwrite(fd, "2", 1, (off_t)list_text.size() - 2), 1);
             close(fd);
         },
         same_size},
        {"the list saved as a new file",
         [&] {
             write_file(dir + "saved", appended);
             EXPECT_EQ(rename((dir + "saved").c_str(), list.c_str()), 0);
         },
         appended},
        {"a second link made",
         [&] { EXPECT_EQ(link(list.c_str(), (dir + "other").c_str()), 0); },
         list_text},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write_file(list, list_text);
        // Written long ago, as a list that is edited by hand is: an edit
        // within the clock's tick of the last write would look the same.
        struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, list.c_str(), old, 0), 0);
        edit_at_flush = c.edit;
        ASSERT_EQ(load_aspdata(list.c_str()), 0);
        EXPECT_FALSE(edit_at_flush) << "the rewrite never flushed a new file";
        edit_at_flush = nullptr;
        EXPECT_EQ(entry_count(), 50);
        EXPECT_TRUE(in_order());
        EXPECT_EQ(read_file(list), c.kept);
        free_aspdata();
        unlink((dir + "other").c_str());
        EXPECT_EQ(names_in(dir), 1) << "a file was left beside the list";
    }
    unlink(list.c_str());
    rmdir(tmpl);
}
