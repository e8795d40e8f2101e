// The key list on hand-built stem entries: the gate per tag and option,
// stopwords, duplicates, plural and verb records, the extra bytes of
// MorphOutputStyleForm 6, the word-only listing and the buffer bounds.
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "common/ksc.h"
#include "keylist_internal.h"
#include "tuk_index.h"
#include "tuk_stems.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

// Feeds hand-built stem entries to the key gate and the key list writer, so each rule is tested
// without analysing any text. Entries holds the input, write() puts records into the shared
// KeyList, and keys_of() reads them back through collect_term_pointers. A record is a word number
// byte, a tag byte, the term and a NUL. The table stands for the analysed words and is shared
// between tests, so tests that depend on its contents clear and fill it first.
TUK_OUTPUT table;

TUK_RUNMODE index_record()
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    set_index_default(&rm);
    rm.HangulCodeInput = 1;     // the text, and so each word, is KS C 5601
    rm.HangulCodeOutput = 1;
    // The stopword list is shared by the whole program, so the gate stays off here and a test that
    // wants it loads its own list.
    rm.UseStopwordDic = 0;
    return rm;
}

// Stem entries over strings that outlive them.
struct Entries {
    // The list keeps pointers into these strings. A deque does not move its elements when one is
    // added at the end, whereas a vector could move them and leave the pointers dangling.
    std::deque<std::string> terms;
    std::vector<TUK_STEM> list;
    void add(int wno, int tag, const std::string &utf8_term, int tclass = 0)
    {
        terms.push_back(ksc(utf8_term));
        list.push_back({wno, (char)tag, &terms.back()[0], (unsigned char)tclass});
    }
    // Takes the bytes unconverted, for tests that depend on exact lengths.
    void add_raw(int wno, int tag, const std::string &bytes)
    {
        terms.push_back(bytes);
        list.push_back({wno, (char)tag, &terms.back()[0], 0});
    }
};

struct Key {
    int wno;
    int tag;
    std::string term;  // UTF-8
    bool operator==(const Key &o) const { return wno == o.wno && tag == o.tag && term == o.term; }
};

std::ostream &operator<<(std::ostream &os, const Key &k)
{
    return os << "(" << k.wno << ", '" << (char)k.tag << "', " << k.term << ")";
}

std::vector<Key> keys_of(char *buf, int nrec)
{
    char *terms[TUK_MAX_TERMS + 1];
    int n = collect_term_pointers(buf, nrec, terms, 0);
    std::vector<Key> out;
    for (int i = 0; i < n; i++) {
        // The bytes are read as unsigned so that word numbers and tags above 127 do not turn
        // negative.
        const unsigned char *p = (const unsigned char *)terms[i];
        out.push_back({p[-2], p[-1], utf8(terms[i])});
    }
    return out;
}

// The entries are not const because the writer may change their tags, so a later write of the same
// entries can start from a different state.
std::vector<Key> write(Entries &e, TUK_RUNMODE *rm)
{
    int nrec = write_keylist(e.list.data(), (int)e.list.size(), KeyList, &table, rm);
    return keys_of(KeyList, nrec);
}

/* Loads a stopword list of these bytes from a folder of its own and turns
 * it on; the loader's status. */
int use_stopwords(TUK_RUNMODE *rm, const std::string &bytes)
{
    char tmpl[] = "/tmp/tuk_keylist_XXXXXX";
    std::string dir = std::string(mkdtemp(tmpl)) + "/";
    tuktest::write_file(dir + "stopword.dic", bytes);
    snprintf(rm->DicDirPath, sizeof rm->DicDirPath, "%s", dir.c_str());
    snprintf(rm->StopDicName, sizeof rm->StopDicName, "stopword.dic");
    rm->UseStopwordDic = 1;
    return load_stopdic(rm);
}

} // namespace

TEST(KeyGate, TagsAndTheirOptions)
{
    // The last column is the tag the gate returns, or 0 for a refused term. ExtractAllStems opens
    // tags step by step: V at 1, W and a at 2, d at 3, i at 4. Guessed nouns follow the letters
    // instead, tag 2 with u or v and tag 3 with v alone. The symbol . and the tag X stay out even
    // at the highest levels.
    struct Case {
        int tag;
        const char *term;
        const char *letters;
        int all_stems;
        int alnum;
        int kept;
    } cases[] = {
        {'N', "학교", "", 0, 0, 'N'}, {'K', "학교", "", 0, 0, 'K'},
        {'C', "학교", "", 0, 0, 'C'}, {'A', "TV", "", 0, 0, 'A'},
        {'*', "학교", "", 0, 0, '*'}, {'1', "집", "", 0, 0, 0},
        {'1', "집", "1", 0, 0, '1'},  {'1', "-", "1", 0, 0, 0},
        {'2', "학교", "", 0, 0, 0},   {'2', "학교", "u", 0, 0, '2'},
        {'2', "학교", "v", 0, 0, '2'}, {'3', "학교", "u", 0, 0, 0},
        {'3', "학교", "v", 0, 0, '3'}, {'L', "학교", "", 0, 0, 'L'},
        {'L', "학교", "9", 0, 0, 0},  {'V', "먹", "", 0, 0, 0},
        {'V', "먹", "", 1, 0, 'V'},   {'W', "그래", "", 1, 0, 0},
        {'W', "그래", "", 2, 0, 'W'}, {'a', "매우", "", 2, 0, 'a'},
        {'d', "새", "", 2, 0, 0},     {'d', "새", "", 3, 0, 'd'},
        {'i', "아", "", 3, 0, 0},     {'i', "아", "", 4, 0, 'i'},
        {'I', "학교에", "", 0, 0, 0}, {'I', "학교에", "i", 0, 0, 'I'},
        {'#', "2024", "", 0, 1, 0},   {'#', "2024", "", 0, 2, '#'},
        {'#', "1,234.5", "", 0, 0, 0}, {'#', "1234567890x", "", 0, 0, '#'},
        {'%', "3월", "", 0, 0, 0},    {'%', "3월", "", 0, 1, '%'},
        {'@', "A4", "", 0, 1, '@'},   {'.', ".", "", 4, 2, 0},
        {'X', "는", "", 4, 2, 0},     {TUK_TAG_SYMBOL, "※", "", 0, 0, 0},
        {TUK_TAG_SYMBOL, "※", "z", 0, 0, TUK_TAG_SYMBOL},
    };
    for (const Case &c : cases) {
        TUK_RUNMODE rm = index_record();
        set_index_options(&rm, c.letters);
        // Set after the letters so that the values in the table are the ones in force.
        rm.ExtractAllStems = (unsigned char)c.all_stems;
        rm.AddAlphanumsWithHangul = (unsigned char)c.alnum;
        Entries e;
        e.add(0, c.tag, c.term);
        EXPECT_EQ(is_key_OK(e.list.data(), 0, &rm), c.kept) << (char)c.tag << " " << c.term;
    }
}

TEST(KeyGate, HanjaOnlySymbolsAtLevelTwo)
{
    TUK_RUNMODE rm = index_record();
    // Level 1 lets every symbol of the table above through, while level 2 keeps the hanja and
    // refuses ※.
    rm.RemoveKSC5601Symbols = 2;
    Entries e;
    e.add(0, TUK_TAG_SYMBOL, "學校");
    e.add(0, TUK_TAG_SYMBOL, "※");
    EXPECT_EQ(is_key_OK(e.list.data(), 0, &rm), TUK_TAG_SYMBOL);
    EXPECT_EQ(is_key_OK(e.list.data(), 1, &rm), 0);
}

TEST(KeyGate, StopwordsRemoveOrMarkTerms)
{
    TUK_RUNMODE rm = index_record();
    ASSERT_EQ(use_stopwords(&rm, ksc("0그리고\n1때문\n*것\n_및\n0먹다\n")), 0);
    rm.ExtractAllStems = 1;
    snprintf(rm.VerbEnding, sizeof rm.VerbEnding, "%s", ksc("다").c_str());
    Entries e;
    e.add(0, 'N', "그리고");
    e.add(1, 'N', "때문");
    e.add(2, 'K', "것");
    e.add(3, 'N', "및");
    e.add(4, 'V', "먹");   // looked up with its mark: 먹다
    e.add(5, 'N', "학교");
    std::vector<Key> want = {{1, 'S', "때문"}, {2, 'S', "것"}, {5, 'N', "학교"}};
    EXPECT_EQ(write(e, &rm), want);
    EXPECT_EQ(e.list[0].tag, 'X');
    EXPECT_EQ(e.list[4].tag, 'X');

    Entries f;
    f.add(0, 'N', "그리고");
    f.add(1, 'N', "때문");
    rm.UseStopwordDic = 0;
    want = {{0, 'N', "그리고"}, {1, 'N', "때문"}};
    EXPECT_EQ(write(f, &rm), want);
}

TEST(KeyGate, StopwordsThatKeepATermAreNouns)
{
    TUK_RUNMODE rm = index_record();
    ASSERT_EQ(use_stopwords(&rm, ksc("1피\n1낮\n*모두\n0하\n")), 0);
    Entries e;
    e.add(0, '1', "피");   // the noun: kept as S
    e.add(1, 'V', "피");   // the verb passes by its own tag
    e.add(2, 'V', "낮");
    e.add(3, 'a', "모두");
    e.add(4, 'V', "하");   // a stopword that removes still removes a verb
    std::vector<Key> want = {{0, 'S', "피"}};
    EXPECT_EQ(write(e, &rm), want);
    rm.ExtractAllStems = 2;
    want = {{0, 'S', "피"}, {1, 'V', "피"}, {2, 'V', "낮"}, {3, 'a', "모두"}};
    EXPECT_EQ(write(e, &rm), want);
    EXPECT_EQ(e.list[4].tag, 'X');
}

TEST(KeyGate, MarkedCopyOfTheLongestTermFits)
{
    TUK_RUNMODE rm = index_record();
    rm.UseStopwordDic = 1;
    rm.ExtractAllStems = 1;
    // Only the first four bytes of the field are used as the mark, so abcde gives abcd. The marked
    // copy is therefore up to four bytes longer than the longest term.
    memcpy(rm.VerbEnding, "abcde", 5);  // a full field, no NUL
    Entries e;
    e.add_raw(0, 'V', std::string(TUK_WORD_SIZE - 1, 'v'));
    EXPECT_EQ(is_key_OK(e.list.data(), 0, &rm), 'V');
    std::vector<Key> got = write(e, &rm);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].term, std::string(TUK_WORD_SIZE - 1, 'v') + "abcd");
}

TEST(KeyList, MarksOfVerbsAdverbsAndWords)
{
    TUK_RUNMODE rm = index_record();
    rm.ExtractAllStems = 4;
    snprintf(rm.VerbEnding, sizeof rm.VerbEnding, "%s", ksc("다").c_str());
    // Each byte is the mark of one tag: + for a, none for d, $ for i and # for W. The NUL in the
    // middle is why the bytes are copied with memcpy; a string copy would stop there.
    memcpy(rm.AIDending, "+\0$#", 4);
    Entries e;
    e.add(0, 'V', "먹");
    e.add(1, 'a', "매우");
    e.add(2, 'd', "새");
    e.add(3, 'i', "아");
    e.add(4, 'W', "그래");
    std::vector<Key> want = {
        {0, 'V', "먹다"}, {1, 'a', "매우+"}, {2, 'd', "새"}, {3, 'i', "아$"}, {4, 'W', "그래#"}};
    EXPECT_EQ(write(e, &rm), want);
}

TEST(KeyList, DuplicatesWithinAWord)
{
    TUK_RUNMODE rm = index_record();
    Entries e;
    e.add(0, 'N', "사랑");
    e.add(0, 'K', "사랑");
    e.add(1, 'N', "사랑");
    std::vector<Key> want = {{0, 'N', "사랑"}, {1, 'N', "사랑"}};
    EXPECT_EQ(write(e, &rm), want);
    // With the option on, an equal term of the same word is dropped whatever its tag. With it off
    // the tag must match too, so 사랑 stays as both N and K. Word 1 keeps its own 사랑 either way.
    rm.RemoveDupStemsForDiffPOS = 0;
    want = {{0, 'N', "사랑"}, {0, 'K', "사랑"}, {1, 'N', "사랑"}};
    EXPECT_EQ(write(e, &rm), want);
    // The word itself ends the search for an earlier equal term.
    Entries f;
    f.add(0, 'N', "학교");
    f.add(0, 'I', "학교");
    f.add(0, 'N', "학교");
    rm.AddWordItself = 1;
    rm.RemoveDupStemsForDiffPOS = 1;
    EXPECT_EQ(exist_indexterm(f.list.data(), 2, &rm), 0);
    EXPECT_EQ(exist_indexterm(f.list.data(), 1, &rm), 1);
}

TEST(KeyList, RepeatsAreJudgedByEntriesThatGaveARecord)
{
    // An adverb reading that the defaults drop does not take the noun of
    // the same letters with it, whether or not a record came before.
    TUK_RUNMODE rm = index_record();
    for (bool before : {false, true}) {
        Entries e;
        if (before)
            e.add(0, 'N', "온순");
        else
            e.add(0, 'V', "크");
        e.add(1, 'a', "반면");
        e.add(1, 'N', "반면");
        std::vector<Key> got = write(e, &rm);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back(), (Key{1, 'N', "반면"})) << before;
        EXPECT_EQ(exist_indexterm(e.list.data(), 2, &rm), 0);
    }
    // Kept, the adverb is the term and the noun repeats it.
    rm.ExtractAllStems = 2;
    Entries f;
    f.add(0, 'a', "반면");
    f.add(0, 'N', "반면");
    std::vector<Key> want = {{0, 'a', "반면"}};
    EXPECT_EQ(write(f, &rm), want);
    EXPECT_EQ(exist_indexterm(f.list.data(), 1, &rm), 1);
}

TEST(KeyList, BlanksAreDroppedAndEmptyTermsGiveNoRecord)
{
    TUK_RUNMODE rm = index_record();
    Entries e;
    e.add(0, 'N', "정보 검색");
    // Once its blank is dropped this term is empty and gives no record. The next word still keeps
    // its number 2.
    e.add(1, 'N', " ");
    e.add(2, 'N', "학교");
    std::vector<Key> want = {{0, 'N', "정보검색"}, {2, 'N', "학교"}};
    EXPECT_EQ(write(e, &rm), want);
}

TEST(KeyList, PluralRecordBeforeTheNoun)
{
    memset(&table, 0, sizeof table);
    table.nword = 2;
    table.words[0].nbest = 1;
    // A suffix in the first candidate of word 0 asks for the plural, which is 학교 with 들 added.
    // Word 1 has none and gives the noun alone.
    table.words[0].cand[0].nsfx = 1;
    table.words[1].nbest = 1;
    TUK_RUNMODE rm = index_record();
    rm.OutputMode = 3;
    Entries e;
    e.add(0, 'N', "학교");
    e.add(1, 'N', "학생");
    std::vector<Key> want = {{0, 'N', "학교들"}, {0, 'N', "학교"}, {1, 'N', "학생"}};
    EXPECT_EQ(write(e, &rm), want);
}

TEST(KeyList, VerbRecordAfterANounWithHa)
{
    TUK_RUNMODE rm = index_record();
    rm.ExtractAllStems = 1;
    snprintf(rm.VerbEnding, sizeof rm.VerbEnding, "%s", ksc("다").c_str());
    Entries e;
    // Class 21 adds a verb made of the noun, 하 and the verb mark, here 공부하다. Class 20 adds none,
    // and neither class does while ExtractAllStems is 0.
    e.add(0, 'N', "공부", 21);
    e.add(1, 'N', "학교", 20);
    std::vector<Key> want = {{0, 'N', "공부"}, {0, 'V', "공부하다"}, {1, 'N', "학교"}};
    EXPECT_EQ(write(e, &rm), want);
    rm.ExtractAllStems = 0;
    want = {{0, 'N', "공부"}, {1, 'N', "학교"}};
    EXPECT_EQ(write(e, &rm), want);
}

TEST(KeyList, OneSyllableRuleOfLevelTwo)
{
    TUK_RUNMODE rm = index_record();
    rm.ExtractOneSylNouns = 2;
    rm.ExtractAllStems = 1;
    Entries e;
    e.add(0, 'N', "학교");
    e.add(0, '1', "집");
    e.add(1, 'V', "가");
    e.add(1, '1', "방");
    e.add(2, '1', "물");
    std::vector<Key> want = {{0, 'N', "학교"}, {1, 'V', "가"}, {1, '1', "방"}, {2, '1', "물"}};
    EXPECT_EQ(write(e, &rm), want);

    /* The skipped one-syllable entry gave no record, so a later reading of
     * the same letters under another tag is no repeat of it. */
    rm.RemoveDupStemsForDiffPOS = 1;
    Entries f;
    f.add(0, 'N', "학교");
    f.add(0, '1', "집");
    f.add(0, 'K', "집");
    want = {{0, 'N', "학교"}, {0, 'K', "집"}};
    EXPECT_EQ(write(f, &rm), want);
}

TEST(KeyList, ExtraBytesOfStyleSix)
{
    TUK_RUNMODE rm = index_record();
    rm.MorphOutputStyleForm = 6;
    Entries e;
    e.add(0, 'N', "학교");
    int nrec = write_keylist(e.list.data(), 1, KeyList, &table, &rm);
    ASSERT_EQ(nrec, 1);
    // The two extra characters are the offset 0 and the length 4, as 학교 takes four bytes. The
    // lengths are passed to std::string because the record begins with a NUL.
    std::string want = std::string("\0N04", 4) + ksc("학교") + std::string("\0", 1);
    EXPECT_EQ(std::string(KeyList, want.size()), want);
    char *terms[2];
    ASSERT_EQ(collect_term_pointers(KeyList, nrec, terms, 0), 1);
    // The term pointer leads to the extra bytes, so a caller must step over two characters to
    // reach the term.
    EXPECT_EQ(std::string(terms[0]), "04" + ksc("학교"));
}

TEST(KeyList, WritesStayInsideTheBuffer)
{
    // Each entry gives three records of about sixty bytes: the plural, the
    // noun and the verb; forty entries would need far more than 3000 bytes.
    memset(&table, 0, sizeof table);
    table.nword = 100;
    for (int w = 0; w < 100; w++) {
        table.words[w].nbest = 1;
        table.words[w].cand[0].nsfx = 1;
    }
    TUK_RUNMODE rm = index_record();
    rm.OutputMode = 3;
    rm.ExtractAllStems = 1;
    rm.MorphOutputStyleForm = 6;
    snprintf(rm.VerbEnding, sizeof rm.VerbEnding, "abcd");
    Entries e;
    for (int k = 0; k < TUK_MAX_STEMS; k++)
        e.add_raw(k, 'N', std::string(TUK_WORD_SIZE - 1, 'a' + k % 26));
    for (auto &s : e.list)
        s.tclass = 21;
    // The 64 bytes after the nominal end are filled with a known value, so a write past the end
    // shows up as a changed byte.
    static char buf[TUK_KEYLIST_SIZE + 64];
    memset(buf, 0x7E, sizeof buf);
    int nrec = write_keylist(e.list.data(), (int)e.list.size(), buf, &table, &rm);
    EXPECT_GT(nrec, 10);
    for (size_t i = TUK_KEYLIST_SIZE; i < sizeof buf; i++)
        ASSERT_EQ(buf[i], 0x7E) << "written past the key buffer at " << i;
    // Every counted record is complete inside the buffer.
    char *terms[TUK_MAX_TERMS + 1];
    int n = collect_term_pointers(buf, nrec, terms, 0);
    EXPECT_EQ(n, nrec);
    // The last counted record must have its NUL inside the buffer; a record cut short must not be
    // counted.
    EXPECT_NE(memchr(terms[n - 1], '\0', buf + TUK_KEYLIST_SIZE - terms[n - 1]), nullptr);
}

TEST(KeyList, SoftLimitAfterFortyEntries)
{
    TUK_RUNMODE rm = index_record();
    Entries e;
    for (int k = 0; k < TUK_MAX_STEMS; k++)
        e.add_raw(k, 'N', std::string(50, 'a' + k % 26));
    // 53 records take 2809 bytes, still under the limit, and the 54th brings the total to 2862.
    // The record that crosses the limit is thus still counted, and writing stops after it.
    int nrec = write_keylist(e.list.data(), (int)e.list.size(), KeyList, &table, &rm);
    // 53 bytes a record: the 54th record passes 2850 bytes.
    EXPECT_EQ(nrec, 54);
}

TEST(KeyList, AtMostNinetyNineTermPointers)
{
    TUK_RUNMODE rm = index_record();
    Entries e;
    // Equal terms turn up again for later words, but duplicates are dropped only within one word,
    // so all of them count.
    for (int k = 0; k < TUK_MAX_STEMS; k++)
        e.add_raw(k, 'A', std::string(1 + k % 3, 'a' + k % 26));
    int nrec = write_keylist(e.list.data(), (int)e.list.size(), KeyList, &table, &rm);
    // The writer may count one record more than the 99 pointers that are handed out.
    EXPECT_EQ(nrec, 100);
    char *terms[TUK_MAX_TERMS + 1];
    EXPECT_EQ(collect_term_pointers(KeyList, nrec, terms, 0), 99);
    // Filling starts at index 90 and stops at 99, so only the first nine records get a pointer.
    EXPECT_EQ(collect_term_pointers(KeyList, nrec, terms, 90), 99);
    EXPECT_EQ(std::string(terms[90]), "a");
    // A start index past the limit comes back unchanged and nothing is stored, which matters
    // because the array has only 100 slots.
    EXPECT_EQ(collect_term_pointers(KeyList, nrec, terms, 120), 120);
}

TEST(KeyList, WordOnlyListing)
{
    memset(&table, 0, sizeof table);
    const char *words[] = {"학교에", "(주)", "TV를", "2024년", "보다"};
    for (int w = 0; w < 5; w++)
        snprintf(table.words[w].word, sizeof table.words[w].word, "%s", ksc(words[w]).c_str());
    table.nword = 5;
    TUK_RUNMODE rm = index_record();
    rm.Query = 3;
    rm.MorphOutputStyleForm = 6;  // the listing carries no extra bytes
    int nrec = write_word_list(KeyList, &table, &rm);
    // The Latin part of TV를 keeps the tag of an ASCII word: no noun part.
    std::vector<Key> want = {
        {0, 'C', "학교에"}, {0, '*', "TV를"}, {0, 'A', "TV"},
        {0, 'P', "를"},      {0, '*', "2024년"}, {0, 'C', "보다"}};
    EXPECT_EQ(keys_of(KeyList, nrec), want);
}

TEST(KeyList, OlderDuplicateTestWalksBackOverRecords)
{
    TUK_RUNMODE rm = index_record();
    Entries e;
    e.add(0, 'N', "정보");
    e.add(1, 'N', "학교");
    e.add(1, 'N', "교실");
    int nrec = write_keylist(e.list.data(), 3, KeyList, &table, &rm);
    ASSERT_EQ(nrec, 3);
    char *terms[4];
    collect_term_pointers(KeyList, nrec, terms, 0);
    Entries probe;
    probe.add(1, 'K', "학교");
    probe.add(1, 'N', "정보");
    // The walk goes back from the third record. 학교 of word 1 is found although its tag differs,
    // but 정보 belongs to word 0 and does not count for word 1. With the option off, the differing
    // tag is enough to make 학교 a new term.
    EXPECT_EQ(exist_indexterm_OLD(probe.list.data(), 0, terms[2] - 2, nrec, &rm), 1);
    EXPECT_EQ(exist_indexterm_OLD(probe.list.data(), 1, terms[2] - 2, nrec, &rm), 0);
    rm.RemoveDupStemsForDiffPOS = 0;
    EXPECT_EQ(exist_indexterm_OLD(probe.list.data(), 0, terms[2] - 2, nrec, &rm), 0);
}

TEST(KeyList, NumeralsBecomeDigits)
{
    TUK_RUNMODE rm = index_record();
    rm.NumeralConversion = 1;
    rm.AddAlphanumsWithHangul = 1;
    Entries e;
    e.add(0, 'N', "삼천");
    e.add(1, 'N', "학교");
    std::vector<Key> got = write(e, &rm);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].term, "3000");
    EXPECT_NE(got[0].tag, 'N');
    EXPECT_EQ(got[1], (Key{1, 'N', "학교"}));
    // 삼천 becomes 3000 and loses its noun tag, so it now falls under the option for alphanumerics
    // and is refused when that is 0.
    rm.AddAlphanumsWithHangul = 0;
    std::vector<Key> want = {{1, 'N', "학교"}};
    EXPECT_EQ(write(e, &rm), want);
    // The same entries give 삼천 with tag N again, so the conversion did not change them.
    rm.NumeralConversion = 0;
    want = {{0, 'N', "삼천"}, {1, 'N', "학교"}};
    EXPECT_EQ(write(e, &rm), want);
}
