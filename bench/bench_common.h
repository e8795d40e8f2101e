/*
 * What the benchmark programs share: the benchmark text (one request a
 * line, CP949) and the analyser opened on the default dictionary directory
 * of the build.
 */
#ifndef TUK_BENCH_COMMON_H
#define TUK_BENCH_COMMON_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "tuk_index.h"
#include "tuk_keylist.h"

namespace tukbench {

struct Request {
    std::string text;
    int words;
};

inline int count_words(const std::string &s)
{
    int n = 0;
    bool in_word = false;
    for (unsigned char c : s) {
        bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank && !in_word)
            n++;
        in_word = !blank;
    }
    return n;
}

/* The requests of the benchmark text; exits when it was not built. */
inline const std::vector<Request> &requests()
{
    static std::vector<Request> reqs;
    if (!reqs.empty())
        return reqs;
    const char *path = getenv("TUK_BENCH_TEXT");
    if (!path || !*path)
        path = TUK_BENCH_TEXT;
    FILE *fp = fopen(path, "rb");
    if (!fp) {
        fprintf(stderr, "%s is missing: build the target bench_text first\n", path);
        exit(2);
    }
    char line[4096];
    while (fgets(line, sizeof line, fp)) {
        line[strcspn(line, "\n")] = 0;
        if (line[0] && strlen(line) < TUK_TEXT_SIZE - 2)
            reqs.push_back({line, count_words(line)});
    }
    fclose(fp);
    return reqs;
}

inline std::string xdic_dir()
{
    const char *env = getenv("TUK_BENCH_XDIC");
    return env && *env ? env : TUK_BENCH_XDIC;
}

/* Opens rm on the build's xdic/ with its own configuration file. */
inline int open_default(TUK_RUNMODE *rm, const char *letters)
{
    memset(rm, 0, sizeof *rm);
    std::string dir = xdic_dir();
    std::string config = dir + "Qendar.ini";
    return open_TUK_index_dicpath(rm, letters, config.c_str(), dir.c_str(), nullptr, nullptr,
                                  nullptr);
}

} // namespace tukbench

#endif
