/*
 * Helpers for the recogniser tests: the fixture lexicon loaded once, KSSM
 * strings written in UTF-8, and hand-built word frames.
 */
#ifndef RECOG_TEST_UTIL_H
#define RECOG_TEST_UTIL_H

#include <cstdio>
#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"
#include "tuk_runmode.h"
#include "tuk_word.h"

namespace recogtest {

/* Loads the fixture hangul.dic once per program. */
inline TUK_RUNMODE *fixture_lexicon()
{
    static TUK_RUNMODE rm;
    static bool loaded = false;
    if (!loaded) {
        set_pimal_default(&rm);
        std::snprintf(rm.DicDirPath, sizeof rm.DicDirPath, "%s", TUK_TEST_XDIC);
        EXPECT_EQ(load_handic(&rm), 0) << "fixture hangul.dic did not load";
        loaded = true;
    }
    return &rm;
}

/* The KSSM string of a UTF-8 text. */
inline std::string K(const char *utf8)
{
    std::string k = tuktest::ksc(utf8);
    std::string out(k.size() + TUK_KSSM_BUFFER_EXTRA + 1, '\0');
    KSC2KSSM(k.c_str(), &out[0]);
    out.resize(std::strlen(out.c_str()));
    return out;
}

/* The KSSM code of one syllable written in UTF-8. */
inline int S(const char *utf8)
{
    std::string k = K(utf8);
    return k.size() >= 2 ? (static_cast<unsigned char>(k[0]) << 8 | static_cast<unsigned char>(k[1])) : 0;
}

/* UTF-8 of a KSSM string, for comparisons and messages. */
inline std::string U(const char *kssm)
{
    std::string out(std::strlen(kssm) + 2, '\0');
    KSSM2KSC(kssm, &out[0]);
    out.resize(std::strlen(out.c_str()));
    return tuktest::utf8(out);
}

inline void put(char *dst, size_t size, const char *utf8)
{
    std::snprintf(dst, size, "%s", K(utf8).c_str());
}

/* A frame holding the word (in KS C 5601) and no candidates yet. */
inline void fresh_frame(TUK_WORD *w, const char *word_utf8 = "")
{
    std::memset(w, 0, sizeof *w);
    init_word_frame(w);
    std::snprintf(w->word, sizeof w->word, "%s", tuktest::ksc(word_utf8).c_str());
}

/* Appends a candidate; returns its slot. */
inline int add_cand(TUK_WORD *w, const char *stem, char pos, int patn,
                    const char *eomi = "", const char *josa = "")
{
    int i = w->ncand++;
    TUK_KWORD *c = &w->cand[i];
    clear_kword(c);
    put(c->stem, sizeof c->stem, stem);
    put(c->eomi, sizeof c->eomi, eomi);
    put(c->josa, sizeof c->josa, josa);
    c->pos = pos;
    c->pos2 = '?';
    c->patn = static_cast<unsigned char>(patn);
    return i;
}

inline int stem_bytes(const TUK_KWORD *c) { return static_cast<int>(std::strlen(c->stem)); }

inline int last_code(const TUK_KWORD *c)
{
    int n = stem_bytes(c);
    return n >= 2 ? (static_cast<unsigned char>(c->stem[n - 2]) << 8 | static_cast<unsigned char>(c->stem[n - 1])) : 0;
}

/* Slot of the first candidate whose stem is the given text, else -1. */
inline int find_stem(const TUK_WORD *w, const char *utf8, int from = 0)
{
    std::string k = K(utf8);
    for (int i = from; i < w->ncand; i++)
        if (k == w->cand[i].stem)
            return i;
    return -1;
}

inline int dicpos_of(const char *s) { return pos_index(s); }

} // namespace recogtest

#endif
