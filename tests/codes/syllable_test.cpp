// Single-syllable codes, the syllable number, and the byte-range tests.
#include <gtest/gtest.h>
#include "common/ksc.h"
#include "tuk_syllable.h"

namespace {

// Checks the two-way conversion between KS C 5601 byte pairs and KSSM codes, the running number of
// a syllable, and the byte-range predicates. A code that has no counterpart is expected to give 0,
// and a missing syllable number gives -1 because 0 already belongs to 가. The range tests compare
// the predicates with tables of boundary values. No test leaves state for another, so they can run
// in any order.
TEST(Syllable, KssmCodeOfOneKscSyllable)
{
    EXPECT_EQ(KSSMcode(0xB0, 0xA1), 0x8861);
    EXPECT_EQ(KSSMcode(0xC8, 0xFE), tuk_syl(TUK_CHO_H, TUK_JUNG_I, TUK_JONG_NG));   // 힝
    EXPECT_EQ(KSSMcode(0xB0, 0xA0), 0);
    EXPECT_EQ(KSSMcode(0xC9, 0xA1), 0);
    EXPECT_EQ(KSSMcode(0xAF, 0xFE), 0);
    EXPECT_EQ(KSSMcode(0xB0, 0xFF), 0);
    EXPECT_EQ(KSSMcode(0x1B0, 0x1A1), 0x8861);   // only the low 8 bits count
}

TEST(Syllable, KscCodeOnlyForTheKsc5601Syllables)
{
    EXPECT_EQ(KSC_code(0x8861), 0xB0A1);
    EXPECT_EQ(KSC_code(tuk_syl(TUK_CHO_H, TUK_JUNG_I, TUK_JONG_NG)), 0xC8FE);
    EXPECT_EQ(KSC_code(0x99B1), 0);      // 똠, a CP949 extension syllable
    EXPECT_EQ(KSC_code(0x8841), 0);      // the jamo ㄱ
    EXPECT_EQ(KSC_code(0x8C41), 0);      // ㄲ, a jamo inside the syllable area
    EXPECT_EQ(KSC_code(0xD3BE), 0);
    EXPECT_EQ(KSC_code(0xD931), 0);      // a symbol
    // The two arguments are the halves of a KSSM code, here 0x8861, not a KS C 5601 pair.
    EXPECT_EQ(is_KSC5601_code(0x88, 0x61), 1);
    EXPECT_EQ(is_KSC5601_code(0x99, 0xB1), 0);
}

TEST(Syllable, NumbersOfTheFirstAndLast)
{
    struct Case { const char *utf8; int number; };
    const Case cases[] = {{"가", 0}, {"각", 1}, {"갓", 10}, {"힝", 2349}};
    for (const Case &c : cases) {
        std::string k = tuktest::ksc(c.utf8);
        // k[0] and k[1] are plain chars, so where char is signed 0xB0 arrives as -80. The result
        // must not depend on that sign extension.
        EXPECT_EQ(tuk_syllable_number(k[0], k[1]), c.number) << c.utf8;
        EXPECT_EQ(tuk_kssm_syllable_number(KSSMcode(k[0], k[1])), c.number) << c.utf8;
    }
    EXPECT_EQ(tuk_syllable_number(0xC9, 0xA1), -1);
    EXPECT_EQ(tuk_kssm_syllable_number(0x99B1), -1);
}

TEST(Syllable, FieldsBuildAndTakeApartCodes)
{
    static_assert(tuk_syl(TUK_CHO_G, TUK_JUNG_A) == 0x8861, "ga");
    static_assert(tuk_lone_consonant(TUK_CHO_G) == 0x8841, "lone giyeok");
    static_assert(tuk_cho(0x8861) == TUK_CHO_G && tuk_jung(0x8861) == TUK_JUNG_A &&
                      tuk_jong(0x8861) == TUK_JONG_FILL, "fields of ga");
    static_assert(tuk_set_jong(0x8861, TUK_JONG_G) == 0x8862, "gak");
    static_assert(tuk_set_cho(tuk_syl(TUK_CHO_R, TUK_JUNG_A), TUK_CHO_N) ==
                      tuk_syl(TUK_CHO_N, TUK_JUNG_A), "la to na");
    static_assert(tuk_set_jung(0x8861, TUK_JUNG_EO) == tuk_syl(TUK_CHO_G, TUK_JUNG_EO), "geo");
    EXPECT_TRUE(tuk_has_final(0x8862));
    EXPECT_FALSE(tuk_has_final(0x8861));
    EXPECT_TRUE(tuk_is_lone_consonant(tuk_lone_consonant(TUK_CHO_N)));
    EXPECT_FALSE(tuk_is_lone_consonant(0x8861));
    // Every KS C 5601 syllable rebuilt from its fields is itself.
    for (int n = 0; n < TUK_NSYLLABLES; n++) {
        // Each lead byte covers 94 trail bytes: n = 94 gives 0xB1 0xA1, and n = 2349 gives 0xC8
        // 0xFE.
        int k = KSSMcode(0xB0 + n / 94, 0xA1 + n % 94);
        ASSERT_EQ(tuk_syl(tuk_cho(k), tuk_jung(k), tuk_jong(k)), k);
    }
}

TEST(RangeTests, ByteAreas)
{
    struct Case { int (*test)(int); int lo, hi; const char *name; };
    const Case cases[] = {
        {isKSC5601J, 0xCA, 0xFD, "hanja lead"},
        {isKSC5601S, 0xA1, 0xAC, "symbol lead"},
        {isKSC5601H, 0xB0, 0xC8, "hangul lead"},
        {isKSC5601L, 0xA1, 0xFE, "trail"},
    };
    for (const Case &c : cases)
        for (int b = 0; b < 256; b++) {
            // The right side is a bool compared with an int, so a predicate has to return exactly
            // 1 or 0; another nonzero value fails.
            EXPECT_EQ(c.test(b), b >= c.lo && b <= c.hi) << c.name << " " << b;
            EXPECT_EQ(c.test(b + 0x100), c.test(b)) << c.name << " " << b;
        }
    EXPECT_EQ(isKSC5601L(0xFF), 0);
}

TEST(RangeTests, PairAreas)
{
    struct Case { int lead, trail, x1, x2, modern; };
    // The rows sit on the edges of the areas. For leads 0xB0 to 0xC8 the modern column stays 1
    // even with trails 0x00, 0x20 and 0xFF, so is_KSCODE_11172 must not be used to validate a
    // trail byte there.
    const Case cases[] = {
        {0x81, 0x41, 1, 0, 1}, {0xA0, 0xFE, 1, 0, 1}, {0x80, 0x41, 0, 0, 0},
        {0x81, 0x40, 0, 0, 0}, {0x81, 0xFF, 0, 0, 0}, {0xA1, 0x41, 0, 1, 1},
        {0xC6, 0xA0, 0, 1, 1}, {0xC6, 0xA1, 0, 0, 1}, {0xC7, 0x41, 0, 0, 1}, {0xC9, 0x41, 0, 0, 0},
        {0xA1, 0xA1, 0, 0, 0}, {0xB0, 0x00, 0, 0, 1}, {0xB0, 0x20, 0, 0, 1}, {0xB0, 0x41, 0, 1, 1},
        {0xB0, 0xA1, 0, 0, 1}, {0xC8, 0xFF, 0, 0, 1}, {0xC9, 0xA1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // Lead and trail are printed without a separator or padding, so 0xB0 0x00 shows as b00.
        EXPECT_EQ(isKSC5601_XTND1(c.lead, c.trail), c.x1) << std::hex << c.lead << c.trail;
        EXPECT_EQ(isKSC5601_XTND2(c.lead, c.trail), c.x2) << std::hex << c.lead << c.trail;
        EXPECT_EQ(is_KSCODE_11172(c.lead, c.trail), c.modern) << std::hex << c.lead << c.trail;
    }
}

} // namespace
