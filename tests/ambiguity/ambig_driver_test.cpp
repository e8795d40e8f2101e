/*
 * The ambiguity pass driven over hand-built sentence tables: the steps the
 * driver runs itself, the sentence-final rule and the final retagging.
 */
#include <gtest/gtest.h>
#include "ambig_frames.h"
#include "tuk_ambig.h"
#include "tuk_joemlist.h"

using namespace tuktest;

namespace {

// lastword_index gives 0 for an empty table just as it does for a table whose last word sits at
// index 0, so its result alone does not tell the two apart; nword does.
TEST(AmbigDriver, EmptyAndOneWordTables)
{
    auto t = new_table();
    morph_ambig_resolution(t.get());
    EXPECT_EQ(t->nword, 0);
    EXPECT_EQ(lastword_index(t.get()), 0);
    morph_ambig_resolution(nullptr);

    /* one word: L is 0, so neither the next-word rules nor the final rule run */
    TUK_WORD *w = add_word(t.get(), "먹을", {verb_rd("먹", "을", 15), noun_rd("먹", "을")});
    morph_ambig_resolution(t.get());
    // Ranks count from 1 and slots from 0: slot_at(w, 1) is the index in cand of the best reading.
    // Here both readings stay ranked and the verb in slot 0 stays first.
    EXPECT_EQ(w->nbest, 2);
    EXPECT_EQ(slot_at(w, 1), 0);
}

// Marks take up frames of their own. After the second pair of marks the frames are 학교 0, "." 1, 나무
// 2, "!" 3, "?" 4, so walking back over the two trailing marks gives 2. The mark at index 1 shows
// that an inner mark does not stop the count.
TEST(AmbigDriver, LastWordIndexSkipsTrailingMarks)
{
    auto t = new_table();
    add_word(t.get(), "학교", {noun_rd("학교")});
    add_mark(t.get(), ".");
    EXPECT_EQ(lastword_index(t.get()), 0);
    add_word(t.get(), "나무", {noun_rd("나무")});
    add_mark(t.get(), "!");
    add_mark(t.get(), "?");
    EXPECT_EQ(lastword_index(t.get()), 2);
}

TEST(AmbigDriver, DependentNounAfterANumeral)
{
    struct Case {
        Rd prev;
        bool applies;
    };
    Rd det = single_rd("세", 95);
    det.pos = 'D';
    Rd ascii = noun_rd("3", "", 10);
    ascii.pos2 = '@';
    Rd num = noun_rd("백", "", 5);  /* M */
    Rd plain = noun_rd("학교");
    for (const Case &c : {Case{det, true}, Case{ascii, true}, Case{num, true},
                          Case{plain, false}}) {
        // The pass changes ranking and letters in place, so a table cannot be used for a second
        // case.
        auto t = new_table();
        add_word(t.get(), "x", {c.prev});
        TUK_WORD *w = add_word(t.get(), "개", {noun_rd("개"), noun_rd("개", "", 3)});
        morph_ambig_resolution(t.get());
        if (c.applies) {
            EXPECT_EQ(w->nbest, 1);
            // The winner keeps its place in cand; what changes is the ranking. That is why the
            // letter is then read from cand[1], where the reading built with 3 was put, and nbest
            // falls from 2 to 1 because the plain noun is dropped from the ranking.
            EXPECT_EQ(slot_at(w, 1), 1);
            EXPECT_EQ(w->cand[1].pos, 'U');
            EXPECT_EQ(w->cand[1].score, 10);
        } else {
            EXPECT_EQ(w->nbest, 2);
            EXPECT_EQ(slot_at(w, 1), 0);
        }
    }
}

/* After a number the unit reading is not taken where it needs a dropped
 * copula and a dictionary noun that needs none stands above it: 18 세기 is
 * 세기, not 세 + (이) + 기; 20 세다 is still the unit 세 + (이) + 다. */
TEST(AmbigDriver, UnitWithADroppedCopulaAfterANumber)
{
    Rd number = noun_rd("18", "", 10);
    number.pos2 = '@';
    auto unit = [](const char *eomi) {
        Rd r = noun_rd("세", "", 2);  /* NU */
        r.patn = 3;
        r.vsfx = 1;
        r.eomi = eomi;
        r.eomi_var = 15;
        return r;
    };
    Rd guessed = noun_rd("세기", "", 0);
    struct Case {
        const char *what;
        std::vector<Rd> readings;
        int unit_slot;
        bool taken;
    } cases[] = {
        {"세기", {noun_rd("세기"), verb_rd("세", "기", 30), unit("기")}, 2, false},
        {"세다", {verb_rd("세", "다", 30), unit("다")}, 1, true},
        {"세기 guessed", {guessed, unit("기")}, 1, true},
    };
    for (const Case &k : cases) {
        auto t = new_table();
        add_word(t.get(), "18", {number});
        TUK_WORD *w = add_word(t.get(), "세기", k.readings);
        morph_ambig_resolution(t.get());
        if (k.taken) {
            EXPECT_EQ(w->nbest, 1) << k.what;
            EXPECT_EQ(slot_at(w, 1), k.unit_slot) << k.what;
            EXPECT_EQ(w->cand[k.unit_slot].pos, 'U') << k.what;
        } else {
            EXPECT_EQ(w->nbest, (int)k.readings.size()) << k.what;
            EXPECT_EQ(slot_at(w, 1), 0) << k.what;
            EXPECT_NE(w->cand[k.unit_slot].pos, 'U') << k.what;
        }
    }
}

/* A bare noun before a verb gives way to its noun + particle reading,
 * except where the word is itself a two-syllable dictionary noun read
 * second as a one-syllable noun + 도 (태도, 지도) that is not the common
 * dependent noun 수. */
TEST(AmbigDriver, BareNounBeforeAVerb)
{
    Rd guessed = noun_rd("태도", "", 0);
    Rd dep = noun_rd("수", "도", 2);  /* NU */
    struct Case {
        const char *word;
        Rd a, b;
        bool before_noun;
        bool gives_way;
    } cases[] = {
        {"태도", noun_rd("태도"), noun_rd("태", "도"), false, false},
        {"지도", noun_rd("지도"), noun_rd("지", "도", 2), false, false},
        {"배가", noun_rd("배가"), noun_rd("배", "가"), false, true},
        {"수도", noun_rd("수도"), dep, false, true},
        {"측면도", noun_rd("측면도"), noun_rd("측면", "도"), false, true},
        {"태도 guessed", guessed, noun_rd("태", "도"), false, true},
        {"태도 before a noun", noun_rd("태도"), noun_rd("태", "도"), true, false},
    };
    for (const Case &k : cases) {
        std::string word = k.word;
        word = word.substr(0, word.find(' '));
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), word, {k.a, k.b});
        if (k.before_noun)
            add_word(t.get(), "학교", {noun_rd("학교")});
        else
            add_word(t.get(), "바꿨다", {verb_rd("바꾸", "었다", 16)});
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, k.gives_way ? 1 : 2) << k.word;
        EXPECT_EQ(slot_at(w, 1), k.gives_way ? 1 : 0) << k.word;
    }

    /* the entry point takes the reading at position 1 as A */
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "태도", {noun_rd("태도"), noun_rd("태", "도")});
    TUK_WORD *v = add_word(t.get(), "바꿨다", {verb_rd("바꾸", "었다", 16)});
    v->cand[0].pos = 'V';
    EXPECT_EQ(amb_resolution_N(w, &w->cand[1], &v->cand[0]), 0);
    EXPECT_EQ(w->nbest, 2);
    w->cand[0].dinf = 0;
    EXPECT_EQ(amb_resolution_N(w, &w->cand[1], &v->cand[0]), 1);
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(w, 1), 1);
}

/* A first-ranked dictionary noun of three syllables or more ending in 이
 * drops the readings that cut the word before that 이: 고양 + 이다 behind
 * 고양이 + 이다. */
TEST(AmbigDriver, ShorterNounWithoutItsIIsDropped)
{
    auto copula = [](const char *stem) {
        Rd r = noun_rd(stem);
        r.patn = 3;
        r.vsfx = 1;
        r.eomi = "다";
        return r;
    };
    Rd guessed = noun_rd("고양이", "이다", 0);
    struct Case {
        const char *what;
        std::vector<Rd> readings;
        int nbest;
    } cases[] = {
        {"고양이 first", {noun_rd("고양이", "이다"), copula("고양이"), copula("고양"),
                          noun_rd("고양", "이다")}, 2},
        {"고양 first", {noun_rd("고양", "이다"), noun_rd("고양이", "다"), copula("고양")}, 3},
        {"two syllables", {noun_rd("나이", "다"), noun_rd("나", "이다")}, 2},
        {"guessed", {guessed, noun_rd("고양", "이다")}, 2},
    };
    for (const Case &k : cases) {
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), "고양이다", k.readings);
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, k.nbest) << k.what;
        EXPECT_EQ(slot_at(w, 1), 0) << k.what;
        for (int p = 1; p <= w->nbest && k.nbest == 2 && k.readings.size() == 4; p++)
            EXPECT_EQ(stem_at(w, p), "고양이") << k.what;
    }
}

/* After the shorter noun is dropped, no later step sees it: the bare noun
 * before a verb would otherwise swap the dropped 고양 + 이 back in front
 * (고양이 잔다, 귀여운 고양이 잔다). With a third reading left, that one
 * stands second and the step works on it. */
TEST(AmbigDriver, DroppedShorterNounStaysDropped)
{
    Rd josa_i = noun_rd("고양", "이");
    josa_i.score = 25;
    Rd whole = noun_rd("고양이");
    whole.score = 15;
    for (bool adjective_first : {false, true}) {
        auto t = new_table();
        if (adjective_first)
            add_word(t.get(), "귀여운", {verb_rd("귀엽", "ㄴ", 13)});
        TUK_WORD *w = add_word(t.get(), "고양이", {whole, josa_i});
        add_word(t.get(), "잔다", {verb_rd("자", "ㄴ다", 16), verb_rd("잘", "ㄴ다", 13)});
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, 1) << adjective_first;
        EXPECT_EQ(stem_at(w, 1), "고양이") << adjective_first;
        EXPECT_EQ(w->cand[w->best[0]].score, 15) << adjective_first;
    }

    Rd other = noun_rd("고양", "이");
    other.patn = 2;
    other.stem = "고";
    other.josa = "양이";
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "고양이", {whole, josa_i, other});
    add_word(t.get(), "잔다", {verb_rd("자", "ㄴ다", 16)});
    morph_ambig_resolution(t.get());
    ASSERT_EQ(w->nbest, 1);
    EXPECT_EQ(stem_at(w, 1), "고");  /* step 14 on the reading now second */
}

/* After a closing quotation mark the copula + ending of "위기"이지만 comes
 * first alone, ahead of the noun 이지 + 만; after a comma, or when the word
 * does not open with the copula, nothing changes. */
TEST(AmbigDriver, CopulaWordAfterASymbolRun)
{
    Rd copula = noun_rd("이", "", 12);
    copula.patn = 3;
    copula.vsfx = 1;
    copula.eomi = "지만";
    struct Case {
        const char *sym;
        const char *word;
        bool applies;
    } cases[] = {{"\"", "이지만", true}, {")", "이지만", true}, {",", "이지만", false},
                 {"\"", "기지만", false}};
    for (const Case &k : cases) {
        auto t = new_table();
        Rd q;
        q.patn = 35;
        q.pos = k.sym[0] == ',' ? 'q' : 'Q';
        q.stem = k.sym;
        q.dinf = 10;
        add_word(t.get(), k.sym, {q});
        Rd c = copula;
        if (k.word[0] != copula.stem[0])
            c.stem = "기";
        TUK_WORD *w = add_word(t.get(), k.word, {noun_rd("이지", "만"), c});
        add_word(t.get(), "기회다", {noun_rd("기회")});
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, k.applies ? 1 : 2) << k.sym << k.word;
        EXPECT_EQ(slot_at(w, 1), k.applies ? 1 : 0) << k.sym << k.word;
    }
}

/* 때 read first as 때 + 어 after a bare noun is the noun 때, first and alone,
 * and the connective does not join 갔다 as its auxiliary (휴가 때 갔다).
 * After a noun with a particle, after a verb, or where the ending shows in
 * the word, the verb reading stays first. */
TEST(AmbigDriver, NounAfterABareNounOverAnEndingWithoutTrace)
{
    struct Case {
        Rd prev;
        const char *word;
        const char *stem;
        bool noun;
    } cases[] = {
        {noun_rd("휴가"), "때", "때", true},
        {noun_rd("휴가", "를"), "때", "때", false},
        {verb_rd("먹", "고", 15), "때", "때", false},
        {noun_rd("밥"), "먹어", "먹", false},
    };
    for (const Case &k : cases) {
        auto t = new_table();
        add_word(t.get(), "x", {k.prev});
        TUK_WORD *w = add_word(t.get(), k.word, {verb_rd(k.stem, "어", 16), noun_rd(k.word, "", 2)});
        TUK_WORD *x = add_word(t.get(), "갔다", {verb_rd("가", "았다", 57)});
        add_mark(t.get(), ".");
        morph_ambig_resolution(t.get());
        EXPECT_EQ(slot_at(w, 1), k.noun ? 1 : 0) << k.word;
        if (k.noun) {
            EXPECT_EQ(w->nbest, 1);
            EXPECT_EQ(x->cand[0].pos, 'V');
        }
    }
}

/* A word read first as an adverb: after an adnominal ending its noun comes
 * first alone (빠른 반면 비싸다); before an adjective its noun + subject
 * particle does (길이 미끄럽다); before another verb the adverb stays. */
TEST(AmbigDriver, AdverbReadingGivesWayToTheNounItCanBe)
{
    struct Case {
        const char *what;
        Rd prev;
        std::vector<Rd> readings;
        Rd next;
        int first_slot;
        int nbest;
    } cases[] = {
        {"after adnominal", verb_rd("빠르", "ㄴ", 13), {single_rd("반면", 94), noun_rd("반면")},
         verb_rd("비싸", "다", 13), 1, 1},
        {"after a noun", noun_rd("가격", "이"), {single_rd("반면", 94), noun_rd("반면")},
         verb_rd("비싸", "다", 13), 0, 1},
        {"before adjective", noun_rd("x"),
         {single_rd("길이", 94), noun_rd("길이"), noun_rd("길", "이")}, verb_rd("미끄럽", "다", 13), 2,
         1},
        {"before a verb", noun_rd("x"),
         {single_rd("길이", 94), noun_rd("길이"), noun_rd("길", "이")}, verb_rd("남", "다", 14), 0,
         1},
    };
    for (const Case &k : cases) {
        auto t = new_table();
        add_word(t.get(), "x", {k.prev});
        TUK_WORD *w = add_word(t.get(), "w", k.readings);
        add_word(t.get(), "y", {k.next});
        add_mark(t.get(), ".");
        morph_ambig_resolution(t.get());
        EXPECT_EQ(slot_at(w, 1), k.first_slot) << k.what;
        EXPECT_EQ(w->nbest, k.nbest) << k.what;
    }
}

TEST(AmbigDriver, ParticleWordAfterASymbolRun)
{
    for (const char *sym : {"\"", ","}) {
        auto t = new_table();
        Rd q;
        q.patn = 35;
        // The two symbols differ in letter as well as in text, so the test pins the combination
        // and does not show which of the two the rule looks at.
        q.pos = sym[0] == ',' ? 'q' : 'Q';
        q.stem = sym;
        q.dinf = 10;
        add_word(t.get(), sym, {q});
        Rd part;
        part.patn = 35;
        part.pos = 'j';
        part.stem = "라고";
        part.dinf = 10;
        TUK_WORD *w = add_word(t.get(), "라고", {noun_rd("라고"), part});
        add_word(t.get(), "했다", {verb_rd("하", "었다", 15)});
        morph_ambig_resolution(t.get());
        if (sym[0] == ',') {
            EXPECT_EQ(w->nbest, 2);
            EXPECT_EQ(slot_at(w, 1), 0);
        } else {
            EXPECT_EQ(w->nbest, 1);
            EXPECT_EQ(slot_at(w, 1), 1);
            EXPECT_EQ(w->cand[1].pos, 'j');
        }
    }
}

// The 다 reading is demoted, not dropped: the noun in slot 1 moves to the front while nbest stays
// 2. The following 학교 is what puts 가다 inside the sentence.
TEST(AmbigDriver, FinalEndingInsideTheSentenceGivesWay)
{
    auto t = new_table();
    Rd noun = noun_rd("가다");
    noun.dinf = 0;
    TUK_WORD *w = add_word(t.get(), "가다", {verb_rd("가", "다"), noun});
    TUK_WORD *x = add_word(t.get(), "학교", {noun_rd("학교")});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
    EXPECT_EQ(w->nbest, 2);
    EXPECT_EQ(x->nbest, 1);
}

TEST(AmbigDriver, SingleRankedReadingSkipsTheWordRules)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "누가", {noun_rd("누", "가"), noun_rd("누가"),
                                             noun_rd("누", "가")});
    // This has to come after add_word, which ranks the readings it is given. Three readings are
    // still stored, but with one ranked there is nothing to choose between.
    w->nbest = 1;
    add_word(t.get(), "왔다", {verb_rd("오", "았다")});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 0);
}

TEST(AmbigDriver, NugaSwapsFirstAndThird)
{
    // With three ranked readings the first and third change places, so slot 2 leads. With two
    // ranked there is no third to swap in, and slot 0 stays although the same three readings are
    // stored.
    for (int ranked : {3, 2}) {
        auto t = new_table();
        Rd who = noun_rd("누가", "", 6);
        TUK_WORD *w = add_word(t.get(), "누가", {noun_rd("누", "가", 6), who,
                                                 noun_rd("누", "가", 6)});
        w->nbest = (unsigned char)ranked;
        add_mark(t.get(), "?");
        morph_ambig_resolution(t.get());
        EXPECT_EQ(slot_at(w, 1), ranked == 3 ? 2 : 0);
    }
}

TEST(AmbigDriver, NounAfterAJeokWord)
{
    auto t = new_table();
    add_word(t.get(), "경제적", {noun_rd("경제적")});
    // The leading reading carries an ending, ㄴ, while slot 1 is the bare noun. After a word in 적
    // the bare noun is expected to win.
    Rd copula = noun_rd("발전");
    copula.patn = 3;
    copula.vsfx = 2;
    copula.eomi = "ㄴ";
    TUK_WORD *w = add_word(t.get(), "발전", {copula, noun_rd("발전")});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
}

TEST(AmbigDriver, NounAfterAnAdnominalEnding)
{
    auto t = new_table();
    add_word(t.get(), "먹은", {verb_rd("먹", "은", 15)});
    // The verb reading starts in front, so a pass that did nothing would leave slot 0 and fail the
    // test. The word 다 after it keeps 사과 from being the last word.
    TUK_WORD *w = add_word(t.get(), "사과", {verb_rd("사과하", "아", 14), noun_rd("사과")});
    add_word(t.get(), "다", {noun_rd("다")});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
}

TEST(AmbigDriver, NegationAfterJi)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "가지", {verb_rd("가", "지"), noun_rd("가지")});
    add_word(t.get(), "않는다", {verb_rd("않", "는다", 53)});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 0);  /* 않 follows: the 지 reading stays */

    auto u = new_table();
    TUK_WORD *v = add_word(u.get(), "가지", {verb_rd("가", "지"), noun_rd("가지")});
    add_word(u.get(), "많다", {verb_rd("많", "다", 13)});
    morph_ambig_resolution(u.get());
    // The word under test is built as in the first half and only its follower differs. Without 않
    // behind it the 지 ending loses to the noun in slot 1.
    EXPECT_EQ(slot_at(v, 1), 1);
}

TEST(AmbigDriver, SentenceFinalRule)
{
    auto t = new_table();
    add_word(t.get(), "나는", {noun_rd("나", "는", 6)});
    Rd n2 = noun_rd("가", "다");
    TUK_WORD *w = add_word(t.get(), "간다", {n2, verb_rd("가", "ㄴ다")});
    w->nbest = 1;  /* the final reading is not ranked: nothing to promote */
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 0);

    auto u = new_table();
    add_word(u.get(), "나는", {noun_rd("나", "는", 6)});
    TUK_WORD *v = add_word(u.get(), "간다", {n2, verb_rd("가", "ㄴ다")});
    add_mark(u.get(), ".");
    morph_ambig_resolution(u.get());
    // The same two readings as above, now both ranked: the full stop is skipped, 간다 counts as the
    // last word, and its verb reading overtakes the noun with 다.
    EXPECT_EQ(slot_at(v, 1), 1);
}

TEST(AmbigDriver, RetaggingFromDicpos)
{
    auto t = new_table();
    Rd adv = single_rd("매우", 94);
    Rd det = single_rd("이", 95);
    Rd intj = single_rd("아", 96);
    Rd multi = verb_rd("있", "다", 58);  /* IW keeps its letter */
    Rd adj = verb_rd("좋", "다", 13);
    adj.pos = 'X';
    Rd comp = noun_rd("대한민국", "", 100);
    comp.pos = 'Z';
    // This reading has the same 13 as adj but starts as 'N' with patn 31, and must stay 'N' where
    // adj becomes 'V'. The number alone therefore does not settle the letter.
    Rd nv = verb_rd("공부하", "다", 13);
    nv.patn = 31;
    nv.pos = 'N';
    Rd xn = noun_rd("수", "", 3);
    TUK_WORD *w = add_word(t.get(), "x", {adv, det, intj, multi, adj, comp, nv, xn});
    pos_setting(w);
    // Expected letters in slot order, matching the order of the readings in the add_word call.
    const char want[] = {'B', 'D', 'L', 'V', 'V', 'N', 'N', 'U'};
    for (int s = 0; s < 8; s++)
        EXPECT_EQ(w->cand[s].pos, want[s]) << s;
    Rd lone = single_rd("매우", 94);
    fill_reading(&w->cand[0], lone, 0);
    w->nbest = 0;
    pos_setting(w);  /* unranked readings keep their letter */
    EXPECT_EQ(w->cand[0].pos, 'Z');
    // pos_setting_BDL takes a single reading and knows nothing of its rank, so it answers 'B' for
    // the reading that pos_setting has just passed over.
    EXPECT_EQ(pos_setting_BDL(&w->cand[0]), 'B');
}

// The adverb 빨리 stands between the object and its verb, so the rule has to look one word further
// to find 먹는다. The next test uses the same first two words without that verb and expects slot 0 to
// stay.
TEST(AmbigDriver, ObjectBeforeATransitiveVerb)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹을", {verb_rd("먹", "을", 15), noun_rd("먹", "을")});
    add_word(t.get(), "빨리", {single_rd("빨리", 94), noun_rd("빨리")});
    add_word(t.get(), "먹는다", {verb_rd("먹", "는다", 15)});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
}

/* The transitive test of the word after an adverb reads the frame after it
 * only when that frame is a word of the sentence. */
TEST(AmbigDriver, TransitiveLookAheadStaysInsideTheTable)
{
    auto t = new_table();
    // The stale frame is made to look like a ranked verb with 15, the kind that promotes the noun
    // in the test above. Reading it by mistake would change both results below.
    t->words[2].ncand = 1;   /* stale frame behind nword */
    t->words[2].nbest = 1;
    t->words[2].cand[0].pos = 'V';
    t->words[2].cand[0].dinf = 15;
    // The words are added from frame 0, so they fill frames 0 and 1 and leave the prepared frame 2
    // just past the end.
    t->nword = 0;
    TUK_WORD *w = add_word(t.get(), "먹을", {verb_rd("먹", "을", 15), noun_rd("먹", "을")});
    add_word(t.get(), "빨리", {single_rd("빨리", 94), noun_rd("빨리")});
    EXPECT_EQ(is_verb_trans_next(&t->words[1], nullptr), 0);
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 0);

    /* TukOut with all 100 words: the last one has no follower */
    init_word_frame(&TukOut.words[99]);
    TukOut.nword = 100;
    TukOut.words[99].ncand = 1;
    TukOut.words[99].nbest = 1;
    // An adverb reading, as with 빨리 above, is what makes the test want the following frame; for
    // index 99 that would be outside the array.
    TukOut.words[99].cand[0].pos = 'Z';
    TukOut.words[99].cand[0].dinf = 94;
    EXPECT_EQ(is_verb_trans(&TukOut.words[99]), 0);
    // TukOut is global and outlives this test, so its word count goes back to 0 for whatever runs
    // next.
    TukOut.nword = 0;
}

} // namespace

namespace {

/* Arbitrary frames (stray slot numbers, counts at their limits, odd
 * letters) go through the pass without reading outside the table. */
TEST(AmbigDriver, ArbitraryTablesStayInBounds)
{
    auto t = tuktest::new_table();
    // A fixed seed gives the same tables on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        // Bits 16 to 23 are used because the low bits of such a generator repeat after short
        // periods.
        return (seed >> 16) & 0xFF;
    };
    const char letters[] = "NVZjeqQBDLUW";
    const char *forms[] = {"을", "ㄹ", "은", "는", "어", "고", "게", "러", "려", "지", "대", "기",
                           "ㅁ", "다", "에", "아", "요", "의", ""};
    for (int round = 0; round < 200; round++) {
        unsigned char *raw = reinterpret_cast<unsigned char *>(t.get());
        for (size_t k = 0; k < sizeof(TUK_OUTPUT); k++)
            raw[k] = (unsigned char)next();
        t->nword = (int)(next() % 101);
        // Frames behind nword are put in order too, not just the words of the sentence. The random
        // fill leaves strings without a terminator and pointers with stray values, so both are
        // repaired here.
        for (TUK_WORD &w : t->words) {
            w.word[sizeof w.word - 1] = 0;
            if (next() % 4 == 0)
                tuktest::put_ksc(w.word, sizeof w.word, next() % 2 ? "누가" : "도시");
            w.ncand = (int)(next() % 11);
            // Drawn independently of ncand, so a word may claim more ranked readings than it
            // stores, for instance 10 ranked with 0 stored.
            w.nbest = (unsigned char)(next() % 11);
            for (TUK_KWORD &c : w.cand) {
                c.stem[sizeof c.stem - 1] = 0;
                c.josa[sizeof c.josa - 1] = 0;
                c.eomi[sizeof c.eomi - 1] = 0;
                c.stem2[sizeof c.stem2 - 1] = 0;
                c.josa_dcmp = nullptr;
                c.eomi_dcmp = nullptr;
                c.pos = letters[next() % (sizeof letters - 1)];
                c.patn = (unsigned char)(next() % 36);
                c.dinf = (unsigned char)(next() % 101);
                c.score = (int32_t)(next() % 100);
                // 19 is the number of entries in forms, the empty string included, and has to
                // change with that array.
                tuktest::put_ksc(c.eomi, sizeof c.eomi, forms[next() % 19]);
                tuktest::put_ksc(c.josa, sizeof c.josa, forms[next() % 19]);
            }
        }
        morph_ambig_resolution(t.get());
        for (int i = 0; i < t->nword; i++)
            ASSERT_LE(t->words[i].nbest, TUK_MAX_CAND);
    }
}

} // namespace
