// Stem entries on hand-built sentence tables: tags, the noun exclusion
// levels, the phrase filter, the word-itself entries and the stem checks.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_index.h"
#include "tuk_stems.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

// One analysis of a word, ready to be written into a table slot by set_word, which converts the
// texts to KS C 5601. The cases fill it by position, so the order of the members matters: {"학교",
// 'N', 1, 0, 1, 0, 0, 'C'} reaches pos2 as its eighth value. A new member belongs at the end, or
// those lists shift without a compile error wherever the types still fit.
struct Reading {
    const char *stem;   // UTF-8
    char pos;
    int patn;
    int score = 0;
    int dinf = 1;
    int nsfx = 0;
    int vsfx = 0;
    char pos2 = 0;
    const char *eomi = "";
    const char *josa = "";
};

// The sentence table shared by the tests. set_word raises nword but never lowers it, so a test
// that reuses the table has to call clear_table first; otherwise words of an earlier case stay in
// it as neighbours or give entries of their own.
TUK_OUTPUT table;

// The library's index defaults with two settings fixed: KS C 5601 output, to match the bytes
// set_word stores, and the stopword switch off. Tests that need another option change the returned
// copy.
TUK_RUNMODE index_record()
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    set_index_default(&rm);
    rm.HangulCodeOutput = 1;
    rm.UseStopwordDic = 0;
    return rm;
}

// Fills slot w from scratch with the word, its status and its readings. Neither w nor the number
// of readings is checked against the arrays of the table, so callers have to keep both within
// bounds; a text too long for its field is cut by snprintf.
void set_word(int w, const char *word, int status, const std::vector<Reading> &readings)
{
    TUK_WORD *wf = &table.words[w];
    memset(wf, 0, sizeof *wf);
    snprintf(wf->word, sizeof wf->word, "%s", ksc(word).c_str());
    wf->status = status;
    wf->ncand = (int)readings.size();
    wf->nbest = (unsigned char)readings.size();
    for (size_t i = 0; i < readings.size(); i++) {
        const Reading &r = readings[i];
        TUK_KWORD *k = &wf->cand[i];
        snprintf(k->stem, sizeof k->stem, "%s", ksc(r.stem).c_str());
        k->pos = r.pos;
        k->pos2 = r.pos2;
        k->patn = (unsigned char)r.patn;
        k->score = r.score;
        k->dinf = (unsigned char)r.dinf;
        k->nsfx = (unsigned char)r.nsfx;
        k->vsfx = (unsigned char)r.vsfx;
        snprintf(k->eomi, sizeof k->eomi, "%s", ksc(r.eomi).c_str());
        snprintf(k->josa, sizeof k->josa, "%s", ksc(r.josa).c_str());
        // The ranking is the order in which the case lists its readings, and each of them counts
        // as a best one, since nbest equals ncand.
        wf->best[i] = (unsigned char)i;
    }
    // Filling a lower slot later does not shrink the table. A slot that is skipped still counts as
    // a word, zeroed if the table was cleared before.
    if (table.nword <= w)
        table.nword = w + 1;
}

void clear_table() { memset(&table, 0, sizeof table); }

// An expected or actual index entry. The term is kept in UTF-8 so that it compares directly with
// the literals of the tests.
struct Entry {
    int wno;
    int tag;
    std::string term;  // UTF-8
    bool operator==(const Entry &o) const { return wno == o.wno && tag == o.tag && term == o.term; }
};

// Found by gtest when a comparison fails, so a mismatch prints as (0, 'N', 학교) instead of raw
// bytes.
std::ostream &operator<<(std::ostream &os, const Entry &e)
{
    return os << "(" << e.wno << ", '" << (char)e.tag << "', " << e.term << ")";
}

// Runs the words in table order through get_stems_word. Its result is the new total, which goes
// into the next call as the place to append, so the entries of all words pile up in one array.
std::vector<Entry> entries_of_table(TUK_RUNMODE *rm)
{
    TUK_STEM entries[TUK_MAX_STEMS];
    int n = 0;
    for (int w = 0; w < table.nword; w++)
        n = get_stems_word(&table, w, entries, n, 1, rm);
    std::vector<Entry> out;
    // The cast keeps a tag above 127 positive where char is signed; without it such a tag would
    // not equal the int in the expected entry.
    for (int i = 0; i < n; i++)
        out.push_back({entries[i].wno, (unsigned char)entries[i].tag, utf8(entries[i].term)});
    return out;
}

// Makes the reading the single word of a cleared table, the word being the stem itself with status
// 'S', and returns a copy. Changes to the copy do not reach the table, while table.words[0] stays
// available as the word that goes with it.
TUK_KWORD reading_of(const Reading &r)
{
    clear_table();
    set_word(0, r.stem, 'S', {r});
    return table.words[0].cand[0];
}

} // namespace

TEST(StemTags, KmarkTable)
{
    // The same noun 학교 moves between tags as one value changes: score 90 gives '2' and 180 gives
    // '3', dinf 0 or 10 gives 'K', and so does word status 'F' with an otherwise plain reading.
    // For pos 'X' it is dinf that chooses: 97, 99 and 96 give the tags of 'B', 'D' and 'L'.
    struct Case {
        Reading r;
        int status;
        int tag;
    } cases[] = {
        {{"집", 'N', 1}, 'S', '1'},
        {{"학교", 'N', 1, 0, 1, 0, 0, 'C'}, 'S', 'C'},
        {{"TV", 'N', 1}, 'S', 'A'},
        {{"학교", 'N', 1, 180}, 'S', '3'},
        {{"학교", 'N', 1, 90}, 'S', '2'},
        {{"학교", 'N', 1, 0, 0}, 'S', 'K'},
        {{"학교", 'N', 1, 0, 10}, 'S', 'K'},
        {{"학교", 'N', 1}, 'F', 'K'},
        {{"학교", 'N', 1}, 'S', 'N'},
        {{"먹", 'V', 11}, 'S', 'V'},
        {{"매우", 'B', 21}, 'S', 'a'},
        {{"매우", 'X', 21, 0, 97}, 'S', 'a'},
        {{"새", 'D', 21}, 'S', 'd'},
        {{"새", 'X', 21, 0, 99}, 'S', 'd'},
        {{"아", 'L', 21}, 'S', 'i'},
        {{"아", 'X', 21, 0, 96}, 'S', 'i'},
        {{"그래", 'Z', 21}, 'S', 'W'},
        {{".", 'q', 35}, 'S', '.'},
        {{"※", 'Q', 35}, 'S', TUK_TAG_SYMBOL},
        {{"는", 'e', 35}, 'S', 'X'},
    };
    for (const Case &c : cases) {
        TUK_KWORD k = reading_of(c.r);
        // This has to follow reading_of, which sets status 'S' for every case.
        table.words[0].status = c.status;
        EXPECT_EQ(get_kmark(&k, &table.words[0]), c.tag) << c.r.stem << " " << c.r.pos;
    }
}

TEST(StemTags, LongNounNeedsItsMarkInsideTheStem)
{
    TUK_KWORD k = reading_of({"학교", 'N', 1});
    // 19 bytes of stem: byte 20 lies past its NUL and must not count.
    memset(k.stem, 0, sizeof k.stem);
    // Nine syllables of two bytes fill bytes 0 to 17, 'x' is byte 18, and byte 19 stays NUL from
    // the memset.
    memcpy(k.stem, ksc("가나다라마바사아자").c_str(), 18);
    k.stem[18] = 'x';
    k.stem[20] = '.';
    EXPECT_EQ(get_kmark(&k, &table.words[0]), 'N');
    // Ten syllables take 20 bytes, so the full stop is again byte 20 but now belongs to the stem,
    // and the tag becomes 'L'. Byte 21 is still zero and ends the string.
    memcpy(k.stem, ksc("가나다라마바사아자차.").c_str(), 21);
    EXPECT_EQ(get_kmark(&k, &table.words[0]), 'L');
}

TEST(StemTags, AsciiTagTable)
{
    // The length is passed separately, and 0 gives the symbol tag just as "--" does. One letter is
    // enough to leave that class: "-a" is '@'. A digit followed by Hangul (3월) gets '%', while a
    // digit after a letter (A4) gets '@'.
    struct Case {
        std::string term;
        int tag;
    } cases[] = {
        {"2024", '#'}, {"3.5", '#'}, {ksc("3월"), '%'}, {"TV", 'A'}, {"abc", 'A'},
        {"A4", '@'},   {"ab\xff", '*'}, {ksc("정A"), '@'}, {ksc("정보통신"), '*'},
        {"--", TUK_TAG_SYMBOL}, {"", TUK_TAG_SYMBOL}, {"-a", '@'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ascii_tag(c.term.c_str(), (int)c.term.size()), c.tag) << utf8(c.term);
}

TEST(StemTags, TailClass)
{
    TUK_KWORD k = reading_of({"학교", 'N', 1});
    EXPECT_EQ(tail_class(&k), 0);
    k = reading_of({"공부", 'N', 3, 0, 1, 0, 2});
    EXPECT_EQ(tail_class(&k), 21);
    // k is a copy, so the verb suffix can be varied in place: 2 gave 21, 1 gives 20 and 9 gives
    // 23. The particle cases below start from a new reading with vsfx 0, where 을 gives 2 and 에
    // gives 4.
    k.vsfx = 1;
    EXPECT_EQ(tail_class(&k), 20);
    k.vsfx = 9;
    EXPECT_EQ(tail_class(&k), 23);
    k = reading_of({"학교", 'N', 2, 0, 1, 0, 0, 0, "", "을"});
    EXPECT_EQ(tail_class(&k), 2);
    k = reading_of({"학교", 'N', 2, 0, 1, 0, 0, 0, "", "에"});
    EXPECT_EQ(tail_class(&k), 4);
}

TEST(NounFilters, CleanReadings)
{
    // Class 1 is reached by two roads, with 적 split off as suffix 2 (경제) or still inside the stem
    // (경제적). A verb suffix does not by itself change the class: 1 stays at 0, while 2 gives 2.
    struct Case {
        Reading r;
        int cls;
    } cases[] = {
        {{"학교", 'N', 1}, 0},
        {{"학생", 'N', 2, 0, 1, 1}, 0},         // 들
        {{"학생", 'N', 2, 0, 1, 4}, 0},
        {{"경제", 'N', 1, 0, 1, 2}, 1},         // 적
        {{"경제적", 'N', 1}, 1},
        {{"학생", 'N', 3, 0, 1, 0, 1}, 0},      // copula
        {{"공부", 'N', 3, 0, 1, 0, 2}, 2},
        {{"먹", 'V', 11}, 3},
    };
    for (const Case &c : cases) {
        TUK_KWORD k = reading_of(c.r);
        EXPECT_EQ(noun_class_1(&k, (int)strlen(k.stem)), c.cls) << c.r.stem;
    }
    EXPECT_EQ(is_nsfx_clear(1), 1);
    EXPECT_EQ(is_nsfx_clear(2), 0);
    EXPECT_EQ(is_nsfx_clear(33), 1);
    EXPECT_EQ(is_nsfx_clear(39), 1);
}

TEST(NounFilters, ExclusionLevels)
{
    // Each level is tried from both sides. Level 1 drops suffix 2 but keeps suffix 1; level 3
    // drops two syllables and keeps three; level 4 drops three and keeps four; level 7 drops one
    // as well as four syllables, yet lets a verb through. At level 8 the two-syllable noun is
    // back.
    struct Case {
        int level;
        Reading r;
        size_t entries;
    } cases[] = {
        {0, {"경제", 'N', 2, 0, 1, 2}, 1}, {1, {"경제", 'N', 2, 0, 1, 2}, 0},
        {1, {"학생", 'N', 2, 0, 1, 1}, 1}, {3, {"학교", 'N', 1}, 0},
        {3, {"도서관", 'N', 1}, 1},        {4, {"도서관", 'N', 1}, 0},
        {4, {"도서관장", 'N', 1}, 1},      {7, {"도서관장", 'N', 1}, 0},
        {7, {"집", 'N', 1}, 0},            {8, {"학교", 'N', 1}, 1},
        {7, {"먹", 'V', 11}, 1},
    };
    for (const Case &c : cases) {
        clear_table();
        set_word(0, c.r.stem, 'S', {c.r});
        TUK_RUNMODE rm = index_record();
        rm.ExcludeSomeNouns = (unsigned char)c.level;
        EXPECT_EQ(entries_of_table(&rm).size(), c.entries) << c.level << " " << c.r.stem;
    }
}

TEST(NounFilters, ContextLevelLooksAtNeighboursInTheTable)
{
    TUK_RUNMODE rm = index_record();
    // At this level the fate of a noun depends on its neighbours: 정보 is kept when 검색을 follows and
    // dropped when it stands alone below.
    rm.ExcludeSomeNouns = 2;
    clear_table();
    set_word(0, "정보", 'S', {{"정보", 'N', 1}});
    set_word(1, "검색을", 'S', {{"검색", 'N', 2}});
    std::vector<Entry> got = entries_of_table(&rm);
    std::vector<Entry> want = {{0, 'N', "정보"}, {1, 'N', "검색"}};
    EXPECT_EQ(got, want);
    // The last word of a text has no next word; word 0 alone passes nothing.
    clear_table();
    set_word(0, "정보", 'S', {{"정보", 'N', 1}});
    EXPECT_TRUE(entries_of_table(&rm).empty());
}

TEST(NounFilters, PhraseFilterAndStopwordGate)
{
    clear_table();
    set_word(0, "먹을것", 'W', {{"먹을것", 'N', 1}});
    set_word(1, "학교", 'W', {{"학교", 'N', 1}});
    EXPECT_EQ(is_noun_filtering(&table, 0), 1);
    EXPECT_EQ(is_noun_filtering(&table, 1), 0);
    TUK_RUNMODE rm = index_record();
    // index_record switches this off, and the filter is to act here. 먹을것 with status 'W' then
    // gives no entry; the same word with status 'S' passes below, which makes two entries.
    rm.UseStopwordDic = 1;
    std::vector<Entry> want = {{1, 'N', "학교"}};
    EXPECT_EQ(entries_of_table(&rm), want);
    table.words[0].status = 'S';
    EXPECT_EQ(entries_of_table(&rm).size(), 2u);
}

TEST(NounFilters, PhraseSyllableRules)
{
    // Position and context decide as much as the syllables. 기위 at byte 0 of 기위한 passes, but at
    // byte 2 of 그기위 it is filtered; 갈수 is filtered when 있다 follows and kept when nothing does.
    struct Case {
        const char *next;   // following word or null
        Reading r;
        int want;
    } cases[] = {
        {nullptr, {"갈때", 'N', 1}, 1},
        {nullptr, {"있었음", 'N', 1}, 1},                 // final ㅆ
        {nullptr, {"기위한", 'N', 1}, 0},                  // pair only after byte 2
        {nullptr, {"그기위", 'N', 1}, 1},
        {"있다", {"갈수", 'N', 1}, 1},
        {nullptr, {"갈수", 'N', 1}, 0},
        {nullptr, {"도록하", 'N', 3, 0, 1, 0, 2}, 0},
        {nullptr, {"가도록", 'N', 3, 0, 1, 0, 2}, 1},
        {nullptr, {"좋은경우", 'N', 1}, 1},
        {nullptr, {"학교", 'N', 1}, 0},
    };
    for (const Case &c : cases) {
        clear_table();
        set_word(0, c.r.stem, 'W', {c.r});
        if (c.next)
            set_word(1, c.next, 'S', {{c.next, 'V', 11}});
        EXPECT_EQ(is_noun_filtering(&table, 0), c.want) << c.r.stem;
    }
    // The same syllables in KSSM must get the same answer. The conversion works in place, and a
    // syllable is two bytes in either code, so three syllables are still 6 bytes and two are 4.
    std::string kssm = ksc("먹을것");
    KSCtoKSSM(&kssm[0]);
    EXPECT_EQ(is_12syl_filter(kssm.c_str(), 6), 1);
    kssm = ksc("학교");
    KSCtoKSSM(&kssm[0]);
    EXPECT_EQ(is_12syl_filter(kssm.c_str(), 4), 0);
}

TEST(NounFilters, StemErrorsAndRareEndings)
{
    // The check may also cut the stem in place, hence the column after: 가져여서 returns 0 and leaves
    // 가져, 공부하기 leaves 공부. A refused stem returns 1 and is unchanged in these cases.
    struct Case {
        Reading r;
        int want;
        const char *after;
    } cases[] = {
        {{"도와달라", 'V', 11}, 1, "도와달라"},
        {{"학교으로가", 'V', 11}, 1, "학교으로가"},
        {{"으로가는", 'V', 11}, 0, "으로가는"},
        {{"가져여서", 'V', 11}, 0, "가져"},
        {{"공부하기", 'N', 3, 0, 1, 0, 11}, 0, "공부"},
        {{"학생이어서", 'N', 3, 0, 1, 0, 1}, 1, "학생이어서"},
        {{"도서관장", 'N', 1}, 0, "도서관장"},
    };
    for (const Case &c : cases) {
        TUK_KWORD k = reading_of(c.r);
        EXPECT_EQ(is_stem_error(&k, (int)strlen(k.stem)), c.want) << c.r.stem;
        EXPECT_EQ(utf8(k.stem), c.after);
    }
    EXPECT_EQ(is_rare_eomi(ksc("지만").c_str()), 1);
    EXPECT_EQ(is_rare_eomi(ksc("곤").c_str()), 1);
    EXPECT_EQ(is_rare_eomi(ksc("어서").c_str()), 0);
    EXPECT_EQ(is_rare_eomi(""), 0);
}

TEST(StemEntries, VerbsAndNounsUnderTheDefaults)
{
    clear_table();
    set_word(0, "학교에", 'S', {{"학교", 'N', 2, 0, 1, 0, 0, 0, "", "에"}});
    set_word(1, "갔다", 'S', {{"가", 'V', 11}});
    set_word(2, "그래", 'S', {{"그래", 'Z', 21}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'N', "학교"}, {1, 'V', "가"}, {2, 'W', "그래"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, SameTermOnceUnlessTagsDiffer)
{
    clear_table();
    // The first two readings both give 'N' and merge into one entry. The third differs in dinf 0,
    // which makes its tag 'K', so the same term is entered again.
    set_word(0, "사랑", 'S', {{"사랑", 'N', 1}, {"사랑", 'N', 1}, {"사랑", 'N', 1, 0, 0}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'N', "사랑"}, {0, 'K', "사랑"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, UncutWholeWordAfterANounWithItsTail)
{
    // Reading fields: stem, pos, patn, score, dinf, nsfx, vsfx, pos2, eomi, josa.
    clear_table();
    set_word(0, "학생인", 'S',
             {{"학생", 'N', 3, 19, 1, 0, 1, 0, "ㄴ"}, {"학생인", 'N', 1, 70, 0}});
    set_word(1, "친구랑", 'S',
             {{"친구", 'N', 1, 20, 1, 5}, {"친구", 'N', 2, 24, 1, 0, 0, 0, "", "이랑"},
              {"친구랑", 'N', 1, 40, 10}});
    // A guessed noun + particle decides as well.
    set_word(2, "확진자가", 'W',
             {{"확진자", 'N', 2, 45, 0, 0, 0, 0, "", "가"}, {"확진자가", 'N', 1, 53, 10, 0, 0, 'C'}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'N', "학생"}, {1, 'N', "친구"}, {2, 'K', "확진자"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, GuessedNounWithTheSuffixSyllableOfABetterReading)
{
    // Reading fields: stem, pos, patn, score, dinf, nsfx, vsfx, pos2, eomi, josa.
    clear_table();
    // 유명 + 하 + ㄴ above 유명한; 가수 + 이 + ㅁ + 을 above 가수임 + 을.
    set_word(0, "유명한", 'S', {{"유명", 'N', 3, 29, 1, 0, 2, 0, "ㄴ"}, {"유명한", 'N', 1, 35, 10}});
    set_word(1, "가수임을", 'S',
             {{"가수", 'N', 4, 19, 1, 0, 1, 0, "ㅁ", "을"}, {"가수임", 'N', 2, 70, 0, 0, 0, 0, "", "을"}});
    // Another particle, or a syllable other than the suffix's, is no such cut.
    set_word(2, "중요함을", 'S',
             {{"중요", 'N', 4, 29, 1, 0, 2, 0, "ㅁ", "을"}, {"중요함", 'N', 2, 70, 0, 0, 0, 0, "", "이"}});
    set_word(3, "행복감", 'S', {{"행복", 'N', 3, 29, 1, 0, 2, 0, "ㅁ"}, {"행복감", 'N', 1, 70, 0}});
    // After a noun suffix the rest is the suffix: 파일 + 네 + 이 + ㅁ.
    set_word(4, "파일네임", 'S', {{"파일", 'N', 3, 19, 1, 7, 1, 0, "ㅁ"}, {"파일네임", 'N', 1, 70, 0}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'N', "유명"}, {1, 'N', "가수"},     {2, 'N', "중요"},
                               {2, 'K', "중요함"}, {3, 'N', "행복"},   {3, 'K', "행복감"},
                               {4, 'N', "파일"}, {4, 'K', "파일네임"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, WholeWordKeptWhenNoCutReadingIsBetter)
{
    clear_table();
    // Ranked first, the whole word stands.
    set_word(0, "이상의", 'S',
             {{"이상의", 'N', 1, 20, 10}, {"이상", 'N', 2, 35, 2, 0, 0, 0, "", "의"}});
    // A dictionary word whole is no uncut reading.
    set_word(1, "사이다", 'S',
             {{"사이", 'N', 3, 20, 1, 0, 1, 0, "다"}, {"사이다", 'N', 1, 25, 1}});
    // The better reading is a noun + suffix, not + particle or copula.
    set_word(2, "학생들", 'S', {{"학생", 'N', 1, 20, 1, 1}, {"학생들", 'N', 1, 35, 0}});
    // A verb reading of the same letters is no noun with its tail.
    set_word(3, "가다가", 'W', {{"가", 'V', 11, 20}, {"가다가", 'N', 1, 35, 0}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'K', "이상의"}, {0, 'N', "이상"},   {1, 'N', "사이"},
                               {1, 'N', "사이다"}, {2, 'N', "학생"},   {2, 'K', "학생들"},
                               {3, 'V', "가"},     {3, 'K', "가다가"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, LowerReadingsThatGiveNoTerm)
{
    clear_table();
    // A noun that only begins the first dictionary word.
    set_word(0, "여의도", 'S',
             {{"여의도", 'N', 1, 15, 1}, {"여의", 'N', 2, 25, 1, 0, 0, 0, "", "도"}});
    // A reading 20 or more below the first.
    set_word(1, "아파서", 'S',
             {{"아프", 'V', 11, 24, 13, 0, 0, 0, "어서"}, {"아파", 'N', 2, 44, 1, 0, 0, 0, "", "에서"}});
    // A one-syllable verb with a bare ending below an adverb.
    set_word(2, "잘", 'S', {{"잘", 'B', 21, 10, 94}, {"잘", 'V', 11, 24, 13, 0, 0, 0, "을"}});
    // Kept: a guessed noun far below its noun + suffix, a verb with a
    // longer ending 14 below, a noun 19 below.
    set_word(3, "파일네임", 'S', {{"파일", 'N', 3, 19, 1, 7, 1, 0, "ㅁ"}, {"파일네임", 'N', 1, 70, 0}});
    set_word(4, "사고가", 'S',
             {{"사고", 'N', 2, 20, 1, 0, 0, 0, "", "이"}, {"사", 'V', 11, 34, 16, 0, 0, 0, "고가"}});
    set_word(5, "보고", 'S', {{"보", 'V', 11, 20, 61, 0, 0, 0, "고"}, {"보고", 'N', 1, 39, 1}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'N', "여의도"}, {1, 'V', "아프"}, {2, 'a', "잘"},
                               {3, 'N', "파일"},   {3, 'K', "파일네임"}, {4, 'N', "사고"},
                               {4, 'V', "사"},     {5, 'V', "보"},     {5, 'N', "보고"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, OneSyllableNounAfterADeterminerOfTheSameLetters)
{
    clear_table();
    set_word(0, "한", 'S', {{"한", 'D', 21, 10, 95}, {"하", 'V', 11, 24}, {"한", 'N', 1, 27}});
    // A longer noun below an adverb goes by the adverb rule (the word
    // after it is no bare noun); a noun ranked first stands.
    set_word(1, "반면", 'S', {{"반면", 'B', 21, 10, 94}, {"반면", 'N', 1, 20}});
    set_word(2, "한이", 'S', {{"한", 'N', 2, 20, 1, 0, 0, 0, "", "이"}, {"한", 'D', 21, 30, 95}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'd', "한"}, {0, 'V', "하"}, {1, 'a', "반면"},
                               {2, '1', "한"}, {2, 'd', "한"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, NounBelowAnAdverbOfTheSameLetters)
{
    clear_table();
    // Before a verb the adverb modifies it: no noun term (거의 왔다).
    set_word(0, "거의", 'S', {{"거의", 'B', 21, 10, 94}, {"거의", 'N', 1, 15}});
    set_word(1, "왔다", 'S', {{"오", 'V', 11, 10}});
    // Before a bare noun the word is that noun's modifier, a noun (실제 모습).
    set_word(2, "실제", 'S', {{"실제", 'B', 21, 10, 94}, {"실제", 'N', 1, 15}});
    set_word(3, "모습", 'S', {{"모습", 'N', 1, 20}});
    // Last in the text, nothing follows for the adverb to modify.
    set_word(4, "결국", 'S', {{"결국", 'B', 21, 10, 94}, {"결국", 'N', 1, 15}});
    TUK_RUNMODE rm = index_record();
    std::vector<Entry> want = {{0, 'a', "거의"}, {1, 'V', "오"},   {2, 'a', "실제"},
                               {2, 'N', "실제"}, {3, 'N', "모습"}, {4, 'a', "결국"},
                               {4, 'N', "결국"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, WordItselfAndHanja)
{
    clear_table();
    set_word(0, "學校에", 'S', {{"학교", 'N', 2}});
    TUK_RUNMODE rm = index_record();
    // The word-itself entry comes before the stem entries, and its hanja are written as Hangul:
    // 學校에 becomes 학교에.
    rm.AddWordItself = 1;
    std::vector<Entry> want = {{0, 'I', "학교에"}, {0, 'N', "학교"}};
    EXPECT_EQ(entries_of_table(&rm), want);

    clear_table();
    set_word(0, "學校에", 'S', {{"학교", 'N', 2}});
    // AddWordItself is still 1 from above. With this option set, the word-itself entry keeps the
    // hanja as written, while the stem entry is the same.
    rm.RemoveKSC5601Symbols = 1;
    want = {{0, 'I', "學校에"}, {0, 'N', "학교"}};
    EXPECT_EQ(entries_of_table(&rm), want);

    // Level 2 leaves out a word that is its own stem.
    clear_table();
    set_word(0, "학교", 'S', {{"학교", 'N', 1}});
    rm = index_record();
    rm.AddWordItself = 2;
    want = {{0, 'N', "학교"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, SymbolWordGivesOneEntry)
{
    clear_table();
    set_word(0, "※※", 'S', {{"※※", 'Q', 35}});
    TUK_RUNMODE rm = index_record();
    rm.RemoveKSC5601Symbols = 1;
    rm.AddWordItself = 1;
    // The symbol entry becomes the word-itself entry; the reading follows.
    std::vector<Entry> want = {{0, 'I', "※※"}, {0, TUK_TAG_SYMBOL, "※※"}};
    EXPECT_EQ(entries_of_table(&rm), want);
    rm.AddWordItself = 0;
    want = {{0, TUK_TAG_SYMBOL, "※※"}};
    EXPECT_EQ(entries_of_table(&rm), want);
}

TEST(StemEntries, QueryGivesOneEntryPerWord)
{
    // Both words carry two readings, so four entries would be possible. For the first word the
    // higher-ranked 정보 must win; for the second only the word number is checked, so either reading
    // may be chosen.
    clear_table();
    set_word(0, "정보를", 'S', {{"정보", 'N', 2}, {"정", 'N', 2}});
    set_word(1, "갔다", 'S', {{"가", 'V', 11}, {"갔", 'N', 1}});
    TUK_RUNMODE rm = index_record();
    rm.Query = 1;
    std::vector<Entry> got = entries_of_table(&rm);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Entry{0, 'N', "정보"}));
    EXPECT_EQ(got[1].wno, 1);
}

TEST(StemEntries, DigitReadingBeforeIlIsBoundedByTheWord)
{
    clear_table();
    set_word(0, "5일", 'S', {{"5일", 'N', 1, 0, 1, 0, 0, '@'}});
    TUK_RUNMODE rm = index_record();
    EXPECT_EQ(entries_of_table(&rm).size(), 1u);
    // A stem as long as its word: nothing after it to read.
    clear_table();
    set_word(0, "1가2", 'S', {{"1가2", 'N', 1}});
    EXPECT_EQ(entries_of_table(&rm).size(), 1u);
    clear_table();
    // The stem 1가2 takes four bytes, and 일 starts right behind it in the word, which drops the
    // reading. In the case before, byte 4 of the word is its NUL, so the entry stays.
    set_word(0, "1가2일에", 'S', {{"1가2", 'N', 2}});
    EXPECT_TRUE(entries_of_table(&rm).empty());
}

TEST(StemEntries, NoMoreThanAHundred)
{
    // Sixty words with an 'N' and a 'K' reading each offer 120 entries, more than the array holds.
    // Reaching 99 also shows that a term is not merged across words, as that would leave just two.
    clear_table();
    for (int w = 0; w < 60; w++)
        set_word(w, "학교", 'S', {{"학교", 'N', 1}, {"학교", 'N', 1, 0, 0}});
    TUK_RUNMODE rm = index_record();
    TUK_STEM entries[TUK_MAX_STEMS];
    int n = 0;
    for (int w = 0; w < table.nword; w++)
        n = get_stems_word(&table, w, entries, n, 1, &rm);
    EXPECT_LE(n, TUK_MAX_STEMS);
    EXPECT_GE(n, 99);
}

TEST(StemEntries, QuotedStretches)
{
    TUK_STEM entries[TUK_MAX_STEMS];
    // Both kinds of quotation mark count and inner spaces are kept. The last stretch, 50 bytes
    // long, is refused. The accepted ones carry the fixed word number 99 instead of a position in
    // the text.
    std::string text = ksc("그는 \"정보 검색\" 과 '자연어' 그리고 \"") + std::string(50, 'x') + "\"";
    int n = get_quoted_words(text.c_str(), entries, 0);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(utf8(entries[0].term), "정보 검색");
    EXPECT_EQ(entries[0].wno, 99);
    EXPECT_EQ(entries[0].tag, 'N');
    EXPECT_EQ(utf8(entries[1].term), "자연어");
}

/* A refused stretch keeps its closing mark, so the next real quotation
 * still opens where it is written. */
TEST(StemEntries, QuotedStretchesAfterARefusedOne)
{
    // If the closing mark of a refused stretch were read as an opening one, the first text would
    // give " x " and lose ok. The limit is on words, not just bytes: four words pass and five do
    // not, though "a b c d e" is as long in bytes as the accepted 정보 검색. Of four good stretches
    // the first three are taken.
    struct Case {
        std::string text;
        std::vector<std::string> terms;
    } cases[] = {
        {"\"a b c d e\" x \"ok\"", {"ok"}},
        {"\"\" x \"ok\"", {"ok"}},
        {"'" + std::string(45, 'y') + "' x 'ok' 'no more'", {"ok", "no more"}},
        {"\"a b c d e\" 'it' \"a b c d e\" \"ok\"", {"it", "ok"}},
        {"\"a b c d\" x \"ok\"", {"a b c d", "ok"}},
        {"it's \"ok\"", {"ok"}},
        {"\"open x 'ok'", {"ok"}},
        {"\"one\" \"two\" \"three\" \"four\"", {"one", "two", "three"}},
        {ksc("\"가 나 다 라 마\" 그리고 \"정보\""), {"정보"}},
    };
    for (const Case &c : cases) {
        TUK_STEM entries[TUK_MAX_STEMS];
        int n = get_quoted_words(c.text.c_str(), entries, 0);
        std::vector<std::string> got;
        for (int k = 0; k < n; k++)
            got.push_back(utf8(entries[k].term));
        EXPECT_EQ(got, c.terms) << utf8(c.text.c_str());
    }
}

TEST(StemEntries, StringPredicates)
{
    // In mixed text one syllable is enough for exist_hangul, whereas a single other character
    // makes is_all_Hangul or is_all_punct fail.
    EXPECT_EQ(exist_hangul(ksc("a가").c_str()), 1);
    EXPECT_EQ(exist_hangul("abc"), 0);
    EXPECT_EQ(is_all_punct("-.,"), 1);
    EXPECT_EQ(is_all_punct("-a"), 0);
    EXPECT_EQ(is_all_Hangul(ksc("가나").c_str()), 1);
    EXPECT_EQ(is_all_Hangul(ksc("가a").c_str()), 0);
}
