/*
 * Tail guessing and particle isolation, with the compiled-in particle and
 * ending lists only (no lexicon): the readings of typical words, the
 * agreement rules, the writer of noun readings with its refusals and
 * bounds, and the syllable array with its limits.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tuk_josa.h"
#include "tuk_joem.h"
#include "word/endings_util.h"

using namespace endtest;

namespace {

struct Guess {
    int result;
    int error_code;
    std::vector<std::string> cands;
};

Guess guess(const char *utf8)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm(utf8);
    fresh_frame(&w, k);
    int r = tail_guess(k.c_str(), &w, &rm);
    return {r, rm.error_code, describe_all(w)};
}

} // namespace

TEST(JosaSyllables, SetsMatchTheirCodes)
{
    /* The codes the particle rules are stated in. */
    EXPECT_EQ(code("가"), 0x8861);
    EXPECT_EQ(code("과"), 0x89C1);
    EXPECT_EQ(code("이"), 0xB7A1);
    EXPECT_EQ(code("랑"), 0x9C77);
    EXPECT_EQ(code("제"), 0xB941);
    for (int c : {0x89C1, 0xB461, 0xB761, 0xB765, 0xB769, 0xB7A1})
        EXPECT_TRUE(nonempty_coda_josa(c)) << std::hex << c;
    for (int c : {0x8861, 0x9365, 0x9F69, 0xB4A1, 0xB5C1})
        EXPECT_TRUE(empty_coda_josa(c)) << std::hex << c;
    for (int c : {0x89A1, 0x9061, 0x93A1, 0x9461, 0x9765, 0x9C61, 0x9C77, 0xA161, 0xB561, 0xB661})
        EXPECT_TRUE(empty_copula_josa(c)) << std::hex << c;
    EXPECT_TRUE(empty_copula_josa(code("로")));   /* any ㄹ-initial */
    EXPECT_TRUE(empty_copula_josa(code("를")));
    EXPECT_FALSE(empty_copula_josa(code("가")));
    EXPECT_FALSE(nonempty_coda_josa(code("가")));
    EXPECT_FALSE(empty_coda_josa(code("이")));
    EXPECT_TRUE(prefer_josa(code("는")) && prefer_josa(code("은")) && prefer_josa(code("을")));
    EXPECT_FALSE(prefer_josa(code("를")));
}

TEST(JosaAgreement, NounAndParticleSyllables)
{
    struct Case { const char *word; int i; int want; } cases[] = {
        {"책을", 1, 0},     /* consonant form after a final */
        {"사과을", 2, -1},  /* consonant form after a vowel */
        {"사과를", 2, 1},   /* vowel form after a vowel */
        {"책를", 1, -1},
        {"학교로", 2, 2},   /* 로 after a vowel */
        {"서울로", 2, 2},   /* and after ㄹ */
        {"책로", 1, -1},
        {"그으로", 2, -1},  /* never after 으 */
        {"학교요", 2, 3},   /* dropped copula */
        {"책요", 1, -1},
        {"나가", 1, -1},    /* two-syllable pronoun words */
        {"너가", 1, -1},
        {"내가", 1, 0},
        {"네게", 1, 0},
        {"제도", 1, -1},
        {"책에", 1, 0},     /* other particles agree with anything */
        {"학교게", 2, -1},  /* 게 only after 내/네/제 as a whole word */
    };
    for (auto &c : cases) {
        std::vector<int> s = syls(c.word);
        EXPECT_EQ(josa_agreement(s.data(), c.i, (int)s.size() - 1), c.want) << c.word;
    }
    std::vector<int> s = syls("책을");
    EXPECT_EQ(josa_agreement(s.data(), 0, 2), -1);
    s[0] = 'A';   /* a non-Hangul noun end agrees with anything */
    EXPECT_EQ(josa_agreement(s.data(), 1, 2), 0);
}

TEST(JosaIsolate, SplitsAndTypes)
{
    struct Case { const char *word; TUK_JOSA_SPLIT want; } cases[] = {
        {"학교에서", {2, 0, 0, 0}},   /* 서 alone is no particle: no second split */
        {"학교서", {2, 4, 0, 0}},     /* 서 for 에서 */
        {"학교서는", {2, 4, 3, 0}},
        {"책을", {1, 0, 0, 0}},
        {"사과을", {0, 0, 0, 0}},
        {"학교에서요", {4, 3, 2, 0}}, /* final 요: 학교 + 에서요 as the second pair */
        {"선생님께", {3, 102, 0, 0}}, /* one-syllable 께 */
        {"친구한테", {2, 103, 0, 0}}, /* 한테 read as 에게 */
        {"내게", {1, 0, 0, 0}},       /* 게 after 내 agrees; save_np marks it */
        {"내게서", {1, 101, 0, 0}},   /* 게서 read as 에게서 */
        {"가", {0, 0, 0, 0}},
    };
    for (auto &c : cases) {
        std::vector<int> s = syls(c.word), orig = s;
        TUK_JOSA_SPLIT sp;
        memset(&sp, 0x55, sizeof sp);
        josa_isolate(s.data(), (int)s.size() - 1, &sp);
        EXPECT_EQ(sp.split1, c.want.split1) << c.word;
        EXPECT_EQ(sp.type1, c.want.type1) << c.word;
        EXPECT_EQ(sp.split2, c.want.split2) << c.word;
        if (c.want.split2) {
            EXPECT_EQ(sp.type2, c.want.type2) << c.word;
        }
        EXPECT_EQ(s, orig) << c.word << ": the array is restored";
    }
}

TEST(TailGuess, ReadingsOfTypicalWords)
{
    struct Case {
        const char *word;
        int result;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"학교에서", 0, {"N2 학교 +에서", "Z1 학교에서"}, {"N2 학교에 +서"}},
        {"학교서", 0, {"N2 학교 +서 jv=4"}, {}},
        {"내가", 0, {"N2 나 +가 jv=1"}, {"N2 내 +가"}},
        {"내게", 0, {"N2 나 +게 jv2=1"}, {}},
        {"네게", 0, {"N2 너 +게 jv2=1"}, {}},
        {"나가", 0, {}, {"N2 나 +가", "N2 나 +가 jv=1"}},
        {"책을", 0, {"N2 책 +을"}, {"Z1 책을"}},
        {"사과을", 0, {"Z1 사과을"}, {"N2 사과 +을"}},
        {"학교에서요", 0, {"N2 학교에서 +요 jv=3", "N2 학교 +에서요"}, {}},
        {"먹습니다", 0, {"V11 먹 -습니다"}, {"Z1 먹습니다"}},
        {"먹는데", 0, {"V11 먹 -는데 irr=19"}, {"Z1 먹는데"}},
        {"에서", 1, {"Z1 에서"}, {"N2 에 +서 jv=4"}},  /* 서 needs a noun of 2+ syllables */
        {"가서", 0, {"V11 가 -어서 irr=17 ev=4", "Z1 가서"}, {}},
        {"또는", 0, {"Z1 또는"}, {}},          /* 는 after 또 stays whole */
        {"사과를", 0, {"N2 사과 +를 jv=1"}, {"Z1 사과를"}},
        {"가을", 0, {"Z1 가을"}, {"N2 가 +을"}},  /* 을 after 가 */
        {"하늘을", 0, {"N2 하늘 +을"}, {"Z1 하늘을"}},
        {"갑을", 0, {"Z1 갑을"}, {}},          /* the 갑 exception */
        {"맞을", 0, {}, {"Z1 맞을"}},
    };
    for (auto &c : cases) {
        Guess g = guess(c.word);
        EXPECT_EQ(g.result, c.result) << c.word;
        for (auto &p : c.present)
            EXPECT_TRUE(has(g.cands, p)) << c.word << " lacks [" << p << "]: " << joined(g.cands);
        for (auto &a : c.absent)
            EXPECT_FALSE(has(g.cands, a)) << c.word << " has [" << a << "]: " << joined(g.cands);
    }
}

TEST(TailGuess, WholeWordParticleOrEnding)
{
    EXPECT_EQ(guess("에게").result, 1);
    EXPECT_EQ(guess("까지").result, 1);
    EXPECT_EQ(guess("는다").result, 2);
    EXPECT_EQ(guess("학교").result, 0);
}

TEST(TailGuess, RoradoKeepsTheWholeWordOnly)
{
    Guess g = guess("학생으로라도");
    EXPECT_TRUE(has(g.cands, "Z1 학생으로라도")) << joined(g.cands);
    for (auto &c : g.cands)
        EXPECT_NE(c[0], 'V') << "no verb readings: " << joined(g.cands);
}

TEST(TailGuess, ElevenSyllablesSkipTheEndingIsolation)
{
    /* No particle at the end: the whole word is tried as an ending only. */
    Guess g = guess("가나다라마바사아자차카");
    for (auto &c : g.cands)
        EXPECT_NE(c[0], 'V') << joined(g.cands);
}

TEST(TailGuess, AnyLengthStaysInsideTheSyllableArray)
{
    /* 60 syllables: more than the array holds; the analysis stops at 28. */
    std::string u;
    for (int i = 0; i < 60; i++)
        u += "가";
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm(u);
    fresh_frame(&w, k);
    tail_guess(k.c_str(), &w, &rm);
    for (int i = 0; i < w.ncand; i++) {
        EXPECT_LT(strlen(w.cand[i].stem), (size_t)TUK_STEM_SIZE);
        EXPECT_LT(strlen(w.cand[i].josa), (size_t)TUK_JOSA_SIZE);
        EXPECT_LT(strlen(w.cand[i].eomi), (size_t)TUK_EOMI_SIZE);
    }
}

TEST(GetIntWord, CodesCountAndLimits)
{
    int s[TUK_SYL_ARRAY + 4];
    std::string k = kssm("학교에서");
    ASSERT_EQ(get_int_word(k.c_str(), s), 4);
    EXPECT_EQ(s[0], code("학"));
    EXPECT_EQ(s[3], code("서"));
    EXPECT_EQ(s[4], 0);

    std::string odd = kssm("학교") + "\xB0";   /* a lone last byte */
    EXPECT_EQ(get_int_word(odd.c_str(), s), 2);
    EXPECT_EQ(s[2], 0);

    EXPECT_EQ(get_int_word("", s), 0);
    EXPECT_EQ(s[0], 0);

    std::string longw;
    for (int i = 0; i < 40; i++)
        longw += kssm("나");
    for (int &x : s)
        x = -7;
    EXPECT_EQ(get_int_word(longw.c_str(), s), TUK_MAX_SYL);
    EXPECT_EQ(s[TUK_MAX_SYL], 0);
    EXPECT_EQ(s[TUK_MAX_SYL + 1], -7) << "nothing written past the terminator";
}

TEST(SaveNp, RefusesAnEleventhReading)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm("학교에");
    fresh_frame(&w, k);
    w.ncand = TUK_MAX_CAND;
    for (int i = 0; i < TUK_MAX_CAND; i++)
        strcpy(w.cand[i].stem, "x");
    TUK_WORD before = w;
    EXPECT_EQ(save_np(&w, k.c_str(), 4, kssm("학교").c_str(), 0, &rm), TUK_MAX_CAND);
    EXPECT_EQ(rm.error_code, TUK_ERR_ELEVENTH);
    EXPECT_STREQ(rm.error_word, k.c_str());
    EXPECT_EQ(memcmp(&w, &before, sizeof w), 0) << "the frame is unchanged";
}

TEST(SaveNp, BoundsStemAndParticle)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    /* A 44-byte stem is cut to 36 bytes and three full stops; a particle
     * tail longer than the field is cut on a syllable boundary. */
    std::string u;
    for (int i = 0; i < 22; i++)
        u += "가";
    std::string k = kssm(u);
    fresh_frame(&w, k);
    save_np(&w, k.c_str(), 2, k.c_str(), 0, &rm);
    ASSERT_EQ(w.ncand, 1);
    EXPECT_EQ(rm.error_code, TUK_ERR_STEM_LONG);
    EXPECT_EQ(std::string(w.cand[0].stem), k.substr(0, 36) + "...");
    EXPECT_EQ(strlen(w.cand[0].josa), 24u);
    EXPECT_EQ(std::string(w.cand[0].josa), k.substr(2, 24));
    EXPECT_EQ(w.cand[0].josa_dcmp, nullptr);
    EXPECT_EQ(w.cand[0].eomi[0], 0);
}

TEST(SaveNp, FieldsOfANounReading)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm("학교에서");
    fresh_frame(&w, k);
    /* A stale reading in the slot must not leak into the new one. */
    w.cand[0].irr = 9;
    w.cand[0].nsfx = 3;
    w.cand[0].score = 55;
    strcpy(w.cand[0].eomi, "zz");
    save_np(&w, k.c_str(), 4, kssm("학교").c_str(), 0, &rm);
    ASSERT_EQ(w.ncand, 1);
    EXPECT_EQ(describe(w.cand[0]), "N2 학교 +에서");
    EXPECT_EQ(w.cand[0].pos2, 'N');
    EXPECT_EQ(w.cand[0].dinf, 0);
    EXPECT_EQ(w.cand[0].score, 0);
    save_np(&w, k.c_str(), 8, k.c_str(), 0, &rm);
    EXPECT_EQ(describe(w.cand[1]), "Z1 학교에서");
    EXPECT_EQ(w.cand[1].pos2, '?');
    EXPECT_EQ(rm.error_code, 0);
}

TEST(SingleWord, LastSyllableTest)
{
    struct Case { const char *word; int ok; } cases[] = {
        {"또는", 1}, {"나는", 0}, {"사과를", 0}, {"가을", 1}, {"마을", 1},
        {"하늘을", 0}, {"갑을", 1}, {"맞을", 0}, {"잘맞을", 0}, {"그걸맞을", 1},
        {"그걸먹을", 1}, {"그걸잡을", 0}, {"학교", 1},
    };
    for (auto &c : cases) {
        std::vector<int> s = syls(c.word);
        EXPECT_EQ(single_word(s.data(), (int)s.size() - 1), c.ok) << c.word;
    }
}
