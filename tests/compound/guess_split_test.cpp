/*
 * Which splits of a guessed noun are trusted, against the fixture lexicon:
 * the head of two parts, single syllables, and short unknown parts among
 * parts spelt with syllables no Hanja reads.
 */
#include <gtest/gtest.h>
#include "lexicon/dicfiles.h"
#include "tuk_guess_split.h"
#include "tuk_maindic.h"

using namespace tuktest;

namespace {

class GuessSplit : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TUK_RUNMODE rm = record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_handic(&rm), 0);
    }

    /* The parts as the splitter writes them: KS C 5601, each ending in NUL. */
    static int trusted(std::initializer_list<const char *> parts)
    {
        std::string list;
        for (const char *p : parts) {
            list += ksc(p);
            list += '\0';
        }
        return is_trusted_guess_split(list.data(), (int)parts.size());
    }
};

} // namespace

TEST_F(GuessSplit, ShapesOfACompound)
{
    struct Case {
        std::initializer_list<const char *> parts;
        int trusted;
        const char *why;
    } cases[] = {
        {{"학교", "사랑"}, 1, "two dictionary nouns"},
        {{"국제", "대학교"}, 1, "a long known head"},
        {{"학교", "사랑", "나라"}, 1, "three dictionary nouns"},
        {{"대한", "학교"}, 1, "an unknown Sino-Korean part before a known head"},
        {{"학교", "벅스"}, 0, "a short unknown head"},
        {{"학교", "대한"}, 0, "a short unknown head, Sino-Korean or not"},
        {{"정보", "검색", "대한"}, 1, "a short unknown head after two known parts"},
        {{"벅스", "학교"}, 0, "an unknown part no Hanja spells"},
        {{"대한", "클릭"}, 0, "an unknown part beside a transcription"},
        {{"정보", "벅스", "검색"}, 0, "an unknown transcription inside"},
        {{"새", "학교"}, 0, "a single syllable first"},
        {{"학교", "벅", "사랑"}, 0, "an unknown single syllable"},
        {{"학교", "방"}, 1, "a known single syllable as head"},
        {{"학교사랑"}, 1, "one part is no split to refuse"},
        {{"학교", "2"}, 1, "a part that is not Hangul is the caller's"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trusted(c.parts), c.trusted) << c.why;
    EXPECT_EQ(is_trusted_guess_split("", 0), 0);
}

TEST_F(GuessSplit, SingleSyllablePartsAreNotKept)
{
    EXPECT_FALSE(is_guess_part_kept(ksc("방").c_str()));
    EXPECT_TRUE(is_guess_part_kept(ksc("학교").c_str()));
    EXPECT_TRUE(is_guess_part_kept(ksc("대학교").c_str()));
}
