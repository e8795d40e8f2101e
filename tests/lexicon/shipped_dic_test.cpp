/*
 * The text dictionaries the build ships in xdic/ load without a rejected
 * line, in the order their loaders require.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include "lexicon/dicfiles.h"
#include "tuk_usrdic.h"
#include "tuk_rmadic.h"
#include "tuk_cnndic.h"
#include "tuk_hfword.h"

using namespace tuktest;

namespace {

const std::string XDIC = std::string(TUK_BINARY_DIR) + "xdic/";

TEST(ShippedDics, LoadClean)
{
    TUK_RUNMODE rm = record_for(XDIC);
    ASSERT_EQ(load_usrdic(&rm), 0);
    ASSERT_EQ(load_rmadic(&rm), 0);
    EXPECT_EQ(rm.error_code, 0) << utf8(rm.error_word);
    EXPECT_GT(n_rmaword, 0);
    ASSERT_EQ(load_cnndic(&rm), 0);
    EXPECT_EQ(rm.error_code, 0) << utf8(rm.error_word);
    EXPECT_GT(n_Cnoun, 0);
    EXPECT_GT(n_e_Cnoun, 0);
    ASSERT_EQ(load_hfword_dic(&rm), 0);
    EXPECT_GT(n_Word, 0);

    /* every listed word is found again */
    for (int i = 0; i < n_rmaword; i++)
        EXPECT_NE(get_rma_res(rmaword + ndx_rma[i]), nullptr) << i;
    for (int i = 0; i < n_Cnoun; i++)
        EXPECT_NE(acc_cnndic(Cnoun[i]), nullptr) << i;
    EXPECT_NE(acc_hfword(ksc("있다").c_str()), nullptr);
    EXPECT_NE(acc_hfword(ksc("것은").c_str()), nullptr);
}

/* Every entry line of the shipped pre-analysed list loads: the hand list
 * and the words chosen from the corpus, merged in the loader's order. */
TEST(ShippedDics, EveryPreanalysedLineLoads)
{
    TUK_RUNMODE rm = record_for(XDIC);
    ASSERT_EQ(load_rmadic(&rm), 0);
    EXPECT_EQ(rm.error_code, 0) << utf8(rm.error_word);
    std::ifstream in(XDIC + "tuk-rma.dic", std::ios::binary);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';')
            lines++;
    EXPECT_EQ(n_rmaword, lines);
    const TUK_KWORD *k = get_rma_res(kssm("가면").c_str());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->pos, 'V');
    EXPECT_EQ(std::string(k->stem), kssm("가"));
    EXPECT_EQ(std::string(k->eomi), kssm("면"));
}

/* The contractions of 것 + 이 + ending read with the noun 것, the form the
 * dependent-noun rule after ㄹ/을 looks for (먹을 겁니다). */
TEST(ShippedDics, ContractedThingWithTheCopula)
{
    TUK_RUNMODE rm = record_for(XDIC);
    ASSERT_EQ(load_rmadic(&rm), 0);
    struct Case {
        const char *word, *eomi;
    } cases[] = {{"거야", "야"}, {"거예요", "에요"}, {"겁니까", "ㅂ니까"}, {"겁니다", "ㅂ니다"}};
    for (const Case &c : cases) {
        const TUK_KWORD *k = get_rma_res(kssm(c.word).c_str());
        ASSERT_NE(k, nullptr) << c.word;
        EXPECT_EQ(std::string(k->stem), kssm("것")) << c.word;
        EXPECT_EQ(std::string(k->eomi), kssm(c.eomi)) << c.word;
        EXPECT_EQ(k->pos, 'N') << c.word;
        EXPECT_EQ(k->patn, 3) << c.word;
        EXPECT_EQ(k->vsfx, 1) << c.word;
    }
}

} // namespace
