/*
 * Test helpers for the dictionary loaders: a scratch dictionary directory
 * that disappears with the test, files written into it from UTF-8 text, a
 * run-mode record pointing at it, and KSSM forms of readable words.
 */
#ifndef TUK_TEST_DICFILES_H
#define TUK_TEST_DICFILES_H

#include <stdlib.h>
#include <string.h>
#include <filesystem>
#include <string>
#include "common/ksc.h"
#include "tuk_runmode.h"
#include "tuk_codes.h"

namespace tuktest {

struct DicDir {
    std::string path;
    DicDir()
    {
        char t[] = "/tmp/tukdicXXXXXX";
        path = mkdtemp(t);
        path += "/";
    }
    ~DicDir() { std::filesystem::remove_all(path); }
    /* Writes a file from UTF-8 text, converted to CP949. */
    std::string put(const std::string &name, const std::string &utf8text) const
    {
        return write_file(path + name, ksc(utf8text));
    }
    std::string put_raw(const std::string &name, const std::string &bytes) const
    {
        return write_file(path + name, bytes);
    }
};

inline TUK_RUNMODE record_for(const std::string &dir)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof(rm));
    set_pimal_default(&rm);
    snprintf(rm.DicDirPath, sizeof(rm.DicDirPath), "%s", dir.c_str());
    rm.error_code = 0;
    rm.error_word[0] = 0;
    return rm;
}

/* KSSM bytes of a UTF-8 word. */
inline std::string kssm(const std::string &utf8)
{
    std::string k = ksc(utf8);
    std::string out(k.size() + 4, '\0');
    KSC2KSSM(k.c_str(), &out[0]);
    out.resize(strlen(out.c_str()));
    return out;
}

/* The n-th of 2350 KS C 5601 syllables, as two CP949 bytes. */
inline std::string syllable(int n)
{
    std::string s(2, '\0');
    s[0] = (char)(0xB0 + n / 94);
    s[1] = (char)(0xA1 + n % 94);
    return s;
}

} // namespace tuktest

#endif
