/*
 * Compound-noun decomposition: the mixed-script splitter on the shapes of
 * mixed words it must keep or cut, its dictionary paths with patterns that
 * do not fit their word, and the records of the front end with their
 * part-type letters.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "lexicon/dicfiles.h"
#include "tuk_decomp.h"
#include "tuk_cnndic.h"
#include "tuk_index.h"
#include "tuk_maindic.h"
#include "tuk_usrdic.h"

using namespace tuktest;

namespace {

using S = std::vector<std::string>;

// Tests how nouns are cut into components, both by the mixed-script splitter genNounCompKSC_alnum
// and by the front end cnoun_decomposition. The suite setup loads the lexicon and small compound,
// user and stopword dictionaries once, and the tests depend on their entries. The helpers split()
// and decompose() call the two entry points on buffers filled with nonzero bytes and turn the
// results into UTF-8 parts for comparison. The remaining tests check the dictionary lookups, part
// letters and list routines directly.
class Decomp : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static DicDir dir;
        // Pattern digits count syllables for the pure Hangul entries but bytes for the mixed ones:
        // 43 on 한국IBM means 4 bytes of 한국 and 3 of IBM. The patterns of AB12 and CD34 deliberately
        // do not add up to their 4 bytes.
        dir.put("tuk-cnn.dic",
                "; test compounds\n"
                "정보검색\t22\n"
                "국제정보\t0\n"
                "한국IBM\t43\n"
                "TV쇼\t22\n"
                "AB12\t9\n"
                "CD34\t1\n"
                "XYZ\t0\n");
        dir.put("tuk-usr.dic", "새말\tN\n");
        dir.put("stopword.dic", "*것\n0등\n");
        TUK_RUNMODE rm = record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_handic(&rm), 0);
        TUK_RUNMODE own = record_for(dir.path);
        ASSERT_EQ(load_cnndic(&own), 0);
        ASSERT_EQ(load_usrdic(&own), 0);
        ASSERT_EQ(load_stopdic(&own), 0);
    }
};

// The list holds n strings packed one after another, each closed by its own NUL, so the next one
// starts at strlen + 1. An n above the number stored would read past the list.
S strings(const char *list, int n)
{
    S v;
    for (int i = 0; i < n; i++) {
        v.push_back(utf8(list));
        list += strlen(list) + 1;
    }
    return v;
}

struct Split {
    S parts;
    int dicflag;
    int symflag;
};

// With delim 0 the components come back as separate strings; with a delimiter they are usually
// joined, and parts then has a single element.
Split split(const std::string &utf8word, int delim = 0)
{
    char list[TUK_DECOMP_LIST_SIZE];
    // Filled with a nonzero byte so that a terminator the splitter fails to write is not hidden by
    // a zero already there.
    memset(list, 'x', sizeof list);
    std::string w = ksc(utf8word);
    Split s;
    s.dicflag = s.symflag = -1;
    int n = genNounCompKSC_alnum(w.c_str(), list, delim, &s.dicflag, &s.symflag);
    s.parts = strings(list, n);
    return s;
}

/* Components of the best record of the front end, with their letters. */
struct Record {
    S parts;
    std::string letters;
    int count;
};

// Returns the count of all records but the parts and letters of the first, best one only. The
// lengths are in bytes of the noun as passed in, so the parts are cut from those bytes before
// conversion.
Record decompose(const std::string &noun_bytes)
{
    CNN_SPLIT out[CNN_SEG_ARRAY];
    // A nonzero fill means the zero length that ends the components has to be written by the
    // function itself.
    memset(out, 0x55, sizeof out);
    Record r;
    r.count = cnoun_decomposition(noun_bytes.c_str(), out);
    size_t off = 0;
    // The index is tested before len[k] is read, because a record with 16 components has no
    // closing zero within that bound.
    for (int k = 0; k < 16 && out[0].len[k]; k++) {
        r.parts.push_back(utf8(noun_bytes.substr(off, out[0].len[k])));
        off += out[0].len[k];
        r.letters += out[0].ptype[k];
    }
    return r;
}

} // namespace

TEST_F(Decomp, MixedWordsKeepOrCutTheirParts)
{
    // Similar shapes differ here. ABC123 is cut while MP3 and 3D stay whole, and the full stop is
    // a component between Latin words but is dropped between Hangul words. 1-2 and A-B are cut
    // alike, yet only the digits set symflag.
    struct Case {
        const char *word;
        S parts;
        int symflag;
    } cases[] = {
        {"IBM's", {"IBM"}, 0},
        {"3.14", {"3.14"}, 0},
        {"1,000", {"1,000"}, 0},
        {"ABC.DEF", {"ABC", ".", "DEF"}, 0},
        {"MP3", {"MP3"}, 0},
        {"ABC123", {"ABC", "123"}, 0},
        {"3D", {"3D"}, 0},
        {"100%", {"100%"}, 0},
        {"X++", {"X", "++"}, 0},   /* no cut closes the marks */
        {"2002년월드컵", {"2002년", "월드컵"}, 0},
        {"100년전쟁", {"100년", "전쟁"}, 0},
        {"1990년대", {"1990", "년대"}, 0},
        {"3월", {"3월"}, 0},
        {"서울.부산", {"서울", "부산"}, 0},
        {"1-2", {"1", "-", "2"}, 1},
        {"A-B", {"A", "-", "B"}, 0},
        {"1위기업", {"1위", "기업"}, 0},
        {"IBM정보검색", {"IBM", "정보", "검색"}, 0},
        {"IBM학교사랑", {"IBM", "학교", "사랑"}, 0},
    };
    for (const Case &c : cases) {
        Split s = split(c.word);
        EXPECT_EQ(s.parts, c.parts) << c.word;
        EXPECT_EQ(s.symflag, c.symflag) << c.word;
        EXPECT_EQ(s.dicflag, 0) << c.word;
    }
}

TEST_F(Decomp, DelimiterJoinsAndDropsTheLastSingleMark)
{
    EXPECT_EQ(split("ABC.DEF", '+').parts, (S{"ABC+DEF"}));
    // Only the last single mark is dropped: the first full stop stays as a component and the
    // second disappears.
    EXPECT_EQ(split("X.Y.Z", '+').parts, (S{"X+.+Y+Z"}));
    EXPECT_EQ(split("MP3", '+').parts, (S{"MP3"}));
    /* A long Hangul part is itself joined by the delimiter. */
    EXPECT_EQ(split("IBM학교사랑", '_').parts, (S{"IBM_학교_사랑"}));
}

TEST_F(Decomp, WholeWordEntriesCutByTheirPatternWithinTheWord)
{
    struct Case {
        const char *word;
        S parts;
    } cases[] = {
        {"TV쇼", {"TV", "쇼"}},
        {"한국IBM", {"한국", "IBM"}},   /* Hangul list, pattern in bytes */
        {"AB12", {"AB12"}},             /* pattern longer than the word */
        {"CD34", {"C", "D34"}},         /* pattern shorter: nothing lost */
        {"XYZ", {}},                    /* "0": no component at all */
    };
    for (const Case &c : cases) {
        // The delimiter is passed but the expected parts are still separate, so a whole-word
        // dictionary entry is not joined: TV쇼 gives two strings, not TV+쇼.
        Split s = split(c.word, '+');
        EXPECT_EQ(s.parts, c.parts) << c.word;
        EXPECT_EQ(s.dicflag, 1) << c.word;
    }
}

TEST_F(Decomp, OverlongMixedWordGivesNothing)
{
    // One byte over the limit of 80. The flags must still be set to 0 although nothing is written
    // to the list.
    std::string w(81, 'A');
    char list[TUK_DECOMP_LIST_SIZE];
    int dic = -1, sym = -1;
    EXPECT_EQ(genNounCompKSC_alnum(w.c_str(), list, 0, &dic, &sym), 0);
    EXPECT_EQ(dic, 0);
    EXPECT_EQ(sym, 0);
    Record r = decompose(w);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.parts.empty());
    /* 80 bytes is still split. */
    w = std::string(40, 'A') + std::string(40, '1');
    EXPECT_EQ(split(w).parts, (S{std::string(40, 'A'), std::string(40, '1')}));
}

TEST_F(Decomp, UnitNounsAfterDigits)
{
    // The argument is the text after the digits and the result is the byte length of the unit noun
    // that stays with them, or 0 for none. 년전쟁 gives 2, so 100년전쟁 is cut after 년; 년대 gives 0, so
    // 1990년대 is cut right after the digits.
    struct Case {
        const char *rest;
        int len;
    } cases[] = {
        {"년대", 0},        {"년대표자", 4}, {"년전쟁", 2},  {"년전쟁사", 4},
        {"년월드컵", 2},    {"시간표", 4},   {"분과장", 0},  {"세계사", 0},
        {"세기말", 4},      {"천만원", 4},   {"월드컵", 2},  {"학교앞", 0},
        {"번째로", 4},      {"대손금", 0},   {"기념식", 0},  {"층계참", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(is_digit_dnoun(ksc(c.rest).c_str()), c.len) << c.rest;
}

TEST_F(Decomp, PrefixEntriesUseTheirPatternUnit)
{
    std::string w = ksc("정보검색기");
    char list[64];
    int count = -1;
    std::string k = kssm("정보검색기");
    // The same word is passed in both encodings. The result is the number of bytes the entry
    // covers: 8 of the 10, leaving 기 to the caller.
    EXPECT_EQ(acc_cnn_dics_partial(w.c_str(), k.c_str(), list, &count), 8);
    EXPECT_EQ(strings(list, count), (S{"정보", "검색"}));
    w = ksc("TV쇼X");
    EXPECT_EQ(acc_cnn_dics_partial(w.c_str(), w.c_str(), list, &count), 4);
    EXPECT_EQ(strings(list, count), (S{"TV", "쇼"}));
    w = "QQ";
    EXPECT_EQ(acc_cnn_dics_partial(w.c_str(), w.c_str(), list, &count), 0);
    // A miss has to reset the count, which still holds 2 from the call before.
    EXPECT_EQ(count, 0);
}

TEST_F(Decomp, HangulNounsGetRankedRecordsWithLetters)
{
    Record r = decompose(ksc("정보검색"));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.parts, (S{"정보", "검색"}));
    // D marks parts that come from a compound dictionary entry, P parts found without one, and K
    // an unknown part, as the cases below show.
    EXPECT_EQ(r.letters, "DD");

    r = decompose(ksc("학교사랑"));
    EXPECT_GE(r.count, 1);
    EXPECT_EQ(r.parts, (S{"학교", "사랑"}));
    EXPECT_EQ(r.letters, "PP");

    r = decompose(ksc("학교"));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.parts, (S{"학교"}));
    EXPECT_EQ(r.letters, "P");

    r = decompose(ksc("국제정보"));     /* dictionary pattern "0" */
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.parts, (S{"국제정보"}));
    EXPECT_EQ(r.letters, "D");

    r = decompose(ksc("가나다"));
    EXPECT_EQ(r.parts, (S{"가나다"}));
    EXPECT_EQ(r.letters, "K");
}

TEST_F(Decomp, MixedNounGivesOneRecord)
{
    Record r = decompose(ksc("2002년월드컵"));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.parts, (S{"2002년", "월드컵"}));
    EXPECT_EQ(r.letters, "KP");
}

TEST_F(Decomp, LettersFromStopwordsAndUserWords)
{
    EXPECT_EQ(dic_type(ksc("것").c_str(), 1, 0), 's');
    EXPECT_EQ(dic_type(ksc("등").c_str(), 1, 1), 'S');
    // The user dictionary wins over the compound flag: 가나 with the same arguments gives D.
    EXPECT_EQ(dic_type(ksc("새말").c_str(), 0, 1), 'U');
    EXPECT_EQ(dic_type(ksc("가나").c_str(), 0, 1), 'D');
    EXPECT_EQ(dic_type(ksc("가나").c_str(), 1, 0), 'P');
    EXPECT_EQ(dic_type(ksc("학교").c_str(), 0, 0), 'K');   /* found decides */
    // With -1 the word is looked up, so 학교 becomes P; with 0 above it is taken as not found.
    EXPECT_EQ(dic_type(ksc("학교").c_str(), -1, 0), 'P');
    EXPECT_EQ(dic_type(ksc("집").c_str(), 0, 0), 'P');     /* one syllable */
}

TEST_F(Decomp, OverlongHangulNounComesBackWholeAndUnknown)
{
    std::string noun;
    for (int i = 0; i < 150; i++)
        noun += ksc("가");
    CNN_SPLIT out[CNN_SEG_ARRAY];
    EXPECT_EQ(cnoun_decomposition(noun.c_str(), out), 1);
    EXPECT_EQ(out[0].ptype[0], 'K');
    EXPECT_EQ(out[0].len[1], 0);
    // The noun has 300 bytes. The stored length may be smaller, but it must not reach past the
    // noun.
    EXPECT_LE(out[0].len[0], noun.size());
    /* A noun of 28 syllables stays whole but is looked up. */
    noun.resize(56);
    // 56 bytes are 28 two-byte syllables.
    EXPECT_EQ(decompose(noun).parts.size(), 1u);
}

TEST_F(Decomp, ListHelpers)
{
    EXPECT_EQ(codeset(0xB0), 1);
    EXPECT_EQ(codeset('q'), 2);
    EXPECT_EQ(codeset('7'), 3);
    EXPECT_EQ(codeset('-'), 4);
    EXPECT_EQ(codeset(0), 4);
    EXPECT_EQ(is_exist_alnum(ksc("학교").c_str()), 0);
    EXPECT_EQ(is_exist_alnum(ksc("학교A").c_str()), 1);
    EXPECT_EQ(is_Hangul_exist("abc"), 0);
    EXPECT_EQ(is_Hangul_exist(ksc("a학").c_str()), 1);
    EXPECT_EQ(sumof_cnum("232"), 7);
    // The sum stops at the first 0, so the 2 behind it is not counted.
    EXPECT_EQ(sumof_cnum("02"), 0);
    char list[64];
    // The lengths 2 and 4 cover six of the seven bytes, and the rest becomes a third string.
    EXPECT_EQ(gen_cnoun_list("abcdefg", "24", list), 3);
    EXPECT_EQ(strings(list, 3), (S{"ab", "cdef", "g"}));
    // A length beyond the end is cut to what is left, here 3 instead of 5.
    EXPECT_EQ(gen_cnoun_list("abc", "50", list), 1);
    EXPECT_EQ(strings(list, 1), (S{"abc"}));
    EXPECT_EQ(gen_cnoun_list("abc", "0", list), 0);
    // The zero ends the lengths; the 9 is cut to the three bytes left after "a".
    const uint8_t lens[] = {1, 9, 0};
    EXPECT_EQ(make_nounlist("abcd", lens, list), 2);
    EXPECT_EQ(strings(list, 2), (S{"a", "bcd"}));
}
