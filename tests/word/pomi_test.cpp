/*
 * Pre-final endings and irregular stems, with the compiled-in ending list
 * only: the stems and pre-final codes of past, future and honorific forms,
 * the irregular-stem copies, and the rules for a full frame.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tuk_eomi.h"
#include "tuk_pomi.h"
#include "tuk_josa.h"
#include "word/endings_util.h"

using namespace endtest;

namespace {

// What one run leaves behind: the readings as printable text and the final ending position.
// Holding text rather than a pointer lets a result outlive the shared frame.
struct Verbs {
    std::vector<std::string> cands;
    int epos;
};

// Runs the two isolation passes in their required order. eomi_isolate splits off the final ending
// and fills the first candidates; pomi_isolate then works on those candidates, taking the count
// and the value of before that the first pass left.
Verbs verbs(const char *utf8)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm(utf8);
    std::vector<int> s = syls(utf8);
    // epos goes to both passes by pointer, so the value returned is the one left after pre-final
    // endings were handled, not the starting n.
    int n = (int)s.size() - 1, epos = n, before = 0;
    fresh_frame(&w, k);
    w.ncand = eomi_isolate(k.c_str(), s.data(), n, &w, &epos, &before, &rm);
    w.ncand = pomi_isolate(s.data(), &w, before, w.ncand, &epos);
    return {describe_all(w), epos};
}

/* A frame with one verb reading stem + eomi (both UTF-8). */
TUK_WORD *one_reading(const char *stem, const char *eomi)
{
    // One static frame serves every call, so a second call overwrites what an earlier pointer
    // shows. A test that needs the old state must copy the frame first.
    static TUK_WORD w;
    fresh_frame(&w, kssm(std::string(stem) + eomi));
    strcpy(w.cand[0].stem, kssm(stem).c_str());
    strcpy(w.cand[0].eomi, kssm(eomi).c_str());
    w.cand[0].pos = 'V';
    // Pattern 11 with pos 'V' is what describe prints as V11 in the expected strings.
    w.cand[0].patn = 11;
    w.ncand = 1;
    return &w;
}

} // namespace

TEST(PomiIsolate, StemsAndPreFinalCodes)
{
    // The p codes add up when pre-finals are stacked: 먹었다 has 4 and 먹겠다 has 1, so 먹었겠다 has 5;
    // likewise 가셨다 as 가 has 8 + 4 = 12. The pv value tells how the pre-final joined the stem, as
    // 갔다 (4), 봤다 (5) and 줬다 (6) show.
    struct Case {
        const char *word;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"먹었다", {"V11 먹 -다 p=4 pv=2"}, {"V11 먹었 -다"}},
        {"잡았다", {"V11 잡 -다 irr=18 p=4 pv=1"}, {}},
        {"모았다", {"V11 모으 -다 p=4 pv=1"}, {}},
        {"갔다", {"V11 가 -다 p=4 pv=4"}, {}},
        {"봤다", {"V11 보 -다 p=4 pv=5"}, {}},
        {"줬다", {"V11 주 -다 p=4 pv=6"}, {}},
        {"했다", {"V11 하 -다 p=4 pv=8"}, {}},
        {"됐다", {"V11 되 -다 p=4 pv=9"}, {}},
        {"하였다", {"V11 하 -다 p=4 pv=3", "V11 하이 -다 p=4 pv=7"}, {}},
        {"불렀다", {"V11 부르 -다 irr=3 p=4 pv=6", "V11 불러 -다 p=4 pv=6"}, {}},
        {"이르렀다", {"V11 이르 -다 irr=4 p=4 pv=10"}, {}},
        {"치렀다", {"V11 치르 -다 irr=18 p=4 pv=6"}, {}},
        {"골랐다", {"V11 고르 -다 irr=3 p=4 pv=5"}, {}},
        {"썼다", {"V11 쓰 -다 irr=18 p=4", "V11 써 -다 p=4"}, {}},
        {"먹겠다", {"V11 먹 -다 p=1"}, {}},
        {"먹었겠다", {"V11 먹 -다 p=5 pv=2"}, {}},
        {"먹었었다", {"V11 먹 -다 p=6 pv=2"}, {}},
        {"가셨다", {"V11 가 -다 p=12 pv=7", "V11 가시 -다 p=4 pv=7"}, {}},
        {"가신다", {"V11 가 -ㄴ다 ev=13 p=8"}, {}},
        {"잡으시니", {"V11 잡 -니 p=8 pv=11"}, {}},
        {"겠다", {"V11 하 -다 p=1"}, {}},
        {"있다", {"V11 있 -다"}, {}},
    };
    for (auto &c : cases) {
        Verbs v = verbs(c.word);
        // Extra readings do not fail a row. An ambiguous word such as 하였다 must offer both 하 with
        // pv=3 and 하이 with pv=7, because choosing between them is not the job of this step.
        for (auto &p : c.present)
            EXPECT_TRUE(has(v.cands, p)) << c.word << " lacks [" << p << "]: " << joined(v.cands);
        for (auto &a : c.absent)
            EXPECT_FALSE(has(v.cands, a)) << c.word << " has [" << a << "]: " << joined(v.cands);
    }
}

TEST(PomiIsolate, EndingPositionShowsAVerb)
{
    // Taking 었 off 먹었다 brings the position down to 0 or below. In 있다 and 먹는다 nothing is taken off,
    // so it stays at 1, the index where 다 or 는다 begins.
    EXPECT_LE(verbs("먹었다").epos, 0);
    EXPECT_EQ(verbs("있다").epos, 1) << "있 is no pre-final";
    EXPECT_EQ(verbs("먹는다").epos, 1);
}

TEST(Irregular, CopiesOfRebuiltStems)
{
    struct Case {
        const char *word;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"들어", {"V11 들 -어 ev=2", "V11 듣 -어 irr=1 ev=2"}, {}},
        {"지으니", {"V11 짓 -으니 irr=5"}, {"V11 지 -으니"}},
        {"지어", {"V11 지 -어 ev=2", "V11 짓 -어 irr=5 ev=2"}, {}},
        {"나아", {"V11 낫 -아 irr=5 ev=1"}, {}},
        {"더우니", {"V11 더우 -니", "V11 덥 -니 irr=2", "V11 더울 -니 irr=8"}, {}},
        {"사는", {"V11 살 -는 irr=8"}, {}},
        {"파라니", {"V11 파랗 -니 irr=7"}, {}},
        {"도와", {"V11 돕 -어 irr=2 ev=6", "V11 도오 -어 irr=17 ev=6"}, {}},
        {"더워", {"V11 덥 -어 irr=2 ev=7", "V11 더우 -어 irr=17 ev=7"}, {}},
        {"파래", {"V11 파랗 -어 irr=7 ev=9", "V11 파래 -어 irr=17 ev=9"}, {}},
        {"하얘", {"V11 하얗 -어 irr=7 ev=9"}, {}},
        {"누래", {"V11 누렇 -어 irr=7 ev=9"}, {}},
        // ㅐ after a non-positive vowel: both vowels (그렇다, 동그랗다).
        {"동그래", {"V11 동그렇 -어 irr=7 ev=9", "V11 동그랗 -어 irr=7 ev=9"}, {}},
        // ㅔ and ㅖ forms of the ㅓ and ㅕ stems; 여 before ㄴ.
        {"누레", {"V11 누렇 -어 irr=7 ev=9"}, {"V11 누랗 -어 irr=7 ev=9"}},
        {"뻘게", {"V11 뻘겋 -어 irr=7 ev=9"}, {}},
        {"꺼메", {"V11 꺼멓 -어 irr=7 ev=9"}, {}},
        {"뿌예", {"V11 뿌옇 -어 irr=7 ev=9"}, {}},
        {"뿌연", {"V11 뿌옇 -ㄴ irr=7 ev=13"}, {}},
        // 게 only after ㄹ, 예 only after an open syllable: common endings.
        {"먹게", {}, {"V11 먹겋 -어 irr=7 ev=9"}},
        {"책예", {}, {"V11 책옇 -어 irr=7 ev=9"}},
        // 렀 after a final ㄹ: the regular 들르 beside the 르-irregular.
        {"들렀다", {"V11 들르 -다 irr=18 p=4 pv=6", "V11 드르 -다 irr=3 p=4 pv=6"}, {}},
        {"펴", {"V11 피 -어 irr=17 ev=8", "V11 펴 -어 irr=17 ev=8"}, {}},
        {"려", {"V11 리 -어 irr=17 ev=8"}, {}},
        {"해", {"V11 하 -어 irr=17 ev=9"}, {}},
        {"돼", {"V11 되 -어 irr=17 ev=10"}, {}},
    };
    for (auto &c : cases) {
        Verbs v = verbs(c.word);
        for (auto &p : c.present)
            EXPECT_TRUE(has(v.cands, p)) << c.word << " lacks [" << p << "]: " << joined(v.cands);
        for (auto &a : c.absent)
            EXPECT_FALSE(has(v.cands, a)) << c.word << " has [" << a << "]: " << joined(v.cands);
    }
}

TEST(Irregular, CopiesKeepTheTargetsOwnFields)
{
    TUK_WORD *w = one_reading("들", "어");
    // Slots 0 and 1 get different non-zero marks, so a value that leaks into the copy also shows
    // which slot it came from.
    w->cand[0].score = 7;
    w->cand[0].dinf = 33;
    w->cand[0].origin = 5;
    strcpy(w->cand[0].stem2, "zz");
    /* A stale reading in slot 1 from an earlier word. */
    w->cand[1].dinf = 44;
    w->cand[1].score = 99;
    strcpy(w->cand[1].stem2, "qq");
    // The count goes from 1 to 2. The test stops here if it does not, since slot 1 would still
    // hold only the stale data.
    int count = irreg_ds(w, 0, 1, code("어"));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(describe(w->cand[1]), "V11 듣 -어 irr=1");
    // A new copy has no lookup result of its own yet. Neither 33, 7, 5 and "zz" from the source
    // nor 44, 99 and "qq" from the old slot may survive, or the copy would pass for a reading
    // already found.
    EXPECT_EQ(w->cand[1].dinf, 0);
    EXPECT_EQ(w->cand[1].score, 0);
    EXPECT_EQ(w->cand[1].origin, 0);
    EXPECT_EQ(w->cand[1].stem2[0], 0);
}

TEST(Irregular, FullFrameGetsNoCopies)
{
    TUK_WORD *w = one_reading("들", "어");
    for (int i = 1; i < TUK_MAX_CAND; i++)
        strcpy(w->cand[i].stem, "x");
    w->ncand = TUK_MAX_CAND;
    // The whole frame is saved because comparing counts alone would miss a write into one of the
    // occupied slots.
    TUK_WORD old = *w;
    EXPECT_EQ(irreg_ds(w, 0, 10, code("어")), 10);
    EXPECT_EQ(irreg_l_missing(w, 0, 10), 10);
    EXPECT_EQ(irreg_h(w, 0, 10), 10);
    EXPECT_EQ(recover_irreg(w, 0, 10, 0), 10);
    EXPECT_EQ(memcmp(w, &old, sizeof *w), 0);

    /* The reading itself is still rewritten where the rule says so. */
    w = one_reading("지", "으니");
    // 지 + 으니 needs no free slot, as the stem in slot 0 is changed in place. A full frame therefore
    // stops copies but not this rewrite.
    w->ncand = TUK_MAX_CAND;
    EXPECT_EQ(irreg_ds(w, 0, 10, code("으")), 10);
    EXPECT_EQ(describe(w->cand[0]), "V11 짓 -으니 irr=5");

    /* A copy onto the candidate itself is never made. */
    w = one_reading("들", "어");
    // With a count of 0 the next free slot would be slot 0, which is the source itself.
    EXPECT_EQ(irreg_ds(w, 0, 0, code("어")), 0);
    EXPECT_STREQ(w->cand[0].stem, kssm("들").c_str());
}

TEST(Irregular, AOVariantRewritesTheCallersArray)
{
    TUK_WORD *w = one_reading("셔", "어");
    std::vector<int> s = syls("셔");
    int flag = 0;
    // Undoing the fused vowel changes two places, the stem in the frame and the syllable array of
    // the caller. Both must say 시, since later steps may read either one.
    EXPECT_EQ(irreg_AO_variant(w, 0, s.data(), 1, &flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s[0], code("시"));
    EXPECT_STREQ(w->cand[0].stem, kssm("시").c_str());

    /* A closed syllable other than ㅆ is left alone. */
    w = one_reading("봔", "어");
    s = syls("봔");
    EXPECT_EQ(irreg_AO_variant(w, 0, s.data(), 1, &flag), 1);
    EXPECT_STREQ(w->cand[0].stem, kssm("봔").c_str());
}

TEST(PomiSyllableTests, SetsAndPairs)
{
    auto S = [](const char *u) { return code(u); };
    EXPECT_EQ(isolate_WbV_WfV(S("먹"), S("었")), 1);
    EXPECT_EQ(isolate_WbV_WfV(S("잡"), S("았")), 1);
    EXPECT_EQ(isolate_WbV_WfV(S("잡"), S("었")), 0);
    EXPECT_EQ(isolate_WbV_WfV(S("가"), S("었")), 0);
    EXPECT_EQ(isolate_WbV_WfV(S("주"), S("었")), 1);
    EXPECT_EQ(isolate_WbV_WfV(S("쓰"), S("었")), 0);
    EXPECT_EQ(isolate_WbV_WfV(S("모"), S("았")), 1);
    EXPECT_EQ(isolate_WbV_WfV(S("나"), S("았")), 1);
    EXPECT_EQ(isolate_WbV_WfV(S("가"), S("았")), 0);
    EXPECT_EQ(isolate_WbV_WfV(S("먹"), S("다")), 0);
    EXPECT_TRUE(h_irr_syl(S("라")) && !h_irr_syl(S("래")));
    EXPECT_TRUE(h_irreg_variant(S("파"), S("래")));
    EXPECT_FALSE(h_irreg_variant(S("빨"), S("래")));
    EXPECT_TRUE(h_irreg_variant(S("빨"), S("개")));
    EXPECT_TRUE(h_irr_syl(S("여")));
    EXPECT_TRUE(h_irreg_variant(S("누"), S("레")) && !h_irreg_variant(S("벌"), S("레")));
    EXPECT_TRUE(h_irreg_variant(S("뻘"), S("게")) && !h_irreg_variant(S("먹"), S("게")));
    EXPECT_TRUE(h_irreg_variant(S("허"), S("예")) && !h_irreg_variant(S("책"), S("예")));
    EXPECT_TRUE(h_irreg_variant(S("거"), S("메")));
    EXPECT_TRUE(s_irr_syl(S("지")) && !s_irr_syl(S("가")));
    EXPECT_TRUE(d_irr_syl(S("들")) && !d_irr_syl(S("알")));
    EXPECT_TRUE(ambig_Ui(S("쑤")) && !ambig_Ui(S("하")));
    EXPECT_TRUE(irreg_final(S("덥")) && !irreg_final(S("먹")));
}
