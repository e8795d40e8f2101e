/*
 * Score adjustment and sorting on hand-built frames.
 */
#include <gtest/gtest.h>
#include <utility>
#include "score_frames.h"
#include "tuk_adjust.h"
#include "tuk_pos.h"

using namespace tuktest;
using V = std::vector<int>;

namespace {

Reading noun(const std::string &stem, int dinf = 1)
{
    Reading r;
    r.stem = stem;
    r.dinf = dinf;
    return r;
}

/* Ranks every candidate in slot order with the given penalties. */
void rank_all(TUK_WORD *w, std::initializer_list<int> scores)
{
    int i = 0;
    for (int s : scores) {
        w->cand[i].score = s;
        w->best[i] = (unsigned char)i;
        i++;
    }
    w->nbest = (unsigned char)i;
}

} // namespace

TEST(ScoreAdjust, EqualVerbAndNounSortNounFirst)
{
    Reading v;
    v.patn = 11;
    v.pos = 'V';
    v.stem = "사랑하";
    v.eomi = "고";
    TUK_WORD w;
    make_frame(&w, "사랑하고", 'S', {v, noun("사랑하고")});
    rank_all(&w, {30, 30});
    score_sort(&w);
    EXPECT_EQ(ranked(&w), (V{1, 0}));
    EXPECT_EQ(w.cand[0].score, 31);
    EXPECT_EQ(w.cand[1].score, 30);
}

TEST(ScoreAdjust, SortIsStableOtherwise)
{
    TUK_WORD w;
    make_frame(&w, "사과", 'S', {noun("사과"), noun("사과"), noun("사과")});
    rank_all(&w, {40, 20, 40});
    score_sort(&w);
    EXPECT_EQ(ranked(&w), (V{1, 0, 2}));
}

TEST(ScoreAdjust, PreFinalEndings)
{
    struct Case {
        int pomi;
        int score;
        int expect;
    } cases[] = {{4, 20, 10}, {1, 21, 10}, {8, 20, 18}, {12, 20, 10}, {4, 1, 1}};
    for (const Case &k : cases) {
        Reading r = noun("사과나무");
        r.pomi = k.pomi;
        TUK_WORD w;
        make_frame(&w, "사과나무", 'S', {r});
        rank_all(&w, {k.score});
        score_adjust(&w);
        EXPECT_EQ(w.cand[0].score, k.expect) << "pomi " << k.pomi;
    }
}

TEST(ScoreAdjust, ReadingCorrections)
{
    struct Case {
        const char *what;
        Reading r;
        int expect;
    };
    Reading z = noun("오늘");
    z.pos = 'Z';
    z.patn = 21;
    Reading z1 = z;
    z1.patn = 1;
    Reading one = noun("집");
    Reading one_sfx = noun("집");
    one_sfx.nsfx = 1;
    Reading pron = noun("나");
    pron.patn = 2;
    pron.josa = "는";
    pron.dinf = 0;
    Reading cop = noun("학교");
    cop.patn = 3;
    cop.vsfx = 1;
    cop.eomi = "다";
    Reading cop_a = cop;
    cop_a.eomi = "어서";
    Reading hada = cop;
    hada.vsfx = 2;
    Reading jv4 = noun("학교");
    jv4.josa_var = 4;
    Reading jv4_none = jv4;
    jv4_none.dinf = 0;
    Reading ev15 = noun("학교");
    ev15.eomi_var = 15;
    ev15.eomi = "기";
    Reading xomi = noun("학교");
    xomi.xomi = 1;
    Reading p12 = noun("학교");
    p12.patn = 12;
    Case cases[] = {
        {"Z 21 halves", z, 20},       {"Z other +10", z1, 50},
        {"one syllable +7", one, 47}, {"one syllable suffix +10", one_sfx, 50},
        {"copula -11", cop, 29},      {"copula 어 +5", cop_a, 45},
        {"hada +5", hada, 45},        {"josa_var 4 +20", jv4, 60},
        {"josa_var 4 no dinf", jv4_none, 110},
        {"eomi_var 15 gi", ev15, 51}, {"xomi +4", xomi, 44},
        {"pattern 12 +3", p12, 43},
    };
    for (Case &k : cases) {
        TUK_WORD w;
        make_frame(&w, "학교", 'S', {k.r});
        rank_all(&w, {40});
        score_adjust(&w);
        EXPECT_EQ(w.cand[0].score, k.expect) << k.what;
    }
}

TEST(ScoreAdjust, ListedWords)
{
    Reading r = noun("중");
    r.eomi_var = 13;
    r.patn = 3;
    TUK_WORD w;
    make_frame(&w, "중이란", 'S', {r, noun("중이")});
    rank_all(&w, {40, 30});
    score_adjust(&w);
    EXPECT_EQ(ranked(&w), (V{0}));
    EXPECT_EQ(w.cand[0].score, 10);

    make_frame(&w, "호랑이란", 'S', {r, noun("호랑이")});
    rank_all(&w, {40, 30});
    score_adjust(&w);
    EXPECT_EQ(ranked(&w), (V{1}));
    EXPECT_EQ(w.best[1], 0);

    /* The longer-noun swap of the scoring has already put 고양이 + 란
     * first: it stays first, alone, and the listed reading leaves. */
    r.stem = "고양";
    make_frame(&w, "고양이란", 'S', {r, noun("고양이")});
    rank_all(&w, {25, 15});
    std::swap(w.best[0], w.best[1]);
    score_adjust(&w);
    EXPECT_EQ(ranked(&w), (V{1}));
    EXPECT_EQ(w.best[1], 0);
    EXPECT_EQ(w.cand[0].score, 45);

    /* 중이란 means the listed reading, wherever it was ranked. */
    r.stem = "중";
    make_frame(&w, "중이란", 'S', {r, noun("중이")});
    rank_all(&w, {40, 30});
    std::swap(w.best[0], w.best[1]);
    score_adjust(&w);
    EXPECT_EQ(ranked(&w), (V{0}));
    EXPECT_EQ(w.cand[0].score, 10);

    /* With one ranked reading nothing is promoted. */
    r.stem = "고양";
    make_frame(&w, "고양이란", 'S', {r, noun("고양이")});
    rank_all(&w, {40});
    score_adjust(&w);
    EXPECT_EQ(ranked(&w), (V{0}));
    EXPECT_EQ(w.cand[0].score, 44);
}

Reading verb(const std::string &stem, const std::string &eomi, const char *dicpos)
{
    Reading r;
    r.patn = 11;
    r.pos = 'V';
    r.stem = stem;
    r.eomi = eomi;
    r.dinf = pos_index(dicpos);
    return r;
}

/* 마셔: the honorific 시 after the ㄹ stem 말 spells the stem 마시 of the
 * other reading with the same ending; that reading goes first. Where no
 * such reading stands beside it, or the ending differs, 시 keeps its -2. */
TEST(ScoreAdjust, HonorificSiThatSpellsAnotherVerbStem)
{
    struct Case {
        const char *what;
        Reading hon, other;
        int hon_expect;
    };
    Reading mal = verb("말", "어", "TWK");
    mal.pomi = 8;
    Reading ga = verb("가", "어요", "IWK");
    ga.pomi = 8;
    Case cases[] = {
        {"마셔", mal, verb("마시", "어", "TI"), 22},
        {"other ending", mal, verb("마시", "어요", "TI"), 18},
        {"other stem", mal, verb("마르", "어", "TI"), 18},
        {"not a dictionary verb", mal, verb("마시", "어", "TI"), 18},
        {"가셔요: no ㄹ dropped", ga, verb("가시", "어요", "TI"), 18},
    };
    cases[3].other.dinf = 0;
    for (Case &k : cases) {
        TUK_WORD w;
        make_frame(&w, k.what, 'S', {k.other, k.hon});
        rank_all(&w, {20, 20});
        score_adjust(&w);
        EXPECT_EQ(w.cand[1].score, k.hon_expect) << k.what;
        EXPECT_EQ(w.cand[0].score, 20) << k.what;
    }
}

/* 나와요: a verb reading ending in 요 that takes the particle's first
 * syllable into its stem (나오 + 아요) takes the pronoun's bonus away; the
 * pronoun then counts as any one-syllable noun (+7). 나와 and 나도요 keep
 * the bonus. */
TEST(ScoreAdjust, PronounWhoseParticleAVerbReadsAsItsStem)
{
    struct Case {
        const char *what;
        const char *josa;
        Reading other;
        int pron_expect;
    };
    Case cases[] = {
        {"나와요", "와요", verb("나오", "어요", "TI"), 27},
        {"나와", "와", verb("나오", "어", "TI"), 17},
        {"나도요", "도요", verb("나", "어도요", "IWK"), 17},
    };
    for (Case &k : cases) {
        Reading pron = noun("나", pos_index("P"));
        pron.patn = 2;
        pron.josa = k.josa;
        TUK_WORD w;
        make_frame(&w, k.what, 'S', {pron, k.other});
        rank_all(&w, {20, 20});
        score_adjust(&w);
        EXPECT_EQ(w.cand[0].score, k.pron_expect) << k.what;
    }
}

/* A noun + the spoken 요, or + the dropped copula and an ending in 요,
 * beside a dictionary verb whose ending ends in 요 is the rarer reading
 * (+20); 요 inside a longer particle (도요) and a word with no such verb
 * keep their penalty. */
TEST(ScoreAdjust, NounBeforeSpokenYoBesideAVerbInYo)
{
    struct Case {
        const char *what;
        Reading noun_rd;
        Reading other;
        int expect;
    };
    Reading yo = noun("주세");
    yo.patn = 2;
    yo.josa = "요";
    Reading doyo = yo;
    doyo.josa = "도요";
    Reading copula = noun("계시");
    copula.patn = 3;
    copula.vsfx = 1;
    copula.eomi_var = 15;
    copula.eomi = "어요";
    Case cases[] = {
        {"주세요", yo, verb("주", "세요", "TI"), 40},
        {"주세요", yo, noun("주"), 20},
        {"주세도요", doyo, verb("주", "세도요", "TI"), 20},
        {"계셔요", copula, verb("계시", "어요", "IWK"), 49},
        {"계셔요", copula, noun("계"), 29},
    };
    for (Case &k : cases) {
        TUK_WORD w;
        make_frame(&w, k.what, 'S', {k.noun_rd, k.other});
        rank_all(&w, {20, 20});
        score_adjust(&w);
        EXPECT_EQ(w.cand[0].score, k.expect) << k.what << " " << k.noun_rd.josa;
    }
}

TEST(ScoreAdjust, EmptyListStaysEmpty)
{
    TUK_WORD w;
    make_frame(&w, "사과", 'S', {noun("사과")});
    w.cand[0].score = 100;
    more_scoring(&w);
    EXPECT_EQ(w.nbest, 0);
    EXPECT_EQ(w.cand[0].score, 100);
}

TEST(ScoreAdjust, PersonNameRanksTheBareNoun)
{
    Reading nj = noun("김영", 0);
    nj.patn = 2;
    nj.josa = "은";
    Reading bare = noun("김영은", 0);
    TUK_WORD w;
    make_frame(&w, "김영은", 'W', {nj, bare});
    rank_all(&w, {45});
    w.best[1] = 1;
    w.cand[1].score = 100;
    more_scoring(&w);
    EXPECT_EQ(w.nbest, 2);
    EXPECT_EQ(w.cand[1].score, 35);
    EXPECT_EQ(w.cand[1].dinf, 10);

    /* A confirmed word needs a strong surname: 홍 is not one. */
    make_frame(&w, "홍영은", 'S', {nj, bare});
    rank_all(&w, {45});
    more_scoring(&w);
    EXPECT_EQ(w.nbest, 1);
}

TEST(ScoreAdjust, AddPatnNKeepsTheArrayWhole)
{
    TUK_WORD w;
    make_frame(&w, "사과가", 'S', {noun("사과"), noun("사과"), noun("사과가")});
    w.cand[0].patn = 2;
    w.cand[1].patn = 2;
    rank_all(&w, {20});
    w.best[1] = 1;
    w.best[2] = 2;
    w.cand[2].score = 100;
    EXPECT_EQ(add_patn_N(&w), 2);
    EXPECT_EQ(ranked(&w), (V{0, 2}));
    EXPECT_EQ(w.best[2], 1);
    EXPECT_TRUE(array_is_permutation(&w));
}

/* The bare noun beside a copula reading on an open syllable: a known whole
 * word is put first, an unknown one does not displace a confirmed noun. */
TEST(ScoreAdjust, CopulaAlternativeNeedsAKnownWholeWord)
{
    struct Case {
        const char *what;
        int bare_dinf;
        V expect;
        int copula_score;
    } cases[] = {
        {"known whole word", 1, {0, 1}, 34},
        {"unknown whole word", 0, {0}, 9},
    };
    for (const Case &k : cases) {
        Reading cop = noun("나라");
        cop.patn = 3;
        cop.vsfx = 1;
        cop.eomi = "다";
        TUK_WORD w;
        make_frame(&w, "나라이다", 'S', {cop, noun("나라이다", k.bare_dinf)});
        rank_all(&w, {20});
        w.best[1] = 1;
        w.cand[1].score = 100;
        more_scoring(&w);
        EXPECT_EQ(ranked(&w), k.expect) << k.what;
        EXPECT_EQ(w.cand[0].score, k.copula_score) << k.what;
    }
}

/* The written copula earns its bonus only where its 이 can be nothing
 * else: beside 고양이 + 이다, the reading 고양 + 이 + 다 of 고양이다 gets
 * none, so the whole noun is not pushed behind its shorter one. */
TEST(ScoreAdjust, CopulaWhoseIClosesALongerNoun)
{
    struct Case {
        const char *what;
        const char *stem;
        const char *other;
        int other_dinf;
        int copula_expect;
    } cases[] = {
        {"고양이다", "고양", "고양이", 1, 20},
        {"학생이다: no longer noun", "학생", "학생", 1, 9},
        {"the longer noun is a guess", "고양", "고양이", 0, 9},
        {"the longer noun is a derived reading", "고양", "고양이", TUK_DINF_DERIVED, 9},
        {"longer by more than 이", "고양", "고양이다", 1, 9},
        {"a one-syllable noun keeps its bonus", "나", "나이", 1, 22},
    };
    for (const Case &k : cases) {
        Reading cop = noun(k.stem);
        cop.patn = 3;
        cop.vsfx = 1;
        cop.eomi = "다";
        Reading other = noun(k.other, k.other_dinf);
        other.patn = 2;
        other.josa = "이다";
        TUK_WORD w;
        make_frame(&w, "고양이다", 'S', {cop, other});
        rank_all(&w, {20, 20});
        score_adjust(&w);
        EXPECT_EQ(w.cand[0].score, k.copula_expect) << k.what;
    }

    /* the dropped copula keeps its own correction beside the longer noun */
    Reading dropped = noun("고양");
    dropped.patn = 3;
    dropped.vsfx = 1;
    dropped.eomi = "다";
    dropped.eomi_var = 15;
    Reading whole = noun("고양이");
    whole.patn = 2;
    whole.josa = "이다";
    TUK_WORD w;
    make_frame(&w, "고양다", 'S', {dropped, whole});
    rank_all(&w, {20, 20});
    score_adjust(&w);
    EXPECT_EQ(w.cand[0].score, 19);
}
