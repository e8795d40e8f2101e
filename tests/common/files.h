/*
 * Test helper: a file's bytes, whole, for the tests that check what the
 * library left on disk, and a file made to look long unchanged.
 */
#ifndef TUK_TEST_FILES_H
#define TUK_TEST_FILES_H

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tuktest {

inline std::string read_file(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Sets the file's modification time an hour back, as that of a list
// edited a while ago: a correction list changed a moment ago is not
// rewritten yet. 0, or -1 when the time cannot be set.
inline int make_old(const std::string &path)
{
    struct timespec t[2];
    clock_gettime(CLOCK_REALTIME, &t[0]);
    t[0].tv_sec -= 3600;
    t[1] = t[0];
    return utimensat(AT_FDCWD, path.c_str(), t, AT_SYMLINK_NOFOLLOW);
}

} // namespace tuktest

#endif
