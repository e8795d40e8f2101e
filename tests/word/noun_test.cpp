// Dictionary confirmation and the noun recogniser: suffix cuts, names + 이,
// adverb-class retagging, nominalised verbs and single-class words.
#include "recog_test_util.h"
#include "tuk_noun.h"
#include "tuk_verb.h"

using namespace recogtest;

// Fixture for the noun recogniser. The lexicon is loaded and the frame emptied before each test;
// candidates are then added by hand and either the whole frame is run through head_confirm or a
// single one through noun().
class Noun : public ::testing::Test {
protected:
    void SetUp() override { fixture_lexicon(); fresh_frame(&w); }
    // Runs is_noun on one candidate without head_confirm around it. The byte length and the last
    // syllable code are taken from the stem as it stands now, so a test must finish editing the
    // stem before calling this.
    int noun(int i)
    {
        TUK_KWORD *c = &w.cand[i];
        return is_noun(&w, i, stem_bytes(c), last_code(c));
    }
    TUK_WORD w;
};

TEST_F(Noun, EmptyFrame)
{
    // A status is planted first to show that an empty frame returns 0 and leaves the status alone.
    w.status = 'F';
    EXPECT_EQ(head_confirm(&w), 0);
    EXPECT_EQ(w.status, 'F');
}

TEST_F(Noun, ShortStemsAreNeverConfirmed)
{
    int i = add_cand(&w, "", 'N', 2, "", "이");
    // A one-byte stem is shorter than a syllable code, so there is no last syllable to read from
    // it. The second candidate has an empty stem; neither may be confirmed, and the result is 2
    // with status 0.
    w.cand[i].stem[0] = 'a';
    w.cand[i].stem[1] = 0;
    add_cand(&w, "", 'V', 11, "다");
    EXPECT_EQ(head_confirm(&w), 2);
    EXPECT_EQ(w.status, 0);
}

TEST_F(Noun, PluralSuffixCut)
{
    int i = add_cand(&w, "학생들", 'N', 2, "", "이");
    // The cut is made in place: 학생들 becomes 학생 with nsfx 1 and a dictionary position. The uncut
    // reading is kept as a second candidate, still unconfirmed with dinf 0.
    EXPECT_EQ(head_confirm(&w), 1);
    EXPECT_EQ(w.status, 'S');
    EXPECT_EQ(U(w.cand[i].stem), "학생");
    EXPECT_EQ(w.cand[i].nsfx, 1);
    EXPECT_EQ(w.cand[i].dinf, 1);
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(U(w.cand[1].stem), "학생들");
    EXPECT_EQ(w.cand[1].dinf, 0);
}

TEST_F(Noun, JeokAfterTwoAndThreeSyllableNouns)
{
    int i = add_cand(&w, "국제적", 'N', 2, "", "으로");
    // For 적 the uncut copy is marked as derived, dinf 10, unlike the copy kept for 들, which stays
    // at 0.
    EXPECT_EQ(noun(i), 1);
    EXPECT_EQ(U(w.cand[i].stem), "국제");
    EXPECT_EQ(w.cand[i].nsfx, 2);
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(w.cand[1].dinf, 10);
    EXPECT_EQ(U(w.cand[1].stem), "국제적");

    fresh_frame(&w);
    i = add_cand(&w, "자동차적", 'N', 2, "", "으로");
    // After a three-syllable noun the result is 0 even though the stem was cut and dinf was set. A
    // caller therefore cannot take 0 to mean that the candidate is unchanged.
    EXPECT_EQ(noun(i), 0);
    EXPECT_EQ(U(w.cand[i].stem), "자동차");
    EXPECT_NE(w.cand[i].dinf, 0);
    EXPECT_EQ(w.cand[1].dinf, 10);
}

TEST_F(Noun, KkiriAndDeulKkiri)
{
    int i = add_cand(&w, "학생들끼리", 'N', 2, "", "는");
    EXPECT_EQ(noun(i), 1);
    // 들 and 끼리 are removed together and share one code: 학생들끼리 gives 학생 with 33, while 집끼리, without
    // 들, gives 32.
    EXPECT_EQ(w.cand[i].nsfx, 33);
    EXPECT_EQ(U(w.cand[i].stem), "학생");
    EXPECT_EQ(w.ncand, 1); /* no copy of the uncut reading */
    int j = add_cand(&w, "집끼리", 'N', 2, "", "는");
    EXPECT_EQ(noun(j), 1);
    EXPECT_EQ(w.cand[j].nsfx, 32);
    EXPECT_EQ(U(w.cand[j].stem), "집");
    int k = add_cand(&w, "학교짜리", 'N', 2, "", "는");
    EXPECT_EQ(noun(k), 1);
    EXPECT_EQ(w.cand[k].nsfx, 34);
    int m = add_cand(&w, "학교때문", 'N', 2, "", "에");
    EXPECT_EQ(noun(m), 1);
    EXPECT_EQ(w.cand[m].nsfx, 39);
    EXPECT_EQ(U(w.cand[m].stem), "학교");
}

TEST_F(Noun, NameIneAndDeulTwoSyllableSuffixes)
{
    int i = add_cand(&w, "영숙이네", 'N', 2, "", "가");
    EXPECT_EQ(noun(i), 1);
    // Both 이 and 네 come off, so the stem is the bare name 영숙 and not 영숙이.
    EXPECT_EQ(U(w.cand[i].stem), "영숙");
    EXPECT_EQ(w.cand[i].nsfx, 37);
    int j = add_cand(&w, "학생들뿐", 'N', 2, "", "이");
    EXPECT_EQ(noun(j), 1);
    EXPECT_EQ(w.cand[j].nsfx, 31);
    EXPECT_EQ(U(w.cand[j].stem), "학생");
    int k = add_cand(&w, "학생들중", 'N', 2, "", "에");
    EXPECT_EQ(noun(k), 1);
    EXPECT_EQ(w.cand[k].nsfx, 40);
}

TEST_F(Noun, NamePlusI)
{
    int i = add_cand(&w, "영숙이", 'N', 2, "", "가");
    // The name reading is added beside the old one, which keeps its stem 영숙이. The new candidate is
    // marked by pos2 'O', origin 4 and dinf 10, since it is derived and not looked up.
    head_confirm(&w);
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(U(w.cand[1].stem), "영숙");
    EXPECT_EQ(w.cand[1].pos2, 'O');
    EXPECT_EQ(w.cand[1].dinf, 10);
    EXPECT_EQ(w.cand[1].origin, 4);
    EXPECT_EQ(U(w.cand[i].stem), "영숙이");
}

TEST_F(Noun, VerbalSuffixLimitsNounSuffixes)
{
    int i = add_cand(&w, "학생들", 'N', 3, "고");
    // With a verbal suffix already recorded in vsfx, 들 is no longer cut and no copy is made, but 화
    // still is: 정보화 gives 정보 with nsfx 11.
    w.cand[i].vsfx = 2;
    EXPECT_EQ(noun(i), 0);
    EXPECT_EQ(U(w.cand[i].stem), "학생들");
    EXPECT_EQ(w.ncand, 1);
    int j = add_cand(&w, "정보화", 'N', 3, "고");
    w.cand[j].vsfx = 2;
    EXPECT_EQ(noun(j), 1);
    EXPECT_EQ(U(w.cand[j].stem), "정보");
    EXPECT_EQ(w.cand[j].nsfx, 11);
}

TEST_F(Noun, AdverbClass)
{
    int i = add_cand(&w, "아주", 'N', 2, "", "는");
    // With a particle the adverb is retagged from N to Z and confirmed. The same word with pattern
    // 1 and no particle is left as it was and returns 0.
    EXPECT_EQ(noun(i), 1);
    EXPECT_EQ(w.cand[i].pos, 'Z');
    EXPECT_EQ(w.cand[i].pos2, 'B');
    EXPECT_EQ(w.cand[i].dinf, 94);
    int j = add_cand(&w, "아주", 'N', 1);
    EXPECT_EQ(noun(j), 0);
    EXPECT_EQ(w.cand[j].pos, 'N');
    EXPECT_EQ(w.cand[j].dinf, 0);
    int k = add_cand(&w, "새", 'N', 2, "", "는");
    // Retagging and confirming are separate: 새 becomes Z with pos2 'D', yet the result is 0 and
    // dinf stays 0.
    EXPECT_EQ(noun(k), 0);
    EXPECT_EQ(w.cand[k].pos, 'Z');
    EXPECT_EQ(w.cand[k].pos2, 'D');
    EXPECT_EQ(w.cand[k].dinf, 0);
}

TEST_F(Noun, NominalisedVerb)
{
    // The frame is started again with the whole word 먹기가, so that it agrees with the candidate
    // added next.
    fresh_frame(&w, "먹기가");
    int i = add_cand(&w, "먹기", 'N', 2, "", "가");
    EXPECT_EQ(noun(i), 1);
    ASSERT_EQ(w.ncand, 2);
    // The verb reading is added after the noun one. 먹기 is divided into 먹 and the ending 기, pattern
    // 2 becomes 12, and dinf is the position of the verb 먹.
    const TUK_KWORD &v = w.cand[1];
    EXPECT_EQ(v.pos, 'V');
    EXPECT_EQ(U(v.stem), "먹");
    EXPECT_EQ(U(v.eomi), "기");
    EXPECT_EQ(v.patn, 12);
    EXPECT_EQ(v.dinf, dicpos_of("T"));
}

TEST_F(Noun, NoNominalReading)
{
    int i = add_cand(&w, "선생님", 'N', 2, "", "께");
    // 선생님 ends in ㅁ, as a nominalised verb can, but no verb reading may be added for it.
    EXPECT_EQ(noun(i), 1);
    EXPECT_EQ(w.ncand, 1);
    int j = add_cand(&w, "먹기", 'N', 1);
    EXPECT_EQ(noun(j), 0);
    // The two are the candidates this test put in. Without a particle 먹기 gains no verb reading, in
    // contrast to 먹기가 above.
    EXPECT_EQ(w.ncand, 2);
}

TEST_F(Noun, NounPlusCopulaSplit)
{
    int i = add_cand(&w, "아니", 'V', 11, "라서");
    w.cand[i].irr = 21;
    // 아니 is confirmed as it is and remains a verb reading, whereas the nouns below are turned into
    // N with pattern 3.
    EXPECT_EQ(noun_plus_Wi(&w.cand[i]), 1);
    EXPECT_EQ(w.cand[i].dinf, 13);
    EXPECT_EQ(w.cand[i].pos, 'V');
    int j = add_cand(&w, "학교", 'V', 11, "라서");
    w.cand[j].irr = 21;
    EXPECT_EQ(noun_plus_Wi(&w.cand[j]), 1);
    EXPECT_EQ(w.cand[j].pos, 'N');
    EXPECT_EQ(w.cand[j].patn, 3);
    EXPECT_EQ(w.cand[j].vsfx, 1);
    // eomi_var records how 이 was treated: 15 when the stem had none, as in 학교+라서, and 0 when it
    // was written and had to be cut, as in 학생이+라서.
    EXPECT_EQ(w.cand[j].eomi_var, 15);
    int k = add_cand(&w, "학생이", 'V', 11, "라서");
    w.cand[k].irr = 21;
    EXPECT_EQ(noun_plus_Wi(&w.cand[k]), 1);
    EXPECT_EQ(U(w.cand[k].stem), "학생");
    EXPECT_EQ(w.cand[k].eomi_var, 0);
    int m = add_cand(&w, "뷁", 'V', 11, "라서");
    w.cand[m].irr = 21;
    EXPECT_EQ(noun_plus_Wi(&w.cand[m]), 0);
}

TEST_F(Noun, SingleClassWord)
{
    int i = add_cand(&w, "매우", 'Z', 1);
    // The third argument is the stem length in bytes, 4 for two syllables. For an adverb the
    // result is 5 and the confirmed reading goes into a new candidate with pattern 21.
    EXPECT_EQ(is_single(&w, i, 4, &w.cand[i]), 5);
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(w.cand[1].pos, 'Z');
    EXPECT_EQ(w.cand[1].patn, 21);
    EXPECT_EQ(w.cand[1].dinf, 94);
    EXPECT_EQ(U(w.cand[1].stem), "매우");
    int j = add_cand(&w, "학교", 'Z', 1);
    EXPECT_EQ(is_single(&w, j, 4, &w.cand[j]), 1);
    EXPECT_EQ(w.cand[j].pos, 'N');
    // A second call on the candidate, which is now tagged N, must give the same answer.
    EXPECT_EQ(is_single(&w, j, 4, &w.cand[j]), 1);
}

TEST_F(Noun, SingleClassWordInAFullFrame)
{
    for (int k = 0; k < 10; k++)
        add_cand(&w, "매우", 'Z', 1);
    // There is no free slot for the new reading, so candidate 3 is itself changed to pattern 21
    // and the count stays at ten.
    EXPECT_EQ(is_single(&w, 3, 4, &w.cand[3]), 5);
    EXPECT_EQ(w.ncand, 10);
    EXPECT_EQ(w.cand[3].patn, 21);
    EXPECT_EQ(w.cand[3].dinf, 94);
}

TEST_F(Noun, NominalChainsTerminate)
{
    /* a long chain of ㅁ-final syllables: every level may add a reading */
    int i = add_cand(&w, "뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄뭄", 'N', 2, "", "이");
    noun(i);
    EXPECT_LE(w.ncand, 10);
    fresh_frame(&w);
    // Nine candidates leave one free slot, so the frame fills up while later candidates are still
    // waiting to be examined.
    for (int k = 0; k < 9; k++)
        add_cand(&w, "뭄뭄뭄", 'N', 2, "", "이");
    head_confirm(&w);
    EXPECT_LE(w.ncand, 10);
}

TEST(NounSteps, SuffixClasses)
{
    // The result is a class, 0 for no suffix. 쪽 counts even after one syllable, but 간 does not:
    // 학생간 gives 2 and 학간 gives 0. 하 is a suffix only with the particle 에 behind it.
    struct { const char *stem; const char *josa; int k; } cases[] = {
        {"학생들", "", 1}, {"학생등", "", 2}, {"학생간", "", 2}, {"학간", "", 0},
        {"학생하", "에", 2}, {"학생하", "", 0}, {"학쪽", "", 1}, {"학교", "", 0},
    };
    for (auto &t : cases) {
        std::string s = K(t.stem);
        int n = static_cast<int>(s.size());
        // The casts keep bytes above 0x7F from being sign-extended where char is signed, which
        // would spoil the combined code.
        int last = (static_cast<unsigned char>(s[n - 2]) << 8) | static_cast<unsigned char>(s[n - 1]);
        EXPECT_EQ(is_nsfx(s.c_str(), n, last, K(t.josa).c_str()), t.k) << t.stem;
    }
    // Noun patterns 1 and 2 turn into their verb counterparts 11 and 12; 3 is passed through.
    EXPECT_EQ(n2v_chg_ptn(1), 11);
    EXPECT_EQ(n2v_chg_ptn(2), 12);
    EXPECT_EQ(n2v_chg_ptn(3), 3);
}

TEST_F(Noun, NominalMWithBIrregularStem)
{
    /* 도움 + 이: 도우 + ㅁ, and the ㅂ-irregular 돕 the pre-final step adds */
    fresh_frame(&w, "도움이");
    int i = add_cand(&w, "도움", 'N', 2, "", "이");
    EXPECT_EQ(noun(i), 1);
    // The reading is looked up by stem because several may be added for 도움, and the place of this
    // one is not fixed.
    int j = find_stem(&w, "돕");
    ASSERT_GE(j, 0);
    EXPECT_EQ(w.cand[j].pos, 'V');
    EXPECT_EQ(w.cand[j].eomi_var, 13);
    EXPECT_EQ(w.cand[j].dinf, dicpos_of("Tb"));
    // The high byte is compared as unsigned, since a plain char may hold it as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(w.cand[j].eomi[0]), 0xA0);
    EXPECT_EQ(w.cand[j].eomi[1], 0x41);
}

TEST(NounHead, PartialMatchBounds)
{
    // Input that is too short or too long is refused with -1 before any match is reported.
    EXPECT_EQ(get_word_partialmatch("ab"), -1);
    std::string longword(100, 'a');
    EXPECT_EQ(get_word_partialmatch(longword.c_str()), -1);
    std::string k = tuktest::ksc("학교학교학교학교학교학교학교학교");
    char flags[128] = {0}, out[64];
    int h = set_head(k.c_str(), flags, out);
    // The head is capped at 20 bytes although the word is longer, and the result must equal the
    // length of the string written to out.
    EXPECT_LE(h, 20);
    EXPECT_EQ(static_cast<int>(std::strlen(out)), h);
}

#include "tuk_usrdic.h"

TEST_F(Noun, SingleClassWordFromTheUserDictionary)
{
    std::string word = tuktest::ksc("매우");
    // The entries are inserted with 'i' and taken out again with 'd' at the end of their part, so
    // that they do not reach later tests.
    ASSERT_EQ(dynamic_udman(word.c_str(), "N", 'i'), 1);
    /* a user noun that is also an adverb of the main dictionary: both */
    int i = add_cand(&w, "매우", 'Z', 1);
    // The user noun takes over the candidate itself, and the adverb reading is added as a second
    // one. The result 5 is the one for the adverb.
    EXPECT_EQ(is_single(&w, i, 4, &w.cand[i]), 5);
    EXPECT_EQ(w.cand[i].pos, 'N');
    EXPECT_EQ(w.cand[i].pos2, 'n');
    EXPECT_EQ(w.cand[i].dinf, 1);
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(w.cand[1].pos, 'Z');
    EXPECT_EQ(w.cand[1].dinf, 94);
    EXPECT_EQ(dynamic_udman(word.c_str(), "N", 'd'), 1);

    std::string verb = tuktest::ksc("퀴퀴");
    ASSERT_EQ(dynamic_udman(verb.c_str(), "T", 'i'), 1);
    int j = add_cand(&w, "퀴퀴", 'Z', 1);
    // A verb stem cannot stand alone as a word, so finding it in the user dictionary confirms
    // nothing.
    EXPECT_EQ(is_single(&w, j, 4, &w.cand[j]), 0);
    EXPECT_EQ(w.cand[j].dinf, 0);
    EXPECT_EQ(dynamic_udman(verb.c_str(), "T", 'd'), 1);

    std::string cn = tuktest::ksc("학교사랑");
    ASSERT_EQ(dynamic_udman(cn.c_str(), "c", 'i'), 1);
    int k = add_cand(&w, "학교사랑", 'Z', 1);
    // Four syllables make 8 bytes. A user entry of class "c" gives result 2 and pos2 'C', the mark
    // that compound guesses also carry.
    EXPECT_EQ(is_single(&w, k, 8, &w.cand[k]), 2);
    EXPECT_EQ(w.cand[k].pos2, 'C');
    EXPECT_EQ(dynamic_udman(cn.c_str(), "c", 'd'), 1);
}

#include "tuk_analyse.h"

/* Whole words through the one-word analysis: the reading each recogniser
 * is responsible for must be there, with the word's status. */
struct WordCase {
    const char *word;
    int status;
    const char *stem;
    char pos;
    const char *dicpos; /* nullptr: derived (dinf 10) */
    int patn;
};

// Finds the first candidate that agrees in stem, pos, pattern and dictionary position, or returns
// -1. The stem alone would not do, because a frame can hold a confirmed and an unconfirmed reading
// of the same stem.
static int find_reading(const TUK_WORD *w, const WordCase &t)
{
    for (int i = 0; i < w->ncand; i++) {
        const TUK_KWORD &c = w->cand[i];
        if (K(t.stem) != c.stem || c.pos != t.pos || c.patn != t.patn)
            continue;
        int want = t.dicpos ? pos_index(t.dicpos) : 10;
        if (c.dinf == want)
            return i;
    }
    return -1;
}

TEST(WholeWords, ConfirmedReadings)
{
    TUK_RUNMODE *rm = fixture_lexicon();
    static TUK_WORD w;
    const WordCase cases[] = {
        {"학생들이", 'S', "학생", 'N', "N", 2},
        {"선생님께", 'S', "선생님", 'N', "N", 2},
        {"걸으면", 'S', "걷", 'V', "Td", 11},
        {"가지않다", 'S', "가", 'V', "I", 14},
        {"안먹는다", 'S', "안먹", 'V', "T", 11},
        {"먹어보다", 'S', "먹", 'V', "T", 14},
        {"도와주다", 'S', "돕", 'V', "Tb", 14},
        {"흘러가다", 'S', "흐르", 'V', "Il", 14},
        {"푸르러지다", 'S', "푸르", 'V', "Jr", 14},
        {"공부해보다", 'S', "공부", 'N', "N", 14},
        {"걸어가다", 'S', "걷", 'V', "Td", 14},
        {"먹게하다", 'S', "먹", 'V', "T", 14},
        {"학교지만", 'S', "학교", 'N', "N", 3},
        {"집에서다", 'S', "집", 'N', "N", 6},
        {"여기서다", 'S', "여기", 'N', "N", 6},
    };
    for (const auto &t : cases) {
        fresh_frame(&w, t.word);
        int st = Tuk(K(t.word).c_str(), &w, rm);
        EXPECT_EQ(st, t.status) << t.word;
        EXPECT_GE(find_reading(&w, t), 0) << t.word;
    }
}

TEST(WholeWords, LReadingOfGeoreumyeonIsNotConfirmed)
{
    TUK_RUNMODE *rm = fixture_lexicon();
    static TUK_WORD w;
    fresh_frame(&w, "걸으면");
    Tuk(K("걸으면").c_str(), &w, rm);
    int i = find_stem(&w, "걸");
    ASSERT_GE(i, 0);
    // The reading 걸+으면 is produced but must stay unconfirmed, because a stem in ㄹ takes 면 without
    // 으. The confirmed reading of this word is 걷.
    EXPECT_EQ(w.cand[i].dinf, 0);
}

TEST(WholeWords, NameReadingOfYeongsugiga)
{
    TUK_RUNMODE *rm = fixture_lexicon();
    static TUK_WORD w;
    fresh_frame(&w, "영숙이가");
    Tuk(K("영숙이가").c_str(), &w, rm);
    int i = find_stem(&w, "영숙");
    ASSERT_GE(i, 0);
    // The same marks as in the single-step name test must survive the full analysis.
    EXPECT_EQ(w.cand[i].pos2, 'O');
    EXPECT_EQ(w.cand[i].origin, 4);
    EXPECT_EQ(w.cand[i].dinf, 10);
}
