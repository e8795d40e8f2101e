// Guessing for unconfirmed words: noun + verb re-split, compounds, prefix +
// noun and the fused forms of 하.
#include "recog_test_util.h"
#include "tuk_guess.h"

using namespace recogtest;

// Fixture for tests that drive the guessing steps directly. SetUp loads the shared lexicon and
// clears the frame, and the tests then place hand-made candidates in it with add_cand, whose
// result is the index used to look at the candidate afterwards. A test that tries several words
// has to call fresh_frame between them, or the earlier candidates would take part in the next
// postproc.
class Guess : public ::testing::Test {
protected:
    void SetUp() override { fixture_lexicon(); fresh_frame(&w); }
    TUK_WORD w;
};

TEST(GuessTables, SplitBlockers)
{
    auto blocked = [](const char *stem_last, const char *eomi_first) {
        // A syllable is one two-byte code, and check_stemEomi takes its high and low bytes apart.
        // An empty ending goes in as 0, 0.
        int z = S(stem_last), e = eomi_first[0] ? S(eomi_first) : 0;
        return check_stemEomi(z >> 8, z & 0xFF, e >> 8, e & 0xFF);
    };
    EXPECT_EQ(blocked("감", "다"), 1);
    EXPECT_EQ(blocked("안", "다"), 1);
    // The verdict hangs on the pair, not on the stem alone: 찍 is blocked before 기 and 요 but free
    // before 다 and with no ending, just as 가 is blocked before 든 but free before 고.
    EXPECT_EQ(blocked("찍", "기"), 1);
    EXPECT_EQ(blocked("찍", "요"), 1);
    EXPECT_EQ(blocked("사", "고"), 1);
    EXPECT_EQ(blocked("적", "자"), 1);
    EXPECT_EQ(blocked("가", "든"), 1);
    EXPECT_EQ(blocked("가", "고"), 0);
    EXPECT_EQ(blocked("찍", "다"), 0);
    EXPECT_EQ(blocked("찍", ""), 0);
}

TEST(GuessTables, ListsAndLastSyllable)
{
    EXPECT_EQ(pseudo_suffix(S("력")), 1);
    EXPECT_EQ(pseudo_suffix(S("학")), 0);
    EXPECT_EQ(prefix(S("첫")), 1);
    EXPECT_EQ(pseudo_prefix_0(S("두")), 1);
    EXPECT_EQ(pseudo_prefix_1(S("몇")), 1);
    EXPECT_EQ(pseudo_prefix_1(S("그")), 0);
    // Unlike the one-syllable lists above, this one takes the string itself, because the word it
    // looks for, 무슨, is two syllables long.
    EXPECT_EQ(pseudo_prefix_2(K("무슨학교").c_str()), 1);
    EXPECT_EQ(lastsyl_Gl_Wzi(K("학교도").c_str()), 1);
    EXPECT_EQ(lastsyl_Gl_Wzi(K("학교의").c_str()), 1);
    EXPECT_EQ(lastsyl_Gl_Wzi(K("학교").c_str()), 0);
    EXPECT_EQ(lastsyl_Gl_Wzi(""), 0);
}

TEST_F(Guess, Compounds)
{
    // The accepted shapes are a noun plus a listed suffix (경쟁+력) and splits into 2+2, 2+3, 3+2,
    // 2+2+2 or 3+3 syllables. 자동차학교사진 fails at seven syllables and 학교사랑사진나무 at eight although they
    // are built from nouns, and plain 학교 is no compound because there is nothing to split.
    struct { const char *stem; int ok; } cases[] = {
        {"경쟁력", 1}, {"경쟁학", 0}, {"학교사랑", 1}, {"학교뷁뷁", 0},
        {"학교자동차", 1}, {"자동차학교", 1}, {"자동차학교사진", 0},
        {"학교사랑사진", 1}, {"자동차도서관", 1}, {"학교자동차뷁", 0},
        {"학교", 0}, {"학교사랑사진나무", 0},
    };
    for (auto &t : cases)
        EXPECT_EQ(cmpd(K(t.stem).c_str()), t.ok) << t.stem;
}

TEST_F(Guess, CompoundComponents)
{
    int i = add_cand(&w, "학교사랑사진", 'N', 1);
    char out[64];
    // The result is the number of parts, and the parts are written to out with a space between
    // them. On failure the result is 0 and out is the empty string, so a caller can read it either
    // way.
    EXPECT_EQ(cmpd_2(&w.cand[i], out), 3);
    EXPECT_EQ(U(out), "학교 사랑 사진");
    int j = add_cand(&w, "뷁뷁", 'N', 1);
    EXPECT_EQ(cmpd_2(&w.cand[j], out), 0);
    EXPECT_EQ(out[0], 0);
}

TEST_F(Guess, Prefixes)
{
    // What follows the prefix must be a known word: 첫사랑 passes and 첫뷁 does not, with the same
    // contrast for 두 and for the two-syllable 어떤. A single syllable such as 학 leaves nothing after
    // a prefix.
    struct { const char *stem; int ok; } cases[] = {
        {"첫사랑", 1}, {"첫뷁", 0}, {"두집", 1}, {"두뷁", 0}, {"이와", 1},
        {"몇사람", 1}, {"어떤학교", 1}, {"무슨사랑", 1}, {"어떤뷁", 0}, {"학", 0},
    };
    for (auto &t : cases)
        EXPECT_EQ(pref_chk(K(t.stem).c_str()), t.ok) << t.stem;
}

TEST_F(Guess, CompoundAndPrefixGuesses)
{
    int i = add_cand(&w, "경쟁력", 'N', 2, "", "이");
    int j = add_cand(&w, "첫사랑", 'N', 1);
    // Both candidates are guessed in one pass, and the compound alone accounts for the 2, as the
    // second half shows. Origin 3 marks a compound and 5 a prefix guess, while dinf 10 marks both
    // as derived and not found in the dictionary.
    EXPECT_EQ(postproc(&w), 2);
    EXPECT_EQ(w.cand[i].pos2, 'C');
    EXPECT_EQ(w.cand[i].origin, 3);
    EXPECT_EQ(w.cand[i].dinf, 10);
    EXPECT_EQ(w.cand[j].origin, 5);
    EXPECT_EQ(w.cand[j].dinf, 10);

    fresh_frame(&w);
    add_cand(&w, "첫사랑", 'N', 1);
    EXPECT_EQ(postproc(&w), 0); /* a prefix guess alone leaves the result */
    EXPECT_EQ(w.cand[0].origin, 5);
}

TEST_F(Guess, SuffixedSixByteStemIsNoCompound)
{
    int i = add_cand(&w, "경쟁력", 'N', 2, "", "이");
    // A non-zero nsfx says that a suffix was already cut from this noun. That stops the 경쟁+력
    // reading, which succeeds with nsfx 0 in the test before, but it does not stop the prefix
    // guess for 첫사랑.
    w.cand[i].nsfx = 1;
    EXPECT_EQ(postproc(&w), 0);
    EXPECT_EQ(w.cand[i].origin, 0);
    int j = add_cand(&w, "첫사랑", 'N', 2, "", "이");
    w.cand[j].nsfx = 1;
    postproc(&w);
    EXPECT_EQ(w.cand[j].origin, 5);
}

TEST_F(Guess, NounPlusVerbSplit)
{
    int i = add_cand(&w, "사진찍", 'V', 11, "다");
    // The candidate is rewritten in place although the result is 0. It turns from a verb into a
    // noun reading with the verb moved to stem2, and dinf holds the dictionary position of the
    // verb 찍, not that of 사진.
    EXPECT_EQ(postproc(&w), 0);
    const TUK_KWORD &c = w.cand[i];
    EXPECT_EQ(c.pos, 'N');
    EXPECT_EQ(c.patn, 31);
    EXPECT_EQ(U(c.stem), "사진");
    EXPECT_EQ(U(c.stem2), "찍");
    EXPECT_EQ(c.dinf, dicpos_of("T"));
    EXPECT_EQ(c.origin, 7);
}

TEST_F(Guess, NounPlusVerbSplitBlockedOrUnfit)
{
    // One condition is broken per row against the accepted 사진찍+다: a blocked stem and ending pair,
    // an eomi_var of 13 or 6, a pattern other than 11, an unknown verb, an unknown noun, no noun
    // at all, and the ending 단다.
    struct { const char *stem; const char *eomi; int patn; int eomi_var; } cases[] = {
        {"사진찍", "기", 11, 0}, {"사진찍", "요", 11, 0}, {"사진찍", "다", 11, 13},
        {"사진찍", "다", 11, 6}, {"사진찍", "다", 14, 0}, {"사진뷁", "다", 11, 0},
        {"뷁뷁찍", "다", 11, 0}, {"찍", "다", 11, 0}, {"사진찍", "단다", 11, 0},
    };
    for (auto &t : cases) {
        fresh_frame(&w);
        int i = add_cand(&w, t.stem, 'V', t.patn, t.eomi);
        w.cand[i].eomi_var = static_cast<unsigned char>(t.eomi_var);
        TUK_KWORD before = w.cand[i];
        postproc(&w);
        // Comparing the whole struct catches a split that was given up halfway but had already
        // shortened the stem or changed some other field.
        EXPECT_EQ(std::memcmp(&before, &w.cand[i], sizeof before), 0) << t.stem << "+" << t.eomi;
    }
}

TEST_F(Guess, FusedHaNoun)
{
    int i = add_cand(&w, "생각치", 'N', 1);
    // Marker values: they must turn up in the saved copy below, which shows that the copy is taken
    // before the guess overwrites the candidate.
    w.cand[i].origin = 1;
    w.cand[i].stem2[0] = 'x';
    EXPECT_EQ(postproc(&w), 2);
    const TUK_KWORD &c = w.cand[i];
    EXPECT_EQ(U(c.stem), "생각");
    EXPECT_EQ(U(c.eomi), "지");
    EXPECT_EQ(c.vsfx, 2);
    EXPECT_EQ(c.patn, 3);
    EXPECT_EQ(c.pos, 'N');
    EXPECT_EQ(c.dinf, 10);
    EXPECT_EQ(c.origin, 2);
    ASSERT_EQ(w.ncand, 2);
    const TUK_KWORD &k = w.cand[1];
    EXPECT_EQ(U(k.stem), "생각치");
    EXPECT_EQ(k.eomi[0], 0);
    EXPECT_EQ(k.patn, 1);
    EXPECT_EQ(k.dinf, 0);
    EXPECT_EQ(k.origin, 1); /* the reading as it stood before the guess */
    EXPECT_EQ(k.stem2[0], 'x');
}

TEST_F(Guess, FusedHaVerb)
{
    int i = add_cand(&w, "익숙치", 'N', 1);
    EXPECT_EQ(postproc(&w), 2);
    // Here 하 stays part of the stem and the reading is a verb with pattern 11, whereas 생각치 gave
    // the bare noun with vsfx 2 and pattern 3.
    EXPECT_EQ(U(w.cand[i].stem), "익숙하");
    EXPECT_EQ(w.cand[i].patn, 11);
    EXPECT_EQ(w.cand[i].pos, 'V');
    EXPECT_EQ(U(w.cand[i].eomi), "지");
}

TEST_F(Guess, FusedHaTwoSyllableForms)
{
    // The first consonant of the ending loses its aspiration when 하 is taken out: 치도 gives 지도, 컨대
    // gives 건대, 코자 gives 고자. The fused part may be one or two syllables, and the stem left over is
    // 생각 in each row.
    struct { const char *stem; const char *eomi; } cases[] = {
        {"생각치도", "지도"}, {"생각컨대", "건대"}, {"생각키로", "기로"},
        {"생각코자", "고자"}, {"생각케", "게"}, {"생각키", "기"},
    };
    for (auto &t : cases) {
        fresh_frame(&w);
        int i = add_cand(&w, t.stem, 'N', 1);
        EXPECT_EQ(postproc(&w), 2) << t.stem;
        EXPECT_EQ(U(w.cand[i].eomi), t.eomi) << t.stem;
        EXPECT_EQ(U(w.cand[i].stem), "생각") << t.stem;
    }
}

TEST_F(Guess, FusedHaWithoutDictionaryLeavesCandidate)
{
    int i = add_cand(&w, "뷁뷁치", 'N', 1);
    EXPECT_EQ(postproc(&w), 0);
    EXPECT_EQ(w.cand[i].eomi[0], 0);
    EXPECT_EQ(U(w.cand[i].stem), "뷁뷁치");
    // A failed guess must not leave behind the copy of the old reading that a successful one adds.
    EXPECT_EQ(w.ncand, 1);
    char buf[TUK_STEM_SIZE + 2];
    EXPECT_EQ(cut_abbr(K("치").c_str(), buf, &w.cand[i]), 0);
}

TEST_F(Guess, FusedHaInAFullFrame)
{
    add_cand(&w, "생각치", 'N', 1);
    for (int k = 1; k < 10; k++)
        add_cand(&w, "뷁", 'Q', 35);
    // With ten candidates there is no slot for the copy of the old reading. The guess is still
    // made in place, so 생각치 itself is lost from the frame.
    EXPECT_EQ(postproc(&w), 2);
    EXPECT_EQ(w.ncand, 10);
    EXPECT_EQ(U(w.cand[0].stem), "생각");
}

#include "tuk_analyse.h"

TEST(WholeWords, GuessedWords)
{
    TUK_RUNMODE *rm = fixture_lexicon();
    static TUK_WORD w;
    // The status follows what postproc reports: the compound and fused guesses, which give 2, end
    // as 'W', while the prefix and noun plus verb guesses, which give 0, leave the word at 'F'.
    struct { const char *word; int status; const char *stem; int origin; } cases[] = {
        {"경쟁력이", 'W', "경쟁력", 3}, {"생각치", 'W', "생각", 2},
        {"익숙치", 'W', "익숙하", 2}, {"첫사랑", 'F', "첫사랑", 5},
        {"사진찍다", 'F', "사진", 7},
    };
    for (auto &t : cases) {
        fresh_frame(&w, t.word);
        EXPECT_EQ(Tuk(K(t.word).c_str(), &w, rm), t.status) << t.word;
        int i = find_stem(&w, t.stem);
        ASSERT_GE(i, 0) << t.word;
        EXPECT_EQ(w.cand[i].origin, t.origin) << t.word;
    }
    // The pair 찍+기 is blocked, so the split that works for 사진찍다 must not appear here.
    fresh_frame(&w, "사진찍기");
    Tuk(K("사진찍기").c_str(), &w, rm);
    EXPECT_LT(find_stem(&w, "사진"), 0);
}

#include "tuk_noun.h"

/* Random candidate frames of syllables the rules look at: confirmation and
 * guessing keep every string terminated and the count within ten. */
TEST(RandomFrames, ConfirmAndGuessStayInBounds)
{
    fixture_lexicon();
    const char *syls[] = {"학", "생", "들", "이", "기", "음", "삶", "먹", "어", "보",
                          "하", "게", "고", "지", "않", "못", "서", "에", "부", "터",
                          "와", "워", "러", "르", "해", "켜", "시", "치", "리", "끼",
                          "우", "안", "되", "스", "럽", "적", "네", "뿐", "때", "문"};
    const int nsyls = sizeof syls / sizeof syls[0];
    // A fixed seed lets a failing round come back when the same build is run again.
    unsigned seed = 12345;
    auto rnd = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    static TUK_WORD w;
    for (int round = 0; round < 3000; round++) {
        fresh_frame(&w, "학생");
        int n = 1 + rnd(10);
        for (int i = 0; i < n; i++) {
            std::string stem, eomi, josa;
            // At most 19 syllables, which is 38 bytes of stem before any step lengthens it.
            int len = 1 + rnd(19);
            for (int k = 0; k < len; k++)
                stem += syls[rnd(nsyls)];
            if (rnd(2))
                eomi = syls[rnd(nsyls)];
            if (rnd(3) == 0)
                josa = syls[rnd(nsyls)];
            const char pos[] = {'N', 'V', 'Z', 'V'};
            const int patns[] = {1, 2, 11, 12};
            int j = add_cand(&w, stem.c_str(), pos[rnd(4)], patns[rnd(4)], eomi.c_str(), josa.c_str());
            // The value 21, which the copula split works on, and an eomi_var of 13 are drawn more
            // often than chance would give, so that their branches are reached.
            w.cand[j].irr = static_cast<unsigned char>(rnd(4) == 0 ? 21 : rnd(3) * 9);
            w.cand[j].eomi_var = static_cast<unsigned char>(rnd(3) == 0 ? 13 : rnd(16));
        }
        head_confirm(&w);
        // The count is checked before the loop below uses it as a bound for cand.
        ASSERT_LE(w.ncand, 10);
        postproc(&w);
        ASSERT_LE(w.ncand, 10);
        for (int i = 0; i < w.ncand; i++) {
            ASSERT_LT(std::strlen(w.cand[i].stem), sizeof w.cand[i].stem);
            ASSERT_LT(std::strlen(w.cand[i].stem2), sizeof w.cand[i].stem2);
            ASSERT_LT(std::strlen(w.cand[i].eomi), sizeof w.cand[i].eomi);
            ASSERT_LT(std::strlen(w.cand[i].josa), sizeof w.cand[i].josa);
        }
    }
}
