/*
 * The code an index term is written in: the modern-syllable test in KS C
 * 5601 and in KSSM, and which strings of a frame are KSSM under each
 * output code.
 */
#include <gtest/gtest.h>
#include <string.h>
#include "common/ksc.h"
#include "term_code.h"

using namespace tuktest;

namespace {

std::string johab(const char *utf8) { return iconv_string("JOHAB", "UTF-8", utf8); }

TEST(TermCode, ModernSyllableInEitherCode)
{
    struct { std::string bytes; bool kssm, syllable; } cases[] = {
        {ksc("학"), false, true},
        {johab("학"), true, true},
        {johab("학"), false, false},    /* KSSM read as KS C 5601 */
        {johab("생"), true, true},
        {ksc("똠"), false, true},       /* CP949 extension syllable */
        {johab("똠"), true, true},
        {johab("ㄱ"), true, false},     /* a lone consonant */
        {johab("※"), true, false},     /* a symbol */
        {ksc("※"), false, false},
        {johab("漢"), true, false},     /* a Hanja */
    };
    for (const auto &c : cases) {
        ASSERT_EQ(c.bytes.size(), 2u);
        EXPECT_EQ(is_modern_syllable(c.bytes.c_str(), c.kssm), c.syllable)
            << std::hex << (unsigned char)c.bytes[0] << " " << (unsigned char)c.bytes[1];
    }
}

TEST(TermCode, WhichStringsAreKssm)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    static TUK_OUTPUT ts;
    memset(&ts, 0, sizeof ts);
    TUK_WORD *wf = &ts.words[0];
    wf->status = 'S';
    wf->cand[0].pos = 'N';
    wf->cand[1].pos = 'Q';
    TUK_STEM stem = {0, 'N', wf->cand[0].stem, 0};
    TUK_STEM symbols = {0, 'N', wf->cand[1].stem, 0};
    TUK_STEM word = {0, 'L', wf->word, 0};
    char own[8] = "";
    TUK_STEM outside = {0, 'N', own, 0};           /* a caller's own term */
    rm.HangulCodeInput = 1;

    rm.HangulCodeOutput = 1;
    EXPECT_FALSE(entry_is_kssm(&ts, &stem, &rm));
    EXPECT_FALSE(entry_is_kssm(&ts, &word, &rm));
    EXPECT_FALSE(entry_is_kssm(&ts, &outside, &rm));

    rm.HangulCodeOutput = 0;
    EXPECT_TRUE(entry_is_kssm(&ts, &outside, &rm));    /* the code of the output */
    EXPECT_TRUE(entry_is_kssm(&ts, &stem, &rm));
    EXPECT_FALSE(entry_is_kssm(&ts, &symbols, &rm));   /* symbol runs stay KS C 5601 */
    EXPECT_FALSE(entry_is_kssm(&ts, &word, &rm));      /* the word as cut */
    wf->status = 'H';                                  /* readings from the list */
    EXPECT_FALSE(entry_is_kssm(&ts, &stem, &rm));

    rm.HangulCodeInput = 0;
    EXPECT_TRUE(entry_is_kssm(&ts, &word, &rm));
}

} // namespace
