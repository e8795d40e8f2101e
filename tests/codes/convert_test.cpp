// String conversion between KS C 5601 / CP949 and KSSM, both directions,
// in place and into a buffer.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_syllable.h"

namespace {

// Compares string conversion between the two encodings with expected bytes, in place and into a
// separate buffer. Small wrappers copy each input into a writable, terminated array, so both forms
// can run on the same table of cases. The two directions have separate tables because unmapped
// codes turn into question marks and can't be turned back. Cases where the two forms differ, such
// as a lead byte cut off at the end, have tests of their own, followed by the Hanja functions, the
// single-code lookups and null arguments.
std::string to_kssm_in_place(std::string s)
{
    std::vector<char> buf(s.begin(), s.end());
    buf.push_back(0);
    KSCtoKSSM(buf.data());
    return std::string(buf.data());
}

// The buffer is exactly as large as the header asks, so an overrun shows
// under the address sanitizer.
std::string to_kssm_buffer(const std::string &s)
{
    std::vector<char> out(s.size() + TUK_KSSM_BUFFER_EXTRA, 'X');
    KSC2KSSM(s.c_str(), out.data());
    return std::string(out.data());
}

std::string to_ksc_in_place(std::string s)
{
    std::vector<char> buf(s.begin(), s.end());
    buf.push_back(0);
    KSSMtoKSC(buf.data());
    return std::string(buf.data());
}

std::string to_ksc_buffer(const std::string &s)
{
    // One byte for the terminator is enough, as this direction does not lengthen the text.
    std::vector<char> out(s.size() + 1, 'X');
    KSSM2KSC(s.c_str(), out.data());
    return std::string(out.data());
}

std::string hex(const std::string &s)
{
    std::string h;
    char b[4];
    // The unsigned type matters: a negative char would be widened with its sign and print as
    // FFFFFFB0 instead of B0, which does not fit in b.
    for (unsigned char c : s) {
        snprintf(b, sizeof b, "%02X", c);
        h += b;
    }
    return h;
}

// The C library's own Johab converter, an independent check for syllables.
std::string johab(const std::string &utf8) { return tuktest::iconv_string("JOHAB", "UTF-8", utf8); }

// Which string is the input depends on the table: to_kssm_cases converts ksc and expects kssm,
// while to_ksc_cases goes the other way.
struct Case {
    const char *name;
    std::string ksc;
    std::string kssm;
};

// One table for the conversions whose in-place and buffer forms agree.
const std::vector<Case> &to_kssm_cases()
{
    // Literals are split where a hex digit follows an escape: in "\xD4\xFA" "a" the letter would
    // otherwise be read as part of the code. The Hanja rows show the initial-sound rule: D2B3
    // alone gives 9161, but with another character after it B561.
    static const std::vector<Case> cases = {
        {"empty", "", ""},
        {"ascii", "abc 12", "abc 12"},
        {"ga", tuktest::ksc("가"), "\x88\x61"},
        {"ga and extension ttom", "\xB0\xA1\x8C\x63", "\x88\x61\x99\xB1"},
        {"hanja alone keeps its reading", "\xD2\xB3", "\x91\x61"},
        {"leading hanja, initial-sound rule", "\xD2\xB3\xED\xAD", "\xB5\x61\xB8\x61"},
        {"hanja la alone", "\xD4\xFA", "\x9C\x61"},
        {"hanja la leading becomes na", "\xD4\xFA" "a", "\x90\x61" "a"},
        {"lead then blank loses the blank", "\x81\x20" "a", "??a"},
        {"trail 0xFF", "\xB0\xFF", "??"},
        {"gap in the first extension area", "\x81\x5B" "\x81\x80", "????"},
        {"unassigned tail of the second area", "\xC6\x53", "??"},
        {"last extension syllable", "\xC6\x52", johab("힣")},
        {"lead 0xC9", "\xC9\xA1", "??"},
        {"lead 0x80", "\x80\xA1", "??"},
        {"full-width A", "\xA3\xC1", " A"},
        {"full-width comma", "\xA3\xAC", ", "},
        {"full-width full stop", "\xA3\xAE", ". "},
        {"full-width tilde", "\xA3\xFE", "  "},
        {"arrow", "\xA1\xE6", "->"},
        {"roman numeral two", "\xA5\xA2", "ii"},
        {"unit km", "\xA7\xB0", "km"},
        {"unlisted symbol", "\xA1\xA1", "  "},
        {"jamo giyeok", "\xA4\xA1", "\x88\x41"},
        {"jamo gs", "\xA4\xA3", "\x84\x44"},
        {"jamo a", "\xA4\xBF", "\x84\x61"},
        {"hangul filler", "\xA4\xD4", "  "},
        {"old jamo", "\xA4\xFE", "  "},
        {"mixed sentence", tuktest::ksc("나는 a학교"), johab("나는 a학교")},
    };
    return cases;
}

TEST(ToKssm, TableOfCasesInPlaceAndIntoBuffer)
{
    // Results are compared as hex, so a failure shows readable bytes and not broken text.
    for (const Case &c : to_kssm_cases()) {
        EXPECT_EQ(hex(to_kssm_in_place(c.ksc)), hex(c.kssm)) << c.name;
        EXPECT_EQ(hex(to_kssm_buffer(c.ksc)), hex(c.kssm)) << c.name;
    }
}

TEST(ToKssm, LoneLeadByteAtTheEnd)
{
    // A lead byte without a trail becomes one question mark in place, where there is room for just
    // one byte, but two in the buffer. This longer result is one reason why the buffer must be
    // larger than the input.
    std::string s = tuktest::ksc("가") + "\xB0";
    EXPECT_EQ(hex(to_kssm_in_place(s)), "8861" "3F");
    EXPECT_EQ(hex(to_kssm_buffer(s)), "8861" "3F3F");
    EXPECT_EQ(to_kssm_in_place("\xB0"), "?");
    EXPECT_EQ(to_kssm_buffer("\xB0"), "??");
}

TEST(ToKssm, BufferFormLeavesSourceAlone)
{
    const std::string src = "\xD2\xB3\xED\xAD";
    std::vector<char> out(src.size() + TUK_KSSM_BUFFER_EXTRA);
    EXPECT_EQ(KSC2KSSM(src.c_str(), out.data()), out.data());
    EXPECT_EQ(src, "\xD2\xB3\xED\xAD");
}

TEST(ToKssm, InitialSoundRuleNeedsALongerString)
{
    // Only the first syllable follows the rule, and only for a Hanja.
    EXPECT_EQ(hex(to_kssm_in_place("\xB0\xA1\xD2\xB3")), "8861" "9161");
    // The same Hanja stood second in the line before and kept its reading 9161; here it comes
    // first and loses its initial N.
    EXPECT_EQ(hex(to_kssm_in_place("\xD2\xB3" "a")), "B561" "61");
    // A leading lead byte that did not make a Hanja pair changes nothing.
    EXPECT_EQ(to_kssm_in_place("\xD5\x41" "ab"), "??ab");
}

const std::vector<Case> &to_ksc_cases()
{
    // In the symbol rows one KSSM lead byte serves two KS C rows. Trail bytes 31 to 7E give the
    // first 78 columns and 91 to A0 the other 16, so D991 is column 79, A1EF; from A1 on the
    // second row begins, so D9A1 is A2A1.
    static const std::vector<Case> cases = {
        {"empty", "", ""},
        {"ga", tuktest::ksc("가"), "\x88\x61"},
        {"extension ttom", "\x8C\x63", "\x99\xB1"},
        {"jamo giyeok", "\xA4\xA1", "\x88\x41"},
        {"jamo ssangiyeok in syllable area", "\xA4\xA2", "\x8C\x41"},
        {"low jamo gs", "\xA4\xA3", "\x84\x44"},
        {"low jamo i", "\xA4\xD3", "\x87\xA1"},
        {"filler code", "\xA4\xD4", "\x84\x41"},
        {"between syllables and symbols", "??", "\xD3\xBE"},
        {"end of gap", "??", "\xD9\x30"},
        {"symbol first", "\xA1\xA1", "\xD9\x31"},
        {"symbol first row, high columns", "\xA1\xEF", "\xD9\x91"},
        {"symbol second row", "\xA2\xA1", "\xD9\xA1"},
        {"symbol last", "\xAC\xF1", "\xDE\xF1"},
        {"symbol image in jamo row", "\xA4\xD4", "\xDA\xA1"},
        {"symbol no character", "\xA4\xD4", "\xD9\x7F"},
        {"symbol DB2F", "\xA4\xFD", "\xDB\x2F"},
        {"symbol DB30", "\xA4\xFE", "\xDB\x30"},
        {"unmapped low code", "??", "\x84\x42"},
        {"past the symbols", "??", "\xE0\x31"},
        {"no character in syllable area", "????", "\x88\x60\x88\x40"},
    };
    return cases;
}

TEST(ToKsc, TableOfCasesInPlaceAndIntoBuffer)
{
    for (const Case &c : to_ksc_cases()) {
        EXPECT_EQ(hex(to_ksc_in_place(c.kssm)), hex(c.ksc)) << c.name;
        EXPECT_EQ(hex(to_ksc_buffer(c.kssm)), hex(c.ksc)) << c.name;
    }
}

TEST(ToKsc, LoneLeadByteAtTheEnd)
{
    // Here the two forms differ in another way: in place the stray byte 88 stays as it was, while
    // the buffer form leaves it out.
    std::string s = std::string("\x88\x61") + "\x88";
    EXPECT_EQ(hex(to_ksc_in_place(s)), "B0A1" "88");
    EXPECT_EQ(hex(to_ksc_buffer(s)), "B0A1");
}

TEST(RoundTrip, SentenceWithHangulAsciiAndExtensionSyllables)
{
    const std::string text = tuktest::ksc("한국어 형태소 분석기 똠방각하, OK 123 뷁!");
    std::string kssm = to_kssm_buffer(text);
    // Guards against a conversion that does nothing, which would pass the round trip below.
    EXPECT_NE(kssm, text);
    EXPECT_EQ(tuktest::utf8(to_ksc_buffer(kssm)), tuktest::utf8(text));
    EXPECT_EQ(to_ksc_in_place(to_kssm_in_place(text)), text);
}

TEST(Hanja, ReplacedByReadingsInPlaceAndIntoBuffer)
{
    struct HCase { std::string in, out; };
    const std::vector<HCase> cases = {
        {"", ""},
        {"\xD2\xB3\xED\xAD", tuktest::ksc("녀자")},        // no initial-sound rule here
        {"a\xD4\xFA" "b", "a" + tuktest::ksc("라") + "b"},
        {tuktest::ksc("가"), tuktest::ksc("가")},
        {"\xCA\x41" "x", "\xCA\x41" "x"},                   // not a pair of the Hanja area
        {"x\xD2", "x\xD2"},                                 // lone lead byte kept
    };
    for (const HCase &c : cases) {
        std::vector<char> buf(c.in.begin(), c.in.end());
        buf.push_back(0);
        HANJAtoKSC(buf.data());
        EXPECT_EQ(hex(buf.data()), hex(c.out)) << hex(c.in);
        // A Hanja and its reading both take two bytes, so input length plus the terminator is
        // enough.
        std::vector<char> out(c.in.size() + 1);
        HANJA2KSC(c.in.c_str(), out.data());
        EXPECT_EQ(hex(out.data()), hex(c.out)) << hex(c.in);
    }
}

TEST(Hanja, InitialSoundClasses)
{
    struct TCase { int lead, trail, cls; };
    // The pairs lie on both sides of places where the class changes, such as D4F9 with 0 and D4FA
    // with 2, or D5D2 with 2 and D5D3 with 1. In the last row the numbers exceed a byte; only
    // their low bytes count, so it is D2B3 again.
    const TCase cases[] = {
        {0xD2, 0xB3, 1}, {0xD2, 0xBC, 1}, {0xD2, 0xBD, 0}, {0xD2, 0xE3, 1},
        {0xD4, 0xF9, 0}, {0xD4, 0xFA, 2}, {0xD5, 0xD2, 2}, {0xD5, 0xD3, 1},
        {0xD6, 0xCB, 1}, {0xD6, 0xCC, 2}, {0xD7, 0xD5, 2}, {0xD7, 0xD6, 1},
        {0xD8, 0xA3, 1}, {0xD8, 0xA4, 0}, {0xCA, 0xA1, 0}, {0xB0, 0xA1, 0},
        {0xD5, 0x41, 0}, {0x1D2, 0x1B3, 1},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(HanjaType(c.lead, c.trail), c.cls) << std::hex << c.lead << " " << c.trail;
}

TEST(Hanja, SetFirstVariantEditsOnlyTheInitial)
{
    char s[] = "\x9C\x61\x88\x61";               // 라가
    // The Hanja is passed in its KS C bytes while the string is already in KSSM, because the
    // reading alone does not show whether it came from a Hanja.
    set_1st_Hanja_variant(0xD4, 0xFA, s);
    EXPECT_EQ(hex(s), "9061" "8861");            // 나가
    char t[] = "\x9C\x61";
    set_1st_Hanja_variant(0xB0, 0xA1, t);         // not a Hanja
    EXPECT_EQ(hex(t), "9C61");
    char u[3] = {};                                // 략 keeps vowel and final
    // Built from its parts to include a final: only the initial may change, from R to NG, while
    // vowel and final G must survive.
    tuk_put_code(u, tuk_syl(TUK_CHO_R, TUK_JUNG_YA, TUK_JONG_G));
    set_1st_Hanja_variant(0xD7, 0xA1, u);
    EXPECT_EQ(tuk_code_at(u), tuk_syl(TUK_CHO_NG, TUK_JUNG_YA, TUK_JONG_G));
}

TEST(Lookups, SingleValuesAndTheirRanges)
{
    EXPECT_EQ(KSC_code_ALL(0x8861), 0xB0A1);
    EXPECT_EQ(KSC_code_ALL(0x99B1), 0x8C63);
    EXPECT_EQ(KSC_code_ALL(0x8860), 0);
    EXPECT_EQ(KSC_code_ALL(0xD3BE), 0);
    EXPECT_EQ(KS_hanja(0xD2, 0xB3), 0xB3E0);       // 녀
    EXPECT_EQ(KS_hanja(0xC9, 0xA1), 0);
    EXPECT_EQ(KS_hanja(0xFE, 0xA1), 0);
    EXPECT_EQ(KS_hanja(0xCA, 0xA0), 0);
    // The two bytes of the result are a blank and the letter A, the replacement for a full-width
    // A.
    EXPECT_EQ(KSSMsymbol(0xA3, 0xC1), 0x2041);
    EXPECT_EQ(KSSMsymbol(0xA4, 0xA1), 0x8841);
    EXPECT_EQ(KSSMsymbol(0xAD, 0xA1), 0);
    EXPECT_EQ(KSSMsymbol(0xA1, 0xFF), 0);
    EXPECT_EQ(KSCsymbol(0xD931), 0xA1A1);
    EXPECT_EQ(KSCsymbol(0xDEF1), 0xACF1);
    // D931 and DEF1 are the ends of the symbol range; one step beyond either end gives 0.
    EXPECT_EQ(KSCsymbol(0xD930), 0);
    EXPECT_EQ(KSCsymbol(0xDEF2), 0);
}

TEST(NullArguments, AreHarmless)
{
    EXPECT_EQ(KSCtoKSSM(nullptr), nullptr);
    EXPECT_EQ(KSSMtoKSC(nullptr), nullptr);
    EXPECT_EQ(HANJAtoKSC(nullptr), nullptr);
    // Filled beforehand so that the next check proves the function wrote an empty string for a
    // null source, and did not merely leave the buffer alone.
    char out[4] = "abc";
    EXPECT_STREQ(KSC2KSSM(nullptr, out), "");
    EXPECT_EQ(KSC2KSSM("a", nullptr), nullptr);
}

} // namespace
