// Korean numerals: classification, conversion to digits, and the joining
// of numerals split over two words.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_numeral.h"

namespace {

using tuktest::ksc;
using tuktest::utf8;

int syl(const char *u8)
{
    std::string k = ksc(u8);
    return (unsigned char)k[0] << 8 | (unsigned char)k[1];
}

TEST(NumString, TableOfWords)
{
    struct Case { const char *word; int prefix, exact; };
    const Case cases[] = {
        {"삼천", 1, 1}, {"오천", 1, 1}, {"삼조", 1, 1}, {"이십오만", 1, 1},
        {"3천5백만", 1, 1}, {"1조5", 1, 1}, {"1,000", 1, 1}, {"1000", 1, 1},
        {"만", 1, 1}, {"십", 1, 1}, {"오", 1, 1},
        // ordinary words that look like numerals
        {"구조", 0, 0}, {"천사", 0, 0}, {"오만", 0, 0}, {"이천", 0, 0}, {"조사", 0, 0},
        {"일조", 0, 0}, {"팔만", 0, 0}, {"백사", 0, 0},
        // counters
        {"사원", 0, 0}, {"구원", 0, 0}, {"일원", 0, 0}, {"오원", 2, 2}, {"만원", 2, 2},
        {"100원", 2, 2}, {"삼천원", 2, 2}, {"삼천원짜리", 2, 3}, {"5달러", 2, 2},
        {"20미터", 2, 2}, {"1990년", 2, 2}, {"원", 2, 2}, {"년도", 2, 0},
        // rests
        {"3개", 0, 0}, {"일곱", 0, 0}, {"이십일세기", 3, 3}, {"1234개", 3, 3},
        {"1,2개", 3, 3}, {"구조조정", 0, 0},
        // unit order
        {"만만", 0, 0}, {"십백", 0, 0}, {"천천", 0, 0}, {"만억", 0, 0}, {"조억만", 1, 1},
        {"삼삼", 0, 0}, {"3삼", 0, 0}, {"삼3", 0, 0},
        {"", 0, 0}, {"abc", 0, 0}, {",1", 0, 0},
    };
    for (const Case &c : cases) {
        std::string w = ksc(c.word);
        EXPECT_EQ(is_num_string(w.c_str(), 1), c.prefix) << c.word;
        EXPECT_EQ(is_num_string(w.c_str(), 0), c.exact) << c.word;
    }
    EXPECT_EQ(is_num_string(nullptr, 0), 0);
}

TEST(NumString, OldClassifierSkipsTheUnitOrder)
{
    EXPECT_EQ(is_num_string_OLD(ksc("만만").c_str(), 0), 1);
    EXPECT_EQ(is_num_string_OLD(ksc("삼천").c_str(), 0), 1);
    EXPECT_EQ(is_num_string_OLD(ksc("구조").c_str(), 0), 0);
}

TEST(Numeral2Number, TableOfConversions)
{
    struct Case { const char *word; const char *digits; int letter; };
    const Case cases[] = {
        {"3천5백만", "35000000", '+'},
        {"5억3천만", "530000000", '+'},
        {"이십오만", "250000", '+'},
        {"1조5만", "1000000050000", '+'},
        {"1조5", "1000000000005", '+'},
        {"삼천원", "3000원", '$'},
        {"1,000", "1000", '+'},
        {"1000", "1000", '#'},
        {"만", "10000", '+'},
        {"십", "10", '+'},
        {"조", "1000000000000", '+'},
        {"삼천오백", "3500", '+'},
        {"천백십일", "1111", '+'},
        {"백만", "1000000", '+'},
        {"2002년월드컵", "2002년월드컵", '$'},
        {"오", "5", '+'},
        {"월드컵", "월드컵", 0},
        {"", "", 0},
        {"만억", "만억", '+'},            // big units out of order: the input stands
        {"3만2조", "3만2조", '+'},
        {"12345천", "12345000", '+'},     // digits run on to the left
    };
    for (const Case &c : cases) {
        std::string w = ksc(c.word);
        std::vector<char> out(w.size() + TUK_NUMERAL_EXTRA, 'X');
        EXPECT_EQ(numeral2number(w.c_str(), out.data()), c.letter) << c.word;
        EXPECT_EQ(utf8(out.data()), c.digits) << c.word;
    }
}

TEST(Numeral2Number, RunOnDigitsStopAtTheLeadingPlaces)
{
    // Twenty digits before 천: only the nine that fit before the thousands
    // place of the first group are kept; nothing is written before out.
    std::string w = std::string(20, '7') + ksc("천");
    std::vector<char> out(w.size() + TUK_NUMERAL_EXTRA, 'X');
    EXPECT_EQ(numeral2number(w.c_str(), out.data()), '+');
    EXPECT_STREQ(out.data(), "777777777000");
}

TEST(ConvNumeralUnit, InPlaceAndItsHelpers)
{
    char s[TUK_NUMERAL_DIGITS + 1] = {};
    std::string in = "3" + ksc("천") + "5" + ksc("백") + ksc("만");
    strcpy(s, in.c_str());
    conv_numeral_unit(s);
    EXPECT_STREQ(s, "35000000");

    char g[9] = "00000000";
    std::string grp = "2" + ksc("십") + "5";
    set_1000_unit(grp.c_str(), grp.c_str() + grp.size(), g, 4);
    EXPECT_STREQ(g, "00000025");
    char e[9] = "00000000";
    set_1000_unit(grp.c_str(), grp.c_str(), e, 4);       // empty group
    EXPECT_STREQ(e, "00000001");
    char f[5] = "0000";
    std::string many = "123456" + ksc("천");
    set_1000_unit(many.c_str(), many.c_str() + many.size(), f, 0);
    EXPECT_STREQ(f, "6000");                              // never before out[0]

    char z[8] = "0000";
    EXPECT_STREQ(remove_leading_0s(z), "0");
    char y[8] = "00120";
    EXPECT_STREQ(remove_leading_0s(y), "120");
    char w[16] = {};
    EXPECT_EQ(fill_ending_0s(w, 2), 8);
    EXPECT_STREQ(w, "00000000");
    EXPECT_EQ(fill_ending_0s(w, 0), 0);

    std::string u = "3" + ksc("천") + ksc("억") + "5";
    EXPECT_EQ(get_MAN_unit(u.c_str()), u.c_str() + 3);
    EXPECT_EQ(*get_MAN_unit("123"), 0);
    EXPECT_EQ(get_10_unit(u.c_str(), u.c_str() + u.size()), u.c_str() + 1);
    EXPECT_EQ(get_10_unit(u.c_str(), u.c_str() + 1), u.c_str() + 1);
}

TEST(Syllables, DigitsUnitsAndCounters)
{
    const char *digits[] = {"일", "이", "삼", "사", "오", "육", "칠", "팔", "구"};
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(conv_numeral_1to9(syl(digits[i])), '1' + i) << digits[i];
    EXPECT_EQ(conv_numeral_1to9(syl("영")), 0);
    struct Unit { const char *s; int x10, x10000, place; };
    const Unit units[] = {
        {"십", 1, 0, 2}, {"백", 2, 0, 1}, {"천", 3, 0, 0},
        {"만", 0, 1, -1}, {"억", 0, 2, -1}, {"조", 0, 3, -1}, {"원", 0, 0, -1},
    };
    for (const Unit &u : units) {
        EXPECT_EQ(is_numeral_10x(syl(u.s)), u.x10) << u.s;
        EXPECT_EQ(is_numeral_10000x(syl(u.s)), u.x10000) << u.s;
        EXPECT_EQ(offset_1000_unit(syl(u.s)), u.place) << u.s;
        EXPECT_EQ(is_numeral_10unit(syl(u.s)), u.x10 || u.x10000) << u.s;
    }
    EXPECT_EQ(is_numeric_1syl(ksc("원짜리").c_str()), 1);
    EXPECT_EQ(is_numeric_1syl(ksc("년").c_str()), 1);
    EXPECT_EQ(is_numeric_2syl(ksc("달러").c_str()), 1);
    EXPECT_EQ(is_numeric_2syl(ksc("미터법").c_str()), 1);
    EXPECT_EQ(is_numeric_2syl(ksc("달").c_str()), 0);
    EXPECT_EQ(is_numeric_noun2(ksc("미터").c_str()), 1);
    EXPECT_EQ(is_numeric_noun(ksc("원짜리").c_str(), 1), 1);
    EXPECT_EQ(is_numeric_noun(ksc("원짜리").c_str(), 0), 0);
    EXPECT_EQ(is_numeric_noun(ksc("달러").c_str(), 0), 1);
    EXPECT_EQ(is_nonnumeric(ksc("구조").c_str()), 1);
    EXPECT_EQ(is_nonnumeric(ksc("삼조").c_str()), 0);
    EXPECT_EQ(is_nonnumeric(ksc("조").c_str()), 0);
}

// The text as the joining leaves it; bytes behind the NUL follow a '|'.
std::string join(const std::string &u8text)
{
    std::string k = ksc(u8text);
    std::vector<char> buf(k.begin(), k.end());
    buf.push_back(0);
    adjust_numerals(buf.data());
    size_t n = strlen(buf.data());
    std::string out = utf8(std::string(buf.data(), n));
    if (n < k.size())
        out += "|" + std::string(buf.data() + n + 1, k.size() - n);
    return out;
}

TEST(AdjustNumerals, TableOfTexts)
{
    struct Case { const char *text, *want; };
    const Case cases[] = {
        // At the end, the freed byte lies behind the NUL and holds a space.
        {"삼천 오백", "삼천오백| "},
        {"삼천 오 원", "삼천 오 원"},        // 오 followed by more text is no numeral
        {"삼천 오", "삼천오| "},
        {"삼천 오백 사람", "삼천오백  사람"},
        {"삼천 오백 원을", "삼천오백원을|  "},
        {"삼천  오백", "삼천오백|  "},      // several blanks absorbed in turn
        // The byte after the next word moves with the numeral: the full stop
        // stays attached to it and the space goes behind.
        {"삼천 오백. 다음", "삼천오백.  다음"},
        {"삼만 오천 이백", "삼만오천이백|  "},
        {"나는 삼천 원을", "나는 삼천원을| "},   // a counter noun joins too
        {"백 년", "백년| "},
        {"삼천\t오백", "삼천\t오백"},      // only spaces are skipped before the next word
        {"천사 오백", "천사 오백"},
        {"", ""},
        {"   ", "   "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(join(c.text), c.want) << c.text;
}

TEST(AdjustNumerals, LongWordsAndJoinedFormsAreLeft)
{
    // A word over 30 bytes is not joined.
    std::string word = std::string(29, '1') + ksc("만");    // 31 bytes
    std::string text = word + " " + ksc("오백");
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    adjust_numerals(buf.data());
    EXPECT_EQ(std::string(buf.data()), text);

    // A joined form over 50 bytes is not joined, and nothing overruns.
    std::string w2 = std::string(26, '1') + ksc("만");      // 28 bytes
    std::string next = std::string(24, '2');                 // 52 together
    std::string t2 = w2 + " " + next;
    std::vector<char> b2(t2.begin(), t2.end());
    b2.push_back(0);
    adjust_numerals(b2.data());
    EXPECT_EQ(std::string(b2.data()), t2);

    std::string next3 = std::string(22, '2');                // 50 together
    std::string t3 = w2 + " " + next3;
    EXPECT_NE(is_twoword_numeral(&t3[0]), nullptr);
}

TEST(AdjustNumerals, TwoWordTestReturnsTheEndOfTheJoinedPart)
{
    std::string t = ksc("삼천 오백 원");
    char *end = is_twoword_numeral(&t[0]);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end - &t[0], 9);
    std::string u = ksc("삼천");
    EXPECT_EQ(is_twoword_numeral(&u[0]), nullptr);
    EXPECT_EQ(is_twoword_numeral(nullptr), nullptr);
    adjust_numerals(nullptr);
}

} // namespace
