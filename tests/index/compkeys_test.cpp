// Component keys: compound-noun and mixed-term components written after
// their record by the key list, their tags, offsets, joined pairs, the
// record giving up its place, duplicates within a word (word 0 included)
// and the record-count and buffer limits.
#include <gtest/gtest.h>

#include <string.h>

#include <deque>
#include <string>
#include <vector>

#include "lexicon/dicfiles.h"
#include "compkeys_internal.h"
#include "keylist_internal.h"
#include "tuk_cnndic.h"
#include "tuk_compkeys.h"
#include "tuk_index.h"
#include "tuk_maindic.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

TUK_OUTPUT table;

struct Entries {
    std::deque<std::string> terms;
    std::vector<TUK_STEM> list;
    void add(int wno, int tag, const std::string &utf8_term)
    {
        terms.push_back(ksc(utf8_term));
        list.push_back({wno, (char)tag, &terms.back()[0], 0});
    }
};

struct Key {
    int wno;
    int tag;
    std::string term;  // UTF-8, with the two extra bytes of form 6 if any
    bool operator==(const Key &o) const { return wno == o.wno && tag == o.tag && term == o.term; }
};

std::ostream &operator<<(std::ostream &os, const Key &k)
{
    return os << "(" << k.wno << ", '" << (char)k.tag << "', " << k.term << ")";
}

using Keys = std::vector<Key>;

Keys keys_of(char *buf, int nrec)
{
    char *terms[TUK_MAX_TERMS + 1];
    int n = collect_term_pointers(buf, nrec, terms, 0);
    Keys out;
    for (int i = 0; i < n; i++) {
        const unsigned char *p = (const unsigned char *)terms[i];
        out.push_back({p[-2], p[-1], utf8(terms[i])});
    }
    return out;
}

class CompKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TUK_RUNMODE rm = tuktest::record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_handic(&rm), 0);
        ASSERT_EQ(load_cnndic(&rm), 0);   // 정보검색 22 among others
    }
    void SetUp() override
    {
        memset(&rm, 0, sizeof rm);
        set_index_default(&rm);
        rm.HangulCodeInput = 1;   // the text, and so each word, is KS C 5601
        rm.HangulCodeOutput = 1;
        rm.UseStopwordDic = 0;
        memset(KeyList, 0, sizeof KeyList);
    }
    Keys write(Entries &e)
    {
        int nrec = write_keylist(e.list.data(), (int)e.list.size(), KeyList, &table, &rm);
        return keys_of(KeyList, nrec);
    }
    TUK_RUNMODE rm;
};

}  // namespace

TEST_F(CompKeys, CompoundGetsItsComponents)
{
    Entries e;
    e.add(0, 'C', "정보검색");   // the dictionary gives the split
    e.add(1, 'K', "학교사랑");   // the search does
    EXPECT_EQ(write(e), (Keys{{0, 'C', "정보검색"},
                              {0, 'D', "정보"},
                              {0, 'D', "검색"},
                              {1, 'K', "학교사랑"},
                              {1, 'P', "학교"},
                              {1, 'P', "사랑"}}));
}

// A guessed noun (K, 2, 3) gives its parts only when the split has the
// shape of a compound; a single syllable of a trusted split is no part. A
// compound (C) keeps every part.
TEST_F(CompKeys, GuessedNounsKeepOnlyTrustedSplits)
{
    rm.ExpandNounGuessingMore = 1;
    Entries e;
    e.add(0, 'K', "학교벅스");   // a short unknown head
    e.add(1, '2', "새학교");     // a single syllable first
    e.add(2, 'K', "도서관방");   // 방 is too short to stand as a part
    e.add(3, 'C', "학교벅스");
    EXPECT_EQ(write(e), (Keys{{0, 'K', "학교벅스"},
                              {1, '2', "새학교"},
                              {2, 'K', "도서관방"},
                              {2, 'P', "도서관"},
                              {3, 'C', "학교벅스"},
                              {3, 'P', "학교"},
                              {3, 'P', "벅스"}}));

    // With a delimiter the parts come joined, and are judged one by one.
    rm.CnounDelimiter = '_';
    Entries d;
    d.add(0, 'K', "학교벅스");
    d.add(1, 'K', "학교사랑");
    EXPECT_EQ(write(d), (Keys{{0, 'K', "학교벅스"}, {1, 'K', "학교사랑"}, {1, 'P', "학교_사랑"}}));
}

TEST_F(CompKeys, OptionsShapeTheComponentRecords)
{
    Entries e;
    e.add(0, 'C', "정보검색");
    rm.RemoveCnounItself = 1;
    EXPECT_EQ(write(e), (Keys{{0, 'D', "정보"}, {0, 'D', "검색"}}));

    rm.RemoveCnounItself = 0;
    rm.CnounDelimiter = '_';
    EXPECT_EQ(write(e), (Keys{{0, 'C', "정보검색"}, {0, 'D', "정보_검색"}}));

    rm.CnounDelimiter = 0;
    rm.AddCnounComponents = 0;
    EXPECT_EQ(write(e), (Keys{{0, 'C', "정보검색"}}));
}

TEST_F(CompKeys, JoinedPairsFollowTheComponentThatCompletesThem)
{
    Entries e;
    e.add(3, 'K', "학교사랑나라");
    rm.AddCnounComponentsMore = 1;
    EXPECT_EQ(write(e), (Keys{{3, 'K', "학교사랑나라"},
                              {3, 'P', "학교"},
                              {3, 'P', "사랑"},
                              {3, 'Q', "학교사랑"},
                              {3, 'P', "나라"},
                              {3, 'Q', "사랑나라"}}));
}

TEST_F(CompKeys, FinalDaehakgyoAddsDaehak)
{
    Entries e;
    e.add(0, 'K', "국제대학교");
    EXPECT_EQ(write(e), (Keys{{0, 'K', "국제대학교"},
                              {0, 'P', "국제"},
                              {0, 'P', "대학교"},
                              {0, 'p', "대학"}}));
}

TEST_F(CompKeys, DuplicatesOfTheWordAreNotRepeated)
{
    Entries e;
    e.add(0, 'N', "정보");
    e.add(0, 'C', "정보검색");
    e.add(1, 'C', "정보검색");
    EXPECT_EQ(write(e), (Keys{{0, 'N', "정보"},
                              {0, 'C', "정보검색"},
                              {0, 'D', "검색"},
                              {1, 'C', "정보검색"},
                              {1, 'D', "정보"},
                              {1, 'D', "검색"}}));
    rm.RemoveDupStems = 0;
    EXPECT_EQ(write(e).size(), 7u);   // 정보 twice for word 0
}

TEST_F(CompKeys, FormSixCarriesOffsetsAndLengths)
{
    Entries e;
    e.add(0, 'C', "정보검색");
    rm.MorphOutputStyleForm = 6;
    EXPECT_EQ(write(e), (Keys{{0, 'C', "08정보검색"}, {0, 'D', "04정보"}, {0, 'D', "44검색"}}));
}

TEST_F(CompKeys, MixedTermsGetTheirParts)
{
    rm.AddAlphanumsWithHangul = 2;
    struct Case {
        int tag;
        const char *term;
        Keys keys;
    } cases[] = {
        {'%', "2002년월드컵", {{0, '%', "2002년월드컵"}, {0, 'P', "2002년"}, {0, 'P', "월드컵"}}},
        {'#', "ABC123", {{0, '#', "ABC123"}, {0, 'P', "ABC"}, {0, 'P', "123"}}},
        {'#', "A-B", {{0, '#', "A-B"}, {0, 'P', "A"}, {0, 'P', "B"}}},
        // The cut closed a mark: the term gives its place to its first part.
        {'#', "1-2", {{0, 'P', "1"}, {0, 'P', "2"}}},
        // ... except a short one whose hyphen is its third byte.
        {'#', "12-3", {{0, '#', "123"}, {0, 'P', "12"}, {0, 'P', "3"}}},
        // Punctuation at an edge: the term gives way too.
        {'@', "ABC.DEF.", {{0, 'P', "ABC"}, {0, 'P', "DEF"}}},
        // A part equal to the term itself is a duplicate of it.
        {'#', "MP3", {{0, '#', "MP3"}}},
    };
    for (const Case &c : cases) {
        Entries e;
        e.add(0, c.tag, c.term);
        EXPECT_EQ(write(e), c.keys) << c.term;
    }
    Entries e;
    e.add(0, '#', "1-2");
    rm.RemoveKSC5601Symbols = 1;
    EXPECT_EQ(write(e), (Keys{{0, '#', "1-2"}, {0, 'P', "1"}, {0, 'P', "-"}, {0, 'P', "2"}}));
}

// In a term that holds Hangul, a part of ASCII letters or digits alone is
// no noun part: letters keep the tag of an ASCII word, digits that of a
// number, written only where numbers are kept.
TEST_F(CompKeys, AsciiPartsOfHangulTermsAreNoNounParts)
{
    Entries e;
    e.add(0, '*', "학교A");
    e.add(2, '*', "사랑20나라");
    EXPECT_EQ(write(e), (Keys{{0, '*', "학교A"},
                              {0, 'P', "학교"},
                              {0, 'A', "A"},
                              {2, '*', "사랑20나라"},
                              {2, 'P', "사랑"},
                              {2, 'P', "나라"}}));
    rm.AddAlphanumsWithHangul = 2;
    Entries n;
    n.add(0, '*', "사랑20나라");
    n.add(1, '%', "2002년월드컵");  // a digit part with its unit is a part
    EXPECT_EQ(write(n), (Keys{{0, '*', "사랑20나라"},
                              {0, 'P', "사랑"},
                              {0, '#', "20"},
                              {0, 'P', "나라"},
                              {1, '%', "2002년월드컵"},
                              {1, 'P', "2002년"},
                              {1, 'P', "월드컵"}}));
}

// A record gives its place only to a component written before anything
// follows it: when the first parts repeat earlier records of the word, a
// joined pair comes first, and a part put in the record's place then would
// overwrite the pair while the count still held it.
TEST_F(CompKeys, RecordKeepsItsPlaceOnceAPairFollowsIt)
{
    rm.AddCnounComponentsMore = 1;
    rm.RemoveCnounItself = 1;
    Entries e;
    e.add(0, 'N', "학교");
    e.add(0, 'N', "사랑");
    e.add(0, 'K', "학교사랑나라");
    EXPECT_EQ(write(e), (Keys{{0, 'N', "학교"},
                              {0, 'N', "사랑"},
                              {0, 'K', "학교사랑나라"},
                              {0, 'Q', "학교사랑"},
                              {0, 'P', "나라"},
                              {0, 'Q', "사랑나라"}}));

    rm.RemoveCnounItself = 0;
    rm.AddAlphanumsWithHangul = 2;
    Entries m;
    m.add(0, '#', "AB");
    m.add(0, '@', "-AB-CD");   // parts - AB - CD; the cut closed marks
    EXPECT_EQ(write(m), (Keys{{0, '#', "AB"},
                              {0, '@', "-AB-CD"},
                              {0, 'Q', "-AB"},
                              {0, 'Q', "AB-"},
                              {0, 'P', "CD"},
                              {0, 'Q', "-CD"}}));
}

TEST_F(CompKeys, ExistKeywordFindsRecordsOfWordZero)
{
    // Word 0's number byte is NUL; records are found from the buffer start.
    const std::string a = ksc("정보"), b = ksc("정보검색"), c = ksc("검색");
    char *p = KeyList;
    auto put = [&](int wno, int tag, const std::string &t) {
        char *r = p;
        *p++ = (char)wno;
        *p++ = (char)tag;
        memcpy(p, t.c_str(), t.size() + 1);
        p += t.size() + 1;
        return r;
    };
    put(0, 'N', a);
    char *r1 = put(0, 'C', b);
    char *r2 = put(1, 'C', c);
    char *r3 = put(1, 'D', b);
    EXPECT_EQ(exist_keyword(0, r1, 1, a.c_str(), 0), 1);
    EXPECT_EQ(exist_keyword(0, r1, 0, a.c_str(), 0), 0);   // count bounds the walk
    EXPECT_EQ(exist_keyword(0, r1, 5, c.c_str(), 0), 0);
    EXPECT_EQ(exist_keyword(1, r3, 5, c.c_str(), 0), 1);
    EXPECT_EQ(exist_keyword(1, r3, 5, a.c_str(), 0), 0);   // stops at word 0
    EXPECT_EQ(exist_keyword(1, r2, 5, "", 0), 0);
    EXPECT_EQ(exist_keyword(1, r2, 5, nullptr, 0), 0);
}

TEST_F(CompKeys, NoComponentPastTheCountOrTheBuffer)
{
    const std::string t = ksc("정보검색");
    KeyList[0] = 0;
    KeyList[1] = 'C';
    memcpy(KeyList + 2, t.c_str(), t.size() + 1);
    int count = 98;
    EXPECT_EQ(addCnounComp(0, KeyList, &count, &rm), KeyList);
    EXPECT_EQ(count, 98);

    count = 97;
    char *last = addCnounComp(0, KeyList, &count, &rm);
    EXPECT_EQ(count, 98);   // one component, then the limit
    EXPECT_EQ(utf8(last + 2), "정보");

    // A record at the end of the buffer: what does not fit is not written.
    // Room for 정보 (7 bytes) and 5 more: 검색 does not fit.
    char *rec = KeyList + TUK_KEYLIST_SIZE - (int)t.size() - 3 - 7 - 5;
    rec[0] = 0;
    rec[1] = 'C';
    memcpy(rec + 2, t.c_str(), t.size() + 1);
    char guard = KeyList[TUK_KEYLIST_SIZE - 1] = 'G';
    (void)guard;
    count = 0;
    last = addCnounComp(0, rec, &count, &rm);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(utf8(last + 2), "정보");
    EXPECT_EQ(KeyList[TUK_KEYLIST_SIZE - 1], 'G');
}

TEST_F(CompKeys, PunctuationEdgedWords)
{
    struct Case {
        const char *text;
        int expect;
    } cases[] = {{"-abc", 1}, {"abc-", 1}, {"abc", 0}, {"-ab", 0}, {"ab-c", 0},
                 {"(ab)", 1}, {"", 0},     {"a..", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(is_punc_word(c.text), c.expect) << c.text;
}

TEST_F(CompKeys, WordListingComponentsHaveNoExtraBytes)
{
    rm.MorphOutputStyleForm = 6;
    rm.Query = 3;
    memset(&table, 0, sizeof table);
    table.nword = 1;
    snprintf(table.words[0].word, sizeof table.words[0].word, "%s", ksc("정보검색").c_str());
    int nrec = write_word_list(KeyList, &table, &rm);
    EXPECT_EQ(keys_of(KeyList, nrec),
              (Keys{{0, 'C', "정보검색"}, {0, 'D', "정보"}, {0, 'D', "검색"}}));
}
