/*
 * The particle and ending decomposition lists: their order and flags, the
 * values the design fixes, the lookups and every predicate on a small
 * table of positives and negatives.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include "ambig_frames.h"
#include "tuk_joemlist.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

struct Given {
    bool eomi;
    const char *key;
    const char *value;
};

const Given given_values[] = {
    {false, "ㄴ", "03은"},
    {false, "가", "11이"},
    {false, "같이까지만큼만이라도", "01같이 3까지 1만큼 3만 3이라도"},
    {false, "게", "01에게"},
    {false, "라고", "13이라고"},
    {false, "라곤", "02이라고 3은"},
    {false, "로", "11으로"},
    {false, "엔", "11에 3은"},
    {false, "엣", "01에 1의"},
    {false, "요", "03요"},
    {false, "처럼", "11처럼"},
    {false, "하고", "11하고"},
    {false, "같이까지는", "01같이 3까지 3은"},
    {false, "같이까진", "01같이 3까지 3은"},
    {true, "ㄴ", "1C*은"},
    {true, "ㄴ가", "1A*은가"},
    {true, "ㄴ가가", "0A은가 3*이"},
    {true, "ㄴ가는", "0A은가 3*은"},
    {true, "ㄴ간", "0A은가 3*은"},
    {true, "ㄴ가를", "1A은가 1*을"},
    {true, "ㄴ가요", "0A*은가 3요"},
    {true, "ㄴ가라는", "0A은가 A라 C*는"},
    {true, "ㄴ다고", "1B*는다고"},
    {true, "ㄴ다기보다는", "0A는다 D기 1*보다 3은"},
    {true, "ㅁ", "1D*음"},
    {true, "기", "1D*기"},
    {true, "기로", "1B*기로"},
    {true, "아", "1B*어"},
    {true, "지만", "1B*지마는"},
    {true, "면서", "1B*으면서"},
    {true, "아야겠다는", "0B어야 E겠 A다 C*는"},
    {true, "냐라고만은", "0A으냐 B*라고 3만 3은"},
};

TEST(JoemList, GivenValuesAreExact)
{
    ASSERT_EQ(sizeof given_values / sizeof given_values[0], 32u);
    for (const Given &g : given_values) {
        std::string key = ksc(g.key);
        const char *v = g.eomi ? acc_eomilist(key.c_str()) : acc_josalist(key.c_str());
        ASSERT_NE(v, nullptr) << g.key;
        EXPECT_EQ(std::string(v), ksc(g.value)) << g.key << " -> " << utf8(v);
    }
}

TEST(JoemList, SharedValuesAreOneString)
{
    EXPECT_EQ(acc_josalist(ksc("같이까지는").c_str()), acc_josalist(ksc("같이까진").c_str()));
    EXPECT_EQ(acc_eomilist(ksc("ㄴ가는").c_str()), acc_eomilist(ksc("ㄴ간").c_str()));
}

void expect_sorted_unique(const TUK_JOEMPAIR *list, int count)
{
    for (int k = 1; k < count; k++)
        ASSERT_LT(strcmp(list[k - 1].key, list[k].key), 0)
            << k << ": " << utf8(list[k - 1].key) << " / " << utf8(list[k].key);
}

TEST(JoemList, ListsAreSortedByUnsignedBytes)
{
    expect_sorted_unique(JOSALIST, TUK_JOSALIST_COUNT);
    expect_sorted_unique(EOMILIST, TUK_EOMILIST_COUNT);
    /* jamo keys (lead byte 0xA4) come before syllables */
    EXPECT_EQ(utf8(JOSALIST[0].key), "ㄴ");
    EXPECT_EQ(utf8(EOMILIST[0].key), "ㄴ");
}

int count_frequent(const TUK_JOEMPAIR *list, int count)
{
    int n = 0;
    for (int k = 0; k < count; k++)
        n += list[k].value[0] == '1';
    return n;
}

TEST(JoemList, FrequencyFlagsMatchTheCounts)
{
    EXPECT_EQ(count_frequent(JOSALIST, TUK_JOSALIST_COUNT), 85);
    EXPECT_EQ(count_frequent(EOMILIST, TUK_EOMILIST_COUNT), 136);
    for (int k = 0; k < TUK_JOSALIST_COUNT; k++)
        ASSERT_TRUE(JOSALIST[k].value[0] == '0' || JOSALIST[k].value[0] == '1');
}

/* Every ending value stars exactly one component, right after its category. */
TEST(JoemList, EveryEndingValueHasOneStar)
{
    for (int k = 0; k < TUK_EOMILIST_COUNT; k++) {
        const char *v = EOMILIST[k].value;
        const char *star = strchr(v, '*');
        ASSERT_NE(star, nullptr) << utf8(EOMILIST[k].key);
        EXPECT_EQ(strchr(star + 1, '*'), nullptr) << utf8(EOMILIST[k].key);
        EXPECT_NE(strchr("ABCDE13", star[-1]), nullptr) << utf8(EOMILIST[k].key);
        EXPECT_TRUE(star - 1 == v + 1 || star[-2] == ' ') << utf8(EOMILIST[k].key);
    }
    for (int k = 0; k < TUK_JOSALIST_COUNT; k++)
        ASSERT_EQ(strchr(JOSALIST[k].value, '*'), nullptr) << utf8(JOSALIST[k].key);
}

/* The starred category is the one of the key's group. */
TEST(JoemList, StarredCategoryFollowsTheGroup)
{
    struct Case {
        const char *key;
        const char *mark;
    } cases[] = {
        {"다", "A*"}, {"습니다", "A*"}, {"자꾸나", "A*"},
        {"고", "B*"}, {"으면", "B*"}, {"자마자", "B*"},
        {"는", "C*"}, {"을만한", "C*"}, {"잘", "C*"},
        {"음", "D*"}, {"라기는", "D*"},
        {"느니보다", "1*보다"}, {"은지를", "1*을"}, {"냘", "1*을"}, {"ㄴ가의", "1*의"},
        {"느냐에서", "1*에서"}, {"는가와", "1*와"}, {"ㄴ지가", "1*이"},
        {"은가도", "3*도"}, {"는가로부터", "3*부터"}, {"은가라도", "3*이라도"},
        {"은지조차", "3*조차"},
    };
    for (const Case &c : cases) {
        const char *v = acc_eomilist(ksc(c.key).c_str());
        ASSERT_NE(v, nullptr) << c.key;
        EXPECT_NE(strstr(v, ksc(c.mark).c_str()), nullptr) << c.key << " -> " << utf8(v);
    }
}

TEST(JoemList, LookupsOfNonKeysAreNull)
{
    EXPECT_EQ(acc_josalist(ksc("가 ").c_str()), nullptr);
    EXPECT_EQ(acc_josalist(""), nullptr);
    EXPECT_EQ(acc_josalist(nullptr), nullptr);
    EXPECT_EQ(acc_josalist("\x88\x61"), nullptr);  /* a KSSM syllable */
    EXPECT_EQ(acc_eomilist(ksc("학교").c_str()), nullptr);
    /* first and last keys are found (the search bounds) */
    EXPECT_NE(acc_josalist(JOSALIST[0].key), nullptr);
    EXPECT_NE(acc_josalist(JOSALIST[TUK_JOSALIST_COUNT - 1].key), nullptr);
    EXPECT_NE(acc_eomilist(EOMILIST[TUK_EOMILIST_COUNT - 1].key), nullptr);
    for (int k = 0; k < TUK_EOMILIST_COUNT; k++)
        ASSERT_EQ(acc_eomilist(EOMILIST[k].key), EOMILIST[k].value);
}

TEST(JoemList, FrequencyAndFinalEntryPoints)
{
    EXPECT_EQ(is_high_freq_josa(ksc("가").c_str()), 1);
    EXPECT_EQ(is_high_freq_josa(ksc("ㄴ").c_str()), 0);
    EXPECT_EQ(is_high_freq_josa(ksc("없는말").c_str()), 0);
    EXPECT_EQ(is_high_freq_eomi(ksc("ㄴ가를").c_str()), 1);
    EXPECT_EQ(is_high_freq_eomi(ksc("ㄴ가요").c_str()), 0);
    EXPECT_EQ(is_final_eomi(ksc("ㄴ가요").c_str()), 1);
    EXPECT_EQ(is_final_eomi(ksc("ㄴ가를").c_str()), 0);
    EXPECT_EQ(is_final_eomi(ksc("없는말").c_str()), 0);
}

TEST(JoemList, DecompositionPredicates)
{
    std::string v1 = ksc("0A*은가 3요"), v2 = ksc("1A은가 1*을"), v3 = ksc("0B*어 1*이");
    std::string v4 = ksc("0C*는"), v5 = ksc("0A는 1*에서의"), v6 = ksc("0A는 1*에서 3은");
    EXPECT_EQ(is_elist_ending(v1.c_str()), 1);
    EXPECT_EQ(is_elist_ending(v2.c_str()), 0);
    EXPECT_EQ(is_elist_josa_obj(v2.c_str()), 1);
    EXPECT_EQ(is_elist_josa_obj(v1.c_str()), 0);
    EXPECT_EQ(is_elist_cont(v3.c_str()), 1);
    EXPECT_EQ(is_elist_josa_sbj(v3.c_str()), 1);
    EXPECT_EQ(is_elist_genitive(v4.c_str()), 1);
    EXPECT_EQ(is_elist_genitive(v1.c_str()), 0);
    EXPECT_EQ(is_elist_josa_gen(v5.c_str()), 1);
    EXPECT_EQ(is_elist_josa_adv(v6.c_str()), 1);   /* 에서 은 is neither */
    EXPECT_EQ(is_elist_josa_adv(v2.c_str()), 0);
    EXPECT_EQ(is_elist_josa_adv(v1.c_str()), 0);   /* no starred case particle */
    for (auto f : {is_elist_ending, is_elist_cont, is_elist_genitive, is_elist_josa_obj,
                   is_elist_josa_sbj, is_elist_josa_gen, is_elist_josa_adv})
        EXPECT_EQ(f(nullptr), 0);
}

struct StringCase {
    int (*pred)(const char *);
    const char *name;
    std::vector<const char *> yes, no;
};

TEST(JoemList, StringPredicates)
{
    const StringCase cases[] = {
        {common_xnoun, "common_xnoun", {"수", "것", "등"}, {"수수", "때", ""}},
        {is_josa_sbj, "is_josa_sbj", {"이"}, {"가", "이다"}},
        {is_josa_WzD, "is_josa_WzD", {"은"}, {"는"}},
        {is_josa_ManDo, "is_josa_ManDo", {"도", "만"}, {"만도", "은"}},
        {is_josa_obj, "is_josa_obj", {"을"}, {"를", "을까"}},
        {is_josa_genitive, "is_josa_genitive", {"의", "에서의"}, {"a", "의도", ""}},
        {is_WzDDzD, "is_WzDDzD", {"은", "는"}, {"ㄴ"}},
        {is_WfAg, "is_WfAg", {"어", "게"}, {"아"}},
        {is_Al, "is_Al", {"고"}, {"고서"}},
        {is_Xi, "is_Xi", {"지"}, {"지만"}},
        {is_WbDh_QlU, "is_WbDh_QlU", {"않", "못하", "아니하"}, {"못", "아니"}},
        {is_eomi_nominal, "is_eomi_nominal", {"기", "음"}, {"ㅁ"}},
        {is_nominal_Eomi, "is_nominal_Eomi", {"기", "음"}, {"기로"}},
        {is_AND, "is_AND", {"과", "이나"}, {"와", "나"}},
        {is_sentence_adverb, "is_sentence_adverb", {"그러나", "그리고", "그런데", "그렇지만"},
         {"그래서"}},
        {is_Gchb_AlbDhb, "is_Gchb_AlbDhb", {"대하", "관하", "통하"}, {"위하"}},
        {is_josa_soj, "is_josa_soj", {"은", "도", "만"}, {"는"}},
        {is_josa_adv_2, "is_josa_adv_2", {"에서", "로"}, {"이", "을", "의", "에서의"}},
    };
    for (const StringCase &c : cases) {
        for (const char *s : c.yes)
            EXPECT_EQ(c.pred(ksc(s).c_str()), 1) << c.name << " " << s;
        for (const char *s : c.no)
            EXPECT_EQ(c.pred(ksc(s).c_str()), 0) << c.name << " " << s;
    }
}

TEST(JoemList, DicposPredicates)
{
    struct Case {
        int (*pred)(int);
        std::vector<int> yes;
    } cases[] = {
        {is_dinf_pronoun, {4, 6, 9, 11, 12}}, {is_dinf_xnoun, {2, 3, 8, 9, 11, 12}},
        {is_dinf_det, {95, 98, 99}},          {is_dinf_adv, {94, 97, 98}},
        {is_dinf_impr, {96, 97, 99}},
    };
    for (const Case &c : cases)
        for (int d = -1; d <= 101; d++) {
            bool expected = false;
            for (int y : c.yes)
                expected |= y == d;
            EXPECT_EQ(c.pred(d), expected ? 1 : 0) << d;
        }
}

TEST(JoemList, CandidatePredicates)
{
    using tuktest::Rd;
    TUK_KWORD k;
    Rd verb;
    verb.patn = 11;
    verb.pos = 'V';
    verb.stem = "먹";
    verb.dinf = 15;  /* T */
    tuktest::fill_reading(&k, verb, 0);
    EXPECT_EQ(is_transitive(&k), 1);
    k.dinf = 14;  /* I */
    EXPECT_EQ(is_transitive(&k), 0);
    k.dinf = 20;  /* C */
    EXPECT_EQ(is_transitive(&k), 1);
    k.pos = 'N';
    EXPECT_EQ(is_transitive(&k), 0);
    k.vsfx = 5;
    EXPECT_EQ(is_transitive(&k), 1);
    k.vsfx = 0;
    tuktest::put_ksc(k.stem2, sizeof k.stem2, "하");
    EXPECT_EQ(is_transitive(&k), 1);
    EXPECT_EQ(is_transitive(nullptr), 0);

    k.dinf = 58;  /* IW: the test letters are V and K, not W */
    EXPECT_EQ(is_xverb(&k), 0);
    k.dinf = 54;  /* K */
    EXPECT_EQ(is_xverb(&k), 1);
    k.dinf = 14;
    EXPECT_EQ(is_xverb(&k), 0);

    tuktest::put_ksc(k.stem, sizeof k.stem, "아니");
    EXPECT_EQ(is_WiV_WfRU_WbDi_Gli(&k), 1);
    tuktest::put_ksc(k.stem, sizeof k.stem, "먹");
    EXPECT_EQ(is_WiV_WfRU_WbDi_Gli(&k), 0);
    k.vsfx = 7;
    EXPECT_EQ(is_WiV_WfRU_WbDi_Gli(&k), 1);

    tuktest::put_ksc(k.stem, sizeof k.stem, "수");
    k.dinf = 3;
    EXPECT_EQ(is_common_xnoun(&k), 1);
    k.dinf = 1;
    EXPECT_EQ(is_common_xnoun(&k), 0);

    TUK_KWORD n;
    Rd an;
    an.stem = "않";
    an.pos = 'V';
    tuktest::fill_reading(&n, an, 0);
    tuktest::put_ksc(k.eomi, sizeof k.eomi, "지");
    EXPECT_EQ(is_Xi_plus_xverb(&k, &n), 1);
    tuktest::put_ksc(k.eomi, sizeof k.eomi, "고");
    EXPECT_EQ(is_Xi_plus_xverb(&k, &n), 0);
}

TEST(JoemList, DecompositionIsAttachedToRankedReadingsOnly)
{
    using tuktest::Rd;
    auto t = tuktest::new_table();
    Rd a, b, c, d;
    a.patn = 11; a.pos = 'V'; a.stem = "가"; a.eomi = "ㄴ가요";
    b.patn = 2; b.stem = "가"; b.josa = "가";
    c.patn = 11; c.pos = 'V'; c.stem = "가"; c.eomi = "없는끝";
    d.patn = 2; d.stem = "가"; d.josa = "가";
    TUK_WORD *w = tuktest::add_word(t.get(), "가", {a, b, c, d});
    w->nbest = 3;
    const char *marker = "x";
    w->cand[1].eomi_dcmp = marker;  /* empty ending: left as it was */
    EXPECT_EQ(joem_decomposition(w), w);
    EXPECT_STREQ(w->cand[0].eomi_dcmp, acc_eomilist(w->cand[0].eomi));
    EXPECT_NE(w->cand[0].eomi_dcmp, nullptr);
    EXPECT_EQ(w->cand[0].josa_dcmp, nullptr);
    EXPECT_EQ(w->cand[1].eomi_dcmp, marker);
    EXPECT_EQ(std::string(w->cand[1].josa_dcmp), ksc("11이"));
    EXPECT_EQ(w->cand[2].eomi_dcmp, nullptr);   /* not listed */
    EXPECT_EQ(w->cand[3].josa_dcmp, nullptr);   /* not ranked */
}

} // namespace
