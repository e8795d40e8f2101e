/*
 * Particle and ending tables: the whole lists (counts, order, every row
 * found at its own index, the flag counts), the lookups on the edge cases
 * of the particle normalisation, and the bounds of tails and buffers.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_joem.h"
#include "tuk_syllable.h"

using tuktest::ksc;

namespace {

/* One KSSM code per syllable of a UTF-8 Hangul string, 0-terminated. */
std::vector<int> syl(const std::string &utf8)
{
    // Bytes are taken in pairs, so the text must be Hangul only; one ASCII letter would shift
    // every pair after it.
    std::string k = ksc(utf8);
    std::vector<int> out;
    for (size_t i = 0; i + 1 < k.size(); i += 2)
        out.push_back(KSSMcode((unsigned char)k[i], (unsigned char)k[i + 1]));
    out.push_back(0);
    return out;
}

// The closing 0 is not counted, which gives the n that the table lookups expect.
int len(const std::vector<int> &w) { return (int)w.size() - 1; }

std::vector<int> row_of(const int32_t *row)
{
    std::vector<int> out;
    // Reading stops at the first 0, so a row needs at least one 0 of padding after its last
    // syllable.
    for (int k = 0; row[k]; k++)
        out.push_back(row[k]);
    out.push_back(0);
    return out;
}

/* The row holding exactly this word, by scanning (not by the search). */
int scan_josa(const std::string &utf8)
{
    std::vector<int> w = syl(utf8);
    // Whole vectors are compared, closing 0 included, so 에게 does not match the row 에게서. A word not
    // in the list gives -1, the same value as a failed lookup, so a test that compares the two
    // should also check that the row exists.
    for (int r = 0; r < TUK_JOSA2_ROWS; r++)
        if (row_of(JOSA_2[r]) == w)
            return r;
    return -1;
}

int scan_eomi(const std::string &utf8)
{
    std::vector<int> w = syl(utf8);
    for (int r = 0; r < TUK_EOMI2_ROWS; r++)
        if (row_of(EOMI_2[r]) == w)
            return r;
    return -1;
}

int syllable_number(int kssm) { return tuk_kssm_syllable_number(kssm); }

// KSSM codes of 로 and 께, the two first syllables that the particle lookup rewrites whatever
// follows them.
const int SYL_RO = 0x9DA1, SYL_KKE = 0x8D41;

} // namespace

TEST(JoemLists, RowsAreWellFormedAndStrictlyOrdered)
{
    struct { const int32_t *base; int rows; int width; int maxsyl; } lists[] = {
        {&JOSA_2[0][0], TUK_JOSA2_ROWS, TUK_JOSA2_WIDTH, 11},
        {&EOMI_2[0][0], TUK_EOMI2_ROWS, TUK_EOMI2_WIDTH, 7},
    };
    for (auto &l : lists) {
        for (int r = 0; r < l.rows; r++) {
            const int32_t *row = l.base + (size_t)r * l.width;
            int n = 0;
            while (n < l.width && row[n])
                n++;
            // One-syllable particles and endings are kept as flags in JOEM, so a row has two
            // syllables or more.
            ASSERT_GE(n, 2) << r;
            ASSERT_LE(n, l.maxsyl) << r;
            for (int k = 0; k < n; k++) {
                EXPECT_EQ(row[k] & ~0xFFFF, 0) << r;
                // The syllable number is used as an index into JOEM, and a negative one would fall
                // outside it.
                EXPECT_GE(syllable_number(row[k]), 0) << "row " << r << " is not KS C 5601";
            }
            for (int k = n; k < l.width; k++)
                EXPECT_EQ(row[k], 0) << r;
            if (r > 0) {
                // Order is judged with wordcmp, the lookups' own notion of order. Strictly less
                // also rules out duplicates, which could not each be found at their own index.
                EXPECT_LT(wordcmp(row - l.width, row), 0) << "row " << r << " out of order";
            }
        }
    }
}

TEST(JoemLists, EveryEndingRowIsFoundAtItsIndex)
{
    for (int r = 0; r < TUK_EOMI2_ROWS; r++) {
        std::vector<int> w = row_of(EOMI_2[r]);
        // The bare search and the bounded lookup must agree on the index for every row.
        ASSERT_EQ(two_syl_eomi(w.data()), r);
        ASSERT_EQ(acc_eomi_table(w.data(), len(w), 0), r);
    }
}

TEST(JoemLists, EveryParticleRowIsFoundUnlessNormalisedAway)
{
    /* Tails beginning with 로 or 께 are rewritten before the search, to
     * 으로... or 에게..., which the list does not hold. */
    int unreachable = 0;
    for (int r = 0; r < TUK_JOSA2_ROWS; r++) {
        std::vector<int> w = row_of(JOSA_2[r]);
        int kind = -7;
        int found = acc_josa_table(w.data(), len(w), 0, &kind);
        // The top bit is masked off on both sides, as wordcmp ignores it too.
        if ((w[0] & 0x7FFF) == (SYL_RO & 0x7FFF) || (w[0] & 0x7FFF) == (SYL_KKE & 0x7FFF)) {
            // This also forbids a row together with its rewritten form. 로부터 is looked up as 으로부터,
            // which is listed, so a row 로부터 would be found under the other index and fail here.
            EXPECT_EQ(found, -1) << r;
            unreachable++;
        } else {
            ASSERT_EQ(found, r);
            // The tail starts at 0, so no pronoun can stand before it. A row beginning with 한테
            // would come back with another kind and fail.
            EXPECT_EQ(kind, 0);
        }
    }
    // The count is fixed so that adding or removing such a row does not go unnoticed.
    EXPECT_EQ(unreachable, 18);
}

TEST(JoemLists, FlagCountsAndBits)
{
    int count[8] = {0};
    for (int k = 0; k < TUK_JOEM_SIZE; k++)
        for (int b = 0; b < 8; b++)
            if (JOEM[k] & (1 << b))
                count[b]++;
    // Bits 0 and 1 mark the one-syllable particles and endings, so these counts must equal the
    // lengths of the two lists spelled out below.
    EXPECT_EQ(count[0], 29);
    EXPECT_EQ(count[1], 50);
    EXPECT_EQ(count[2], 35);
    EXPECT_EQ(count[3], 66);
    EXPECT_EQ(count[4], 66);
    EXPECT_EQ(count[5], 116);
    EXPECT_EQ(count[6], 0);
    EXPECT_EQ(count[7], 0);

    /* bits 0x04..0x20 are exactly the lists' first and second syllables */
    std::vector<unsigned char> want(TUK_JOEM_SIZE, 0);
    for (int r = 0; r < TUK_JOSA2_ROWS; r++) {
        // Flags are joined with OR because one syllable may stand first in one row and second in
        // another, or occur in both lists.
        want[syllable_number(JOSA_2[r][0])] |= JOEM_JOSA2_FIRST;
        want[syllable_number(JOSA_2[r][1])] |= JOEM_JOSA2_SECOND;
    }
    for (int r = 0; r < TUK_EOMI2_ROWS; r++) {
        want[syllable_number(EOMI_2[r][0])] |= JOEM_EOMI2_FIRST;
        want[syllable_number(EOMI_2[r][1])] |= JOEM_EOMI2_SECOND;
    }
    // The mask 0x3C is 0x04 + 0x08 + 0x10 + 0x20. It leaves out bits 0 and 1, which do not come
    // from these rows.
    for (int k = 0; k < TUK_JOEM_SIZE; k++)
        EXPECT_EQ(JOEM[k] & 0x3C, want[k]) << k;

    /* the one-syllable particles and endings as listed */
    std::vector<int> josa1 = syl("가게고과께나는니다도든라랑로를만며아야에엔엘여와요은을의이");
    std::vector<int> eomi1 = syl("건게고곤군기긴길나냐냔네는니다단대던되든듯디라란랄래랴러려련렴"
                                 "마매며면세소아어오은을음자잔잘죠지진질");
    ASSERT_EQ(len(josa1), 29);
    ASSERT_EQ(len(eomi1), 50);
    // The loops only show that listed syllables carry the bit. That no other syllable does follows
    // from the counts above, 29 and 50, since neither list repeats a syllable.
    for (int k = 0; k < len(josa1); k++)
        EXPECT_TRUE(JOEM_info(josa1[k]) & JOEM_JOSA1) << k;
    for (int k = 0; k < len(eomi1); k++)
        EXPECT_TRUE(JOEM_info(eomi1[k]) & JOEM_EOMI1) << k;
}

TEST(JoemInfo, CodesOutsideKsc5601HaveNoFlags)
{
    // 0x21 is bit 0, the one-syllable particle, together with bit 5, one of the four bits for a
    // place in a longer row.
    EXPECT_EQ(JOEM_info(syl("가")[0]), 0x21);
    EXPECT_EQ(JOEM_info(0x99B1), 0);   /* 똠, a CP949 extension syllable */
    EXPECT_EQ(JOEM_info(0x8841), 0);   /* the jamo ㄱ */
    EXPECT_EQ(JOEM_info(0), 0);
    EXPECT_EQ(JOEM_info(-1), 0);
    // The low 16 bits are the code of 가. Higher bits must make the lookup fail instead of being
    // cut off, or a wrong value would pass for a real syllable.
    EXPECT_EQ(JOEM_info(0x10000 | 0x8861), 0);
    EXPECT_EQ(JOEM_info(0x0861), 0);   /* 가 without its top bit */
}

TEST(JoemInfo, PronounSyllables)
{
    // After 내, 네 or 제 a tail beginning with 게 is read as 에게, so 나 and 너 must not count although
    // they differ only in the vowel.
    struct { const char *s; int yes; } cases[] = {
        {"내", 1}, {"네", 1}, {"제", 1}, {"나", 0}, {"너", 0}, {"게", 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(DcDgXg(syl(c.s)[0]), c.yes) << c.s;
    // 0x9081 is 내. Unlike wordcmp, this test does not ignore the top bit.
    EXPECT_EQ(DcDgXg(0x9081 & 0x7FFF), 0);   /* exact code only */
    EXPECT_EQ(DcDgXg(0x9081 | 0x10000), 0);
}

TEST(Wordcmp, ComparesLow15BitsAndLength)
{
    std::vector<int> a = syl("에게"), b = syl("에게서"), c = syl("에서");
    EXPECT_EQ(wordcmp(a.data(), a.data()), 0);
    // When the first word is a prefix of the second the result is exactly -1. At a differing
    // syllable it is the difference of the two 15-bit codes, as checked two lines below.
    EXPECT_EQ(wordcmp(a.data(), b.data()), -1);
    EXPECT_GT(wordcmp(b.data(), a.data()), 0);
    EXPECT_EQ(wordcmp(a.data(), c.data()), (a[1] & 0x7FFF) - (c[1] & 0x7FFF));
    std::vector<int> low = a;
    low[0] &= 0x7FFF;
    EXPECT_EQ(wordcmp(low.data(), a.data()), 0);

    std::vector<int> long1(30, 0x8861), long2(30, 0x8861);
    long1[29] = long2[29] = 0;
    long2[26] = 0x8862;
    EXPECT_EQ(wordcmp(long1.data(), long2.data()), -1);   /* 25 equal */
    int empty[] = {0};
    EXPECT_EQ(wordcmp(empty, empty), 0);
    EXPECT_EQ(wordcmp(empty, a.data()), -1);
    EXPECT_GT(wordcmp(a.data(), empty), 0);
    // Masked to 15 bits this code is 0, so the end of a word has to be recognised from the full
    // value.
    int odd[] = {0x8000, 0};   /* no 15-bit value, still longer than empty */
    EXPECT_GT(wordcmp(odd, empty), 0);
}

TEST(AccJosa, OneSyllableAndLists)
{
    // For a one-syllable tail the 1 means that the flag is set; for a longer tail the result is a
    // row index, and 같이 is row 0. A caller must therefore compare with -1, not test for zero, and
    // needs the tail length to tell the flag answer from row 1.
    struct { const char *word; int start; int result; } cases[] = {
        {"가", 0, 1}, {"게", 0, 1}, {"서", 0, -1}, {"이", 0, 1}, {"학교서", 2, -1},
        {"같이", 0, 0}, {"내게", 1, 1},
    };
    for (auto &c : cases) {
        std::vector<int> w = syl(c.word);
        int kind = 99;
        EXPECT_EQ(acc_josa_table(w.data(), len(w), c.start, &kind), c.result) << c.word;
    }
    std::vector<int> w = syl("집에서");
    // The kind pointer may be null when the caller does not need it.
    EXPECT_EQ(acc_josa_table(w.data(), 3, 1, nullptr), scan_josa("에서"));
    EXPECT_EQ(acc_josa_table(w.data(), 3, 0, nullptr), -1);
}

TEST(AccJosa, NormalisedTails)
{
    // The whole word is passed with a start index because the pronoun rule looks at the syllable
    // before the tail: in 내게서 the tail 게서 becomes 에게서 only because 내 precedes it. Kind
    // JOSA_NORM_NONE does not mean that the tail is unchanged, since 로부터 is searched as 으로부터 and
    // still reports it.
    struct { const char *word; int start; const char *entry; int kind; } cases[] = {
        {"제게는", 1, "에게는", JOSA_NORM_PRONOUN},
        {"내게서", 1, "에게서", JOSA_NORM_PRONOUN},
        {"한테서", 0, "에게서", JOSA_NORM_HANTE},
        {"친구한테서", 2, "에게서", JOSA_NORM_HANTE},
        {"께서", 0, "에게서", JOSA_NORM_KKE},
        {"께도", 0, "에게도", JOSA_NORM_KKE},
        {"로부터", 0, "으로부터", JOSA_NORM_NONE},
        {"로서", 0, "으로서", JOSA_NORM_NONE},
        {"학교로서", 2, "으로서", JOSA_NORM_NONE},
    };
    for (auto &c : cases) {
        std::vector<int> w = syl(c.word);
        int kind = -1;
        int row = scan_josa(c.entry);
        // Without this check a missing entry would give -1 on both sides and the comparison below
        // would pass.
        ASSERT_GE(row, 0) << c.entry;
        EXPECT_EQ(acc_josa_table(w.data(), len(w), c.start, &kind), row) << c.word;
        EXPECT_EQ(kind, c.kind) << c.word;
    }
    /* the one-syllable tail 게 of 내게 answers from its flags; the search
     * itself reads it as 에게 */
    for (const char *pronoun : {"내게", "네게", "제게"}) {
        std::vector<int> p = syl(pronoun);
        int k = -1;
        // With n = 2 and start = 1 the tail is one syllable, so the flag of 게 decides and no row
        // is searched.
        EXPECT_EQ(acc_josa_table(p.data(), 2, 1, &k), 1) << pronoun;
        EXPECT_EQ(two_syl_josa(p.data(), 1, &k), scan_josa("에게")) << pronoun;
        EXPECT_EQ(k, JOSA_NORM_PRONOUN);
    }
    /* 나게 is no pronoun: 게... at index 1 is not rewritten, and 게다 is no particle */
    std::vector<int> w = syl("나게");
    int kind = -1;
    EXPECT_EQ(acc_josa_table(w.data(), 2, 0, &kind), -1);
}

TEST(AccJosa, TailBounds)
{
    /* thirteen syllables: -1 without search, kind untouched */
    std::vector<int> w = syl("에게서부터만큼만이라도까지요");
    ASSERT_EQ(len(w), 14);
    // 42 is no valid kind, so finding it afterwards shows that these calls returned before writing
    // the kind.
    int kind = 42;
    EXPECT_EQ(acc_josa_table(w.data(), 14, 1, &kind), -1);
    EXPECT_EQ(kind, 42);
    /* an empty tail is not a particle */
    EXPECT_EQ(acc_josa_table(w.data(), 3, 3, &kind), -1);
    EXPECT_EQ(acc_josa_table(w.data(), 3, 5, &kind), -1);
    EXPECT_EQ(acc_josa_table(w.data(), 3, -1, &kind), -1);
    EXPECT_EQ(kind, 42);
    EXPECT_EQ(acc_josa_table(nullptr, 3, 0, &kind), -1);
    /* the tail ends at n even when the array goes on */
    std::vector<int> g = syl("같이도");
    // The same array gives 같이 with n = 2 and 같이도 with n = 3, so n sets the end and not the closing
    // 0.
    EXPECT_EQ(acc_josa_table(g.data(), 2, 0, &kind), 0);
    EXPECT_EQ(acc_josa_table(g.data(), 3, 0, &kind), scan_josa("같이도"));
    /* a syllable outside KS C 5601 has no flags */
    std::vector<int> x = {0x99B1, syl("이")[0], 0};
    // 이 is a particle by itself, but the tail starts with a syllable that has no flags, so the
    // lookup fails.
    EXPECT_EQ(acc_josa_table(x.data(), 2, 0, &kind), -1);
    EXPECT_EQ(acc_josa_table(x.data(), 1, 0, &kind), -1);
}

TEST(NormalizeJosa, KindsAndOutput)
{
    // The kinds are 0 for none, 1 for 게 after a pronoun, 2 for 께 and 3 for 한테. 한 alone stays as it
    // is, because that rule needs both syllables. 로 and 께 grow from one syllable to two, so the
    // output can be one longer than the tail.
    struct { const char *word; int start; const char *out; int kind; } cases[] = {
        {"로", 0, "으로", 0}, {"로부터", 0, "으로부터", 0}, {"내게", 1, "에게", 1},
        {"게", 0, "게", 0}, {"게다", 0, "게다", 0}, {"한테", 0, "에게", 3},
        {"한", 0, "한", 0}, {"께", 0, "에게", 2}, {"께서는", 0, "에게서는", 2},
        {"에서", 0, "에서", 0}, {"나게", 1, "게", 0},
    };
    for (auto &c : cases) {
        std::vector<int> w = syl(c.word);
        int out[TUK_NORM_JOSA_SIZE];
        EXPECT_EQ(normalize_josa(w.data(), c.start, out), c.kind) << c.word;
        std::vector<int> got;
        for (int k = 0; out[k]; k++)
            got.push_back(out[k]);
        got.push_back(0);
        EXPECT_EQ(got, syl(c.out)) << c.word;
    }
    std::vector<int> e = {0};
    // The 7 must be overwritten: an empty tail still gets its closing 0.
    int out[TUK_NORM_JOSA_SIZE] = {7};
    EXPECT_EQ(normalize_josa(e.data(), 0, out), 0);
    EXPECT_EQ(out[0], 0);
}

TEST(NormalizeJosa, NeverWritesPastItsOutput)
{
    /* 로 + eleven syllables: twelve in, thirteen out, still inside 14 */
    std::string twelve = "로";
    for (int k = 0; k < 11; k++)
        twelve += "도";
    std::vector<int> w = syl(twelve);
    // The four extra slots hold -5 and lie past the size promised to normalize_josa, so a write
    // beyond it shows up as a changed value.
    int out[TUK_NORM_JOSA_SIZE + 4];
    for (int &v : out)
        v = -5;
    EXPECT_EQ(normalize_josa(w.data(), 0, out), 0);
    // 으 is put in front, so each input syllable moves up by one: the last goes from index 11 to
    // 12, and the closing 0 takes index 13, the last slot.
    EXPECT_EQ(out[12], w[11]);
    EXPECT_EQ(out[13], 0);
    for (int k = TUK_NORM_JOSA_SIZE; k < TUK_NORM_JOSA_SIZE + 4; k++)
        EXPECT_EQ(out[k], -5);
    int kind = -1;
    EXPECT_EQ(acc_josa_table(w.data(), len(w), 0, &kind), -1);

    /* a far longer tail through the exported entry is cut, not overrun */
    std::string many = "께";
    for (int k = 0; k < 40; k++)
        many += "도";
    std::vector<int> m = syl(many);
    for (int &v : out)
        v = -5;
    // 41 syllables would become 42, but only 13 and the closing 0 fit. The kind is still reported
    // for a tail that was cut.
    EXPECT_EQ(normalize_josa(m.data(), 0, out), 2);
    EXPECT_EQ(out[TUK_NORM_JOSA_SIZE - 1], 0);
    for (int k = TUK_NORM_JOSA_SIZE; k < TUK_NORM_JOSA_SIZE + 4; k++)
        EXPECT_EQ(out[k], -5);
    // This entry takes no length and reads to the closing 0, so it depends on the cut made during
    // normalisation. It sets the kind even when the search fails, unlike acc_josa_table with bad
    // bounds.
    EXPECT_EQ(two_syl_josa(m.data(), 0, &kind), -1);
    EXPECT_EQ(kind, 2);
}

TEST(TwoSylJosa, SearchAfterNormalisation)
{
    std::vector<int> w = syl("한테서");
    int kind = -1;
    EXPECT_EQ(two_syl_josa(w.data(), 0, &kind), scan_josa("에게서"));
    EXPECT_EQ(kind, 3);
    std::vector<int> one = syl("가");
    // 가 is a particle, but only by its flag. The rows start at two syllables, so the bare search
    // does not find it.
    EXPECT_EQ(two_syl_josa(one.data(), 0, &kind), -1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(two_syl_josa(nullptr, 0, &kind), -1);
}

TEST(AccEomi, EdgeCases)
{
    // The literal indexes, such as 257 and 258, fail if a row is added or removed before them.
    // Values taken from scan_eomi would move along with the list and hide that.
    struct { const char *word; int start; int result; } cases[] = {
        {"다", 0, 1}, {"서", 0, -1}, {"는다지만요", 0, 257}, {"는다지요", 0, 258},
        {"거나", 0, 0}, {"지조차요", 0, 1488}, {"먹는다지요", 1, 258},
        {"걸랑", 0, scan_eomi("걸랑")}, {"소그려", 0, scan_eomi("소그려")},
        {"을터인데", 0, scan_eomi("을터인데")}, {"가나", 0, -1},
        {"다고까지라도요", 0, scan_eomi("다고까지라도요")},
    };
    for (auto &c : cases) {
        std::vector<int> w = syl(c.word);
        EXPECT_EQ(acc_eomi_table(w.data(), len(w), c.start), c.result) << c.word;
    }
    // These make sure that the scanned cases above did not pass by comparing -1 with -1.
    EXPECT_GE(scan_eomi("걸랑"), 0);
    EXPECT_GE(scan_eomi("소그려"), 0);
    EXPECT_GE(scan_eomi("을터인데"), 0);

    /* eight syllables is past the longest ending */
    std::vector<int> eight = syl("다고까지라도요요");
    EXPECT_EQ(acc_eomi_table(eight.data(), 8, 0), -1);
    // The same array cut to seven syllables is a listed ending, so only the length caused the
    // failure before.
    EXPECT_EQ(acc_eomi_table(eight.data(), 7, 0), scan_eomi("다고까지라도요"));
    /* empty and reversed tails, no array */
    EXPECT_EQ(acc_eomi_table(eight.data(), 3, 3), -1);
    EXPECT_EQ(acc_eomi_table(eight.data(), 3, 4), -1);
    EXPECT_EQ(acc_eomi_table(nullptr, 2, 0), -1);
    /* the tail ends at n: 는다 inside 는다지요 */
    std::vector<int> w = syl("는다지요");
    EXPECT_EQ(acc_eomi_table(w.data(), 2, 0), scan_eomi("는다"));
    /* syllables without KS C 5601 codes are never found */
    std::vector<int> x = {0x99B1, 0x8841, 0};
    EXPECT_EQ(acc_eomi_table(x.data(), 2, 0), -1);
    EXPECT_EQ(acc_eomi_table(x.data(), 1, 1), -1);
}

TEST(JoemLists, CompiledRowsAreTheSourceLists)
{
    /* the generated table against the readable lists it was made from */
    struct { const char *file; const int32_t *base; int rows; int width; } lists[] = {
        {"data/josa2.txt", &JOSA_2[0][0], TUK_JOSA2_ROWS, TUK_JOSA2_WIDTH},
        {"data/eomi2.txt", &EOMI_2[0][0], TUK_EOMI2_ROWS, TUK_EOMI2_WIDTH},
    };
    for (auto &l : lists) {
        // The two parts are joined without a separator, so TUK_SOURCE_DIR has to end in a slash.
        FILE *f = fopen((std::string(TUK_SOURCE_DIR) + l.file).c_str(), "r");
        ASSERT_NE(f, nullptr) << l.file;
        char line[256];
        int r = 0;
        while (fgets(line, sizeof line, f)) {
            std::string s(line);
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
                s.pop_back();
            // Blank lines and # lines do not advance r, so they can be added to a list without
            // shifting its row numbers.
            if (s.empty() || s[0] == '#')
                continue;
            // This must come before the row is read: a list longer than the table would otherwise
            // run past its end. The opposite case, a list that is too short, is caught by the
            // count after the loop.
            ASSERT_LT(r, l.rows) << l.file;
            // Rows are compared by position, so a changed order fails even when the words are the
            // same.
            EXPECT_EQ(row_of(l.base + (size_t)r * l.width), syl(s)) << l.file << " row " << r;
            r++;
        }
        fclose(f);
        EXPECT_EQ(r, l.rows) << l.file;
    }
}
