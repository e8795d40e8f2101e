// Word frames: clearing, copying a candidate, and the ten-candidate limit.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include "tuk_word.h"

TEST(Frame, InitClearsCodesAndStringsButKeepsWord)
{
    TUK_WORD w;
    // Filling the frame with a nonzero byte makes any field that the clearing skips show up below.
    // The word is written before the call because it has to survive it.
    memset(&w, 0x5a, sizeof w);
    strcpy(w.word, "abc");
    init_word_frame(&w);
    EXPECT_STREQ(w.word, "abc");
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.ncand, 0);
    EXPECT_EQ(w.nbest, 0);
    for (const TUK_KWORD &k : w.cand) {
        EXPECT_EQ(k.score, 0);
        EXPECT_EQ(k.patn, 0);
        EXPECT_EQ(k.dinf, 0);
        EXPECT_EQ(k.stem[0], 0);
        EXPECT_EQ(k.josa[0], 0);
        EXPECT_EQ(k.eomi[0], 0);
        EXPECT_EQ(k.stem2[0], 0);
        EXPECT_EQ(k.josa_dcmp, nullptr);
        EXPECT_EQ(k.eomi_dcmp, nullptr);
        // Walks seven bytes in a row starting at eomi_var, so it relies on those one-byte fields
        // standing next to each other in TUK_KWORD. Reordering them changes what this loop checks.
        const unsigned char *v = &k.eomi_var;
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(v[i], 0) << i;
    }
}

// The copy takes over the reading (stem, particle, pattern and variant codes), while score, dinf,
// origin and stem2 stay with the target. Both sides hold different values, so a field copied by
// mistake is seen.
TEST(Frame, CopyKeepsTargetScoreDinfStem2Origin)
{
    TUK_KWORD a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    strcpy(a.stem, "src");
    strcpy(a.josa, "j");
    a.patn = 2; a.pos = 'N'; a.dinf = 1; a.score = 5; a.origin = 3;
    a.josa_var2 = 2;
    strcpy(a.stem2, "x");
    b.score = 40; b.dinf = 7; b.origin = 1;
    strcpy(b.stem2, "y");
    EXPECT_EQ(copy_kword(&b, &a, 3), 1);
    EXPECT_STREQ(b.stem, "src");
    EXPECT_STREQ(b.josa, "j");
    EXPECT_EQ(b.patn, 2);
    EXPECT_EQ(b.josa_var2, 2);
    EXPECT_EQ(b.score, 40);
    EXPECT_EQ(b.dinf, 7);
    EXPECT_EQ(b.origin, 1);
    EXPECT_STREQ(b.stem2, "y");
}

TEST(Frame, CopyRefusesSameCandidateAndSlotTen)
{
    TUK_KWORD a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    strcpy(a.stem, "src");
    EXPECT_EQ(copy_kword(&a, &a, 0), 0);
    // A frame has slots 0 to 9, so 10 is the first index refused. The target must then be left
    // untouched.
    EXPECT_EQ(copy_kword(&b, &a, 10), 0);
    EXPECT_EQ(b.stem[0], 0);
}

TEST(Frame, FullFrameRecordsStatus77WithWord)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    TUK_WORD w;
    memset(&w, 0, sizeof w);
    strcpy(w.word, "word");
    // With nine candidates slot 9 is still free and no error is recorded; at ten the frame is
    // full, and the error keeps the word that caused it.
    w.ncand = 9;
    EXPECT_EQ(frame_has_room(&w, &rm), 1);
    EXPECT_EQ(rm.error_code, 0);
    w.ncand = 10;
    EXPECT_EQ(frame_has_room(&w, &rm), 0);
    EXPECT_EQ(rm.error_code, 77);
    EXPECT_STREQ(rm.error_word, "word");
}

TEST(Frame, ErrorWordCutOnCharacterBoundary)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    std::string s = "a";
    for (int i = 0; i < 40; i++)
        s += "\xb0\xa1";  // 81 bytes: 'a' then two-byte characters
    tuk_set_error(&rm, 151, s.c_str());
    EXPECT_EQ(rm.error_code, 151);
    // The single 'a' and 26 whole pairs make 1 + 26 * 2 = 53 bytes; byte 54 would be the first
    // half of the next pair.
    EXPECT_EQ(strlen(rm.error_word), 53u);  // 54 would split a character
}
