/*
 * Tagged morpheme output: the record layout of every pattern, the division
 * of mixed Hangul/ASCII stems and its pool, the seven-record and
 * fifteen-morpheme caps, out-of-range table indices, the class expansion,
 * and whole texts through the fixture lexicon.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <memory>
#include <string>
#include <vector>
#include "lexicon/dicfiles.h"
#include "tuk_token.h"
#include "tuk_sentence.h"
#include "tuk_open.h"
#include "tuk_pos.h"

using namespace tuktest;

namespace {

// Takes the length from nmorph, so the tags need no terminating zero.
std::string tags_of(const TUK_TOKEN &r)
{
    return std::string(r.tags, r.nmorph);
}

// Returns a marker for an index beyond the record, so a record that is too short shows up as a
// failed comparison and no unset pointer is read.
std::string morph(const TUK_TOKEN &r, int i)
{
    return i < r.nmorph ? utf8(r.morph[i]) : std::string("<none>");
}

// Tests fill the frame w with add, run convert and read the records in tw. Records can point back
// into w, as varblk does, so w must stay unchanged for as long as they are read.
class Tokens : public ::testing::Test {
protected:
    TUK_RUNMODE rm;
    TUK_WORD w;
    TUK_TOKWORD tw;

    // Also called by hand inside tests, once for each case, to empty the frame. It puts the
    // settings back too, so a test that divides stems or wants KSSM output has to set that again
    // after each call.
    void SetUp() override
    {
        set_pimal_default(&rm);
        rm.HangulCodeOutput = 1;
        rm.DivideHangulAscii = 0;
        memset(&w, 0, sizeof w);
        memset(&tw, 0, sizeof tw);
        init_ascii();
    }

    /* Adds a ranked candidate; strings in UTF-8, stored in KS C 5601. */
    TUK_KWORD &add(int patn, const char *stem, const char *josa = "", const char *eomi = "",
                   const char *stem2 = "")
    {
        // Candidates are ranked in the order they are added. The index goes into best before ncand
        // is raised, so the two always match. The returned reference lets a test set the remaining
        // fields.
        TUK_KWORD &k = w.cand[w.ncand];
        clear_kword(&k);
        k.patn = (unsigned char)patn;
        strcpy(k.stem, ksc(stem).c_str());
        strcpy(k.josa, ksc(josa).c_str());
        strcpy(k.eomi, ksc(eomi).c_str());
        strcpy(k.stem2, ksc(stem2).c_str());
        k.pos2 = '?';
        w.best[w.nbest++] = (unsigned char)w.ncand;
        w.ncand++;
        return k;
    }

    // Returns the number of records written to tw, which can be lower or higher than the number of
    // candidates.
    int convert() { return TUKwordConv(&w, &tw, &rm); }
};

// The order of the morphemes depends on the pattern. In pattern 4 the particle follows the ending,
// so 학생, 들, 이, 었, 다, 는 give "Nscfej"; in pattern 6 it stands before the verbal suffix. A pos2 of
// 'B' changes the first tag only together with a particle: pattern 1 keeps 'N'. A pos2 of 'O' puts
// 이 between stem and particle.
TEST_F(Tokens, NounPatternsLayOutStemSuffixParticleAndEnding)
{
    struct Case {
        int patn;
        const char *stem, *josa, *eomi;
        int nsfx, vsfx, pomi;
        char pos2;
        const char *tags;
        std::vector<std::string> morphs;
    } cases[] = {
        {1, "학생", "", "", 1, 0, 0, '?', "Ns", {"학생", "들"}},
        {1, "학생", "", "", 0, 0, 0, 'B', "N", {"학생"}},
        {2, "학교", "에서", "", 0, 0, 0, 'N', "Nj", {"학교", "에서"}},
        {2, "빨리", "는", "", 0, 0, 0, 'B', "Bj", {"빨리", "는"}},
        {2, "철수", "가", "", 0, 0, 0, 'O', "Nsj", {"철수", "이", "가"}},
        {3, "공부", "", "다", 0, 2, 4, '?', "Ntfe", {"공부", "하", "었", "다"}},
        {3, "학생", "", "다", 0, 1, 0, '?', "Nce", {"학생", "이", "다"}},
        {4, "학생", "는", "다", 1, 1, 4, '?', "Nscfej", {"학생", "들", "이", "었", "다", "는"}},
        {6, "학교", "에", "다", 0, 6, 0, '?', "Njte", {"학교", "에", "있", "다"}},
    };
    for (const Case &c : cases) {
        SetUp();
        TUK_KWORD &k = add(c.patn, c.stem, c.josa, c.eomi);
        k.nsfx = (unsigned char)c.nsfx;
        k.vsfx = (unsigned char)c.vsfx;
        k.pomi = (unsigned char)c.pomi;
        k.pos2 = c.pos2;
        k.score = 7;
        k.dinf = 1;
        ASSERT_EQ(convert(), 1) << c.stem;
        const TUK_TOKEN &r = tw.rec[0];
        EXPECT_EQ(tags_of(r), c.tags) << c.patn << " " << c.stem;
        ASSERT_EQ(r.nmorph, c.morphs.size()) << c.stem;
        for (size_t i = 0; i < c.morphs.size(); i++)
            EXPECT_EQ(morph(r, (int)i), c.morphs[i]) << c.patn << " " << c.stem << " " << i;
        EXPECT_EQ(r.tpatn, c.patn);
        EXPECT_EQ(r.tdinf, 1);
        EXPECT_EQ(r.tscore, 7.0);
        // The record carries the address of the candidate's own field, not a copy of its value.
        EXPECT_EQ(r.varblk, &w.cand[0].eomi_var);
    }
}

TEST_F(Tokens, VerbPatternsLayOutConnectiveAuxiliaryAndParticle)
{
    struct Case {
        int patn;
        const char *stem, *josa, *eomi, *stem2;
        int xomi, pomi, vsfx;
        const char *tags;
        std::vector<std::string> morphs;
    } cases[] = {
        {11, "먹", "", "다", "", 0, 4, 0, "Vfe", {"먹", "었", "다"}},
        {12, "먹", "는", "기", "", 0, 0, 0, "Vej", {"먹", "기", "는"}},
        {14, "먹", "", "다", "보", 0, 0, 0, "VeWe", {"먹", "어", "보", "다"}},
        {15, "먹", "를", "기", "보", 1, 4, 0, "VeWfej", {"먹", "고", "보", "었", "기", "를"}},
        /* A noun + verbal suffix before the auxiliary keeps its noun head. */
        {14, "생각", "", "자", "보", 0, 0, 2, "NteWe", {"생각", "하", "어", "보", "자"}},
        {15, "생각", "를", "기", "보", 1, 0, 2, "NteWej", {"생각", "하", "고", "보", "기", "를"}},
        {31, "공부", "", "다", "하", 0, 4, 0, "NVfe", {"공부", "하", "었", "다"}},
        {31, "공부", "는", "기", "하", 0, 0, 0, "NVej", {"공부", "하", "기", "는"}},
    };
    for (const Case &c : cases) {
        SetUp();
        TUK_KWORD &k = add(c.patn, c.stem, c.josa, c.eomi, c.stem2);
        k.xomi = (unsigned char)c.xomi;
        k.pomi = (unsigned char)c.pomi;
        k.vsfx = (unsigned char)c.vsfx;
        ASSERT_EQ(convert(), 1) << c.patn;
        const TUK_TOKEN &r = tw.rec[0];
        EXPECT_EQ(tags_of(r), c.tags) << c.patn;
        ASSERT_EQ(r.nmorph, c.morphs.size()) << c.patn;
        for (size_t i = 0; i < c.morphs.size(); i++)
            EXPECT_EQ(morph(r, (int)i), c.morphs[i]) << c.patn << " " << i;
    }
}

// For pattern 35 the tag is copied from the candidate's pos, whatever letter it holds, and the
// stem is the only morpheme.
TEST_F(Tokens, WholeWordReadingTakesTheCandidateLetter)
{
    for (char pos : {'e', 'Q', 'j', 'q'}) {
        SetUp();
        TUK_KWORD &k = add(35, ".");
        k.pos = pos;
        ASSERT_EQ(convert(), 1);
        EXPECT_EQ(tags_of(tw.rec[0]), std::string(1, pos));
        EXPECT_STREQ(tw.rec[0].morph[0], ".");
    }
}

// Here dinf is an index into the class strings. "BL" yields one record for B at the candidate's
// score of 20 and one for L at 40.
TEST_F(Tokens, SingleClassWordGivesARecordPerClass)
{
    TUK_KWORD &k = add(21, "아이");
    k.dinf = (unsigned char)pos_index("BL");
    k.score = 20;
    k.nsfx = 1;
    ASSERT_EQ(convert(), 2);
    EXPECT_EQ(tags_of(tw.rec[0]), "B");
    EXPECT_EQ(tw.rec[0].tscore, 20.0);
    EXPECT_EQ(tags_of(tw.rec[1]), "Ls");   /* the suffix goes with the last */
    EXPECT_EQ(tw.rec[1].tscore, 40.0);
    EXPECT_EQ(morph(tw.rec[1], 1), "들");

    SetUp();
    TUK_KWORD &d = add(21, "새");
    d.dinf = (unsigned char)pos_index("BL");
    // A pos2 of 'D' overrides the class string: one record comes out instead of two, and its tag
    // is 'D'.
    d.pos2 = 'D';
    ASSERT_EQ(convert(), 1);
    EXPECT_EQ(tags_of(tw.rec[0]), "D");
    EXPECT_EQ(tw.rec[0].tscore, 0.0);

    SetUp();
    TUK_KWORD &n = add(21, "새");
    n.dinf = 1;                     /* "N": any other letter is N */
    ASSERT_EQ(convert(), 1);
    EXPECT_EQ(tags_of(tw.rec[0]), "N");

    SetUp();
    add(21, "새").dinf = 0;         /* empty class string */
    EXPECT_EQ(convert(), 0);
}

// TUKresultConv gets the number of records already present and returns the new number. A pattern
// without a layout must return it unchanged, here 3, and must not reserve a place.
TEST_F(Tokens, PatternsWithoutLayoutGiveNoRecordAndKeepTheIndex)
{
    TUK_TOKEN recs[TUK_MAX_TOKREC];
    for (int patn : {0, 5, 7, 10, 13, 16, 20, 22, 30, 32, 34, 99}) {
        SetUp();
        add(patn, "학교");
        EXPECT_EQ(TUKresultConv(w.cand, 0, recs, 3, &rm), 3) << patn;
    }
    SetUp();
    add(5, "학교");
    add(2, "학교", "가");
    // The first candidate yields nothing, so the record of the second stands at index 0 without a
    // gap.
    EXPECT_EQ(convert(), 1);
    EXPECT_EQ(tags_of(tw.rec[0]), "Nj");
}

// The suffix tables have two halves, index 0 in KSSM and index 1 in KS C 5601, chosen by
// HangulCodeOutput. The candidates' own strings are plain ASCII, the same in both codes, so only
// the looked-up morphemes can differ.
TEST_F(Tokens, KssmOutputTakesTheKssmHalves)
{
    rm.HangulCodeOutput = 0;
    TUK_KWORD &k = add(4, "x", "y", "z");
    k.nsfx = 1;
    k.vsfx = 2;
    k.pomi = 4;
    TUK_KWORD &o = add(2, "x", "y");
    o.pos2 = 'O';
    TUK_KWORD &v = add(14, "x", "", "z", "w");
    v.xomi = 1;
    ASSERT_EQ(convert(), 3);
    EXPECT_STREQ(tw.rec[0].morph[1], nsfdic[0][1]);
    EXPECT_STREQ(tw.rec[0].morph[2], vsfdic[0][2]);
    EXPECT_STREQ(tw.rec[0].morph[3], pomidic[0][4]);
    EXPECT_STREQ(tw.rec[1].morph[1], "\xB7\xA1");   /* 이 in KSSM */
    EXPECT_STREQ(tw.rec[2].morph[1], xomidic[0][1]);

    rm.HangulCodeOutput = 1;
    // Converts the same frame again without a reset. The count is 3 and not 6, so a conversion
    // starts the word's records anew.
    ASSERT_EQ(convert(), 3);
    EXPECT_STREQ(tw.rec[0].morph[1], nsfdic[1][1]);
    EXPECT_STREQ(tw.rec[2].morph[1], xomidic[1][1]);
}

// A suffix index beyond its table still takes its place in the layout, with an empty text, so the
// tags remain "Nstfe". A class index of 101 or 255 gives no record at all, which is why five
// candidates produce three records.
TEST_F(Tokens, IndicesPastTheirTablesGiveEmptyStrings)
{
    TUK_KWORD &t = add(3, "x", "", "z");
    t.vsfx = 15;
    t.pomi = 200;
    t.nsfx = 250;
    TUK_KWORD &x = add(14, "x", "", "z", "w");
    x.xomi = 12;
    TUK_KWORD &y = add(15, "x", "j", "z", "w");
    y.xomi = 255;
    TUK_KWORD &s = add(21, "x");
    s.dinf = 101;
    TUK_KWORD &s2 = add(21, "x");
    s2.dinf = 255;
    ASSERT_EQ(convert(), 3);
    EXPECT_EQ(tags_of(tw.rec[0]), "Nstfe");
    EXPECT_STREQ(tw.rec[0].morph[1], "");
    EXPECT_STREQ(tw.rec[0].morph[2], "");
    EXPECT_STREQ(tw.rec[0].morph[3], "");
    EXPECT_STREQ(tw.rec[1].morph[1], "");
    EXPECT_STREQ(tw.rec[2].morph[1], "");
}

// The four fields are filled to the last byte, with no zero to end them. Without a cut, reading
// one would run on into the memory behind it; each morpheme must end one byte short of its field's
// size.
TEST_F(Tokens, UnterminatedCandidateStringsAreCutAtTheirFields)
{
    TUK_KWORD &k = add(31, "");
    memset(k.stem, 'a', sizeof k.stem);
    memset(k.stem2, 'b', sizeof k.stem2);
    memset(k.eomi, 'c', sizeof k.eomi);
    memset(k.josa, 'd', sizeof k.josa);
    ASSERT_EQ(convert(), 1);
    EXPECT_EQ(strlen(tw.rec[0].morph[0]), (size_t)TUK_STEM_SIZE - 1);
    EXPECT_EQ(strlen(tw.rec[0].morph[1]), (size_t)TUK_STEM2_SIZE - 1);
    EXPECT_EQ(strlen(tw.rec[0].morph[2]), (size_t)TUK_EOMI_SIZE - 1);
    EXPECT_EQ(strlen(tw.rec[0].morph[3]), (size_t)TUK_JOSA_SIZE - 1);
}

// The scores 0 to 9 number the candidates, so the loop shows that the first seven are kept in rank
// order and the last three are dropped.
TEST_F(Tokens, AWordHoldsAtMostSevenRecords)
{
    for (int i = 0; i < 10; i++)
        add(2, "학교", "가").score = i;
    EXPECT_EQ(convert(), 7);
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(tw.rec[i].tscore, (double)i);

    /* The cap holds inside the candidate conversion too: an array of
     * exactly seven records is never written past. */
    auto recs = std::make_unique<TUK_TOKEN[]>(TUK_MAX_TOKREC);
    EXPECT_EQ(TUKresultConv(w.cand, 0, recs.get(), 7, &rm), 7);
    // A count of 50 lies beyond the array. It is brought down to 7, and nothing is written at that
    // index.
    EXPECT_EQ(TUKresultConv(w.cand, 0, recs.get(), 50, &rm), 7);
    SetUp();
    TUK_KWORD &k = add(21, "x");
    k.dinf = (unsigned char)pos_index("BL");   /* two classes, one place left */
    k.nsfx = 1;
    // With six records present there is room for one of the two classes. B gets it, and the
    // suffix, which otherwise goes with L, is attached to B because that is now the last record.
    EXPECT_EQ(TUKresultConv(w.cand, 0, recs.get(), 6, &rm), 7);
    EXPECT_EQ(tags_of(recs[6]), "Bs");
}

// Only best[0] is valid. The other entries hold 0xEE, which is 238, while there is a single
// candidate, so they must be skipped. Afterwards an nbest of 0 gives no record even though a
// candidate exists.
TEST_F(Tokens, RankedListOutsideTheCandidatesIsIgnored)
{
    add(2, "학교", "가");
    w.nbest = 200;                  /* more ranks than candidates exist */
    memset(w.best + 1, 0xEE, sizeof w.best - 1);
    EXPECT_EQ(convert(), 1);

    SetUp();
    add(2, "학교", "가");
    w.nbest = 0;
    EXPECT_EQ(convert(), 0);
}

// The members are written one behind another, each closed by its own zero. Some literals are
// broken into adjacent pieces, because in "\xA1b" the letter b would be read as a further hex
// digit. After ten changes of kind, everything left goes into the eleventh member unsplit, as
// "f\xB0\xA1g" does.
TEST(AscMembers, SplitsRunsOfOneKind)
{
    struct Case {
        std::string stem;
        std::vector<std::string> members;
    } cases[] = {
        {"TV" + ksc("뉴스"), {"TV", ksc("뉴스")}},
        {ksc("가나"), {ksc("가나")}},
        {"abc", {"abc"}},
        {"a" + ksc("가") + "b" + ksc("나"), {"a", ksc("가"), "b", ksc("나")}},
        {"ab\xB0", {"ab", "\xB0"}},                     /* lone lead byte at the end */
        {"\xB0", {"\xB0"}},
        {"", {}},
        /* ten changes of kind: the rest is the eleventh member */
        {"a\xB0\xA1" "b\xB0\xA1" "c\xB0\xA1" "d\xB0\xA1" "e\xB0\xA1" "f\xB0\xA1" "g",
         {"a", "\xB0\xA1", "b", "\xB0\xA1", "c", "\xB0\xA1", "d", "\xB0\xA1", "e",
          "\xB0\xA1", "f\xB0\xA1g"}},
    };
    for (const Case &c : cases) {
        /* exactly the room the header promises, so an overrun shows */
        std::vector<char> out(c.stem.size() + TUK_MAX_MEMBERS + 1, 'X');
        // The stem is copied into a vector of its own with a closing zero, which gives
        // splitAscMembers a writable C string.
        std::vector<char> stem(c.stem.begin(), c.stem.end());
        stem.push_back(0);
        int n = splitAscMembers(stem.data(), out.data());
        ASSERT_EQ(n, (int)c.members.size()) << utf8(c.stem);
        // Steps from one member to the next by its length plus one for the zero.
        const char *p = out.data();
        for (const std::string &m : c.members) {
            EXPECT_EQ(std::string(p), m);
            p += strlen(p) + 1;
        }
    }
}

// Whether a mixed stem is divided depends on pos2: nouns are divided for '*' and '$', verbs for
// '*' alone, and 'N' leaves the stem whole. The ASCII member is tagged 'A'. The Hangul member of a
// divided verb becomes 't', so CD굽다 gives "Ate", where the undivided verb gives "Ve".
TEST_F(Tokens, MixedStemIsDividedIntoMembers)
{
    rm.DivideHangulAscii = 1;
    add(2, "TV뉴스", "를").pos2 = '*';
    add(1, "TV뉴스").pos2 = '$';
    add(11, "CD굽", "", "다").pos2 = '*';
    add(11, "CD굽", "", "다").pos2 = '$';   /* verbs divide only for '*' */
    add(2, "TV뉴스", "를").pos2 = 'N';
    ASSERT_EQ(convert(), 5);
    EXPECT_EQ(tags_of(tw.rec[0]), "ANj");
    EXPECT_EQ(morph(tw.rec[0], 0), "TV");
    EXPECT_EQ(morph(tw.rec[0], 1), "뉴스");
    EXPECT_EQ(morph(tw.rec[0], 2), "를");
    EXPECT_EQ(tags_of(tw.rec[1]), "AN");
    EXPECT_EQ(tags_of(tw.rec[2]), "Ate");
    EXPECT_EQ(morph(tw.rec[2], 1), "굽");
    EXPECT_EQ(tags_of(tw.rec[3]), "Ve");
    EXPECT_EQ(tags_of(tw.rec[4]), "Nj");

    rm.DivideHangulAscii = 0;
    // The first conversion put its members into the pool, so the pool is emptied before converting
    // again.
    init_ascii();
    ASSERT_EQ(convert(), 5);
    EXPECT_EQ(tags_of(tw.rec[0]), "Nj");
}

TEST_F(Tokens, DividedStemLeavesRoomForTheWholeTail)
{
    rm.DivideHangulAscii = 1;
    /* eleven members and a five-morpheme tail would make sixteen */
    std::string stem = "a가b나c다d라e마f바g";
    struct { int patn; char pos2; const char *last; } cases[] = {
        {4, '*', "j"}, {6, '*', "e"}, {15, '*', "j"},
    };
    for (const auto &c : cases) {
        SetUp();
        rm.DivideHangulAscii = 1;
        TUK_KWORD &k = add(c.patn, stem.c_str(), "를", "다", "보");
        k.pos2 = c.pos2;
        k.nsfx = 1;
        k.vsfx = c.patn == 15 ? 0 : 2;    /* a suffix on 15 makes a noun head */
        k.pomi = 4;
        ASSERT_EQ(convert(), 1);
        const TUK_TOKEN &r = tw.rec[0];
        EXPECT_EQ(r.nmorph, TUK_MAX_MORPH) << c.patn;
        EXPECT_EQ(r.tags[r.nmorph - 1], c.last[0]) << c.patn;
        std::string joined;
        int nhead = r.nmorph - 5;           /* every tail here has five */
        for (int i = 0; i < nhead; i++)
            joined += r.morph[i];
        EXPECT_EQ(joined, ksc(stem)) << c.patn;   /* nothing of the stem is lost */
    }
}

// Each stem divides into 2 and 33 bytes and takes 37 bytes of the pool with the two closing zeros.
// Two candidates in each of 100 words would ask for 7400 bytes, more than the pool holds, so the
// early stems are divided and later ones stay whole.
TEST_F(Tokens, FullMemberPoolLeavesStemsUndivided)
{
    rm.DivideHangulAscii = 1;
    static TUK_OUTPUT t;
    static TUK_TOKENS toks;
    memset(&t, 0, sizeof t);
    std::string stem = ksc("가") + "abcdefghijklmnopqrstuvwxyz0123456";   /* 35 bytes */
    t.nword = TUK_MAX_WORDS;
    for (int i = 0; i < TUK_MAX_WORDS; i++) {
        TUK_WORD &f = t.words[i];
        f.status = 'S';
        f.ncand = 2;
        f.nbest = 2;
        f.best[0] = 0;
        f.best[1] = 1;
        for (int c = 0; c < 2; c++) {
            f.cand[c].patn = 1;
            f.cand[c].pos2 = '$';
            strcpy(f.cand[c].stem, stem.c_str());
        }
    }
    ASSERT_EQ(tukout2token(&t, &toks, &rm), TUK_MAX_WORDS);
    int divided = 0, whole = 0;
    for (int i = 0; i < TUK_MAX_WORDS; i++) {
        for (int r = 0; r < toks.tokword[i].nrec; r++) {
            const TUK_TOKEN &rec = toks.tokword[i].rec[r];
            if (rec.nmorph == 2) {
                divided++;
                EXPECT_GE(rec.morph[1], AscMembers);
                // The text of a divided member, with its closing zero, must lie inside the pool.
                EXPECT_LT(rec.morph[1] + strlen(rec.morph[1]), AscMembers + sizeof AscMembers);
            } else {
                whole++;
                EXPECT_EQ(rec.nmorph, 1);
                EXPECT_EQ(std::string(rec.morph[0]), stem);
            }
        }
    }
    EXPECT_GT(divided, 0);
    EXPECT_GT(whole, 0);
    // The fill pointer may reach the end of the pool, one past its last byte, but not go beyond.
    EXPECT_LE(p_AscMembers, AscMembers + sizeof AscMembers);
}

// A word without a ranked reading still gets its entry, with nrec 0, so index i means the same
// word in both tables. The entries point to the frame's word and do not copy it, so t has to
// outlive toks.
TEST_F(Tokens, SentenceTableConversion)
{
    static TUK_OUTPUT t;
    static TUK_TOKENS toks;
    memset(&t, 0, sizeof t);
    t.stype = 'D';
    t.nword = 2;
    strcpy(t.words[0].word, "a");
    t.words[0].status = 'S';
    t.words[0].ncand = 1;
    t.words[0].nbest = 1;
    t.words[0].cand[0].patn = 1;
    strcpy(t.words[0].cand[0].stem, "a");
    strcpy(t.words[1].word, "b");
    t.words[1].status = 'F';    /* no ranked reading */
    EXPECT_EQ(tukout2token(&t, &toks, &rm), 2);
    EXPECT_EQ(toks.tab, &t);
    EXPECT_EQ(toks.ttype, 'D');
    EXPECT_EQ(toks.ntokword, 2);
    EXPECT_EQ(toks.tokword[0].wordp, t.words[0].word);
    EXPECT_EQ(toks.tokword[0].wstatus, 'S');
    EXPECT_EQ(toks.tokword[0].nrec, 1);
    EXPECT_EQ(toks.tokword[1].wstatus, 'F');
    EXPECT_EQ(toks.tokword[1].nrec, 0);

    t.nword = 5000;             /* damaged count: never past the hundred */
    EXPECT_EQ(tukout2token(&t, &toks, &rm), TUK_MAX_WORDS);
    // A negative count is treated as an empty table.
    t.nword = -3;
    EXPECT_EQ(tukout2token(&t, &toks, &rm), 0);
}

/* A word of records with the given first tags and dicpos indices. */
TUK_TOKWORD word_of(const std::vector<std::pair<char, int>> &recs)
{
    TUK_TOKWORD tw;
    memset(&tw, 0, sizeof tw);
    for (const auto &r : recs) {
        TUK_TOKEN &t = tw.rec[tw.nrec];
        t.nmorph = 2;
        t.tags[0] = r.first;
        t.tags[1] = 'j';
        t.morph[0] = "stem";
        t.morph[1] = "josa";
        t.tdinf = r.second;
        // The score is the record's original position, so after an expansion it tells which record
        // a copy came from.
        t.tscore = tw.nrec;
        tw.nrec++;
    }
    return tw;
}

// Sums up a word by the first tag of each record, in order, which is enough to see where copies
// were put.
std::string first_tags(const TUK_TOKWORD &tw)
{
    std::string s;
    for (int i = 0; i < tw.nrec; i++)
        s += tw.rec[i].tags[0];
    return s;
}

// A copy is inserted directly behind its record, so copies made later stand before earlier ones:
// "NPU" makes P, then U, and reads N, U, P. The record's own letter is set from the first class,
// so "P" alone turns N into P. K becomes W, and a W already made is not repeated: "JWK" gives J
// and W only.
TEST(Expansion, ClassCopiesFollowTheirRecord)
{
    /* class strings by name, so the cases read as the table does */
    struct Case {
        std::vector<std::pair<char, const char *>> recs;
        const char *tags;
    } cases[] = {
        {{{'N', "NPU"}}, "NUP"},
        {{{'N', "NPUM"}}, "NMUP"},
        {{{'N', "P"}}, "P"},
        {{{'N', "U"}, {'N', "N"}}, "UN"},
        {{{'N', "J"}}, "N"},                /* J is no noun class */
        {{{'V', "T"}}, "V"},
        {{{'V', "J"}}, "J"},
        {{{'V', "Jb"}}, "J"},               /* lower case ignored */
        {{{'V', "W"}}, "W"},
        {{{'V', "K"}}, "W"},
        {{{'V', "JWK"}}, "JW"},
        {{{'V', "TICJW"}}, "VWJ"},          /* later copies stand first */
        {{{'V', "IJ"}}, "VJ"},
        {{{'V', "WK"}}, "W"},               /* the head already gave W */
        {{{'V', "IWK"}}, "VW"},
        {{{'B', "NPU"}}, "B"},              /* other heads are kept */
        {{{'N', "NPU"}, {'V', "JWK"}}, "NUPJW"},
    };
    for (const Case &c : cases) {
        std::vector<std::pair<char, int>> recs;
        for (const auto &r : c.recs) {
            int dinf = pos_index(r.second);
            // An index of 0 would mean that the class string is not in the table, and the case
            // would then test nothing.
            ASSERT_NE(dinf, 0) << r.second;
            recs.push_back({r.first, dinf});
        }
        auto toks = std::make_unique<TUK_TOKENS>();
        memset(toks.get(), 0, sizeof *toks);
        toks->ntokword = 1;
        toks->tokword[0] = word_of(recs);
        EXPECT_EQ(expand_NV(toks.get()), 1);
        EXPECT_EQ(first_tags(toks->tokword[0]), c.tags) << c.recs[0].second;
        const TUK_TOKWORD &tw = toks->tokword[0];
        for (int i = 0; i < tw.nrec; i++) {
            EXPECT_EQ(tw.rec[i].nmorph, 2);
            // Copies take over the whole record, not just its first tag.
            EXPECT_STREQ(tw.rec[i].morph[1], "josa");
        }
    }
}

// None of these four dinf values leads to a class string: 0, the derived mark, and two numbers
// beyond the table. The records must come through with their letters and number unchanged.
TEST(Expansion, RecordsWithoutClassInformationStay)
{
    auto toks = std::make_unique<TUK_TOKENS>();
    memset(toks.get(), 0, sizeof *toks);
    toks->ntokword = 1;
    toks->tokword[0] = word_of({{'N', 0}, {'N', TUK_DINF_DERIVED}, {'V', 101}, {'V', 255}});
    expand_NV(toks.get());
    EXPECT_EQ(first_tags(toks->tokword[0]), "NNVV");
    toks->ntokword = 1000;          /* a damaged count stops at the hundred */
    EXPECT_EQ(expand_NV(toks.get()), TUK_MAX_WORDS);
}

// Six records leave one free place. The first record uses it for its P copy; its U and M no longer
// fit, nor do the copies of the last record. The word then reads N, P and five times N.
TEST(Expansion, InsertionStopsAtSevenRecords)
{
    int npum = pos_index("NPUM"), n = pos_index("N"), npu = pos_index("NPU");
    TUK_TOKWORD tw = word_of({{'N', npum}, {'N', n}, {'N', n}, {'N', n}, {'N', n}, {'N', npu}});
    TUK_TOKENS *toks = new TUK_TOKENS;
    memset(toks, 0, sizeof *toks);
    toks->ntokword = 1;
    toks->tokword[0] = tw;
    expand_NV(toks);
    const TUK_TOKWORD &out = toks->tokword[0];
    EXPECT_EQ(out.nrec, 7);
    EXPECT_EQ(first_tags(out), "NPNNNNN");
    EXPECT_EQ(out.rec[1].tscore, 0.0);    /* the copy of the first */
    EXPECT_EQ(out.rec[6].tscore, 5.0);    /* the last original moved up */
    // On a full word gen_tokres returns 0, which is how a caller learns that no copy was made.
    EXPECT_EQ(gen_tokres(&toks->tokword[0], 0, 'U'), 0);
    delete toks;
}

// Letters without a meaning of their own fall back to the head, N or V, and K counts as W. This is
// why "WK" above ends as a single W.
TEST(Expansion, LetterAdjustments)
{
    EXPECT_EQ(adjust_N_pos('P'), 'P');
    EXPECT_EQ(adjust_N_pos('M'), 'M');
    EXPECT_EQ(adjust_N_pos('T'), 'N');
    EXPECT_EQ(adjust_N_pos(0), 'N');
    EXPECT_EQ(adjust_V_pos('J'), 'J');
    EXPECT_EQ(adjust_V_pos('K'), 'W');
    EXPECT_EQ(adjust_V_pos('W'), 'W');
    EXPECT_EQ(adjust_V_pos('I'), 'V');
}

// Runs whole texts with the fixture dictionaries, loaded before each test. If loading fails, the
// fatal check in SetUp keeps the test body from running.
class TokenDriver : public ::testing::Test {
protected:
    TUK_RUNMODE rm;
    void SetUp() override
    {
        rm = record_for(TUK_TEST_XDIC);
        ASSERT_EQ(load_dov_dics(&rm), 0) << rm.error_code;
    }
};

// The tokens refer to the global TukOut, and the word pointers lead into it, so the next analysis
// overwrites what they show. Only the first reading of each word is examined, because further
// readings may follow it.
TEST_F(TokenDriver, SentenceAnalysisFillsTheTokens)
{
    static TUK_TOKENS toks;
    memset(&toks, 0, sizeof toks);
    std::string text = ksc("학교에서 사과를");
    morph_anal(text.c_str(), &toks, &rm);
    ASSERT_EQ(toks.ntokword, 2);
    EXPECT_EQ(toks.tab, &TukOut);
    EXPECT_EQ(toks.tokword[0].wordp, TukOut.words[0].word);
    ASSERT_GE(toks.tokword[0].nrec, 1);
    const TUK_TOKEN &r = toks.tokword[0].rec[0];
    EXPECT_EQ(tags_of(r), "Nj");
    EXPECT_EQ(morph(r, 0), "학교");
    EXPECT_EQ(morph(r, 1), "에서");
    ASSERT_GE(toks.tokword[1].nrec, 1);
    EXPECT_EQ(morph(toks.tokword[1].rec[0], 0), "사과");
}

} // namespace

namespace {

std::string all_first_tags(const TUK_TOKENS &toks, int word)
{
    return first_tags(toks.tokword[word]);
}

// The same text is analysed twice, and the setting is the only difference. A record starting with
// P may appear only in the second result, so it must come from the expansion and not from the
// analysis itself.
TEST_F(TokenDriver, ExpansionRunsOnlyWhenAsked)
{
    static TUK_TOKENS toks;
    std::string text = ksc("나는");
    rm.ExpandNPXMandVJX = 0;
    morph_anal(text.c_str(), &toks, &rm);
    ASSERT_GE(toks.tokword[0].nrec, 1);
    std::string plain = all_first_tags(toks, 0);
    EXPECT_EQ(plain.find('P'), std::string::npos) << plain;

    rm.ExpandNPXMandVJX = 1;
    morph_anal(text.c_str(), &toks, &rm);
    std::string expanded = all_first_tags(toks, 0);
    EXPECT_NE(expanded.find('P'), std::string::npos) << expanded;
    // The cap on records applies to the expanded word as well.
    EXPECT_LE(toks.tokword[0].nrec, TUK_MAX_TOKREC);
}

// Only the first two tags are compared, so the particle and whatever else follows the divided stem
// are left open.
TEST_F(TokenDriver, MixedWordIsDividedWhenAsked)
{
    static TUK_TOKENS toks;
    std::string text = ksc("TV학교를");
    rm.DivideHangulAscii = 1;
    morph_anal(text.c_str(), &toks, &rm);
    ASSERT_GE(toks.tokword[0].nrec, 1);
    const TUK_TOKEN &r = toks.tokword[0].rec[0];
    EXPECT_EQ(tags_of(r).substr(0, 2), "AN") << tags_of(r);
    EXPECT_EQ(morph(r, 0), "TV");

    /* a later sentence starts from an empty pool again */
    morph_anal(text.c_str(), &toks, &rm);
    // The first member lies at the very start of the pool, not behind the members of the call
    // before. Pointers kept from an earlier sentence therefore show new text after this.
    EXPECT_EQ(toks.tokword[0].rec[0].morph[0], AscMembers);
}

} // namespace
