/*
 * Person-name recognition: surname weights and the given-name lists.
 */
#include <gtest/gtest.h>
#include "score_frames.h"
#include "tuk_name.h"

using namespace tuktest;

namespace {

// Only the word is filled in on a zeroed frame, so the weight depends on nothing else. 0 means
// that the word is not taken as a name.
int name_weight(const std::string &word)
{
    TUK_WORD w;
    memset(&w, 0, sizeof(w));
    snprintf(w.word, sizeof(w.word), "%s", ksc(word).c_str());
    return is_personname(&w);
}

// Looks at the first two bytes only, so the argument has to be one Hangul syllable.
int weight_of(const std::string &syl)
{
    std::string k = ksc(syl);
    return surname_freq((unsigned char)k[0], (unsigned char)k[1]);
}

} // namespace

// A name is exactly three Hangul syllables, so 김영, 김영은이, 김영x and A영은 all give 0. Length does not
// suffice, as 홍길동 shows.
TEST(PersonName, Examples)
{
    EXPECT_EQ(name_weight("김영은"), 9926);
    EXPECT_EQ(name_weight("홍길동"), 0);
    EXPECT_EQ(name_weight("궁궁은"), 0);
    EXPECT_GT(name_weight("강희라"), 1000);
    EXPECT_GT(name_weight("황보라"), 1);
    EXPECT_GT(name_weight("이예지"), 1000);
    EXPECT_EQ(name_weight("A영은"), 0);
    EXPECT_EQ(name_weight("김영"), 0);
    EXPECT_EQ(name_weight("김영은이"), 0);
    EXPECT_EQ(name_weight("김"), 0);
    EXPECT_EQ(name_weight(""), 0);
    EXPECT_EQ(name_weight("김영x"), 0);
}

TEST(PersonName, SurnameClasses)
{
    for (const char *s : {"강", "김", "박", "유", "이", "정", "조", "최"})
        EXPECT_GT(weight_of(s), 1000) << s;
    int classed = 0, strong = 0;
    // The table has one entry for each Hangul syllable of KS C 5601: 25 rows of 94, or 2350. A
    // syllable such as 궁 still weighs 1, so classed surnames are those above 1.
    for (int i = 0; i < 2350; i++) {
        if (surname[i] > 1)
            classed++;
        if (surname[i] > 1000)
            strong++;
    }
    EXPECT_EQ(classed, 110);
    EXPECT_EQ(strong, 8);
    EXPECT_EQ(weight_of("궁"), 1);
    EXPECT_LE(weight_of("윤"), 1000);
    EXPECT_GT(weight_of("윤"), weight_of("황"));
    // The codes just before the first Hangul cell (B0A1) and just after the last row (C8) must
    // give 0 and not index outside the table.
    EXPECT_EQ(surname_freq(0xB0, 0xA0), 0);
    EXPECT_EQ(surname_freq(0xC9, 0xA1), 0);
}

TEST(PersonName, GivenNames)
{
    // The surname is 김 throughout, so only the two given-name syllables decide the result.
    struct Case {
        const char *word;
        int valid;
    } cases[] = {
        {"김경아", 1}, {"김남이", 1}, {"김유라", 1}, {"김궁은", 1}, {"김하나", 1},
        {"김요한", 1}, {"김정의", 1}, {"김혜랑", 1}, {"김희도", 1}, {"김애란", 1},
        {"김해련", 1}, {"김주리", 1}, {"김서여", 1}, {"김상해", 1}, {"김가아", 0},
        {"김수리", 0}, {"김서연", 0},
    };
    for (const Case &k : cases) {
        TUK_WORD w;
        memset(&w, 0, sizeof(w));
        snprintf(w.word, sizeof(w.word), "%s", ksc(k.word).c_str());
        EXPECT_EQ(is_name_valid(&w), k.valid) << k.word;
    }
}
