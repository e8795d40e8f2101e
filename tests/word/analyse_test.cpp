/*
 * One-word analysis with the fixture lexicon: the status and readings of
 * typical words through Tuk, the word classes, the whole-word particle or
 * ending reading with a full frame, the over-long word, and the KS C 5601
 * entries with their limits and the caller's code settings.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_analyse.h"
#include "tuk_open.h"
#include "word/endings_util.h"

using namespace endtest;
using tuktest::ksc;

namespace {

// The dictionaries are loaded on the first call only and shared by the tests. The code settings
// and error fields are set again on each call, so a test that changes them does not affect the
// next one. A failed load is reported once and not tried again.
TUK_RUNMODE *lexicon()
{
    static TUK_RUNMODE rm;
    static bool loaded = false;
    if (!loaded) {
        set_pimal_default(&rm);
        snprintf(rm.DicDirPath, sizeof rm.DicDirPath, "%s", TUK_TEST_XDIC);
        EXPECT_EQ(load_dov_dics(&rm), 0) << "fixture dictionaries did not load";
        loaded = true;
    }
    rm.HangulCodeInput = 1;
    rm.HangulCodeOutput = 1;
    rm.error_code = 0;
    rm.error_word[0] = 0;
    return &rm;
}

// best holds indexes into cand, so the readings come out in ranked order, which need not be the
// order in which they were generated.
std::vector<std::string> ranked(const TUK_WORD &w)
{
    std::vector<std::string> out;
    for (int i = 0; i < w.nbest; i++)
        out.push_back(describe(w.cand[w.best[i]]));
    return out;
}

} // namespace

TEST(Tuk, StatusAndReadings)
{
    // Only the listed readings must be present; a word may have others as well. The fields after
    // the stem and ending are the nonzero details that describe() prints.
    struct Case {
        const char *word;
        int status;
        std::vector<std::string> present;
    } cases[] = {
        {"학교에서", 'S', {"N2 학교 +에서"}},
        {"내가", 'S', {"N2 나 +가 jv=1"}},
        {"간다", 'S', {"V11 가 -ㄴ다 ev=13"}},
        {"먹는다", 'S', {"V11 먹 -는다 irr=19"}},
        {"먹었다", 'S', {"V11 먹 -다 p=4 pv=2"}},
        {"불렀다", 'S', {"V11 부르 -다 irr=3 p=4 pv=6"}},
        {"에서", 'S', {"j35 에서"}},
    };
    for (auto &c : cases) {
        static TUK_WORD w;
        // Tuk reads the word in the KSSM code, while the frame is prepared with the same word in
        // KS C 5601. Passing one in place of the other would look up different syllables.
        std::string k = kssm(c.word);
        fresh_frame(&w, ksc(c.word));
        int r = Tuk(k.c_str(), &w, lexicon());
        // The status is both returned and stored in the frame, and the two must agree.
        EXPECT_EQ(r, c.status) << c.word;
        EXPECT_EQ(w.status, c.status) << c.word;
        std::vector<std::string> got = describe_all(w);
        for (auto &p : c.present)
            EXPECT_TRUE(has(got, p)) << c.word << " lacks [" << p << "]: " << joined(got);
    }
}

TEST(Tuk, ConfirmedReadingsCarryTheirClass)
{
    static TUK_WORD w;
    std::string k = kssm("학교에서");
    fresh_frame(&w, ksc("학교에서"));
    Tuk(k.c_str(), &w, lexicon());
    ASSERT_GT(w.ncand, 0);
    EXPECT_EQ(describe(w.cand[0]), "N2 학교 +에서");
    // A nonzero dinf marks a reading backed by the dictionary. A full frame protects such a
    // reading, as the FullFrame test shows.
    EXPECT_EQ(w.cand[0].dinf, 1);
}

TEST(Tuk, WholeWordParticleIsTheLastReading)
{
    static TUK_WORD w;
    std::string k = kssm("에서");
    fresh_frame(&w, ksc("에서"));
    EXPECT_EQ(Tuk(k.c_str(), &w, lexicon()), 'S');
    ASSERT_GT(w.ncand, 0);
    // The whole-word reading is added after the others, so it is looked for at the end of the list
    // and not at index 0. Its stem is the entire word, still in KSSM.
    const TUK_KWORD &last = w.cand[w.ncand - 1];
    EXPECT_EQ(last.pos, 'j');
    EXPECT_EQ(last.patn, 35);
    EXPECT_EQ(last.dinf, 10);
    EXPECT_EQ(std::string(last.stem), k);
}

TEST(WordClass, ByCharacters)
{
    // In these cases a word ending in a one-byte character gives 2, even with Hangul before it. Of
    // those ending in Hangul, one that starts with a non-Hangul byte gives 1 and one that starts
    // with Hangul gives 0. The empty word counts as 2.
    struct Case { std::string word; int cls; } cases[] = {
        {kssm("학교"), 0},
        {kssm("학교") + "s", 2},
        {"s" + kssm("학교"), 1},
        {"PC" + kssm("방") + "x", 2},
        {std::string("\x05\xB0") + kssm("가"), 0},   /* 0x05 0xB0 is one character */
        {std::string("\x05\x41") + kssm("가"), 1},
        {"", 2},
        {"abc", 2},
        {kssm("가") + "\xB0", 0},                     /* a lone lead byte at the end */
    };
    for (auto &c : cases)
        EXPECT_EQ(identifyWordClass(c.word.c_str(), (int)c.word.size()), c.cls)
            << readable(c.word.c_str());

    // Class 3 needs both the length and the full stop: 51 bytes ending in '.' give 3, and 51
    // letters without it give 2. Length alone does not change the class of Hangul either, as the
    // 52 bytes below still give 0.
    std::string dotted(50, 'a');
    dotted += '.';
    EXPECT_EQ(identifyWordClass(dotted.c_str(), 51), 3);
    std::string undotted(51, 'a');
    EXPECT_EQ(identifyWordClass(undotted.c_str(), 51), 2);
    std::string han;
    for (int i = 0; i < 26; i++)
        han += kssm("가");
    EXPECT_EQ(identifyWordClass(han.c_str(), (int)han.size()), 0);

    EXPECT_EQ(isHanSyl("\xB0\xA1"), 1);
    // A first byte as low as 0x05 can still begin a two-byte character; here the second byte
    // decides, 0xB0 making it one and 0x41 not.
    EXPECT_EQ(isHanSyl("\x05\xB0"), 1);
    EXPECT_EQ(isHanSyl("\x05\x41"), 0);
    EXPECT_EQ(isHanSyl("a"), 0);
    EXPECT_EQ(isHanSyl(""), 0);
}

TEST(Tuk, OverLongWordEndingInAFullStop)
{
    static TUK_WORD w;
    std::string word;
    for (int i = 0; i < 25; i++)
        word += kssm("가");
    word += ".";   /* 51 bytes */
    // The frame gets a word different from the one analysed, so the error_word check at the end
    // can tell which of the two is reported: it is the frame's.
    fresh_frame(&w, "x");
    TUK_RUNMODE *rm = lexicon();
    EXPECT_EQ(Tuk(word.c_str(), &w, rm), 'F');
    ASSERT_EQ(w.ncand, 1);
    // The stem is shortened to 36 bytes plus three dots. Here that is 18 whole syllables, so the
    // cut does not split a character.
    EXPECT_EQ(std::string(w.cand[0].stem), word.substr(0, 36) + "...");
    EXPECT_EQ(w.cand[0].patn, 1);
    EXPECT_EQ(w.cand[0].pos, 'N');
    EXPECT_EQ(w.cand[0].pos2, '$');
    EXPECT_EQ(w.cand[0].dinf, 0);
    EXPECT_EQ(w.status, 'F');
    EXPECT_EQ(rm->error_code, TUK_ERR_WORD_LONG);
    EXPECT_STREQ(rm->error_word, "x");
}

TEST(Tuk, AnyLengthHangulWord)
{
    /* Far longer than a frame's word: analysed without overrunning. */
    static TUK_WORD w;
    // 100 syllables make 200 bytes. There is no full stop at the end, so this takes a different
    // way from the 51-byte word above.
    std::string word;
    for (int i = 0; i < 100; i++)
        word += kssm(i % 3 ? "학" : "교");
    fresh_frame(&w, "x");
    int r = Tuk(word.c_str(), &w, lexicon());
    // Which status comes out does not matter here; the test is about the field limits checked
    // below.
    EXPECT_TRUE(r == 'S' || r == 'W' || r == 'F');
    for (int i = 0; i < w.ncand; i++) {
        EXPECT_LT(strlen(w.cand[i].stem), (size_t)TUK_STEM_SIZE);
        EXPECT_LT(strlen(w.cand[i].josa), (size_t)TUK_JOSA_SIZE);
        EXPECT_LT(strlen(w.cand[i].eomi), (size_t)TUK_EOMI_SIZE);
    }
}

// The third argument of gen_JosaEomi_result chooses the kind of reading: 1 gives a particle ('j')
// and 2 an ending ('e'). With no free slot, only the last one may be replaced, and only if its
// dinf is 0. The error is set whether or not the replacement takes place.
TEST(GenJosaEomi, FullFrame)
{
    static TUK_WORD w;
    TUK_RUNMODE *rm = lexicon();
    std::string k = kssm("에서");
    fresh_frame(&w, ksc("에서"));
    for (int i = 0; i < TUK_MAX_CAND; i++) {
        strcpy(w.cand[i].stem, "old");
        w.cand[i].patn = 2;
        // A different score in each slot shows which reading was displaced: the 39 expected below
        // is 30 + 9, the last slot.
        w.cand[i].score = 30 + i;
        w.cand[i].irr = 18;
        strcpy(w.cand[i].josa, "jj");
        w.cand[i].pos = 'N';
        w.cand[i].nsfx = 5;
    }
    w.ncand = TUK_MAX_CAND;
    /* The tenth without dictionary information gives way. */
    EXPECT_EQ(gen_JosaEomi_result(&w, k.c_str(), 1, rm), TUK_MAX_CAND);
    EXPECT_EQ(rm->error_code, TUK_ERR_ELEVENTH);
    EXPECT_EQ(w.ncand, TUK_MAX_CAND);
    const TUK_KWORD &t = w.cand[9];
    EXPECT_EQ(std::string(t.stem), k);
    EXPECT_EQ(t.pos, 'j');
    EXPECT_EQ(t.patn, 35);
    EXPECT_EQ(t.dinf, 10);
    // The particle, suffix count and second class of the old reading are cleared, because they
    // would describe a stem that is no longer there. Score and irr are left alone in this case,
    // unlike in a fresh slot.
    EXPECT_EQ(t.josa[0], 0);
    EXPECT_EQ(t.nsfx, 0);
    EXPECT_EQ(t.pos2, 0);
    EXPECT_EQ(t.score, 39) << "the displaced reading keeps its other fields";
    EXPECT_EQ(t.irr, 18);
    EXPECT_STREQ(w.cand[8].stem, "old");

    /* A confirmed tenth stays. */
    rm = lexicon();
    // The slot is made an ordinary reading again, this time with a nonzero dinf. The return value
    // is the same as before, so only the contents show that nothing was replaced. The lexicon()
    // call has cleared the earlier error, so the one checked below is new.
    strcpy(w.cand[9].stem, "old");
    w.cand[9].dinf = 3;
    EXPECT_EQ(gen_JosaEomi_result(&w, k.c_str(), 2, rm), TUK_MAX_CAND);
    EXPECT_EQ(rm->error_code, TUK_ERR_ELEVENTH);
    EXPECT_STREQ(w.cand[9].stem, "old");
    EXPECT_EQ(w.cand[9].dinf, 3);
}

TEST(GenJosaEomi, FreshSlotInheritsNothing)
{
    static TUK_WORD w;
    TUK_RUNMODE *rm = lexicon();
    std::string k = kssm("는다");
    fresh_frame(&w, ksc("는다"));
    // Leftovers are planted in slot 0 while the frame counts no readings. Taking a free slot must
    // wipe them, or an old score would count in the ranking.
    w.cand[0].score = 77;
    w.cand[0].irr = 4;
    strcpy(w.cand[0].stem2, "zz");
    EXPECT_EQ(gen_JosaEomi_result(&w, k.c_str(), 2, rm), 1);
    EXPECT_EQ(describe(w.cand[0]), "e35 " + readable(k.c_str()));
    EXPECT_EQ(w.cand[0].score, 0);
    EXPECT_EQ(w.cand[0].stem2[0], 0);
}

TEST(MorphAnalKscword, AnalysesAndScores)
{
    static TUK_WORD w;
    TUK_RUNMODE *rm = lexicon();
    std::string word = ksc("학교에서");
    // This entry takes the word in KS C 5601 and fills the frame itself, so no fresh_frame call is
    // needed. It returns the frame it was given.
    EXPECT_EQ(morph_anal_kscword(word.c_str(), &w, rm), &w);
    EXPECT_STREQ(w.word, word.c_str());
    EXPECT_EQ(w.status, 'S');
    ASSERT_GT(w.nbest, 0);
    // Ranking is part of this entry, so the best reading is reached through best[0] and not simply
    // taken from cand[0].
    EXPECT_EQ(describe(w.cand[w.best[0]]), "N2 학교 +에서") << joined(ranked(w));
}

TEST(MorphAnalKscword, LengthLimit)
{
    static TUK_WORD w;
    TUK_RUNMODE *rm = lexicon();
    /* 54 bytes: analysed; the frame keeps the word. */
    std::string w54;
    for (int i = 0; i < 27; i++)
        w54 += ksc("가");
    morph_anal_kscword(w54.c_str(), &w, rm);
    EXPECT_STREQ(w.word, w54.c_str());
    EXPECT_NE(w.status, 0);

    /* 55 bytes: not analysed; the ranked list and the status are reset. */
    std::string w55 = w54 + "a";
    // Stale results are planted first, so that the zeros below must come from the refusal. The
    // word field is not touched: a caller that reads it after a refused word still finds the
    // previous one.
    w.nbest = 3;
    w.status = 'S';
    strcpy(w.word, "keep");
    morph_anal_kscword(w55.c_str(), &w, rm);
    EXPECT_EQ(w.nbest, 0);
    EXPECT_EQ(w.status, 0);
    EXPECT_STREQ(w.word, "keep");
}

TEST(MorphAnalKscword, WordCopyIsCutOnACharacterBoundary)
{
    static TUK_WORD w;
    TUK_RUNMODE *rm = lexicon();
    // The leading letter moves every syllable to an odd offset, so a copy cut at an even length
    // would split one. Both 53 and 54 bytes fit whole.
    std::string w53 = "a";
    for (int i = 0; i < 26; i++)
        w53 += ksc("가");   /* 53 bytes, fits */
    morph_anal_kscword(w53.c_str(), &w, rm);
    EXPECT_STREQ(w.word, w53.c_str());
    std::string w54b = "a" + w53.substr(1) + "b";   /* 54 bytes */
    morph_anal_kscword(w54b.c_str(), &w, rm);
    EXPECT_STREQ(w.word, w54b.c_str());
}

TEST(NounStems, RankedNounStemsInKsc)
{
    TUK_RUNMODE *rm = lexicon();
    char out[TUK_NOUN_STEMS_SIZE + 8];
    // The filling holds no zero byte, so the terminators found below must have been written by the
    // call.
    memset(out, 'Z', sizeof out);
    int n = get_noun_stems(ksc("학교에서").c_str(), out, rm);
    ASSERT_GE(n, 1);
    EXPECT_EQ(tuktest::utf8(out), "학교");
    /* Each stem NUL-terminated, one after another. */
    const char *p = out;
    // Each step passes one stem and its NUL, so p ends just past the last one and p - out is the
    // space used in total.
    for (int i = 0; i < n; i++)
        p += strlen(p) + 1;
    EXPECT_LE(p - out, TUK_NOUN_STEMS_SIZE);

    // The same limit as in morph_anal_kscword: 55 bytes are refused, here with a count of 0.
    std::string w55(55, 'a');
    EXPECT_EQ(get_noun_stems(w55.c_str(), out, rm), 0);
}

TEST(NounStems, CountKeepsTheCallersCodeSettings)
{
    TUK_RUNMODE *rm = lexicon();
    // Values other than the 1 and 1 that lexicon() sets, so that a call which changed them and did
    // not put them back would be noticed.
    rm->HangulCodeInput = 2;
    rm->HangulCodeOutput = 0;
    int n = get_noun_stems2(ksc("학교에서").c_str(), nullptr, rm);
    EXPECT_GE(n, 1);
    EXPECT_EQ(rm->HangulCodeInput, 2);
    EXPECT_EQ(rm->HangulCodeOutput, 0);
    // With a null output only the count is wanted, and a second call under the same settings must
    // agree with the first.
    EXPECT_EQ(n, get_noun_stems2(ksc("학교에서").c_str(), nullptr, rm));
}

TEST(Tuk, OddBytesAndRandomWordsStayInBounds)
{
    /* Random words of syllables the rules single out, and byte soup; every
     * one ends with a status letter and bounded fields. */
    static const char *const syl[] = {
        "가", "갔", "봐", "봤", "했", "해", "였", "하", "셨", "시", "으", "었", "았", "겠",
        "렀", "랐", "르", "불", "러", "라", "는", "다", "니", "습", "ㅂ", "요", "서", "에",
        "게", "내", "이", "을", "를", "우", "워", "와", "펴", "켜", "셔", "래", "얘", "돼",
        "지", "들", "만", "도", "로", "께", "한", "테", "없", "같", "임", "모", "쨌", "핬"};
    static const unsigned char bytes[] = {'A', '.', 0xB0, 0xA1, 0x88, 0x61, 0x05, 0xFF, 0x80};
    // The fixed seed makes each run try the same words, so a failure can be repeated.
    unsigned seed = 12345;
    auto next = [&seed]() { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    TUK_RUNMODE *rm = lexicon();
    for (int round = 0; round < 3000; round++) {
        std::string word;
        // Every fifth round is byte soup of 0 to 59 bytes, which covers the empty word and words
        // past the 51-byte mark. None of the bytes is zero, so c_str() passes the whole word.
        if (round % 5 == 4) {
            int len = next() % 60;
            for (int i = 0; i < len; i++)
                word += (char)bytes[next() % sizeof bytes];
        } else {
            // One to twelve characters, at most 24 bytes, so the cut to 30 bytes below removes
            // nothing.
            int n = 1 + next() % 12;
            for (int i = 0; i < n; i++)
                word += kssm(syl[next() % (sizeof syl / sizeof *syl)]);
            if (round % 7 == 0)
                word = "PC" + word.substr(0, 30);
        }
        static TUK_WORD w;
        fresh_frame(&w, "w");
        int r = Tuk(word.c_str(), &w, rm);
        ASSERT_TRUE(r == 'S' || r == 'W' || r == 'F') << readable(word.c_str());
        ASSERT_LE(w.ncand, TUK_MAX_CAND);
        for (int i = 0; i < w.ncand; i++) {
            // strnlen stops at the field size, so a field without its terminator fails the check
            // instead of being read past its end.
            ASSERT_LT(strnlen(w.cand[i].stem, TUK_STEM_SIZE), (size_t)TUK_STEM_SIZE);
            ASSERT_LT(strnlen(w.cand[i].josa, TUK_JOSA_SIZE), (size_t)TUK_JOSA_SIZE);
            ASSERT_LT(strnlen(w.cand[i].eomi, TUK_EOMI_SIZE), (size_t)TUK_EOMI_SIZE);
            ASSERT_LT(strnlen(w.cand[i].stem2, TUK_STEM2_SIZE), (size_t)TUK_STEM2_SIZE);
        }
    }
}
