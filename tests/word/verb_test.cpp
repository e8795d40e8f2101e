// The verb recogniser: dictionary type checks and the readings is_verb
// finds in a verb stem.
#include "recog_test_util.h"
#include "tuk_verb.h"
#include "tuk_noun.h"

using namespace recogtest;

// Gives each test an empty frame over a lexicon that is loaded once and shared. Tests add
// candidates by hand, so is_verb is tried without ending isolation before it.
class Verb : public ::testing::Test {
protected:
    void SetUp() override { fixture_lexicon(); fresh_frame(&w); }
    // Stem length and last syllable are taken from the slot at the moment of the call, so the stem
    // must be in its final form before run is called.
    int run(int i)
    {
        TUK_KWORD *c = &w.cand[i];
        return is_verb(&w, i, c, stem_bytes(c), last_code(c));
    }
    TUK_WORD w;
};

TEST(VerbTypes, MatchVtype)
{
    // The result is the dictionary code itself when it suits the irregular type, else 0. A past
    // pre-final can change the verdict: irr 19 refuses code 13 with pomi 0 but accepts it with
    // pomi 4, and irr 20 does the same with code 15.
    struct { int irr, pomi, d, want; } cases[] = {
        {2, 0, 17, 17}, {2, 0, 13, 0}, {18, 0, 21, 0}, {18, 0, 49, 0},
        {18, 0, 16, 16}, {18, 0, 15, 15}, {0, 0, 21, 21}, {17, 0, 21, 21},
        {1, 0, 34, 34}, {1, 0, 15, 0}, {3, 0, 31, 31}, {4, 0, 47, 47},
        {5, 0, 37, 37}, {6, 0, 90, 90}, {7, 0, 19, 19}, {7, 0, 13, 0},
        {19, 0, 13, 0}, {19, 0, 54, 0}, {19, 4, 13, 13}, {19, 0, 15, 15},
        {19, 0, 23, 23}, {19, 0, 17, 0}, {20, 0, 15, 0}, {20, 0, 14, 14},
        {20, 4, 15, 15}, {20, 0, 13, 13}, {8, 0, 15, 15}, {21, 0, 15, 15},
        {2, 0, 0, 0},
    };
    for (auto &t : cases)
        EXPECT_EQ(match_vtype(t.irr, t.pomi, t.d), t.want)
            << "irr " << t.irr << " pomi " << t.pomi << " dinf " << t.d;
}

TEST(VerbTypes, StepTests)
{
    EXPECT_EQ(verb_prefix(S("안")), 1);
    EXPECT_EQ(verb_prefix(S("못")), 1);
    EXPECT_EQ(verb_prefix(S("되")), 1);
    EXPECT_EQ(verb_prefix(S("가")), 0);
    EXPECT_EQ(is_AgAl(S("게")), 1);
    EXPECT_EQ(is_AgAl(S("고")), 1);
    // g is the byte length of the auxiliary after 게 or 고, at two bytes a syllable: 하 gives 2 and
    // 버리 gives 4. The connective must stand directly before the auxiliary, so 가고기버리 gives 0.
    struct { const char *stem; int g; } cases[] = {
        {"먹게하", 2}, {"먹고있", 2}, {"먹고싶어하", 0}, {"먹게되어버리", 0},
        {"먹고가", 2}, {"먹게까", 0}, {"먹고자", 0}, {"먹게에", 0},
        {"먹고버리", 4}, {"먹게", 0}, {"가고기버리", 0},
    };
    for (auto &t : cases) {
        std::string s = K(t.stem);
        EXPECT_EQ(check_AgAl(s.c_str(), static_cast<int>(s.size())), t.g) << t.stem;
    }
    std::string a = K("가지않"), b = K("먹지못하"), c = K("못하");
    // Again a length in bytes, here of the negative part: 2 for 않 and 4 for 못하. 못하 alone gives 0,
    // because no stem with 지 stands before it.
    EXPECT_EQ(chk_Xi_QlU(a.c_str(), 6, S("않")), 2);
    EXPECT_EQ(chk_Xi_QlU(b.c_str(), 8, S("하")), 4);
    EXPECT_EQ(chk_Xi_QlU(c.c_str(), 4, S("하")), 0);
}

TEST_F(Verb, SettledCandidateIsLeftAlone)
{
    int i = add_cand(&w, "먹", 'V', 11, "는다");
    w.cand[i].dinf = 15;
    TUK_KWORD before = w.cand[i];
    // A non-zero dinf marks a reading already found. The 0 returned here means no work was done;
    // elsewhere 0 means nothing was found, so dinf has to be read to tell the two apart.
    EXPECT_EQ(run(i), 0);
    EXPECT_EQ(std::memcmp(&before, &w.cand[i], sizeof before), 0);
    EXPECT_EQ(w.ncand, 1);
}

TEST_F(Verb, DictionaryVerb)
{
    int i = add_cand(&w, "먹", 'V', 11, "는다");
    EXPECT_EQ(run(i), 1);
    EXPECT_EQ(w.cand[i].dinf, dicpos_of("T"));
}

TEST_F(Verb, ConsonantStemWithSoNeedsAnAdjective)
{
    int i = add_cand(&w, "먹", 'V', 11, "소");
    // 먹 is a dictionary verb, yet its code must not stay in dinf once the ending rules it out.
    EXPECT_EQ(run(i), 0);
    EXPECT_EQ(w.cand[i].dinf, 0);
    int j = add_cand(&w, "좋", 'V', 11, "소");
    EXPECT_EQ(run(j), 1);
    EXPECT_EQ(w.cand[j].dinf, dicpos_of("J"));
}

TEST_F(Verb, LStemWithNominalEumDoesNotCount)
{
    // A stem in ㄹ takes ㅁ rather than 음, so 걸음 cannot come from 걸 even though that verb exists.
    int i = add_cand(&w, "걸", 'V', 11, "음");
    EXPECT_EQ(run(i), 0);
    EXPECT_EQ(w.cand[i].dinf, 0);
}

TEST_F(Verb, IrregularTypeMustMatchTheEntry)
{
    int i = add_cand(&w, "돕", 'V', 11, "어");
    w.cand[i].irr = 2;
    EXPECT_EQ(run(i), 1);
    int j = add_cand(&w, "먹", 'V', 11, "어");
    // The stem is in the dictionary but its entry is not of type 2, so the lookup alone is not
    // enough.
    w.cand[j].irr = 2;
    EXPECT_EQ(run(j), 0);
    EXPECT_EQ(w.cand[j].dinf, 0);
}

TEST_F(Verb, PrefixAn)
{
    int i = add_cand(&w, "안먹", 'V', 11, "는다");
    EXPECT_EQ(run(i), 2);
    EXPECT_EQ(w.cand[i].origin, 6);
    EXPECT_EQ(w.cand[i].dinf, dicpos_of("T"));
    int j = add_cand(&w, "안뷁", 'V', 11, "는다");
    w.cand[j].origin = 9;
    // A failed prefix try must leave origin at 9. Only when the rest of the stem is found, as with
    // 안먹, does it become 6.
    EXPECT_EQ(run(j), 0);
    EXPECT_EQ(w.cand[j].origin, 9);
}

TEST_F(Verb, JiAnhNegation)
{
    int i = add_cand(&w, "가지않", 'V', 11, "다");
    // On this path the return value is the dictionary code of the main verb, not a small step
    // number. The negative moves to stem2 and the pattern goes from 11 to 14.
    EXPECT_EQ(run(i), dicpos_of("I"));
    const TUK_KWORD &c = w.cand[i];
    EXPECT_EQ(U(c.stem), "가");
    EXPECT_EQ(U(c.stem2), "않");
    EXPECT_EQ(c.xomi, 11);
    EXPECT_EQ(c.patn, 14);
    int j = add_cand(&w, "먹지못하", 'V', 11, "다");
    EXPECT_EQ(run(j), dicpos_of("T"));
    EXPECT_EQ(U(w.cand[j].stem), "먹");
    EXPECT_EQ(U(w.cand[j].stem2), "못하");
}

TEST_F(Verb, DictionaryVerbThatIsAlsoNounPlusHa)
{
    int i = add_cand(&w, "사랑하", 'V', 11, "고");
    EXPECT_EQ(run(i), -1);
    /* slot 1 is the dropped-copula reading, then the verb reading kept as
     * a copy; the candidate itself became the noun */
    ASSERT_EQ(w.ncand, 3);
    EXPECT_EQ(w.cand[1].pos, 'N');
    EXPECT_EQ(w.cand[1].vsfx, 1);
    EXPECT_EQ(U(w.cand[2].stem), "사랑하");
    EXPECT_EQ(w.cand[2].dinf, dicpos_of("T"));
    EXPECT_EQ(w.cand[2].pos, 'V');
    // Slot 0 changes kind during the call, from verb pattern 11 to noun pattern 3, so a caller
    // holding a pointer to it now sees 사랑.
    EXPECT_EQ(U(w.cand[0].stem), "사랑");
    EXPECT_EQ(w.cand[0].vsfx, 2);
    EXPECT_EQ(w.cand[0].patn, 3);
}

TEST_F(Verb, FullFrameKeepsNoCopy)
{
    add_cand(&w, "사랑하", 'V', 11, "고");
    // Nine fillers bring the count to 10. The noun is still written into slot 0, as that needs no
    // room; only the verb copy is given up.
    for (int k = 1; k < 10; k++)
        add_cand(&w, "뷁", 'V', 11, "고");
    EXPECT_EQ(run(0), -1);
    EXPECT_EQ(w.ncand, 10);
    EXPECT_EQ(U(w.cand[0].stem), "사랑");
}

TEST_F(Verb, ContractedSeureon)
{
    /* 사랑스런: 스럽 is no dictionary verb here; the stem reads 럽 after */
    std::string n(2, '\0');
    n[0] = static_cast<char>(0x90);
    n[1] = 0x41;
    int i = add_cand(&w, "사랑스러", 'V', 11);
    // The ending is written after add_cand because these bytes are already in the internal code
    // and must not pass through its UTF-8 conversion.
    std::snprintf(w.cand[i].eomi, sizeof w.cand[i].eomi, "%s", n.c_str());
    // A result of 0 does not mean an untouched candidate: 러 has become 럽 although no entry was
    // found.
    EXPECT_EQ(run(i), 0);
    EXPECT_EQ(U(w.cand[i].stem), "사랑스럽");
    EXPECT_EQ(w.cand[i].vsfx, 0); /* the suffix step saw 러, not 럽 */
}

TEST_F(Verb, ConfirmationRules)
{
    struct { const char *stem; const char *eomi; bool confirmed; } cases[] = {
        {"먹", "는다", true}, {"걸", "으면", false}, {"걷", "는다", true},
        {"안먹", "는다", true}, {"가지않", "다", true}, {"뷁", "다", false},
        {"공부하", "고", true},
    };
    for (auto &t : cases) {
        // Confirmation looks at the whole frame and its status, so a row must not inherit either
        // from the one before.
        fresh_frame(&w);
        add_cand(&w, t.stem, 'V', 11, t.eomi);
        head_confirm(&w);
        EXPECT_EQ(w.status == 'S', t.confirmed) << t.stem << "+" << t.eomi;
    }
}

TEST_F(Verb, RuleAClearsTheLReading)
{
    int i = add_cand(&w, "걸", 'V', 11, "으면");
    EXPECT_EQ(dic_access(&w, i), 0);
    EXPECT_EQ(w.cand[i].dinf, 0);
    int j = add_cand(&w, "걸", 'V', 11, "으면");
    // The rule concerns an ending placed straight after the stem. With a pre-final between them,
    // the same 걸 + 으면 is accepted.
    w.cand[j].pomi = 4;
    EXPECT_EQ(dic_access(&w, j), 1);
}

TEST_F(Verb, OneSyllableStemStopsAfterTheDictionary)
{
    /* 가지만: the copula reading is added, then the verb 가 decides; no
     * suffix, prefix or auxiliary step runs */
    int i = add_cand(&w, "가", 'V', 11, "지만");
    EXPECT_EQ(run(i), 1);
    EXPECT_EQ(w.cand[i].dinf, dicpos_of("I"));
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(w.cand[1].pos, 'N');
    EXPECT_EQ(w.cand[1].vsfx, 1);
    // One syllable leaves no noun in front of 하, so it is read as the verb itself and gets no
    // suffix mark.
    int j = add_cand(&w, "하", 'V', 11, "고");
    EXPECT_EQ(run(j), 1);
    EXPECT_EQ(w.cand[j].vsfx, 0);
}

TEST_F(Verb, ContractedSeureonOfADictionaryAdjective)
{
    std::string n(2, '\0');
    n[0] = static_cast<char>(0x90);
    n[1] = 0x41;
    int i = add_cand(&w, "자랑스러", 'V', 11);
    std::snprintf(w.cand[i].eomi, sizeof w.cand[i].eomi, "%s", n.c_str());
    // The lookup has to come after 러 is turned into 럽, since it is 자랑스럽 that the dictionary holds.
    EXPECT_EQ(run(i), 1);
    EXPECT_EQ(U(w.cand[i].stem), "자랑스럽");
    EXPECT_EQ(w.cand[i].dinf, dicpos_of("Jb"));
}
