/*
 * Part-of-speech strings and the two-half tables of bound forms: the table
 * contents against an independent listing, the accessors on their edge
 * cases, and that every KSSM half converts to its KS C 5601 half.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_pos.h"
#include "tuk_codes.h"
#include "tuk_syllable.h"
#include "lexicon/dicpos_table.h"

using tuktest::ksc;

namespace {

/* KSSM bytes of a UTF-8 Hangul string, through the library's converter. */
std::string kssm(const std::string &utf8)
{
    std::string k = ksc(utf8);
    // The vector starts zeroed and has room for the converter's extra bytes and a terminator.
    std::vector<char> out(k.size() + TUK_KSSM_BUFFER_EXTRA + 1);
    KSC2KSSM(k.c_str(), out.data());
    return std::string(out.data());
}

// Returns the code of the first syllable only, or 0 when the text has fewer than two bytes and
// there is no code to read.
int kssm_code(const std::string &utf8)
{
    std::string k = kssm(utf8);
    return k.size() >= 2 ? tuk_code_at(k.c_str()) : 0;
}

// Splits a list at spaces. Repeated spaces give no empty entries, so a word's position depends
// only on the words before it.
std::vector<std::string> words(const std::string &list)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < list.size()) {
        size_t j = list.find(' ', i);
        if (j == std::string::npos)
            j = list.size();
        if (j > i)
            out.push_back(list.substr(i, j - i));
        // After the last word j is the list's size, so this steps past the end and stops the loop.
        i = j + 1;
    }
    return out;
}

} // namespace

TEST(Dicpos, TableShape)
{
    ASSERT_EQ(tuk_dicpos_count, TUK_DICPOS_COUNT);
    std::vector<int> empty;
    for (int i = 0; i < TUK_DICPOS_COUNT; i++) {
        ASSERT_NE(dicpos[i], nullptr);
        // Compares addresses and not text: both names must lead to the same strings.
        EXPECT_EQ(dicpos[i], tuk_dicpos_table[i]);
        if (!dicpos[i][0])
            empty.push_back(i);
        for (const char *p = dicpos[i]; *p; p++)
            EXPECT_TRUE((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) << i;
    }
    // These positions hold no part of speech but keep their place, since the dictionaries store
    // the index.
    EXPECT_EQ(empty, (std::vector<int>{0, 10, 22, 25, 38}));

    /* exactly four strings repeat, each once, at these places */
    std::vector<std::pair<int, int>> dups;
    // Collects each pair of equal strings once, lower index first. Empty strings are left out, or
    // the five of them would add ten pairs.
    for (int i = 1; i < TUK_DICPOS_COUNT; i++)
        for (int j = i + 1; j < TUK_DICPOS_COUNT; j++)
            if (dicpos[i][0] && strcmp(dicpos[i], dicpos[j]) == 0)
                dups.push_back({i, j});
    EXPECT_EQ(dups, (std::vector<std::pair<int, int>>{{23, 75}, {24, 77}, {41, 91}, {57, 87}}));

    EXPECT_STREQ(dicpos[1], "N");
    EXPECT_STREQ(dicpos[12], "NPUM");
    EXPECT_STREQ(dicpos[82], "TlIlIrJl");
    EXPECT_STREQ(dicpos[93], "TJWK");
    EXPECT_STREQ(dicpos[94], "B");
    EXPECT_STREQ(dicpos[100], "c");
}

// The whole string must match, with case: "n" and "NN" give 0 although "N" is 1. A repeated string
// gives its first place, so "TJ" is 24 and not 77, and the empty string gives 10, so 0 is left to
// mean not found.
TEST(Dicpos, PosIndex)
{
    struct { const char *s; int index; } cases[] = {
        {"TJ", 24}, {"TS", 41}, {"", 10}, {"X", 0}, {"IJ", 23}, {"IWK", 57},
        {"N", 1}, {"c", 100}, {"DL", 99}, {"TlIlIrJl", 82}, {"n", 0}, {"NN", 0},
        {"T ", 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(pos_index(c.s), c.index) << c.s;
    EXPECT_EQ(pos_index(nullptr), 0);

    /* every string that does not repeat an earlier one is found at itself */
    for (int i = 1; i < TUK_DICPOS_COUNT; i++) {
        // For a repeated string such as the one at 77 this is the earlier index, 24, so only the
        // text is required to be equal.
        int first = pos_index(dicpos[i]);
        EXPECT_LE(first, i);
        EXPECT_STREQ(dicpos[first], dicpos[i]);
    }
}

TEST(Dicpos, StringAndLetterOutsideTheTable)
{
    EXPECT_STREQ(dicpos_string(0), "");
    EXPECT_STREQ(dicpos_string(24), "TJ");
    EXPECT_STREQ(dicpos_string(100), "c");
    // 101 is the first index past the table. Bad indexes give an empty string and not null, so the
    // result can be used without a check.
    for (int bad : {101, 200, 255, -1, 1 << 20})
        EXPECT_STREQ(dicpos_string(bad), "") << bad;

    // Letter 0 has to give 0 even for a valid index; a plain strchr would find the terminator and
    // report a hit.
    struct { int index; int letter; int result; } cases[] = {
        {0, 'N', 0}, {0, 0, 0}, {100, 'c', 1}, {100, 'N', 0}, {82, 'r', 1},
        {82, 'J', 1}, {82, 'K', 0}, {1, 'N', 1}, {10, 'N', 0}, {1, 0, 0},
        {101, 'N', 0}, {255, 'c', 0}, {-3, 'N', 0}, {94, 'B', 1}, {97, 'L', 1},
    };
    for (auto &c : cases)
        EXPECT_EQ(strchr_dinf(c.index, c.letter), c.result) << c.index << " " << (char)c.letter;
}

TEST(Suffix, RowsMatchTheirListing)
{
    /* The forms as the table was written down, row 1 first. */
    auto nsf = words("들 적 중 등 랑 뿐 식 상 성 형 화 별 용 측 간 째 쪽 쯤 시 내 하 껏 씩 속 뒤 "
                     "씨 및 후 경 당 들뿐 끼리 들끼리 짜리 들간 면 네 외 때문 들중");
    ASSERT_EQ(nsf.size(), 40u);
    // Row 0 is empty in both halves and stands for no suffix, which is why the word lists below
    // are read at r - 1. The first index picks the code: 0 for KSSM, 1 for KS C 5601.
    EXPECT_STREQ(nsfdic[0][0], "");
    EXPECT_STREQ(nsfdic[1][0], "");
    for (int r = 1; r < TUK_NSF_ROWS; r++) {
        EXPECT_EQ(std::string(nsfdic[1][r]), ksc(nsf[r - 1])) << r;
        EXPECT_EQ(std::string(nsfdic[0][r]), kssm(nsf[r - 1])) << r;
    }

    auto vsf = words("이 하 되 스럽 시키 있 없 같 답 당하 만하 드리 받");
    ASSERT_EQ(vsf.size(), 13u);
    for (int r = 1; r <= 13; r++) {
        EXPECT_EQ(std::string(vsfdic[1][r]), ksc(vsf[r - 1])) << r;
        EXPECT_EQ(std::string(vsfdic[0][r]), kssm(vsf[r - 1])) << r;
    }
    // This row is plain ASCII, so it reads the same in both halves.
    EXPECT_STREQ(vsfdic[0][TUK_VSF_NULL], "null");
    EXPECT_STREQ(vsfdic[1][TUK_VSF_NULL], "null");

    // The leading "-" only fills position 0, so that a form's position equals its row up to 38.
    auto pomi = words("- 겠 었 었겠 었 었겠 었었 었었겠 시 시겠 시었 시었겠 시었 시었겠 시었었 시었었겠 "
                      "았 았겠 았었 았었겠 였 였겠 였었 였었겠 으시 으시겠 으시었 으시었겠 으시었었 "
                      "으시었었겠 셔 셨 셨겠 셨었 셨었겠 ㅆ ㅆ겠 ㅆ었 ㅆ었겠");
    ASSERT_EQ(pomi.size(), 39u);
    auto pomi_tail = words("으셔 으셨 으셨겠 으셨었 으셨었겠 렀 렀겠 렀었 렀었겠");
    for (size_t k = 0; k < pomi_tail.size(); k++)
        pomi.push_back(pomi_tail[k]);
    for (int r = 1; r < TUK_POMI_ROWS; r++) {
        // Rows 39 to 58 begin with a syllable that has no initial consonant, which cannot be
        // written in this list; FusedPrefinalRowsCarryTheirOwnCodes checks them.
        if (r >= 39 && r <= 58)
            continue;
        // The list leaves out those twenty rows, so later ones move down by 20: row 59 is read at
        // position 39, the first word of the tail.
        const std::string &form = pomi[r < 39 ? r : r - 20];
        EXPECT_EQ(std::string(pomidic[1][r]), ksc(form)) << r;
        EXPECT_EQ(std::string(pomidic[0][r]), kssm(form)) << r;
    }
    EXPECT_STREQ(pomidic[0][0], "");
    EXPECT_STREQ(pomidic[0][35], "\xB0\x41");
    EXPECT_STREQ(pomidic[1][35], "\xA4\xB6");

    auto xomi = words("어 고 게 아 야 ㅏ ㅓ ㅕ ㅐ ㅙ nu 지");
    ASSERT_EQ(xomi.size(), 12u);
    // Here row 0 is a real form, so rows and list positions agree without a shift.
    for (int r = 0; r < TUK_XOMI_ROWS; r++)
        EXPECT_EQ(std::string(xomidic[1][r]), ksc(xomi[r])) << r;
    // The bare vowels are pinned as bytes. 0x8461 is 1 00001 00011 00001 in bits: a marker bit,
    // the filler for no initial, the vowel ㅏ and the filler for no final.
    const char *vowels[] = {"\x84\x61", "\x84\xE1", "\x85\x61", "\x84\x81", "\x85\xE1"};
    for (int r = 5; r <= 9; r++)
        EXPECT_STREQ(xomidic[0][r], vowels[r - 5]) << r;
    EXPECT_STREQ(xomidic[0][10], "nu");
}

// Five groups of four rows cover 39 to 58. Row 41, for instance, is group 39 with tail 2: 0x8476
// and 었 in the KSSM half, "0" and 았었 in the other.
TEST(Suffix, FusedPrefinalRowsCarryTheirOwnCodes)
{
    /* base syllable without initial, then the KS C 5601 marker and syllable */
    struct { int first; int code; const char *mark; const char *syl; } groups[] = {
        {39, 0x8476, "0", "았"}, {43, 0x84F6, "0", "었"}, {47, 0x8576, "0", "였"},
        {51, 0x8496, "0", "앴"}, {55, 0x85F6, "5", "앴"},
    };
    const char *tails[] = {"", "겠", "었", "었겠"};
    for (auto &g : groups)
        for (int t = 0; t < 4; t++) {
            int r = g.first + t;
            std::string k;
            k += (char)(g.code >> 8);
            k += (char)(g.code & 0xFF);
            k += kssm(tails[t]);
            EXPECT_EQ(std::string(pomidic[0][r]), k) << r;
            EXPECT_EQ(std::string(pomidic[1][r]), std::string(g.mark) + ksc(g.syl) + ksc(tails[t])) << r;
        }
}

TEST(Suffix, KssmHalfConvertsToKscHalf)
{
    // Flattens tables of different widths to a base pointer, so one loop serves all four. The KS C
    // half starts a full set of rows after the KSSM half.
    struct Table { const char *name; const char *base; int rows; int width; } tables[] = {
        {"nsfdic", &nsfdic[0][0][0], TUK_NSF_ROWS, TUK_NSF_WIDTH},
        {"vsfdic", &vsfdic[0][0][0], TUK_VSF_ROWS, TUK_VSF_WIDTH},
        {"pomidic", &pomidic[0][0][0], TUK_POMI_ROWS, TUK_POMI_WIDTH},
        {"xomidic", &xomidic[0][0][0], TUK_XOMI_ROWS, TUK_XOMI_WIDTH},
    };
    for (auto &t : tables)
        for (int r = 0; r < t.rows; r++) {
            const char *k = t.base + (size_t)r * t.width;
            const char *s = t.base + (size_t)(t.rows + r) * t.width;
            // A row must be terminated within its own width, or the string functions below would
            // run on into the next row.
            ASSERT_NE(memchr(k, 0, t.width), nullptr) << t.name << r;
            ASSERT_NE(memchr(s, 0, t.width), nullptr) << t.name << r;
            // The digit marker makes these rows one byte longer in the KS C half, so neither the
            // conversion nor the length check can hold for them.
            if (strcmp(t.name, "pomidic") == 0 && r >= 39 && r <= 58)
                continue;
            char out[32];
            KSSM2KSC(k, out);
            EXPECT_STREQ(out, s) << t.name << " row " << r;
            EXPECT_EQ(strlen(k), strlen(s)) << t.name << " row " << r;
        }
}

// Only the first syllable is looked up, and the first row that starts with it wins. 들 gives row 1,
// although 들뿐, 들끼리, 들간 and 들중 begin with it too, so a caller has to try the longer forms itself.
TEST(Suffix, NsfIndexMatchesFirstSyllable)
{
    struct { const char *syl; int row; } cases[] = {
        {"때", 39}, {"끼", 32}, {"들", 1}, {"가", 0}, {"짜", 34}, {"외", 38},
        {"적", 2}, {"당", 30},
    };
    for (auto &c : cases)
        EXPECT_EQ(nsf_index(kssm_code(c.syl)), c.row) << c.syl;
    EXPECT_EQ(nsf_index(0), 0);
    EXPECT_EQ(nsf_index(-1), 0);
    for (int r = 1; r < TUK_NSF_ROWS; r++) {
        // For row 33, 들끼리, the result is row 1: an earlier row with the same first syllable.
        int found = nsf_index(tuk_code_at(nsfdic[0][r]));
        EXPECT_LE(found, r);
        EXPECT_EQ(tuk_code_at(nsfdic[0][found]), tuk_code_at(nsfdic[0][r]));
    }
}

// Unlike nsf_index this needs the complete form: 당하 is row 10, while 당 alone gives 0.
TEST(Suffix, VsfIndexMatchesWholeString)
{
    EXPECT_EQ(vsf_index("null"), 14);
    EXPECT_EQ(vsf_index(kssm("당").c_str()), 0);
    EXPECT_EQ(vsf_index(kssm("당하").c_str()), 10);
    EXPECT_EQ(vsf_index(kssm("이").c_str()), 1);
    EXPECT_EQ(vsf_index(kssm("스러").c_str()), 0);
    EXPECT_EQ(vsf_index(""), 0);
    EXPECT_EQ(vsf_index(nullptr), 0);
    EXPECT_EQ(vsf_index(ksc("하").c_str()), 0);  /* only the KSSM half is searched */
    for (int r = 1; r < TUK_VSF_ROWS; r++)
        EXPECT_EQ(vsf_index(vsfdic[0][r]), r);
}

// Adds 8 for 시, 4 for the first 었 or 았, 2 for a second one and 1 for 겠, so 시었겠 is 8 + 4 + 1 = 13.
// A form that repeats beyond this or holds another syllable gives 0, the same as an empty one.
TEST(Suffix, PomiIndexBitSets)
{
    struct { const char *form; int bits; } cases[] = {
        {"시었겠", 13}, {"었었", 6}, {"였", 0}, {"", 0}, {"겠", 1}, {"었", 4},
        {"았", 4}, {"았었", 6}, {"시", 8}, {"시었었겠", 15}, {"었겠", 5},
        /* repeats the bit set cannot hold */
        {"시시", 0}, {"겠겠", 0}, {"었었었", 0}, {"았았았", 0}, {"시시시시시시시시시", 0},
        {"시겠겠", 0}, {"었가", 0}, {"가", 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(pomi_index(kssm(c.form).c_str()), c.bits) << c.form;
    EXPECT_EQ(pomi_index(nullptr), 0);
    /* a trailing single byte ends the reading */
    std::string odd = kssm("시었") + "x";
    EXPECT_EQ(pomi_index(odd.c_str()), 12);
    /* rows 1..15 are their own bit sets */
    for (int r = 1; r <= 15; r++) {
        int bits = pomi_index(pomidic[0][r]);
        // Compares the text because some forms fill two rows: 었 in row 2 gives bits 4, and row 4
        // holds 었 as well.
        EXPECT_EQ(std::string(pomidic[0][bits]), std::string(pomidic[0][r])) << r;
        EXPECT_GE(bits, 0);
        EXPECT_LE(bits, 15);
    }
}

// Only a second argument of exactly 1 selects the KS C half; 0 and 2 both give the KSSM bytes.
TEST(Suffix, OutputHalfFollowsHangulCodeOutput)
{
    EXPECT_STREQ(xomi_form(4, 1), "\xBE\xDF");
    EXPECT_STREQ(xomi_form(4, 0), "\xB4\xA1");
    EXPECT_STREQ(xomi_form(4, 2), "\xB4\xA1");
    EXPECT_EQ(std::string(nsf_form(39, 1)), ksc("때문"));
    EXPECT_EQ(std::string(vsf_form(14, 1)), "null");
    EXPECT_EQ(std::string(pomi_form(13, 1)), ksc("시었겠"));
    // 12 is the first row past this table. Like the negative and too-large rows below it gives an
    // empty string, so callers never receive null for these.
    EXPECT_STREQ(xomi_form(12, 1), "");
    EXPECT_STREQ(nsf_form(-1, 1), "");
    EXPECT_STREQ(pomi_form(68, 0), "");
    EXPECT_STREQ(vsf_form(15, 0), "");
}
