/*
 * Sino-Korean numerals written in syllables through the real lexicon: with
 * numeral conversion every numeral word gives its digits, alone, with a
 * particle and inside a sentence, whether the lexicon lists it (삼천) or it
 * reads first as a digit + the particle 만 (삼만). Without conversion
 * nothing turns into digits, and words that only look like numerals
 * (오만, 구조만, 일만큼) never do.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"

using namespace tuktest;

namespace {

/* "<word number> <tag><term>" of every term of the text, in UTF-8. */
std::vector<std::string> terms_of(const char *letters, const std::string &utf8_text)
{
    static TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    std::string dir = std::string(TUK_BINARY_DIR) + "xdic/";
    std::string ini = dir + "Qendar.ini";
    std::vector<std::string> out;
    if (open_TUK_index_dicpath(&rm, letters, ini.c_str(), dir.c_str(), nullptr, nullptr,
                               nullptr) != 0) {
        out.push_back("open failed");
        return out;
    }
    char *p[TUK_MAX_TERMS + 1];
    std::string text = ksc(utf8_text);
    int n = get_stems(text.c_str(), p, &rm);
    for (int i = 0; i < n; i++)
        out.push_back(std::to_string((unsigned char)p[i][-2]) + " " + (char)p[i][-1] + utf8(p[i]));
    close_TUK_index(&rm);
    return out;
}

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const auto &t : v)
        s += "[" + t + "]";
    return s;
}

bool has_term(const std::vector<std::string> &v, const std::string &t)
{
    for (const auto &x : v)
        if (x == t)
            return true;
    return false;
}

bool has_digits(const std::vector<std::string> &v)
{
    for (const auto &x : v)
        if (x.find_first_of("0123456789", x.find(' ') + 2) != std::string::npos)
            return true;
    return false;
}

struct Numeral {
    const char *word, *digits;
};

/* The numerals the lexicon lists, and those that read as digit + 만. */
const Numeral NUMERALS[] = {
    {"일십", "10"}, {"일백", "100"}, {"이십", "20"}, {"이백", "200"},
    {"삼십", "30"}, {"삼백", "300"}, {"삼천", "3000"}, {"사십", "40"},
    {"사백", "400"}, {"오십", "50"}, {"오백", "500"}, {"오천", "5000"},
    {"육십", "60"}, {"육백", "600"}, {"육천", "6000"}, {"칠십", "70"},
    {"칠백", "700"}, {"칠천", "7000"}, {"팔십", "80"}, {"팔백", "800"},
    {"팔천", "8000"}, {"구십", "90"}, {"구백", "900"},
    {"일만", "10000"}, {"삼만", "30000"}, {"사만", "40000"}, {"육만", "60000"},
    {"칠만", "70000"}, {"구만", "90000"},
    {"이십만", "200000"}, {"삼천만", "30000000"}, {"오백만", "5000000"},
    {"삼천오백만", "35000000"}, {"이억삼천만", "230000000"},
};

TEST(NumeralsReal, AloneWithConversionGiveTheirDigits)
{
    for (const auto &c : NUMERALS) {
        std::vector<std::string> got = terms_of("ja", c.word);
        EXPECT_TRUE(has_term(got, std::string("0 +") + c.digits)) << c.word << " " << joined(got);
    }
}

TEST(NumeralsReal, WithAParticleGiveTheirDigits)
{
    for (const auto &c : NUMERALS) {
        for (const char *particle : {"을", "이", "은", "에", "까지"}) {
            std::string word = std::string(c.word) + particle;
            std::vector<std::string> got = terms_of("ja", word);
            EXPECT_TRUE(has_term(got, std::string("0 +") + c.digits)) << word << " " << joined(got);
        }
    }
}

TEST(NumeralsReal, InsideASentenceGiveTheirDigits)
{
    for (const auto &c : NUMERALS) {
        std::string text = std::string("학생 ") + c.word + " 명이 왔다";
        std::vector<std::string> got = terms_of("ja", text);
        EXPECT_TRUE(has_term(got, std::string("1 +") + c.digits)) << text << " " << joined(got);
        EXPECT_TRUE(has_term(got, "0 N학생")) << text << " " << joined(got);
    }
    std::vector<std::string> got = terms_of("ja", "삼천 명이 왔다");
    EXPECT_TRUE(has_term(got, "0 +3000")) << joined(got);
}

TEST(NumeralsReal, WithoutConversionNothingTurnsIntoDigits)
{
    for (const auto &c : NUMERALS) {
        for (const char *letters : {"a", "", "1a", "m"}) {
            for (std::string text : {std::string(c.word), std::string(c.word) + "을",
                                     std::string(c.word) + " 명이 왔다"}) {
                std::vector<std::string> got = terms_of(letters, text);
                EXPECT_FALSE(has_digits(got)) << text << " -o " << letters << " " << joined(got);
            }
        }
    }
    /* A numeral the lexicon lists is a plain noun term then. */
    EXPECT_TRUE(has_term(terms_of("a", "삼천"), "0 N삼천"));
    EXPECT_TRUE(has_term(terms_of("a", "오백을"), "0 N오백"));
}

TEST(NumeralsReal, WordsThatOnlyLookLikeNumeralsStayWords)
{
    struct {
        const char *text, *term;  /* term: a record the text must still give, or "" */
    } cases[] = {
        {"오만", "0 N오만"}, {"이만", "0 N이만"}, {"구조만", "0 N구조"}, {"이천에", "0 N이천"},
        {"일만큼", ""}, {"팔만", ""}, {"만만", ""},
    };
    for (const auto &c : cases) {
        std::vector<std::string> got = terms_of("ja", c.text);
        EXPECT_FALSE(has_digits(got)) << c.text << " " << joined(got);
        if (*c.term) {
            EXPECT_TRUE(has_term(got, c.term)) << c.text << " " << joined(got);
        }
    }
}

} // namespace
