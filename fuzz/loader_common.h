/*
 * The shape every text-dictionary fuzz target shares: the analyser opened
 * once on a scratch copy of the real dictionary directory; each input is
 * written there as one dictionary file and loaded again; the loader must
 * leave a sound record and a list the lookups can walk, checked by
 * analysing fixed texts and the first words of the input's own lines.
 */
#ifndef TUK_FUZZ_LOADER_COMMON_H
#define TUK_FUZZ_LOADER_COMMON_H

#include "fuzz_common.h"
#include "tuk_rmadic.h"

namespace tukfuzz {

inline TUK_RUNMODE &loader_base()
{
    static TUK_RUNMODE base;
    return base;
}

/* Opens the base record on the scratch directory (letters may add
 * dictionaries to the open, such as F for the high-frequency list). */
inline void loader_init(const char *letters)
{
    fill_scratch_xdic();
    open_index(&loader_base(), letters, scratch_dir().c_str());
}

/* The first blank-delimited word of up to max lines of the input. */
inline std::vector<std::string> line_words(const uint8_t *data, size_t size, int max)
{
    std::vector<std::string> words;
    std::string text(reinterpret_cast<const char *>(data), size);
    size_t at = 0;
    while (at < text.size() && (int)words.size() < max) {
        size_t eol = text.find('\n', at);
        if (eol == std::string::npos)
            eol = text.size();
        std::string line = text.substr(at, eol - at);
        size_t end = line.find_first_of(" \t\r\0", 0, 4);
        std::string w = line.substr(0, end);
        if (!w.empty() && w.size() < 200)
            words.push_back(w);
        at = eol + 1;
    }
    return words;
}

/* Asks the analyser about the probe texts and the input's own words. */
inline void probe_after_load(const uint8_t *data, size_t size, TUK_RUNMODE *rm)
{
    rm->error_code = 0;
    for (const std::string &t : probe_texts())
        stems_of(t, rm);
    for (const std::string &w : line_words(data, size, 6)) {
        std::vector<Term> a = stems_of(w, rm);
        std::vector<Term> b = stems_of(w, rm);
        require(a == b, "the same word gave different terms");
    }
}

/* A list of pool strings is in hstrcmp order. */
inline void require_sorted(char *const *list, int n, const char *what)
{
    for (int i = 1; i < n; i++)
        require(hstrcmp(list[i - 1], list[i]) <= 0, what);
}

} // namespace tukfuzz

#endif
