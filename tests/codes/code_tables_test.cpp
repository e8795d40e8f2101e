// Whole-table properties of the conversion tables: every modern syllable
// round-trips, the Hanja readings keep their order in 473 runs, and the
// initial-sound classes agree with the rule applied to every reading.
#include <gtest/gtest.h>
#include <string>
#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_syllable.h"

namespace {

// Sweeps whole code ranges through the conversion tables instead of sampling them. Syllables and
// jamo are converted to KSSM and back, and one block is also compared with the C library's
// converter. Symbols are checked for the shape of their result in each direction. For Hanja, a
// separate statement of the initial-sound rule is applied to each reading and must agree with the
// table's class and with the converted string.
int to_kssm(int lead, int trail)
{
    char in[3] = {static_cast<char>(lead), static_cast<char>(trail), 0};
    char out[3 + TUK_KSSM_BUFFER_EXTRA] = {};
    KSC2KSSM(in, out);
    return tuk_code_at(out);
}

// Writes the code as two bytes into a zeroed array, so the third byte ends the string, and
// converts it where it stands.
int to_ksc(int code)
{
    char s[3] = {};
    tuk_put_code(s, code);
    KSSMtoKSC(s);
    return tuk_code_at(s);
}

// Requires a real initial and a real vowel, which shuts out lone jamo, whose missing part is a
// fill code. The final is not tested, because a syllable may have none.
bool is_modern_syllable(int code)
{
    return (code & 0x8000) && tuk_cho(code) >= TUK_CHO_G && tuk_cho(code) <= TUK_CHO_H &&
           tuk_jung(code) >= TUK_JUNG_A;
}

TEST(CodeTables, EveryModernSyllableRoundTrips)
{
    int syllables = 0;
    for (int lead = 0x81; lead <= 0xC8; lead++)
        for (int trail = 0x41; trail <= 0xFE; trail++) {
            // The trail range spans the two extension areas and the KS C 5601 block, so pairs in
            // none of them are skipped. Pairs inside an area but without a syllable are dropped by
            // the next test.
            bool pair = isKSC5601_XTND1(lead, trail) || isKSC5601_XTND2(lead, trail) ||
                        (isKSC5601H(lead) && isKSC5601L(trail));
            if (!pair)
                continue;
            int k = to_kssm(lead, trail);
            if (k == TUK_NOCHAR)
                continue;
            syllables++;
            ASSERT_TRUE(is_modern_syllable(k)) << std::hex << lead << trail;
            ASSERT_EQ(to_ksc(k), lead << 8 | trail) << std::hex << lead << trail;
        }
    // 19 initials, 21 vowels and 28 finals, counting no final as one, make 11172. Without this
    // total, syllables wrongly reported as missing would just be skipped.
    EXPECT_EQ(syllables, 11172);
}

TEST(CodeTables, SyllablesAgreeWithTheCLibraryConverter)
{
    // Rows B0 to C8 are the KS C 5601 syllable block: 25 rows of 94, or 2350 syllables.
    for (int lead = 0xB0; lead <= 0xC8; lead++)
        for (int trail = 0xA1; trail <= 0xFE; trail++) {
            std::string ksc = {static_cast<char>(lead), static_cast<char>(trail)};
            std::string johab = tuktest::iconv_string("JOHAB", "CP949", ksc);
            ASSERT_EQ(johab.size(), 2u);
            ASSERT_EQ(KSSMcode(lead, trail), tuk_code_at(johab.c_str()));
        }
}

TEST(CodeTables, CompatibilityJamoRoundTrip)
{
    // A4A1 to A4D3 are the 51 modern jamo, 30 consonants and then 21 vowels. A vowel has the fill
    // code as its initial, hence the two alternatives below.
    for (int trail = 0xA1; trail <= 0xD3; trail++) {
        int k = to_kssm(0xA4, trail);
        EXPECT_TRUE(tuk_is_lone_consonant(k) || tuk_cho(k) == TUK_CHO_FILL) << std::hex << trail;
        EXPECT_EQ(to_ksc(k), 0xA400 | trail) << std::hex << trail;
    }
}

TEST(CodeTables, EverySymbolBecomesJamoOrTwoAsciiCharacters)
{
    for (int lead = 0xA1; lead <= 0xAC; lead++)
        for (int trail = 0xA1; trail <= 0xFE; trail++) {
            int v = KSSMsymbol(lead, trail);
            if (lead == 0xA4 && trail <= 0xD3) {
                EXPECT_TRUE(v & 0x8000);
                continue;
            }
            EXPECT_LT(v >> 8, 0x80) << std::hex << lead << trail;
            EXPECT_LT(v & 0xFF, 0x80) << std::hex << lead << trail;
            // Neither byte may be zero, since a zero would end the converted string in the middle.
            EXPECT_NE(v >> 8, 0) << std::hex << lead << trail;
            EXPECT_NE(v & 0xFF, 0) << std::hex << lead << trail;
        }
}

TEST(CodeTables, SymbolAreaOfKssmMapsBackToTheSymbolRows)
{
    for (int lead = 0xD9; lead <= 0xDE; lead++)
        for (int trail = 0x31; trail <= 0xFE; trail++) {
            int code = lead << 8 | trail;
            // The last row stops at DEF1, so the rest of its trail bytes are left out.
            if (code > 0xDEF1)
                break;
            int v = KSCsymbol(code);
            int row = v >> 8;
            // A4D4 is the answer for a position without a symbol; other results must lie in the
            // symbol rows, with the jamo row A4 excluded.
            EXPECT_TRUE(v == 0xA4D4 || (row >= 0xA1 && row <= 0xAC && row != 0xA4))
                << std::hex << code;
        }
}

// Turns a running index into a code pair, 94 to a row. The last index, 4887, gives row 51 and
// column 93, which is FDFE, the end of the Hanja area.
int hanja_reading(int i) { return KS_hanja(0xCA + i / 94, 0xA1 + i % 94); }

TEST(HanjaReadings, OrderedIn473Runs)
{
    // Starting from 0 makes the first reading open a run. As readings may not decrease, equal ones
    // are adjacent, so the number of runs is the number of distinct readings.
    int runs = 0, previous = 0;
    for (int i = 0; i < 4888; i++) {
        int r = hanja_reading(i);
        ASSERT_GE(r, previous) << i;
        ASSERT_NE(tuk_syllable_number(r >> 8, r & 0xFF), -1) << i;
        if (r != previous)
            runs++;
        previous = r;
    }
    EXPECT_EQ(runs, 473);
    EXPECT_EQ(tuktest::utf8(std::string("\xD2\xB3")), "女");
    // The table holds the plain reading 녀, not the word-initial 여; the rule is applied later,
    // during string conversion.
    EXPECT_EQ(KS_hanja(0xD2, 0xB3), tuk_code_at(tuktest::ksc("녀").c_str()));
    EXPECT_EQ(KS_hanja(0xD4, 0xFA), tuk_code_at(tuktest::ksc("라").c_str()));
    EXPECT_EQ(tuktest::utf8(std::string("\xD4\xFA")), "喇");
}

// The rule as stated on the jamo of a reading.
int rule_class(int reading_ksc)
{
    int k = KSSMcode(reading_ksc >> 8, reading_ksc & 0xFF);
    int cho = tuk_cho(k), jung = tuk_jung(k);
    auto any = [jung](std::initializer_list<int> vs) {
        for (int v : vs)
            if (v == jung)
                return true;
        return false;
    };
    // Class 1 means the initial becomes silent, as 녀 turns into 여; class 2 means R becomes N, as 라
    // turns into 나. A vowel in none of the lists leaves the reading alone.
    if (cho == TUK_CHO_N && any({TUK_JUNG_YEO, TUK_JUNG_YO, TUK_JUNG_YU, TUK_JUNG_I}))
        return 1;
    if (cho == TUK_CHO_R && any({TUK_JUNG_YA, TUK_JUNG_YEO, TUK_JUNG_YE, TUK_JUNG_YO,
                                 TUK_JUNG_YU, TUK_JUNG_I}))
        return 1;
    if (cho == TUK_CHO_R && any({TUK_JUNG_A, TUK_JUNG_AE, TUK_JUNG_O, TUK_JUNG_OE,
                                 TUK_JUNG_U, TUK_JUNG_EU}))
        return 2;
    return 0;
}

TEST(HanjaReadings, HanjaTypeIsTheRuleAppliedToEachReading)
{
    int changed = 0;
    for (int i = 0; i < 4888; i++) {
        int lead = 0xCA + i / 94, trail = 0xA1 + i % 94;
        ASSERT_EQ(HanjaType(lead, trail), rule_class(hanja_reading(i)))
            << std::hex << lead << trail;
        changed += HanjaType(lead, trail) != 0;
    }
    // Makes sure that the comparison above was not satisfied by zeros on both sides throughout.
    EXPECT_GT(changed, 0);
}

TEST(HanjaReadings, LeadingHanjaConvertsUnderTheRule)
{
    // Every class-1 or class-2 Hanja followed by another character gets
    // the initial the rule names, and keeps vowel and final.
    for (int i = 0; i < 4888; i++) {
        int lead = 0xCA + i / 94, trail = 0xA1 + i % 94;
        int cls = HanjaType(lead, trail);
        if (!cls)
            continue;
        // The letter after the Hanja is needed: a Hanja that is the whole string keeps its plain
        // reading.
        char in[4] = {static_cast<char>(lead), static_cast<char>(trail), 'a', 0};
        char out[4 + TUK_KSSM_BUFFER_EXTRA] = {};
        KSC2KSSM(in, out);
        int reading = KSSMcode(hanja_reading(i) >> 8, hanja_reading(i) & 0xFF);
        int want = tuk_set_cho(reading, cls == 1 ? TUK_CHO_NG : TUK_CHO_N);
        ASSERT_EQ(tuk_code_at(out), want) << std::hex << lead << trail;
    }
}

} // namespace
