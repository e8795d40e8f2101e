/*
 * Test helper: a file's bytes, whole, for the tests that check what the
 * library left on disk.
 */
#ifndef TUK_TEST_FILES_H
#define TUK_TEST_FILES_H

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

} // namespace tuktest

#endif
