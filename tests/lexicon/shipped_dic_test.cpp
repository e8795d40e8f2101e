/*
 * The text dictionaries the build ships in xdic/ load without a rejected
 * line, in the order their loaders require.
 */
#include <gtest/gtest.h>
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

} // namespace
