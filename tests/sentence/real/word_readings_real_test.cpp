/*
 * Everyday words through the real lexicon that once read wrong: a verb
 * with an auxiliary whose ending fuses with it (먹어봐, 가봐), a noun with
 * the ending 란 that a listed-word rule turned round (고양이란), and lone
 * words whose rarer reading scored better (마셔, 나와요). Each must give
 * its first-ranked reading and, with the letter V, its index terms.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <utility>
#include <vector>
#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"
#include "tuk_open.h"
#include "tuk_sentence.h"

using namespace tuktest;

namespace {

struct Reading {
    const char *text;
    int word; /* the word of the text that is looked at */
    const char *stem, *stem2, *josa, *eomi;
    char pos;
};

const Reading READINGS[] = {
    {"먹어봐", 0, "먹", "보", "", "어", 'V'},
    {"먹어줘", 0, "먹", "주", "", "어", 'V'},
    {"가봐", 0, "가", "보", "", "어", 'V'},
    {"와봐", 0, "오", "보", "", "어", 'V'},
    {"사줘", 0, "사", "주", "", "어", 'V'},
    {"고양이란", 0, "고양이", "", "", "란", 'N'},
    {"호랑이란", 0, "호랑이", "", "", "란", 'N'},
    {"중이란", 0, "중", "", "", "란", 'N'},
    {"마셔", 0, "마시", "", "", "어", 'V'},
    {"마셔요", 0, "마시", "", "", "어요", 'V'},
    {"물을 마셔요", 1, "마시", "", "", "어요", 'V'},
    {"나와요", 0, "나오", "", "", "어요", 'V'},
    {"밖으로 나와요", 1, "나오", "", "", "어요", 'V'},
    /* what the narrow rules must leave alone */
    {"마세요", 0, "말", "", "", "세요", 'V'},
    {"가셔요", 0, "가", "", "", "어요", 'V'},
    {"나와 너", 0, "나", "", "와", "", 'P'},
    {"나도요", 0, "나", "", "도요", "", 'P'},
    {"해봐", 0, "해보", "", "", "어", 'V'},
};

using Term = std::pair<char, std::string>;

struct Terms {
    const char *text;
    std::vector<Term> wanted, unwanted;
};

const Terms TERMS_V[] = {
    {"먹어봐", {{'V', "먹"}}, {{'K', "먹어봐"}}},
    {"먹어줘", {{'V', "먹"}}, {{'K', "먹어줘"}}},
    {"가봐", {{'V', "가"}}, {{'K', "가봐"}}},
    {"와봐", {{'V', "오"}}, {{'K', "와봐"}}},
    {"고양이란", {{'N', "고양이"}}, {{'N', "고양"}}},
    {"호랑이란", {{'N', "호랑이"}}, {}},
    /* 말 + 시 + 어 stays the second reading, a verb: its stem is no
     * stopword noun */
    {"마셔", {{'V', "마시"}}, {{'S', "말"}}},
    {"마셔요", {{'V', "마시"}}, {{'S', "말"}}},
    {"나와요", {{'V', "나오"}}, {}},
    {"밖으로 나와요", {{'V', "나오"}}, {}},
};

class WordReadings : public ::testing::Test {
protected:
    static TUK_RUNMODE rm;
    static void SetUpTestSuite()
    {
        std::string ini = std::string(TUK_BINARY_DIR) + "xdic/Qendar.ini";
        ASSERT_NE(open_TUK(&rm, "", ini.c_str()), 1) << rm.error_code;
    }
};
TUK_RUNMODE WordReadings::rm;

TEST_F(WordReadings, FirstRankedReading)
{
    for (const Reading &c : READINGS) {
        SCOPED_TRACE(c.text);
        std::string text = ksc(c.text);
        TUK_OUTPUT *t = morph_anal(text.c_str(), nullptr, &rm);
        ASSERT_GT(t->nword, c.word);
        const TUK_WORD &w = t->words[c.word];
        EXPECT_EQ(w.status, 'S');
        ASSERT_GE(w.nbest, 1);
        const TUK_KWORD &b = w.cand[w.best[0]];
        EXPECT_EQ(utf8(b.stem), c.stem);
        EXPECT_EQ(utf8(b.stem2), c.stem2);
        EXPECT_EQ(utf8(b.josa), c.josa);
        EXPECT_EQ(utf8(b.eomi), c.eomi);
        EXPECT_EQ(b.pos, c.pos);
    }
}

/* 가내 shows neither the connective nor the ending that 가 + 아 + 내 + 어
 * would need: it is no verb with an auxiliary. */
TEST_F(WordReadings, NoSplitOnEndingsTheWordDoesNotShow)
{
    std::string text = ksc("가내");
    TUK_OUTPUT *t = morph_anal(text.c_str(), nullptr, &rm);
    ASSERT_EQ(t->nword, 1);
    const TUK_WORD &w = t->words[0];
    for (int r = 0; r < w.nbest; r++)
        EXPECT_STRNE(utf8(w.cand[w.best[r]].stem2).c_str(), "내") << r;
}

std::vector<Term> terms_of(const char *utf8_text, TUK_RUNMODE *r)
{
    char *p[TUK_MAX_TERMS + 2];
    memset(p, 0, sizeof p);
    std::string text = ksc(utf8_text);
    int n = get_stems(text.c_str(), p, r);
    EXPECT_GE(n, 0);
    std::vector<Term> out;
    for (int i = 0; i < n; i++) /* the tag stands just before the term */
        out.push_back(Term(p[i][TUK_KEY_TAG - TUK_KEY_TERM], utf8(p[i])));
    return out;
}

bool holds(const std::vector<Term> &terms, const Term &t)
{
    for (const Term &x : terms)
        if (x == t)
            return true;
    return false;
}

TEST(WordTerms, LetterVGivesTheStems)
{
    std::string dir = std::string(TUK_BINARY_DIR) + "xdic/";
    std::string ini = dir + "Qendar.ini";
    static TUK_RUNMODE rm;
    ASSERT_EQ(open_TUK_index_dicpath(&rm, "V", ini.c_str(), dir.c_str(), nullptr, nullptr,
                                     nullptr),
              0);
    pRunMode = &rm;
    for (const Terms &c : TERMS_V) {
        SCOPED_TRACE(c.text);
        std::vector<Term> got = terms_of(c.text, &rm);
        for (const Term &t : c.wanted)
            EXPECT_TRUE(holds(got, t)) << t.first << " " << t.second;
        for (const Term &t : c.unwanted)
            EXPECT_FALSE(holds(got, t)) << t.first << " " << t.second;
    }
    /* 마셔 gives 마시 before anything else */
    std::vector<Term> got = terms_of("마셔", &rm);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], Term('V', "마시"));
    close_TUK_index(&rm);
}

} // namespace
