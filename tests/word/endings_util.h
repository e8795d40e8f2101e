/*
 * Helpers of the particle, ending and one-word analysis tests: KSSM
 * strings computed from UTF-8 Hangul by the jamo arithmetic of Unicode
 * (independent of the library's code tables), a readable one-line
 * description of a candidate, and a frame holding a word.
 */
#ifndef TUK_TEST_ENDINGS_UTIL_H
#define TUK_TEST_ENDINGS_UTIL_H

#include <string.h>
#include <string>
#include <vector>
#include "tuk_word.h"

namespace endtest {

/* Unicode jamo indices to KSSM field values. */
inline int kssm_cho(int i) { return i + 2; }
// i must be 0 to 20. The field values have gaps at 8-9, 16-17 and 24-25, so a table is needed: ㅏ
// is index 0 and value 3, ㅔ is index 5 and value 10.
inline int kssm_jung(int i)
{
    static const int t[] = {3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15,
                            18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
    return t[i];
}
// No final consonant is index 0 and value 1. Value 18 is not used, so index 16 gives 17 but index
// 17 gives 19.
inline int kssm_jong(int i) { return i <= 16 ? i + 1 : i + 2; }

// Expects well-formed UTF-8 with sequences of one to three bytes, which covers Hangul. Following
// bytes are read without a length check, so a sequence must not be cut short.
inline std::vector<unsigned> decode_utf8(const std::string &s)
{
    std::vector<unsigned> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(c);
            i++;
        } else if ((c & 0xE0) == 0xC0) {
            out.push_back((c & 0x1F) << 6 | (s[i + 1] & 0x3F));
            i += 2;
        } else {
            out.push_back((c & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F));
            i += 3;
        }
    }
    return out;
}

// The reverse of decode_utf8 for one character: U+AC00 becomes EA B0 80.
inline void put_utf8(std::string &out, unsigned u)
{
    if (u < 0x80) {
        out += (char)u;
    } else if (u < 0x800) {
        out += (char)(0xC0 | u >> 6);
        out += (char)(0x80 | (u & 0x3F));
    } else {
        out += (char)(0xE0 | u >> 12);
        out += (char)(0x80 | ((u >> 6) & 0x3F));
        out += (char)(0x80 | (u & 0x3F));
    }
}

/* Lone consonants as the endings store them (ㄴ ㄹ ㅁ ㅂ ...). */
inline int lone_cho_of_compat(unsigned u)
{
    static const unsigned compat[] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139,
                                      0x3141, 0x3142, 0x3143, 0x3145, 0x3146, 0x3147,
                                      0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D,
                                      0x314E};
    // The table is in the order of the KSSM initials, so the position plus 2 is the field value. 0
    // can mean "not found" because the lowest value is 2.
    for (int i = 0; i < 19; i++)
        if (compat[i] == u)
            return i + 2;
    return 0;
}

// A Unicode syllable is 0xAC00 + (initial * 21 + vowel) * 28 + final, so dividing by 588 = 21 * 28
// gives the initial. 간 is U+AC04: x = 4 gives fields 2, 3 and 5, and the code 0x8865. Characters
// that are neither syllables nor lone consonants give 0.
inline int code_of(unsigned u)
{
    if (u >= 0xAC00 && u <= 0xD7A3) {
        unsigned x = u - 0xAC00;
        return 0x8000 | kssm_cho(x / 588) << 10 | kssm_jung(x / 28 % 21) << 5 |
               kssm_jong(x % 28);
    }
    int c = lone_cho_of_compat(u);
    // Vowel 2 and final 1 are the fillers for absent parts, so lone ㄴ is 0x9041.
    return c ? (0x8000 | c << 10 | 2 << 5 | 1) : 0;
}

/* UTF-8 (Hangul, lone consonants, ASCII) to a KSSM byte string. */
inline std::string kssm(const std::string &utf8)
{
    std::string out;
    for (unsigned u : decode_utf8(utf8)) {
        if (u < 0x80) {
            out += (char)u;
            continue;
        }
        // A character with no code would add two NUL bytes here and end the C string early, so
        // test words should keep to Hangul and ASCII.
        int c = code_of(u);
        out += (char)(c >> 8);
        out += (char)(c & 0xFF);
    }
    return out;
}

inline int code(const char *utf8_syllable) { return code_of(decode_utf8(utf8_syllable)[0]); }

// The closing 0 is part of the vector, so callers take size() - 1 as the number of syllables.
// ASCII letters have no code in code_of and would also become 0.
inline std::vector<int> syls(const std::string &utf8)
{
    std::vector<int> out;
    for (unsigned u : decode_utf8(utf8))
        out.push_back(code_of(u));
    out.push_back(0);
    return out;
}

/* A KSSM string back to UTF-8 for messages (unknown codes as {hex}). */
inline std::string readable(const char *k)
{
    // Unused vowel values hold 0, which is also the index of ㅏ. The range test below therefore
    // lets vowel 3 through by name and requires a nonzero entry for the others.
    static const int jung[] = {0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 5, 6, 7, 8, 9, 10, 0, 0, 11, 12,
                               13, 14, 15, 16, 0, 0, 17, 18, 19, 20};
    static const unsigned compat[] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139,
                                      0x3141, 0x3142, 0x3143, 0x3145, 0x3146, 0x3147,
                                      0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D,
                                      0x314E};
    std::string out;
    const unsigned char *p = (const unsigned char *)k;
    while (*p) {
        // A high byte with nothing after it is copied alone; stepping two bytes would jump over
        // the terminating NUL.
        if (*p < 0x80 || !p[1]) {
            out += (char)*p++;
            continue;
        }
        int c = p[0] << 8 | p[1];
        int ci = (c >> 10 & 31) - 2, vi = c >> 5 & 31, fi = c & 31;
        int ji = fi <= 17 ? fi - 1 : fi - 2;
        // Fillers 2 and 1 mark a lone consonant. This test comes first because vowel 2 would fail
        // the syllable test and be printed as hex.
        if (vi == 2 && fi == 1 && ci >= 0 && ci < 19) {
            put_utf8(out, compat[ci]);
        } else if (ci >= 0 && ci < 19 && vi >= 3 && vi <= 29 && (vi == 3 || jung[vi]) &&
                   fi >= 1 && fi <= 29 && fi != 18) {
            put_utf8(out, 0xAC00 + (ci * 21 + jung[vi]) * 28 + ji);
        } else {
            char b[12];
            snprintf(b, sizeof b, "{%04X}", c);
            out += b;
        }
        p += 2;
    }
    return out;
}

/* "pos patn stem +josa -eomi" and the nonzero codes that matter. */
inline std::string describe(const TUK_KWORD &k)
{
    std::string d;
    d += k.pos ? k.pos : '0';
    d += std::to_string(k.patn) + " " + readable(k.stem);
    if (k.josa[0])
        d += " +" + readable(k.josa);
    if (k.eomi[0])
        d += " -" + readable(k.eomi);
    // Zero fields are left out, so an exact match also proves that the other listed fields are
    // zero: "V11 먹 -는다 irr=19" implies that ev is 0. pos2 and dinf are not printed and need checks
    // of their own.
    auto field = [&](const char *name, int v) {
        if (v)
            d += std::string(" ") + name + "=" + std::to_string(v);
    };
    field("irr", k.irr);
    field("ev", k.eomi_var);
    field("p", k.pomi);
    field("pv", k.pomi_var);
    field("jv", k.josa_var);
    field("jv2", k.josa_var2);
    field("nsfx", k.nsfx);
    field("vsfx", k.vsfx);
    return d;
}

inline std::vector<std::string> describe_all(const TUK_WORD &w)
{
    std::vector<std::string> out;
    // The second bound keeps the loop inside the array even if a test or the code under test
    // leaves too high a count.
    for (int i = 0; i < w.ncand && i < TUK_MAX_CAND; i++)
        out.push_back(describe(w.cand[i]));
    return out;
}

inline std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (auto &x : v)
        s += "[" + x + "] ";
    return s;
}

inline bool has(const std::vector<std::string> &v, const std::string &x)
{
    for (auto &y : v)
        if (y == x)
            return true;
    return false;
}

/* A frame that holds word (bytes as given) and nothing else. */
inline void fresh_frame(TUK_WORD *w, const std::string &word)
{
    // Zeroing first also terminates the word, since strncpy adds no NUL when it fills its limit.
    // The word is in place before init_word_frame runs.
    memset(w, 0, sizeof *w);
    strncpy(w->word, word.c_str(), TUK_WORD_SIZE - 1);
    init_word_frame(w);
}

} // namespace endtest

#endif
