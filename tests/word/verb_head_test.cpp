/*
 * The contracted ㄻ of a verb stem is read from the frame's word at the
 * stem's position, which for an ASCII-headed word lies after the head.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include "lexicon/dicfiles.h"
#include "tuk_verb.h"
#include "tuk_open.h"
#include "tuk_codes.h"
#include "tuk_syllable.h"

using namespace tuktest;

namespace {

int analyse_sam(const char *frame_word, std::string *stem)
{
    static TUK_RUNMODE rm = record_for(TUK_TEST_XDIC);
    static int loaded = load_dov_dics(&rm);
    EXPECT_EQ(loaded, 0);
    static TUK_WORD w;
    memset(&w, 0, sizeof w);
    strcpy(w.word, ksc(frame_word).c_str());
    w.ncand = 1;
    TUK_KWORD *c = &w.cand[0];
    /* 삶 read as 사 + the ending ㅁ: the ㄹ of 살 was absorbed. */
    std::string sa = kssm("사");
    strcpy(c->stem, sa.c_str());
    tuk_put_code(c->eomi, tuk_lone_consonant(TUK_CHO_M));
    c->eomi[2] = 0;
    c->eomi_var = 13;
    c->patn = 11;
    c->pos = 'V';
    c->pos2 = '?';
    is_verb(&w, 0, c, 2, tuk_code_at(sa.c_str()));
    *stem = c->stem;
    return c->dinf;
}

TEST(VerbStem, ContractedFinalReadAfterAsciiHead)
{
    std::string plain, headed;
    int d1 = analyse_sam("삶", &plain);
    int d2 = analyse_sam("PC삶", &headed);
    EXPECT_EQ(plain, kssm("살"));
    EXPECT_NE(d1, 0);
    EXPECT_EQ(headed, plain);
    EXPECT_EQ(d2, d1);
}

} // namespace
