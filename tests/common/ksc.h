/*
 * Test helpers: test sources are written in UTF-8, the library speaks
 * KS C 5601 / CP949. These convert between the two with the C library's
 * iconv so that a test can state its Korean words readably.
 */
#ifndef TUK_TEST_KSC_H
#define TUK_TEST_KSC_H

#include <iconv.h>
#include <stdio.h>
#include <string>

namespace tuktest {

inline std::string iconv_string(const char *to, const char *from, const std::string &in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1)
        return std::string();
    std::string out(in.size() * 4 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t srcleft = in.size();
    char *dst = &out[0];
    size_t dstleft = out.size();
    iconv(cd, &src, &srcleft, &dst, &dstleft);
    iconv_close(cd);
    out.resize(out.size() - dstleft);
    return out;
}

/* UTF-8 to CP949 (KS C 5601 plus the extension syllables). */
inline std::string ksc(const std::string &utf8) { return iconv_string("CP949", "UTF-8", utf8); }

/* CP949 to UTF-8, for readable failure messages. */
inline std::string utf8(const std::string &cp949) { return iconv_string("UTF-8", "CP949", cp949); }

/* Writes a file in one go; returns its path. */
inline std::string write_file(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    return path;
}

} // namespace tuktest

#endif
