// Auxiliary verbs: detection, the 아/어 connective with irregular stems,
// and the 게/고 connectives.
#include "recog_test_util.h"
#include "tuk_xverb.h"
#include "tuk_verb.h"
#include "tuk_noun.h"
#include "tuk_analyse.h"

using namespace recogtest;

// Candidates enter through is_verb, not through the auxiliary functions directly, so these tests
// also cover the order in which the verb steps are tried.
class Xverb : public ::testing::Test {
protected:
    void SetUp() override { fixture_lexicon(); fresh_frame(&w); }
    int run(int i)
    {
        TUK_KWORD *c = &w.cand[i];
        return is_verb(&w, i, c, stem_bytes(c), last_code(c));
    }
    TUK_WORD w;
};

TEST(XverbTables, CheckXverb)
{
    // e is the byte length of the auxiliary at the end of the stem: 보 gives 2, 버리 gives 4. An
    // auxiliary with nothing before it gives 0, so 보 alone is a main verb. 돼지 is refused though
    // 가지, with the same last syllable, is accepted.
    struct { const char *stem; int e; } cases[] = {
        {"먹어보", 2}, {"먹어버리", 4}, {"돼지", 0}, {"가지", 2}, {"먹어나가", 2},
        {"먹어치우", 4}, {"보", 0}, {"먹", 0}, {"먹어터지", 2}, {"먹어드리", 4},
    };
    for (auto &t : cases) {
        std::string s = K(t.stem);
        int n = static_cast<int>(s.size());
        int last = (static_cast<unsigned char>(s[n - 2]) << 8) | static_cast<unsigned char>(s[n - 1]);
        EXPECT_EQ(check_xverb(s.c_str(), n, last), t.e) << t.stem;
    }
    // The pattern records that an auxiliary was split off: 3 and 11 become 14, 4 and 12 become 15,
    // and another value such as 2 passes through unchanged.
    EXPECT_EQ(add_xverb_ptn(3), 14);
    EXPECT_EQ(add_xverb_ptn(11), 14);
    EXPECT_EQ(add_xverb_ptn(4), 15);
    EXPECT_EQ(add_xverb_ptn(12), 15);
    EXPECT_EQ(add_xverb_ptn(2), 2);
    EXPECT_EQ(is_hbGliki(S("키")), 1);
    EXPECT_EQ(is_hbGliki(S("가")), 0);
}

TEST_F(Xverb, MainVerbAndAuxiliary)
{
    // xomi_var tells how the connective joined the main verb and irr how the stem was rebuilt. For
    // 도와주, 와 is undone to give 돕, with irr 2 and xomi_var 6.
    struct { const char *stem; const char *main; const char *aux; int irr, xomi_var; } cases[] = {
        {"먹어보", "먹", "보", 0, 2},
        {"도와주", "돕", "주", 2, 6},
        {"흘러가", "흐르", "가", 3, 7},
        {"푸르러지", "푸르", "지", 4, 7},
        {"걸어가", "걸", "가", 0, 2},
    };
    for (auto &t : cases) {
        fresh_frame(&w);
        int i = add_cand(&w, t.stem, 'V', 11, "다");
        // 3 is the result for a split at 아/어; the 게 and 고 splits below return 4.
        EXPECT_EQ(run(i), 3) << t.stem;
        const TUK_KWORD &c = w.cand[i];
        EXPECT_EQ(U(c.stem), t.main) << t.stem;
        EXPECT_EQ(U(c.stem2), t.aux) << t.stem;
        EXPECT_EQ(c.irr, t.irr) << t.stem;
        // 0 stands for the 아/어 connective, against 1 for 고 and 2 for 게.
        EXPECT_EQ(c.xomi, 0) << t.stem;
        EXPECT_EQ(c.xomi_var, t.xomi_var) << t.stem;
        EXPECT_EQ(c.patn, 14) << t.stem;
        EXPECT_NE(c.dinf, 0) << t.stem;
    }
}

TEST_F(Xverb, DIrregularTwinOfOneSyllableMainVerb)
{
    int i = add_cand(&w, "걸어가", 'V', 11, "다");
    EXPECT_EQ(run(i), 3);
    // 걸어 can come from 걸 or from 걷, and nothing in the word decides between them. The second
    // reading gets a slot of its own with irr 1 and its own dictionary code, but the same
    // auxiliary.
    int j = find_stem(&w, "걷");
    ASSERT_GE(j, 0);
    EXPECT_EQ(w.cand[j].irr, 1);
    EXPECT_EQ(w.cand[j].dinf, dicpos_of("Td"));
    EXPECT_EQ(U(w.cand[j].stem2), "가");
}

/* A main verb that is a noun + 하, 되 or 시키 but no dictionary verb reads
 * as that noun + suffix before the auxiliary, whatever the noun's length. */
TEST_F(Xverb, NounPlusSuffixBeforeAuxiliary)
{
    struct { const char *stem; const char *noun; const char *aux; int vsfx, xomi_var; } cases[] = {
        {"공부해보", "공부", "보", 2, 9},
        {"이야기해보", "이야기", "보", 2, 9},
        {"도서관해주", "도서관", "주", 2, 9},
        {"사용되어보", "사용", "보", 3, 2},
        {"공부시켜보", "공부", "보", 5, 8},
        {"대한민국임시정부해보", "대한민국임시정부", "보", 2, 9},
    };
    for (auto &t : cases) {
        fresh_frame(&w);
        int i = add_cand(&w, t.stem, 'V', 11, "다");
        EXPECT_EQ(run(i), 3) << t.stem;
        const TUK_KWORD &c = w.cand[i];
        EXPECT_EQ(U(c.stem), t.noun) << t.stem;
        EXPECT_EQ(c.pos, 'N') << t.stem;
        EXPECT_EQ(c.vsfx, t.vsfx) << t.stem;
        EXPECT_EQ(c.dinf, 1) << t.stem;
        EXPECT_EQ(c.patn, 14) << t.stem;
        EXPECT_EQ(c.xomi, 0) << t.stem;
        EXPECT_EQ(c.xomi_var, t.xomi_var) << t.stem;
        EXPECT_EQ(U(c.stem2), t.aux) << t.stem;
    }
    /* a dictionary verb X하 stays a verb */
    fresh_frame(&w);
    int j = add_cand(&w, "사랑해보", 'V', 12, "다", "는");
    EXPECT_EQ(run(j), 3);
    EXPECT_EQ(U(w.cand[j].stem), "사랑하");
    EXPECT_EQ(w.cand[j].pos, 'V');
    EXPECT_EQ(w.cand[j].dinf, dicpos_of("T"));
    EXPECT_EQ(w.cand[j].patn, 15);
    /* a one-syllable noun before 되 keeps the verb reading of the split */
    fresh_frame(&w);
    int o = add_cand(&w, "집되어보", 'V', 11, "다");
    EXPECT_EQ(run(o), 3);
    EXPECT_EQ(U(w.cand[o].stem), "집되");
    EXPECT_EQ(w.cand[o].pos, 'V');
    /* no known noun before the suffix: no split at all */
    fresh_frame(&w);
    int k = add_cand(&w, "뷁궯해보", 'V', 11, "다");
    EXPECT_EQ(run(k), 0);
    EXPECT_EQ(U(w.cand[k].stem), "뷁궯해보");
}

TEST(XverbTables, NounBeforeHaeOfAnyLength)
{
    fixture_lexicon();
    TUK_KWORD c;
    struct { const char *main; const char *stem; int dinf; } cases[] = {
        {"공부해", "공부하", 10}, {"이야기해", "이야기하", 10}, {"사랑해", "사랑하", -1},
        {"뷁궯해", "뷁궯하", 0}, {"집해", "집하", 0},
    };
    for (auto &t : cases) {
        std::memset(&c, 0, sizeof c);
        char buf[TUK_STEM_SIZE + 2];
        std::string m = K(t.main);
        std::snprintf(buf, sizeof buf, "%s", m.c_str());
        cut_AO_and_rec_irr(buf, static_cast<int>(m.size()), &c);
        EXPECT_EQ(U(buf), t.stem) << t.main;
        EXPECT_EQ(c.dinf, t.dinf < 0 ? dicpos_of("T") : t.dinf) << t.main;
        EXPECT_EQ(c.xomi_var, 9) << t.main;
    }
}

TEST_F(Xverb, GeConnective)
{
    int i = add_cand(&w, "먹게하", 'V', 11, "다");
    EXPECT_EQ(run(i), 4);
    const TUK_KWORD &c = w.cand[i];
    EXPECT_EQ(U(c.stem), "먹");
    EXPECT_EQ(U(c.stem2), "하");
    EXPECT_EQ(c.xomi, 2);
    EXPECT_EQ(c.patn, 14);
    // Starting from pattern 12 the split ends at 15, where pattern 11 ends at 14, so the
    // difference between the two patterns is kept.
    int j = add_cand(&w, "먹고보", 'V', 12, "다", "는");
    EXPECT_EQ(run(j), 4);
    EXPECT_EQ(w.cand[j].xomi, 1);
    EXPECT_EQ(w.cand[j].patn, 15);
}

TEST_F(Xverb, HaBeforeGeStillSplits)
{
    fresh_frame(&w, "뷁궯하게하다");
    int i = add_cand(&w, "뷁궯하게하", 'V', 11, "다");
    EXPECT_EQ(run(i), 4);
    EXPECT_EQ(U(w.cand[i].stem), "뷁궯하");
    EXPECT_EQ(w.cand[i].dinf, 10); /* 하 is a dictionary verb */
    EXPECT_EQ(w.status, 'W');
    /* a known noun before 하 reads as that noun + 하 before the auxiliary */
    int n = add_cand(&w, "공부하게하", 'V', 11, "다");
    EXPECT_EQ(run(n), 4);
    EXPECT_EQ(U(w.cand[n].stem), "공부");
    EXPECT_EQ(w.cand[n].pos, 'N');
    EXPECT_EQ(w.cand[n].vsfx, 2);
    EXPECT_EQ(w.cand[n].dinf, 1);
    EXPECT_EQ(w.cand[n].xomi, 2);
    EXPECT_EQ(U(w.cand[n].stem2), "하");
    int j = add_cand(&w, "공부하게뷁", 'V', 11, "다");
    EXPECT_EQ(run(j), 4);
    EXPECT_EQ(w.cand[j].dinf, 0);
    int k = add_cand(&w, "뷁게하", 'V', 11, "다");
    EXPECT_EQ(run(k), -2); /* only the failed noun + 하 reading */
    EXPECT_EQ(U(w.cand[k].stem), "뷁게하");
    EXPECT_EQ(w.cand[k].stem2[0], 0);
}

/* 보고하, 참고하: the noun X고 + 하, never X + 고 + the auxiliary 하. */
TEST_F(Xverb, GoNounBeforeHa)
{
    struct { const char *stem; int g, noun; } cases[] = {
        {"보고하", 2, 1}, {"참고하", 2, 1}, {"먹고하", 2, 0}, {"보고있", 2, 0},
        {"보고", 2, 0}, {"보고하", 4, 0},
    };
    for (auto &t : cases) {
        std::string s = K(t.stem);
        EXPECT_EQ(go_noun_before_ha(s.c_str(), static_cast<int>(s.size()), t.g), t.noun) << t.stem;
    }
    /* a length past the string or past any stem reads nothing beyond it */
    std::string bogo = K("보고하");
    EXPECT_EQ(go_noun_before_ha(nullptr, 6, 2), 0);
    EXPECT_EQ(go_noun_before_ha(bogo.c_str(), 8, 2), 0);
    EXPECT_EQ(go_noun_before_ha(bogo.c_str(), TUK_STEM_SIZE + 2, 2), 0);
    int i = add_cand(&w, "보고하", 'V', 11, "고");
    EXPECT_EQ(cut_xverb2(&w.cand[i], 6, 2, 7), 7);
    EXPECT_EQ(w.cand[i].stem2[0], 0);
    EXPECT_EQ(run(i), -1);
    EXPECT_EQ(U(w.cand[i].stem), "보고");
    EXPECT_EQ(w.cand[i].pos, 'N');
    EXPECT_EQ(w.cand[i].vsfx, 2);
    EXPECT_EQ(w.cand[i].stem2[0], 0);
    for (int k = 0; k < w.ncand; k++)
        EXPECT_NE(U(w.cand[k].stem), "보") << k;
    /* a verb + 고 + 하 with no such noun still splits */
    int j = add_cand(&w, "먹고하", 'V', 11, "다");
    EXPECT_EQ(run(j), 4);
    EXPECT_EQ(U(w.cand[j].stem), "먹");
}

TEST_F(Xverb, RecoveryCases)
{
    // The buffer is cut and rebuilt in place, so 흘러 comes back as 흐르 with a return value of 3. 가
    // shows no connective at all; it is taken as absorbed and noted as xomi_var 4.
    struct { const char *buf; const char *stem; int irr, xv; bool found; } cases[] = {
        {"먹어", "먹", 0, 2, true},
        {"도와", "돕", 2, 6, true},
        {"흘러", "흐르", 3, 7, true},
        {"푸르러", "푸르", 4, 7, true},
        {"걸어", "걸", 0, 2, true},
        {"가", "가", 0, 4, true},
        {"해", "하", 0, 9, true},
        {"줘", "주", 0, 7, true},
        {"뷁어", "뷁", 0, 2, false},
        {"먹", "먹", 0, 0, false},
    };
    for (auto &t : cases) {
        TUK_KWORD c;
        clear_kword(&c);
        char buf[TUK_STEM_SIZE + 2];
        put(buf, sizeof buf, t.buf);
        int m = static_cast<int>(std::strlen(buf));
        EXPECT_EQ(cut_AO_and_rec_irr(buf, m, &c), t.irr) << t.buf;
        // dinf is the sign of success. The return value cannot serve, as it is 0 both for the
        // regular 먹어 and for the unknown 뷁어.
        EXPECT_EQ(c.dinf != 0, t.found) << t.buf;
        if (t.found) {
            EXPECT_EQ(U(buf), t.stem) << t.buf;
            EXPECT_EQ(c.xomi_var, t.xv) << t.buf;
        }
    }
}

TEST_F(Xverb, ShortBuffersEndWithoutReading)
{
    TUK_KWORD c;
    clear_kword(&c);
    char buf[8] = {0};
    put(buf, sizeof buf, "어");
    // Taking 어 away leaves no stem to look up, so the call must end there without reading in front
    // of the buffer.
    EXPECT_EQ(cut_AO_and_rec_irr(buf, 2, &c), 0);
    EXPECT_EQ(c.dinf, 0);
    put(buf, sizeof buf, "워");
    // The irregular type can be set although nothing was found: 2 is returned while dinf stays 0.
    EXPECT_EQ(cut_AO_and_rec_irr(buf, 2, &c), 2);
    EXPECT_EQ(c.dinf, 0);
    EXPECT_EQ(cut_AO_and_rec_irr(buf, 0, &c), 0);
}

TEST_F(Xverb, ConfirmedWords)
{
    const char *stems[] = {"먹어보", "도와주", "흘러가", "푸르러지", "공부해보", "걸어가", "먹게하"};
    for (const char *s : stems) {
        fresh_frame(&w);
        add_cand(&w, s, 'V', 11, "다");
        head_confirm(&w);
        EXPECT_EQ(w.status, 'S') << s;
    }
}

/* Endings that take the auxiliary's last syllable into themselves (ㄴ, ㄹ,
 * ㅂ니다, 면) or fuse with its vowel (봐, 줘) must split as readily as
 * those written after it. */
struct FusedCase {
    // stem, eomi and eomi_var are the input; main, aux, irr and xomi_var are what the split must
    // produce.
    const char *stem, *eomi;
    int eomi_var;
    const char *main, *aux;
    int irr, xomi_var;
};

// Two joins are described apart. In 도와주 + 어, the word 도와줘, xomi_var 6 belongs to the join of 돕
// with its connective and eomi_var 7 to the join of 주 with the final ending.
static const FusedCase kFusedEndings[] = {
    {"먹어주", "ㄴ다", 13, "먹", "주", 0, 2},
    {"먹어보", "ㄴ다", 13, "먹", "보", 0, 2},
    {"먹어버리", "ㄴ", 13, "먹", "버리", 0, 2},
    {"살아지", "ㄴ", 13, "살", "지", 0, 1},
    {"살아지", "ㄹ", 13, "살", "지", 0, 1},
    {"도와주", "ㄴ", 13, "돕", "주", 2, 6},
    {"흘러가", "ㄹ", 13, "흐르", "가", 3, 7},
    {"먹어보", "면", 13, "먹", "보", 0, 2},
    {"먹어보", "ㅂ니다", 14, "먹", "보", 0, 2},
    /* the ending fused as a vowel into the auxiliary: 먹어봐, 먹어줘, 가봐,
     * 도와줘, with the connective written out or fused itself */
    {"먹어보", "어", 6, "먹", "보", 0, 2},
    {"먹어주", "어", 7, "먹", "주", 0, 2},
    {"가보", "어", 6, "가", "보", 0, 4},
    {"도와주", "어", 7, "돕", "주", 2, 6},
    {"먹어주", "어서", 7, "먹", "주", 0, 2},
    {"먹어가", "어", 4, "먹", "가", 0, 2},
    {"먹어주", "고", 0, "먹", "주", 0, 2},
    {"먹어버리", "고", 0, "먹", "버리", 0, 2},
    {"살아지", "고", 0, "살", "지", 0, 1},
};

TEST_F(Xverb, FusedAndWrittenEndingsAfterAuxiliary)
{
    for (const auto &t : kFusedEndings) {
        std::string tag = std::string(t.stem) + "+" + t.eomi;
        fresh_frame(&w);
        int i = add_cand(&w, t.stem, 'V', 11, t.eomi);
        // Must be set before the run, because whether a split is allowed can depend on how the
        // ending is joined.
        w.cand[i].eomi_var = static_cast<unsigned char>(t.eomi_var);
        EXPECT_EQ(run(i), 3) << tag;
        const TUK_KWORD &c = w.cand[i];
        EXPECT_EQ(U(c.stem), t.main) << tag;
        EXPECT_EQ(U(c.stem2), t.aux) << tag;
        EXPECT_EQ(c.irr, t.irr) << tag;
        EXPECT_EQ(c.xomi, 0) << tag;
        EXPECT_EQ(c.xomi_var, t.xomi_var) << tag;
        EXPECT_EQ(c.patn, 14) << tag;
        // Splitting the stem must not disturb the ending, which still belongs to the auxiliary.
        EXPECT_EQ(c.eomi_var, t.eomi_var) << tag;
        EXPECT_NE(c.dinf, 0) << tag;
    }
}

/* 가내 as 가 + 아 + 내 + 어 would rest on two endings the word does not
 * show; the written connective (먹어가 above) or a fused ending that shows
 * (가봐) is what lets a fused connective split. */
TEST_F(Xverb, AbsorbedEndingAfterFusedConnectiveDoesNotSplit)
{
    for (int var : {4, 5}) {
        fresh_frame(&w);
        int i = add_cand(&w, "가내", 'V', 11, "어");
        w.cand[i].eomi_var = static_cast<unsigned char>(var);
        // Other steps may return a value of their own, so only 3 is ruled out. The unchanged stem
        // and empty stem2 then show that no split took place.
        EXPECT_NE(run(i), 3) << var;
        EXPECT_EQ(U(w.cand[i].stem), "가내") << var;
        EXPECT_EQ(w.cand[i].stem2[0], 0) << var;
    }
}

/* 짊 is 질 + ㅁ: the stem ends in ㄹ, so 지 is not an auxiliary there. */
TEST_F(Xverb, ContractedLMStemIsNotAnAuxiliary)
{
    // The word has to be in the frame here. The candidate holds only 지 and ㅁ, and the ㄹ between
    // them can be seen nowhere but in the written 짊.
    fresh_frame(&w, "먹어짊");
    int i = add_cand(&w, "먹어지", 'V', 11, "ㅁ");
    w.cand[i].eomi_var = 13;
    EXPECT_NE(run(i), 3);
    EXPECT_EQ(w.cand[i].stem2[0], 0);
    // All slots are searched, as a wrong split could also turn up as an added copy.
    for (int k = 0; k < w.ncand; k++)
        EXPECT_NE(U(w.cand[k].stem), "먹") << k;
}

/* The same forms as whole words, through ending isolation and confirmation. */
TEST(XverbWords, FusedEndingsConfirmTheMainVerb)
{
    struct { const char *word, *main, *aux, *eomi; } cases[] = {
        {"먹어준다", "먹", "주", "ㄴ다"},
        {"먹어본다", "먹", "보", "ㄴ다"},
        {"먹어버린", "먹", "버리", "ㄴ"},
        {"살아진", "살", "지", "ㄴ"},
        {"살아질", "살", "지", "ㄹ"},
        {"도와준", "돕", "주", "ㄴ"},
        {"먹어보면", "먹", "보", "면"},
        {"먹어주고", "먹", "주", "고"},
        {"살아지고", "살", "지", "고"},
        {"먹어봐", "먹", "보", "어"},
        {"먹어줘", "먹", "주", "어"},
        {"가봐", "가", "보", "어"},
        {"도와줘", "돕", "주", "어"},
    };
    TUK_RUNMODE *rm = fixture_lexicon();
    static TUK_WORD w;
    for (const auto &t : cases) {
        // The frame gets the word in KS C 5601 while Tuk takes it in KSSM, so each word is
        // converted twice.
        fresh_frame(&w, t.word);
        EXPECT_EQ(Tuk(K(t.word).c_str(), &w, rm), 'S') << t.word;
        bool found = false;
        for (int k = 0; k < w.ncand && !found; k++) {
            const TUK_KWORD &c = w.cand[k];
            // All conditions are tested on one candidate. Checked apart, the main verb of one
            // reading and the auxiliary of another could together pass for a correct split.
            found = c.pos == 'V' && c.patn == 14 && c.dinf != 0 && U(c.stem) == t.main &&
                    U(c.stem2) == t.aux && U(c.eomi) == t.eomi;
        }
        EXPECT_TRUE(found) << t.word;
    }
}
