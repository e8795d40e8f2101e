/*
 * The word, rare-reading and single-class rules, each on a small
 * hand-built sentence table, run through the whole pass.
 */
#include <gtest/gtest.h>
#include "ambig_frames.h"
#include "tuk_ambig.h"
#include "tuk_ambig_rules.h"

using namespace tuktest;

namespace {

TEST(AmbigRules, DaehanAfterE)
{
    // After 의 the word stays the noun (after 을 the predicate rule would
    // take the verb form).
    for (const char *josa : {"에", "의"}) {
        auto t = new_table();
        add_word(t.get(), "문제에", {noun_rd("문제", josa)});
        TUK_WORD *w = add_word(t.get(), "대한", {noun_rd("대한"), verb_rd("대하", "ㄴ", 14)});
        add_word(t.get(), "생각", {noun_rd("생각")});
        morph_ambig_resolution(t.get());
        if (std::string(josa) == "에") {
            EXPECT_EQ(w->nbest, 1);
            EXPECT_EQ(slot_at(w, 1), 1);
        } else {
            EXPECT_EQ(slot_at(w, 1), 0);
        }
    }
}

// The wanted reading is slot 2, the stem 따라 with no ending, not slot 1, 따르 + 아. It can win only
// while it is ranked.
TEST(AmbigRules, DdaraAfterE)
{
    for (int ranked : {3, 2}) {
        auto t = new_table();
        add_word(t.get(), "계획에", {noun_rd("계획", "에")});
        TUK_WORD *w = add_word(t.get(), "따라", {noun_rd("따라"), verb_rd("따르", "아"),
                                                 verb_rd("따라", "", 14)});
        // Only the ranked count is lowered: ncand stays 3 and best[2] still names slot 2. In the
        // run with 2, the rule must respect nbest and leave the noun in slot 0 as the winner.
        w->nbest = (unsigned char)ranked;
        add_word(t.get(), "간다", {verb_rd("가", "ㄴ다")});
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, 1);
        EXPECT_EQ(slot_at(w, 1), ranked == 3 ? 2 : 0);
    }
}

// The same two readings of 먹기 are tried before two different verbs. Before 위하 the verb reading
// with 기 stays first; before 좋다 it gives way, and the noun in slot 1 is the only one left.
TEST(AmbigRules, NominalGiBeforeWiha)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹기", {verb_rd("먹", "기", 15), noun_rd("먹기")});
    add_word(t.get(), "위하여", {verb_rd("위하", "어", 15)});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 0);

    auto u = new_table();
    TUK_WORD *v = add_word(u.get(), "먹기", {verb_rd("먹", "기", 15), noun_rd("먹기")});
    add_word(u.get(), "좋다", {verb_rd("좋", "다", 13)});
    morph_ambig_resolution(u.get());
    EXPECT_EQ(v->nbest, 1);
    EXPECT_EQ(slot_at(v, 1), 1);
}

TEST(AmbigRules, VocativeParticlesArePenalisedAndCut)
{
    auto t = new_table();
    add_word(t.get(), "철수", {noun_rd("철수")});
    Rd a = noun_rd("영희", "아");
    Rd b = noun_rd("영희", "아");
    // The first reading gets its default 10 from fill_reading; 15 keeps the two penalties apart,
    // so each increase can be checked.
    b.score = 15;
    TUK_WORD *w = add_word(t.get(), "영희야", {a, b});
    add_word(t.get(), "와", {verb_rd("오", "아")});
    morph_ambig_resolution(t.get());
    // The particle costs 30: 10 becomes 40 and 15 becomes 45. Both readings pay it, so their order
    // holds and the cut leaves the first.
    EXPECT_EQ(w->cand[0].score, 40);
    EXPECT_EQ(w->cand[1].score, 45);
    EXPECT_EQ(w->nbest, 1);
}

// The word is followed by others, so a reading with the rare final ending 대 is both penalised and
// cut from the ranking.
TEST(AmbigRules, RareFinalEndingMidSentenceIsCut)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "한대", {verb_rd("하", "ㄴ다", 15), verb_rd("하", "대", 15)});
    add_word(t.get(), "학교", {noun_rd("학교")});
    add_word(t.get(), "간다", {verb_rd("가", "ㄴ다")});
    EXPECT_EQ(is_lowfreq_final_eomi(ksc("대").c_str()), 1);
    morph_ambig_resolution(t.get());
    // Slot 1 had 20 by its rank and pays 30 more. The ㄴ다 reading pays nothing and stays at 10.
    EXPECT_EQ(w->cand[1].score, 50);
    EXPECT_EQ(w->cand[0].score, 10);
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(w, 1), 0);
}

// At the end of the sentence the penalty is the same, 20 + 30 = 50, but both readings stay ranked.
// The result must not depend on whether a period follows as a word of its own.
TEST(AmbigRules, RareFinalEndingAtTheEndCostsButStays)
{
    for (bool period : {false, true}) {
        auto t = new_table();
        add_word(t.get(), "학교", {noun_rd("학교")});
        TUK_WORD *w = add_word(t.get(), "간대", {verb_rd("가", "ㄴ대", 15), verb_rd("가", "대", 15)});
        if (period)
            add_mark(t.get(), ".");
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->cand[1].score, 50) << period;
        EXPECT_EQ(w->nbest, 2) << period;
    }
}

TEST(AmbigRules, LowfreqRestoresABetterThirdReading)
{
    auto t = new_table();
    add_word(t.get(), "철수", {noun_rd("철수")});
    Rd rare = noun_rd("영희", "요");
    Rd x = noun_rd("영희", "도");
    x.score = 30;
    Rd y = noun_rd("영희", "만");
    y.score = 50;
    TUK_WORD *w = add_word(t.get(), "영희요", {x, rare, y});
    // Replaces the 20 that the rank gave, so that 5 + 30 = 35 falls between the two penalties
    // tried for the third reading, 50 here and 20 below.
    w->cand[1].score = 5;
    add_mark(t.get(), ".");
    adjust_lowfreq_JE(t.get(), w, 1);
    /* g = 1; one rare reading: the list is cut to two from its end, then
     * entry 3 (만, 50) does not beat entry 2 (rare, 35) */
    EXPECT_EQ(w->nbest, 2);
    EXPECT_EQ(w->cand[1].score, 35);
    EXPECT_EQ(slot_at(w, 2), 1);
    // Cutting only lowers nbest, so the third entry can still be read; the restoring step relies
    // on that.
    EXPECT_EQ(slot_at(w, 3), 2);
    /* the entry past the cut comes back when it scores better */
    auto u = new_table();
    add_word(u.get(), "철수", {noun_rd("철수")});
    y.score = 20;
    TUK_WORD *v = add_word(u.get(), "영희요", {x, rare, y});
    v->cand[1].score = 5;
    adjust_lowfreq_JE(u.get(), v, 1);
    EXPECT_EQ(v->nbest, 2);
    // Now 20 beats the rare reading's 35, so slot 2 moves into position 2. The count stays at two
    // and its penalty stays 20.
    EXPECT_EQ(slot_at(v, 2), 2);
    EXPECT_EQ(v->cand[2].score, 20);
}

// is_lowfreq_JE is asked about one reading without running the pass. At word 0 the particle 야 is
// accepted when an exclamation mark follows and counts as rare when the word stands alone.
TEST(AmbigRules, VocativeAtTheStartBeforeAnExclamation)
{
    auto t = new_table();
    Rd a = noun_rd("영희", "야");
    TUK_WORD *w = add_word(t.get(), "영희야", {a, noun_rd("영희야")});
    add_mark(t.get(), "!");
    EXPECT_EQ(is_lowfreq_JE(t.get(), w, &w->cand[0], 0), 0);
    auto u = new_table();
    TUK_WORD *v = add_word(u.get(), "영희야", {a, noun_rd("영희야")});
    EXPECT_EQ(is_lowfreq_JE(u.get(), v, &v->cand[0], 0), 1);
}

/* After a vowel 야 is also the short form of 이야: beside X + 이야 the
 * reading X이 + 야 carries the same particle and is no vocative to cut,
 * whether the particle pass left it 야 or wrote it 아. */
TEST(AmbigRules, YaAfterANounEndingInI)
{
    for (const char *ya : {"야", "아"}) {
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), "고양이야",
                               {noun_rd("고양이", ya), noun_rd("고양", "이야")});
        EXPECT_EQ(is_lowfreq_JE(t.get(), w, &w->cand[0], 0), 0) << ya;
        morph_ambig_resolution(t.get());
        EXPECT_EQ(slot_at(w, 1), 0) << ya;
        EXPECT_EQ(w->cand[0].score, 10) << ya;
        EXPECT_EQ(w->nbest, 1) << ya;  /* the shorter noun is dropped */
    }

    /* without the X + 이야 reading the vocative rule applies as before */
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "고양이야", {noun_rd("고양이", "야"), noun_rd("고양이야")});
    EXPECT_EQ(is_lowfreq_JE(t.get(), w, &w->cand[0], 0), 1);
    auto u = new_table();
    TUK_WORD *v = add_word(u.get(), "고양이야", {noun_rd("고양이", "야"), noun_rd("고", "양이야")});
    EXPECT_EQ(is_lowfreq_JE(u.get(), v, &v->cand[0], 0), 1);
}

// The single-class reading with dinf 94 starts in front with the tag 'Z'. Before the noun 계획 it
// must yield to the noun reading, which ends up alone.
TEST(AmbigRules, NonBDLWordGivesWayToItsSecondReading)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "도시", {single_rd("도시", 94), noun_rd("도시")});
    add_word(t.get(), "계획", {noun_rd("계획")});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(w, 1), 1);
    EXPECT_EQ(w->cand[0].pos, 'B');  /* the retag stays */
}

// The reading with dinf 96 holds its first place only when the exclamation mark follows; before an
// ordinary word the noun in slot 1 replaces it. Either way one reading is left.
TEST(AmbigRules, InterjectionBeforeExclamation)
{
    for (bool bang : {true, false}) {
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), "아", {single_rd("아", 96), noun_rd("아")});
        if (bang)
            add_mark(t.get(), "!");
        else
            add_word(t.get(), "학교", {noun_rd("학교")});
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, 1);
        EXPECT_EQ(slot_at(w, 1), bang ? 0 : 1);
    }
}

// The determiner reaches into the next word: of the three readings of 책, the one in slot 2 must
// come from third place to first and be the only one left.
TEST(AmbigRules, DeterminerPromotesTheNextNoun)
{
    auto t = new_table();
    Rd det = single_rd("이", 95);
    TUK_WORD *w = add_word(t.get(), "이", {det, noun_rd("이")});
    // dinf 6 marks a pronoun. It carries the tag 'N' and is ranked before the plain noun, so the
    // test fails if the rule takes the first 'N' it meets.
    Rd pron = noun_rd("책", "", 6);
    TUK_WORD *x = add_word(t.get(), "책", {verb_rd("책하", "", 14), pron, noun_rd("책")});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(x->nbest, 1);
    EXPECT_EQ(slot_at(x, 1), 2);
    EXPECT_EQ(w->cand[0].pos, 'D');
}

// The adverb reading lifts the adjective reading of 좋다, with dinf 13, over the noun ranked before
// it. The order of steps matters, because the adverb's own list is judged by the reading the next
// word had before that.
TEST(AmbigRules, AdverbPromotesTheNextAdjective)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "아주", {single_rd("아주", 94), noun_rd("아주")});
    TUK_WORD *x = add_word(t.get(), "좋다", {noun_rd("좋다", "", 0), verb_rd("좋", "다", 13)});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(x, 1), 1);
    EXPECT_EQ(w->nbest, 2);  /* N was taken before the promotion: not a verb */
}

TEST(AmbigRules, DosiNeunPromotesItsNounReading)
{
    auto t = new_table();
    Rd hon = verb_rd("도", "는", 15);
    // verb_rd leaves pomi at 0, so it is set by hand on the reading in front. The noun 도시 + 는 must
    // then rise from third place past both verb readings.
    hon.pomi = 8;
    TUK_WORD *w = add_word(t.get(), "도시는", {hon, verb_rd("돗", "는"), noun_rd("도시", "는")});
    add_word(t.get(), "크다", {verb_rd("크", "다", 13)});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 2);
}

// Two patterns that need only the word's own readings. 나라의 as a whole noun yields to 나라 + 의, and
// the verb form 살 + ㅁ yields to the noun 삶, which is also left alone.
TEST(AmbigRules, WordItselfPatterns)
{
    /* noun before its genitive reading */
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "나라의", {noun_rd("나라의"), noun_rd("나라", "의")});
    add_word(t.get(), "국민", {noun_rd("국민")});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);

    /* nominal ㅁ ending before its noun reading */
    auto u = new_table();
    TUK_WORD *v = add_word(u.get(), "삶", {verb_rd("살", "ㅁ", 14), noun_rd("삶")});
    add_word(u.get(), "자체", {noun_rd("자체")});
    morph_ambig_resolution(u.get());
    EXPECT_EQ(v->nbest, 1);
    EXPECT_EQ(slot_at(v, 1), 1);
}

TEST(AmbigRules, CopulaRuleOnTwoSyllableNouns)
{
    auto t = new_table();
    Rd a = noun_rd("학교", "", 1);
    a.patn = 3;
    a.vsfx = 1;
    a.eomi = "다";
    a.eomi_var = 15;
    // Copying keeps patn, vsfx and the ending 다 equal, so the two readings differ only in the
    // stem, two syllables against one, and in eomi_var, 15 against 0.
    Rd b = a;
    b.stem = "학";
    b.eomi_var = 0;
    TUK_WORD *w = add_word(t.get(), "학교다", {a, b});
    // The arguments point into the word's own readings at positions 1 and 2. The rule returns 0
    // and still puts the second in front, so the return value does not tell whether the order
    // changed.
    EXPECT_EQ(amb_resolution_word_itself(w, &w->cand[0], &w->cand[1]), 0);
    EXPECT_EQ(slot_at(w, 1), 1);
}


// A noun first after a noun + case particle yields to the word's verb
// form, alone; a nominal ending, a bare noun before or no particle at
// all leave the noun in front.
TEST(AmbigRules, VerbFormAfterACaseParticle)
{
    struct Case {
        const char *before, *josa, *eomi;
        bool verb;
    } cases[] = {
        {"학교", "에", "으면", true}, {"한국어", "을", "으면", true}, {"방", "이", "으면", true},
        {"학교", "", "으면", false},  {"학교", "의", "으면", false},  {"학교", "에", "기", false},
    };
    for (const Case &c : cases) {
        auto t = new_table();
        add_word(t.get(), "앞말", {noun_rd(c.before, c.josa)});
        TUK_WORD *w = add_word(t.get(), "가면", {noun_rd("가면"), verb_rd("가", c.eomi, 57)});
        add_word(t.get(), "좋다", {verb_rd("좋", "다")});
        morph_ambig_resolution(t.get());
        SCOPED_TRACE(std::string(c.josa) + " " + c.eomi);
        EXPECT_EQ(slot_at(w, 1), c.verb ? 1 : 0);
        if (c.verb) {
            EXPECT_EQ(w->nbest, 1);
        }
    }
}


// The last word of a noun phrase keeps its noun + copula or particle
// ahead of an unknown whole word; a dictionary noun whole is promoted.
TEST(AmbigRules, LastWordKeepsItsNounWithTail)
{
    for (int whole_dinf : {0, 10, 1}) {
        auto t = new_table();
        add_word(t.get(), "친구가", {noun_rd("친구", "이")});
        Rd copula = noun_rd("학생");
        copula.patn = 3;
        copula.vsfx = 1;
        copula.eomi = "ㄴ";
        TUK_WORD *w = add_word(t.get(), "학생인", {copula, noun_rd("학생인", "", whole_dinf)});
        morph_ambig_resolution(t.get());
        SCOPED_TRACE(whole_dinf);
        EXPECT_EQ(slot_at(w, 1), whole_dinf == 1 ? 1 : 0);
    }
}


// A verb + ㄹ first before an adverb is the word's bare noun (물 좀 주세요);
// before a noun it stays the verb (먹을 때).
TEST(AmbigRules, AdnominalVerbBeforeAnAdverb)
{
    for (bool adverb : {true, false}) {
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), "물", {verb_rd("물", "을", 16), noun_rd("물")});
        if (adverb)
            add_word(t.get(), "좀", {single_rd("좀", 94)});
        else
            add_word(t.get(), "때", {noun_rd("때")});
        add_word(t.get(), "주세요", {verb_rd("주", "세요")});
        morph_ambig_resolution(t.get());
        SCOPED_TRACE(adverb);
        EXPECT_EQ(slot_at(w, 1), adverb ? 1 : 0);
    }
}

} // namespace
