/*
 * Particle and ending normalisation and the surface variants: the rules
 * as tables of cases, the passes over a sentence table, and that a
 * lengthening rewrite is cut to its field and never writes past it.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <memory>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_pos.h"
#include "tuk_syllable.h"
#include "tuk_variant.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

/* KSSM bytes of a UTF-8 string; "ㄴ", "ㄹ", "ㅁ", "ㅂ" as lone consonants. */
std::string kssm(const std::string &text)
{
    // Each jamo here is three bytes in UTF-8. These four skip KSC2KSSM: their two-byte code is
    // built from the initial-consonant number by tuk_lone_consonant. A lone consonant not listed
    // would fall through to the general conversion below.
    struct { const char *jamo; int cho; } lone[] = {
        {"ㄴ", TUK_CHO_N}, {"ㄹ", TUK_CHO_R}, {"ㅁ", TUK_CHO_M}, {"ㅂ", TUK_CHO_B},
    };
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        bool done = false;
        for (auto &l : lone)
            if (text.compare(i, strlen(l.jamo), l.jamo) == 0) {
                char b[2];
                tuk_put_code(b, tuk_lone_consonant(l.cho));
                out.append(b, 2);
                i += strlen(l.jamo);
                done = true;
            }
        if (done)
            continue;
        // A lead byte of 0xE0 or more takes three bytes, which covers Hangul syllables; everything
        // else takes one. Two-byte and four-byte UTF-8 sequences would be split wrongly, so case
        // texts must keep to ASCII and three-byte characters.
        size_t n = ((unsigned char)text[i] >= 0xE0) ? 3 : 1;
        std::string k = ksc(text.substr(i, n));
        char buf[8] = {0};
        KSC2KSSM(k.c_str(), buf);
        out += buf;
        i += n;
    }
    return out;
}

/* KS C 5601 text of a KSSM string, in UTF-8, for readable comparisons. */
std::string readable(const char *kssm_text)
{
    // The fixed buffer limits the input; the longest string passed here is twelve syllables, 24
    // bytes plus the terminator.
    char buf[64] = {0};
    KSSM2KSC(kssm_text, buf);
    return utf8(buf);
}

std::unique_ptr<TUK_OUTPUT> new_table()
{
    // The empty parentheses value-initialise the table, so a plain struct starts all zero and a
    // test sets only the fields it cares about.
    return std::unique_ptr<TUK_OUTPUT>(new TUK_OUTPUT());
}

} // namespace

TEST(NormalizeJosa, RulesByVariantCodes)
{
    // The columns are the particle, its two variant codes, the expected text and the first code
    // afterwards. 께서는 with 0/2 shows two rules chained: 께서 is dropped, the remaining 는 becomes 은,
    // and the first code changes from 0 to 1. Codes without a rule for the particle, such as 5 for
    // 라고 or a second code of 9 for 게, leave the text alone.
    struct { const char *josa; int var; int var2; const char *want; int var_after; } cases[] = {
        {"가", 1, 0, "이", 1}, {"도", 1, 0, "도", 1}, {"는", 1, 0, "은", 1},
        {"를", 1, 0, "을", 1}, {"와", 1, 0, "과", 1}, {"야", 1, 0, "아", 1},
        {"가도", 1, 0, "이도", 1}, {"서", 4, 0, "에서", 4}, {"서", 7, 0, "에서", 7},
        {"서는", 4, 0, "에서는", 4}, {"로", 2, 0, "으로", 2}, {"라고", 3, 0, "이라고", 3},
        {"라고", 5, 0, "라고", 5}, {"가", 0, 0, "가", 0},
        {"께", 0, 2, "에게", 0}, {"께도", 0, 2, "에게도", 0}, {"께서", 0, 2, "이", 0},
        {"께서는", 0, 2, "은", 1}, {"께서도", 0, 2, "도", 0}, {"께서만은", 0, 2, "만은", 0},
        {"한테", 0, 3, "에게", 0}, {"한테서", 0, 3, "에게서", 0},
        {"게", 0, 1, "에게", 0}, {"게는", 0, 1, "에게는", 0}, {"게", 0, 9, "게", 0},
    };
    for (auto &c : cases) {
        char josa[TUK_JOSA_SIZE] = {0};
        std::string k = kssm(c.josa);
        // The copy carries no terminator; the zeroed array supplies it.
        memcpy(josa, k.data(), k.size());
        unsigned char var[7] = {0};
        var[TUK_VAR_JOSA] = (unsigned char)c.var;
        var[TUK_VAR_JOSA2] = (unsigned char)c.var2;
        normalizeJosa(josa, var);
        EXPECT_EQ(readable(josa), c.want) << c.josa << " " << c.var << "/" << c.var2;
        EXPECT_EQ(var[TUK_VAR_JOSA], c.var_after) << c.josa;
    }
}

TEST(NormalizeJosa, LengtheningIsCutToTheField)
{
    /* twelve syllables fill the 24 bytes of text; a prefix must not push
     * the terminator or a byte past the field */
    char buf[TUK_JOSA_SIZE + 8];
    // The 0x5A fill makes a stray write visible: the eight bytes after the field must still hold
    // it after the call.
    memset(buf, 0x5A, sizeof(buf));
    std::string twelve;
    for (int k = 0; k < 12; k++)
        twelve += "도";
    std::string k = kssm(twelve);
    ASSERT_EQ(k.size(), 24u);
    // The 25 bytes are the 24 of text and the terminator.
    memcpy(buf, k.c_str(), 25);
    unsigned char var[7] = {0};
    var[TUK_VAR_JOSA] = 2;
    normalizeJosa(buf, var);
    EXPECT_EQ(strlen(buf), 24u);
    // A prefix of 2 bytes leaves 22 of the 24 for the old text, so eleven of the twelve syllables
    // survive. The substr counts in UTF-8, three bytes a syllable.
    EXPECT_EQ(readable(buf), "으" + twelve.substr(0, 11 * 3));
    for (size_t i = TUK_JOSA_SIZE; i < sizeof(buf); i++)
        EXPECT_EQ(buf[i], 0x5A) << i;

    /* two prefixes (에 by josa_var 4, 에 again by josa_var2 1) */
    memcpy(buf, k.c_str(), 25);
    var[TUK_VAR_JOSA] = 4;
    var[TUK_VAR_JOSA2] = 1;
    normalizeJosa(buf, var);
    EXPECT_EQ(strlen(buf), 24u);
    // Both prefixes together take 4 bytes, leaving 20, which is ten syllables.
    EXPECT_EQ(readable(buf), "에에" + twelve.substr(0, 10 * 3));

    /* an odd byte at the end: the cut keeps whole characters only */
    std::string odd = kssm(twelve.substr(0, 11 * 3)) + "x";
    // The guard bytes are laid down afresh so that this case is judged on its own.
    memset(buf, 0x5A, sizeof(buf));
    memcpy(buf, odd.c_str(), odd.size() + 1);
    var[TUK_VAR_JOSA] = 3;
    var[TUK_VAR_JOSA2] = 0;
    normalizeJosa(buf, var);
    EXPECT_EQ(strlen(buf), 24u);
    // The input is 22 bytes of syllables plus one x; with the 2-byte prefix that makes 25, one too
    // many, so the x is what gets lost.
    EXPECT_EQ(readable(buf), "이" + twelve.substr(0, 11 * 3));
    EXPECT_EQ(buf[TUK_JOSA_SIZE], 0x5A);

    // Either pointer may be null; the calls only have to return.
    normalizeJosa(nullptr, var);
    normalizeJosa(buf, nullptr);
}

TEST(NormalizeEomi, RulesByEndingVariant)
{
    // Under variant 13 the syllable after the consonant decides the result: ㄴ다 gives 는다, while ㄴ
    // alone and ㄴ데 give 은 and 은데. Variants 0, 2 and 15 change nothing here.
    struct { const char *eomi; int var; const char *want; } cases[] = {
        {"ㄴ다", 13, "는다"}, {"ㄴ", 13, "은"}, {"ㄴ데", 13, "은데"}, {"ㄹ수록", 13, "을수록"},
        {"ㅁ", 13, "음"}, {"ㅂ시다", 13, "읍시다"}, {"면", 13, "으면"},
        {"ㅂ니다", 14, "습니다"}, {"아서", 1, "어서"}, {"아서", 0, "아서"},
        {"아서", 2, "아서"}, {"ㄴ다", 15, "ㄴ다"},
    };
    for (auto &c : cases) {
        char eomi[TUK_EOMI_SIZE] = {0};
        std::string k = kssm(c.eomi);
        memcpy(eomi, k.data(), k.size());
        normalizeEomi(eomi, c.var);
        EXPECT_EQ(std::string(eomi), kssm(c.want)) << c.eomi << " " << c.var;
    }

    /* seven syllables plus 으: cut to 14 bytes, nothing past the field */
    char buf[TUK_EOMI_SIZE + 4];
    memset(buf, 0x5A, sizeof(buf));
    std::string k = kssm("다고까지라도요");
    memcpy(buf, k.c_str(), k.size() + 1);
    normalizeEomi(buf, 13);
    // 으 takes 2 of the 14 bytes, so six of the seven syllables remain and the final 요 is dropped.
    EXPECT_EQ(std::string(buf), kssm("으다고까지라도"));
    for (size_t i = TUK_EOMI_SIZE; i < sizeof(buf); i++)
        EXPECT_EQ(buf[i], 0x5A);
    normalizeEomi(nullptr, 13);
}

TEST(NormalizePass, EveryCandidateOfEveryWord)
{
    auto t = new_table();
    t->nword = 2;
    t->words[0].ncand = 2;
    TUK_KWORD *a = &t->words[0].cand[0];
    strcpy(a->josa, kssm("가").c_str());
    a->josa_var = 1;
    strcpy(a->eomi, kssm("ㄴ다").c_str());
    a->eomi_var = 13;
    TUK_KWORD *b = &t->words[0].cand[1];
    strcpy(b->josa, kssm("서").c_str());
    b->josa_var = 4;
    t->words[1].ncand = 1;
    TUK_KWORD *c = &t->words[1].cand[0];
    strcpy(c->josa, kssm("께서는").c_str());
    c->josa_var2 = 2;
    /* beyond ncand: left alone */
    TUK_KWORD *d = &t->words[1].cand[1];
    strcpy(d->josa, kssm("가").c_str());
    d->josa_var = 1;

    // The result is the table's word count, not the number of candidates or rewrites.
    EXPECT_EQ(normalize_JosaEomi(t.get()), 2);
    EXPECT_EQ(std::string(a->josa), kssm("이"));
    EXPECT_EQ(std::string(a->eomi), kssm("는다"));
    EXPECT_EQ(std::string(b->josa), kssm("에서"));
    EXPECT_EQ(std::string(c->josa), kssm("은"));
    // The pass hands the changed variant code back to the candidate, not just the new text.
    EXPECT_EQ(c->josa_var, 1);
    EXPECT_EQ(std::string(d->josa), kssm("가"));

    /* damaged counts do not take the pass outside the table */
    t->nword = 1000;
    t->words[0].ncand = 55;
    // The count comes back as stored, not clamped, even though the walk has to stop at the table's
    // end. Only the return values are compared from here on, since the first pass has already
    // rewritten the candidates.
    EXPECT_EQ(normalize_JosaEomi(t.get()), 1000);
    t->nword = -4;
    EXPECT_EQ(normalize_JosaEomi(t.get()), -4);
    EXPECT_EQ(normalize_JosaEomi(nullptr), 0);
}

TEST(PomiVariants, MappingsGiveTheSurfaceRows)
{
    // In the bit sets 1 stands for 겠, 2 and 4 each for a past-tense syllable and 8 for 시. So 7 = 4
    // + 2 + 1 reads 았었겠, and 13 = 8 + 4 + 1 reads 셨겠, where 시 and the past syllable contract.
    struct { int (*map)(int); int bits; const char *form; } cases[] = {
        {pomi_WfV2WbV, 2, "았"}, {pomi_WfV2WbV, 4, "았"}, {pomi_WfV2WbV, 7, "았었겠"},
        {pomi_WfV2WjV, 5, "였겠"}, {pomi_WfV2WjV, 6, "였었"},
        {pomi_WfV2V, 4, "ㅆ"}, {pomi_WfV2V, 3, "ㅆ겠"},
        {pomi_WfV2bV, 6, "0았었"}, {pomi_WfV2fV, 3, "0었겠"}, {pomi_WfV2jV, 2, "0였"},
        {pomi_WfV2jV, 12, "셨"}, {pomi_WfV2jV, 11, "셨겠"}, {pomi_WfV2jV, 13, "셨겠"},
        {pomi_WfV2jV, 14, "셨었"}, {pomi_WfV2jV, 15, "셨었겠"},
        {pomi_WfV2cV, 7, "0앴었겠"}, {pomi_WfV2lcV, 2, "5앴"}, {pomi_WfV2IfV, 6, "렀었"},
        {pomi_Ui2WzUi, 8, "으시"}, {pomi_Ui2WzUi, 9, "으시겠"}, {pomi_Ui2WzUi, 12, "으시었"},
        {pomi_Ui2WzUi, 15, "으시었었겠"}, {pomi_Ui2WzUjV, 10, "으셨"},
        {pomi_Ui2WzUjV, 13, "으셨겠"}, {pomi_Ui2WzUjV, 15, "으셨었겠"},
    };
    for (auto &c : cases) {
        int row = c.map(c.bits);
        // Values up to 15 are the plain bit sets, so a mapped row must lie above them. Both range
        // checks are ASSERTs because the row indexes pomidic just below.
        ASSERT_GT(row, 15) << c.form;
        ASSERT_LT(row, TUK_POMI_ROWS) << c.form;
        EXPECT_EQ(std::string(pomidic[1][row]), ksc(c.form)) << c.form << " row " << row;
    }
    /* unlisted bit sets keep their value */
    EXPECT_EQ(pomi_WfV2WbV(8), 8);
    EXPECT_EQ(pomi_WfV2WbV(1), 1);
    EXPECT_EQ(pomi_Ui2WzUjV(8), 8);
    EXPECT_EQ(pomi_Ui2WzUi(4), 4);
    EXPECT_EQ(pomi_WfV2jV(9), 9);
}

TEST(PomiVariants, ConvVarByType)
{
    // The type picks the mapping and the bits pick the row: type 1 with 2 gives row 16. Values
    // that are already rows, 16 and 40, pass through unchanged, and so does 0. Types 0, 2, 13, 255
    // and -1 have no mapping and return the bits.
    struct { int var; int pomi; int row; } cases[] = {
        {1, 2, 16}, {3, 4, 20}, {4, 7, 38}, {5, 2, 39}, {6, 2, 43}, {7, 12, 31},
        {8, 2, 51}, {9, 2, 55}, {10, 2, 64}, {11, 8, 24}, {12, 10, 60},
        {0, 4, 4}, {2, 4, 4}, {13, 4, 4}, {255, 4, 4}, {-1, 4, 4},
        {1, 16, 16}, {1, 40, 40}, {1, 0, 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(pomi_conv_var(c.var, c.pomi), c.row) << c.var << " " << c.pomi;
}

TEST(XomiVariants, RowForEachType)
{
    // Indexed by type. Types 4 and 5 share row 10, and types 0 and 2 stay on the base row 0.
    int want[] = {0, 3, 0, 4, 10, 10, 5, 6, 7, 8, 9, 11};
    for (int v = 0; v < 12; v++)
        EXPECT_EQ(adjust_xomi(v), want[v]) << v;
    /* past xomidic: keep the base connective rather than name a row
     * outside the table */
    for (int v : {12, 13, 200, 255, -1})
        EXPECT_EQ(adjust_xomi(v), 0) << v;
}

TEST(EomiVariants, FirstSyllableRewrites)
{
    // Types 4 and 5 remove the first syllable, so 어서 becomes 서; when nothing is left, the field
    // receives the four letters NULL rather than an empty string. Types 6 to 10 replace the first
    // syllable with a two-byte code, written here as raw bytes.
    struct { const char *eomi; int var; std::string want; } cases[] = {
        {"어서", 3, kssm("여서")}, {"어서", 11, kssm("러서")}, {"어서", 0, kssm("어서")},
        {"어서", 2, kssm("어서")}, {"어", 4, "NULL"}, {"어", 5, "NULL"},
        {"어서", 4, kssm("서")}, {"어서요", 5, kssm("서요")},
        {"아서", 6, std::string("\x84\x61", 2) + kssm("서")},
        {"어도", 7, std::string("\x84\xE1", 2) + kssm("도")},
        {"어", 8, std::string("\x85\x61", 2)},
        {"어", 9, std::string("\x84\x81", 2)},
        {"어라", 10, std::string("\x85\xE1", 2) + kssm("라")},
    };
    for (auto &c : cases) {
        char eomi[TUK_EOMI_SIZE] = {0};
        std::string k = kssm(c.eomi);
        memcpy(eomi, k.data(), k.size());
        eomi_conv_var(c.var, eomi);
        EXPECT_EQ(std::string(eomi), c.want) << c.eomi << " " << c.var;
    }
    // One byte is less than a whole two-byte character, so type 4 has no syllable to remove and
    // the text stays, without turning into NULL.
    char one[TUK_EOMI_SIZE] = "x";
    eomi_conv_var(4, one);
    EXPECT_STREQ(one, "x");
    eomi_conv_var(4, nullptr);
}

TEST(SurfacePass, FourStepsPerCandidate)
{
    auto t = new_table();
    t->nword = 1;
    TUK_WORD *w = &t->words[0];
    w->ncand = 6;
    TUK_KWORD *k = w->cand;
    /* 0: dropped copula, pre-final 었 as 았 */
    k[0].vsfx = TUK_VSF_COPULA;
    // Ending variant 15 is what drops the copula. Candidate 1 has the same suffix but variant 0,
    // and keeps it.
    k[0].eomi_var = 15;
    k[0].pomi = 2;
    k[0].pomi_var = 1;
    strcpy(k[0].eomi, kssm("다").c_str());
    /* 1: copula kept, pomi 0 stays whatever pomi_var says */
    k[1].vsfx = TUK_VSF_COPULA;
    k[1].pomi_var = 1;
    /* 2: auxiliary reading, connective from xomi_var */
    strcpy(k[2].stem2, kssm("보").c_str());
    // Type 1 maps to connective 3 through adjust_xomi; this happens only because stem2 is filled.
    k[2].xomi_var = 1;
    /* 3: auxiliary reading with 고 keeps it */
    strcpy(k[3].stem2, kssm("있").c_str());
    k[3].xomi = 1;
    // Type 6 would give connective 5, but the connective 1 already set wins.
    k[3].xomi_var = 6;
    /* 4: no second stem: xomi untouched */
    k[4].xomi_var = 3;
    /* 5: ending absorbed by the stem */
    strcpy(k[5].eomi, kssm("어").c_str());
    k[5].eomi_var = 4;

    // The table is changed in place and the same pointer is returned.
    EXPECT_EQ(rec_eomi_variant(t.get()), t.get());
    EXPECT_EQ(k[0].vsfx, TUK_VSF_NULL);
    EXPECT_EQ(k[0].pomi, 16);
    EXPECT_EQ(std::string(k[0].eomi), kssm("다"));
    EXPECT_EQ(k[1].vsfx, TUK_VSF_COPULA);
    EXPECT_EQ(k[1].pomi, 0);
    EXPECT_EQ(k[2].xomi, 3);
    EXPECT_EQ(k[3].xomi, 1);
    EXPECT_EQ(k[4].xomi, 0);
    EXPECT_STREQ(k[5].eomi, "NULL");

    t->nword = 500;
    w->ncand = 99;
    // With oversized counts the pass must still stay inside the table and return normally;
    // candidate contents are not compared again.
    EXPECT_EQ(rec_eomi_variant(t.get()), t.get());
    EXPECT_EQ(rec_eomi_variant(nullptr), nullptr);
}
