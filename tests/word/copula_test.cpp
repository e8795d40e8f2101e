// Dropped copula and verbal suffixes: the ending and particle tables, and
// the readings added to or rewritten in a frame.
#include "recog_test_util.h"
#include "tuk_copula.h"
#include "tuk_verb.h"
#include "tuk_noun.h"

using namespace recogtest;

// gtest builds a new fixture object for each TEST_F, and w has no initialiser of its own. SetUp
// therefore has to prepare the frame before a test adds candidates to it.
class Copula : public ::testing::Test {
protected:
    void SetUp() override { fixture_lexicon(); fresh_frame(&w); }
    TUK_WORD w;
};

TEST(CopulaTables, EndingsAfterTheCopula)
{
    // The whole ending decides, not its beginning: 지 is accepted but 지도 is not, and 어 is refused
    // although 어서 is accepted. An empty ending gives 0.
    struct { const char *eomi; int ok; } cases[] = {
        {"지요", 1}, {"지요만", 0}, {"지만요", 1}, {"지", 1}, {"지도", 0},
        {"어", 0}, {"어서", 1}, {"는", 0}, {"아", 0}, {"질", 0}, {"다", 1},
        {"라서", 1}, {"고", 1}, {"", 0},
    };
    for (auto &t : cases)
        EXPECT_EQ(Wi_agr_eomi(K(t.eomi).c_str()), t.ok) << t.eomi;
    std::string n(2, '\0');
    // The two bytes form 0x9041, which is the high bit, initial 4 for ㄴ, and the filler values 2
    // and 1 for the absent vowel and final.
    n[0] = static_cast<char>(0x90);
    n[1] = 0x41; /* lone consonant ㄴ */
    EXPECT_EQ(Wi_agr_eomi(n.c_str()), 0);
}

TEST(CopulaTables, OlderEndingTest)
{
    // The two ending tests are not interchangeable: 어서 gives 0 here and 1 in Wi_agr_eomi, while 질
    // gives 1 here and 0 there.
    EXPECT_EQ(Wi_agr_eomi_OLD_TEMP(K("어서").c_str()), 0);
    EXPECT_EQ(Wi_agr_eomi_OLD_TEMP(K("다").c_str()), 1);
    EXPECT_EQ(Wi_agr_eomi_OLD_TEMP(K("다가").c_str()), 0);
    EXPECT_EQ(Wi_agr_eomi_OLD_TEMP(K("질").c_str()), 1);
}

TEST(CopulaTables, ParticleBeforeTheCopula)
{
    // The second column is the byte length of the noun before the particle, at two bytes a
    // syllable, or 0 if no split is accepted. 학교로부터 gives 4 for 학교, and 집에서부터 gives 2 for 집. Bare
    // 서 is split off 여기 but not off 학생, and a stem that is nothing but 서 gives 0.
    struct { const char *stem; int noun; } cases[] = {
        {"오늘부터", 4}, {"집부터", 0}, {"학교로부터", 4}, {"집으로부터", 2},
        {"집에서", 2}, {"여기서", 4}, {"학교대로", 4}, {"집까지", 2},
        {"학생서", 0}, {"집에서부터", 2}, {"여기서부터", 4}, {"서", 0}, {"학교", 0},
    };
    for (auto &t : cases) {
        std::string s = K(t.stem);
        EXPECT_EQ(is_WgUfRstf(s.c_str(), static_cast<int>(s.size())), t.noun) << t.stem;
    }
}

TEST(CopulaTables, VerbalSuffixes)
{
    // k is the byte length of the suffix, not of the noun: 공부하 gives 2 for 하, and 위험당하 gives 4 for
    // 당하. A suffix with no noun before it, such as 당하 or 스럽, gives 0. The ending counts too: 학교이
    // is split before 다 but not before 는.
    struct { const char *stem; const char *eomi; int k; } cases[] = {
        {"공부하", "고", 2}, {"위험당하", "고", 4}, {"당하", "고", 0},
        {"사랑스럽", "다", 4}, {"스럽", "다", 0}, {"사용되", "다", 2},
        {"공부시키", "다", 4}, {"학교이", "다", 2}, {"학교이", "는", 0},
        {"하", "고", 0}, {"먹", "다", 0}, {"감사드리", "다", 4}, {"일하", "고", 0},
    };
    for (auto &t : cases) {
        std::string s = K(t.stem);
        int n = static_cast<int>(s.size());
        // The casts matter where char is signed: KSSM lead bytes have the high bit set, and sign
        // extension would fill the upper bits of the code.
        int last = (static_cast<unsigned char>(s[n - 2]) << 8) | static_cast<unsigned char>(s[n - 1]);
        EXPECT_EQ(check_vsfx(s.c_str(), n, last, K(t.eomi).c_str()), t.k) << t.stem;
    }
    // A verb pattern becomes the matching noun pattern, 11 to 3 and 12 to 4, while 14 comes back
    // unchanged. The readings below that go from patn 11 to patn 3 agree with this.
    EXPECT_EQ(v2n_chg_ptn(11), 3);
    EXPECT_EQ(v2n_chg_ptn(12), 4);
    EXPECT_EQ(v2n_chg_ptn(14), 14);
}

// One candidate is changed step by step, and each change stays in force for the checks after it.
// Keep the order when adding a case.
TEST_F(Copula, DroppedCopulaWorthAdding)
{
    int i = add_cand(&w, "학교", 'V', 11, "지만");
    TUK_KWORD *c = &w.cand[i];
    EXPECT_EQ(check_Wi_dropped(c, last_code(c)), 1);
    put(c->eomi, sizeof c->eomi, "는");
    EXPECT_EQ(check_Wi_dropped(c, last_code(c)), 0);
    put(c->eomi, sizeof c->eomi, "게");
    EXPECT_EQ(check_Wi_dropped(c, last_code(c)), 0);
    put(c->eomi, sizeof c->eomi, "라서");
    // The same stem and ending are accepted with irr 21 and refused with irr 18, so the class of
    // the cut takes part in the decision as well as the ending.
    c->irr = 21;
    EXPECT_EQ(check_Wi_dropped(c, last_code(c)), 1);
    c->irr = 18;
    EXPECT_EQ(check_Wi_dropped(c, last_code(c)), 0);
    // irr goes back to 0 so that the refusal below can't come from the 18 set before; pomi is what
    // is being tested.
    c->irr = 0;
    c->pomi = 4;
    EXPECT_EQ(check_Wi_dropped(c, last_code(c)), 0);
    int j = add_cand(&w, "집", 'V', 11, "지만");
    EXPECT_EQ(check_Wi_dropped(&w.cand[j], last_code(&w.cand[j])), 0); /* final consonant */
}

// The verb reading stays in slot 0 and the noun reading is added after it. The result 5 reports
// the addition, and the frame's status becomes 'S' because the noun is in the dictionary.
TEST_F(Copula, NounWithDroppedCopula)
{
    fresh_frame(&w, "학교지만");
    int i = add_cand(&w, "학교", 'V', 11, "지만");
    EXPECT_EQ(add_Wi_dropped_candi(&w, &w.cand[i]), 5);
    ASSERT_EQ(w.ncand, 2);
    const TUK_KWORD &d = w.cand[1];
    EXPECT_EQ(U(d.stem), "학교");
    EXPECT_EQ(d.pos, 'N');
    EXPECT_EQ(d.pos2, 'N');
    EXPECT_EQ(d.vsfx, 1);
    EXPECT_EQ(d.eomi_var, 15);
    EXPECT_EQ(d.patn, 3);
    EXPECT_EQ(d.dinf, 1);
    EXPECT_EQ(w.status, 'S');
}

TEST_F(Copula, ParticleBetweenNounAndCopula)
{
    // The stem 집에서 is itself a noun with a particle, so the added reading splits it into 집 and 에서.
    // That is why it has patn 6 and not the 3 of a bare noun.
    int i = add_cand(&w, "집에서", 'V', 11, "다");
    EXPECT_EQ(add_Wi_dropped_candi(&w, &w.cand[i]), 5);
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(U(w.cand[1].stem), "집");
    EXPECT_EQ(U(w.cand[1].josa), "에서");
    EXPECT_EQ(w.cand[1].patn, 6);
    EXPECT_EQ(w.cand[1].josa_var, 6);
}

TEST_F(Copula, BareSeoAfterVowelGivesTwoReadings)
{
    int i = add_cand(&w, "여기서", 'V', 11, "다");
    EXPECT_EQ(add_Wi_dropped_candi(&w, &w.cand[i]), 5);
    ASSERT_EQ(w.ncand, 3);
    // Slot 0 still holds the verb reading, whose stem is also 여기서. The indices must be at least 1
    // to show that both readings were really added.
    int d = find_stem(&w, "여기");
    int e = find_stem(&w, "여기서", 1);
    ASSERT_GE(d, 1);
    ASSERT_GE(e, 1);
    EXPECT_EQ(U(w.cand[d].josa), "서");
    EXPECT_EQ(w.cand[d].josa_var, 7);
    EXPECT_EQ(w.cand[d].patn, 6);
    EXPECT_EQ(w.cand[e].patn, 3);
    EXPECT_EQ(w.cand[e].dinf, 0); /* 여기서 is no noun */
    EXPECT_EQ(w.cand[e].josa[0], 0);
}

// Ten candidates fill the frame. The call must then return 0 and also leave the status alone, or
// the word would count as confirmed by a reading that was not stored.
TEST_F(Copula, FullFrameAddsNothing)
{
    for (int k = 0; k < 10; k++)
        add_cand(&w, "학교", 'V', 11, "지만");
    EXPECT_EQ(add_Wi_dropped_candi(&w, &w.cand[0]), 0);
    EXPECT_EQ(w.ncand, 10);
    EXPECT_EQ(w.status, 0);
}

// With one slot left, the split 여기 + 서 is stored and the reading with the whole stem 여기서 is
// dropped.
TEST_F(Copula, NineCandidatesSkipTheSecondSeoReading)
{
    for (int k = 0; k < 9; k++)
        add_cand(&w, "여기서", 'V', 11, "다");
    add_Wi_dropped_candi(&w, &w.cand[0]);
    EXPECT_EQ(w.ncand, 10);
    EXPECT_EQ(U(w.cand[9].stem), "여기");
}

TEST_F(Copula, VerbRecogniserAddsTheCopulaReading)
{
    fresh_frame(&w, "학교지만");
    int i = add_cand(&w, "학교", 'V', 11, "지만");
    TUK_KWORD *c = &w.cand[i];
    // is_verb returns the 5 of add_Wi_dropped_candi with its sign changed. The argument 4 is the
    // byte length of 학교.
    EXPECT_EQ(is_verb(&w, i, c, 4, last_code(c)), -5);
    EXPECT_EQ(w.status, 'S');
}

// Here the verb candidate is rewritten in place, not joined by a second one: 하 leaves the stem and
// is recorded as vsfx 2, and pos changes to 'N'.
TEST_F(Copula, NounPlusVerbalSuffixConfirmed)
{
    int i = add_cand(&w, "공부하", 'V', 11, "고");
    TUK_KWORD *c = &w.cand[i];
    EXPECT_EQ(is_verb(&w, i, c, 6, last_code(c)), -1);
    EXPECT_EQ(U(c->stem), "공부");
    EXPECT_EQ(c->pos, 'N');
    EXPECT_EQ(c->vsfx, 2);
    EXPECT_EQ(c->patn, 3);
    EXPECT_EQ(c->dinf, 1);
}

/* After a pre-final ending the ending follows 었, 시 or 겠, not the copula
 * itself: endings a bare 이 never takes (으나, 는데, 습니다) are fine. */
TEST(CopulaTables, EndingsAfterAPreFinalEnding)
{
    struct { const char *eomi; } cases[] = {
        {"으나"}, {"는데"}, {"는데도"}, {"으며"}, {"으니"}, {"으므로"}, {"으면"},
        {"는지"}, {"을"}, {"음"}, {"습니다"}, {"어"}, {"을까"}, {"으니까"}, {"는가"},
    };
    std::string s = K("학교이");
    int n = static_cast<int>(s.size()), last = S("이");
    for (auto &t : cases) {
        std::string e = K(t.eomi);
        EXPECT_EQ(check_vsfx_pomi(s.c_str(), n, last, e.c_str(), 4), 2) << t.eomi;
        EXPECT_EQ(check_vsfx_pomi(s.c_str(), n, last, e.c_str(), 8), 2) << t.eomi;
        EXPECT_EQ(check_vsfx(s.c_str(), n, last, e.c_str()), 0) << t.eomi;
    }
    /* other suffixes do not care about the pre-final ending */
    std::string h = K("공부하"), d = K("다");
    EXPECT_EQ(check_vsfx_pomi(h.c_str(), 6, S("하"), d.c_str(), 4), 2);
    EXPECT_EQ(check_vsfx_pomi(h.c_str(), 2, S("하"), d.c_str(), 4), 0);
}

TEST_F(Copula, NounBeforeCopulaAndPreFinalEnding)
{
    struct { const char *stem; int pomi; const char *eomi; const char *noun; } cases[] = {
        {"학교이", 4, "으나", "학교"},      /* 학교였으나 */
        {"학생이", 4, "는데", "학생"},      /* 학생이었는데 */
        {"선생님이", 8, "는데", "선생님"},  /* 선생님이시는데 */
        {"학교이", 1, "습니다", "학교"},    /* 학교이겠습니다 */
    };
    for (auto &t : cases) {
        fresh_frame(&w);
        int i = add_cand(&w, t.stem, 'V', 11, t.eomi);
        TUK_KWORD *c = &w.cand[i];
        c->pomi = static_cast<unsigned char>(t.pomi);
        EXPECT_EQ(is_verb(&w, i, c, stem_bytes(c), last_code(c)), -1) << t.stem;
        EXPECT_EQ(U(c->stem), t.noun) << t.stem;
        EXPECT_EQ(c->pos, 'N') << t.stem;
        EXPECT_EQ(c->vsfx, 1) << t.stem;
        EXPECT_EQ(c->pomi, t.pomi) << t.stem;
        EXPECT_EQ(c->dinf, 1) << t.stem;
    }
    /* without the pre-final ending 이 + 으나 is no copula reading */
    fresh_frame(&w);
    int j = add_cand(&w, "학교이", 'V', 11, "으나");
    TUK_KWORD *c = &w.cand[j];
    EXPECT_EQ(is_verb(&w, j, c, 6, last_code(c)), 0);
    EXPECT_EQ(c->pos, 'V');
}

TEST_F(Copula, UnknownNounBeforeSuffix)
{
    int i = add_cand(&w, "뷁궯하", 'V', 11, "고");
    TUK_KWORD *c = &w.cand[i];
    // An unknown noun before the suffix gives -2 with dinf 0, against -1 and dinf 1 for the known
    // noun 공부.
    EXPECT_EQ(is_verb(&w, i, c, 6, last_code(c)), -2);
    EXPECT_EQ(c->dinf, 0);
}

TEST_F(Copula, ParticleAndCopulaInsideAVerbStem)
{
    /* 집에서이다: the stem 집에서이 with the suffix 이 */
    int i = add_cand(&w, "집에서이", 'V', 11, "다");
    TUK_KWORD *c = &w.cand[i];
    // The stem is 8 bytes and the suffix 이 takes the last 2. What remains, 집에서, is then split
    // again into noun and particle, so one slot ends up with stem, josa and vsfx together.
    EXPECT_EQ(verbal_suffix(&w, i, c, 8, 2, S("이")), 1);
    EXPECT_EQ(U(c->stem), "집");
    EXPECT_EQ(U(c->josa), "에서");
    EXPECT_EQ(c->patn, 6);
    EXPECT_EQ(c->vsfx, 1);
    EXPECT_EQ(c->josa_var, 6);
    EXPECT_EQ(w.status, 'S');
}

TEST_F(Copula, BareSeoCopulaPatternKeepsWholeStem)
{
    int i = add_cand(&w, "여기서", 'V', 11, "다");
    TUK_KWORD *c = &w.cand[i];
    c->stem[6] = 0;
    // 4 is the offset at which 서 starts and 6 is the length of the whole stem. Slot 0 is rewritten
    // to 여기 + 서, and the unsplit stem goes to a new slot.
    EXPECT_EQ(WgUf_plus_Wi_pattern(c, &w, 4, 6), 1);
    EXPECT_EQ(U(c->stem), "여기");
    EXPECT_EQ(c->josa_var, 7);
    ASSERT_EQ(w.ncand, 2);
    EXPECT_EQ(U(w.cand[1].stem), "여기서");
    EXPECT_EQ(w.cand[1].patn, 3);
}

// The same three kinds of stem as above (bare noun, noun with 에서, noun with bare 서) are sent
// through head_confirm, to show that the copula reading is reached from there too.
TEST_F(Copula, ConfirmedThroughHeadConfirm)
{
    struct { const char *stem; const char *eomi; } cases[] = {
        {"학교", "지만"}, {"집에서", "다"}, {"여기서", "다"},
    };
    for (auto &t : cases) {
        fresh_frame(&w, "");
        add_cand(&w, t.stem, 'V', 11, t.eomi);
        head_confirm(&w);
        EXPECT_EQ(w.status, 'S') << t.stem;
    }
}
