/*
 * Ending isolation with the compiled-in ending list only: the verb
 * readings of typical words (plain cuts, endings that begin with the
 * stem's final, irregular endings, dropped 으, absorbed and contracted
 * 아/어), the syllable tests, the savers and their refusals, and the
 * guards of the fixed ending array and the drop of noun readings.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tuk_eomi.h"
#include "tuk_josa.h"
#include "word/endings_util.h"

using namespace endtest;

namespace {

// Runs eomi_isolate on an otherwise empty frame and returns the readings as text. No dictionary is
// loaded, so the readings depend on the compiled-in endings alone.
std::vector<std::string> isolate(const char *utf8, int *epos_out = nullptr)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm(utf8);
    std::vector<int> s = syls(utf8);
    // n leaves out the closing 0 of syls. epos starts at n, the value that means no ending was
    // found, and before starts at 0 because the frame holds no noun readings.
    int n = (int)s.size() - 1, epos = n, before = 0;
    fresh_frame(&w, k);
    // eomi_isolate returns the new number of candidates, and the caller has to store it in the
    // frame; describe_all relies on that count.
    w.ncand = eomi_isolate(k.c_str(), s.data(), n, &w, &epos, &before, &rm);
    if (epos_out)
        *epos_out = epos;
    return describe_all(w);
}

// Gives each slot its own stem and eomi_var, so a moved or overwritten slot can be recognised. It
// does not clear the frame, so call fresh_frame first.
void fill_frame(TUK_WORD *w, int count)
{
    for (int i = 0; i < count; i++) {
        strcpy(w->cand[i].stem, ("s" + std::to_string(i)).c_str());
        w->cand[i].patn = 1;
        w->cand[i].pos = 'N';
        w->cand[i].eomi_var = (unsigned char)(40 + i);
    }
    w->ncand = count;
}

} // namespace

// present lists readings that must be found and absent lists readings that must not; further
// readings are allowed. The absent ones mark the limits of a rule: 게임 is read as 게이 + ㅁ, but the
// longer 온게임 must not be read in the same way.
TEST(EomiIsolate, ReadingsOfTypicalWords)
{
    struct Case {
        const char *word;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"먹는다", {"V11 먹 -는다 irr=19"}, {}},
        {"간다", {"V11 가 -ㄴ다 ev=13"}, {"V11 간 -다"}},
        {"갑니다", {"V11 가 -ㅂ니다 ev=14"}, {}},
        {"감", {"V11 가 -ㅁ ev=13"}, {}},
        {"간", {"V11 가 -ㄴ ev=13"}, {}},
        {"불러", {"V11 부르 -어 irr=3 ev=11"}, {}},
        {"이르러", {"V11 이르 -어 irr=4 ev=11"}, {}},
        {"하여", {"V11 하 -어 irr=17 ev=3"}, {}},
        {"골라", {"V11 고르 -어 irr=3 ev=12"}, {}},
        {"써서", {"V11 쓰 -어서 irr=18 ev=7"}, {}},
        {"퍼", {"V11 푸 -어 irr=6 ev=7"}, {}},
        {"가서", {"V11 가 -어서 irr=17 ev=4"}, {}},
        {"서서", {"V11 서 -어서 irr=17 ev=5"}, {}},
        {"봐서", {"V11 보 -어서 irr=17 ev=6"}, {"V11 봐 -어서 irr=17 ev=6"}},
        {"줘서", {"V11 주 -어서 irr=17 ev=7"}, {}},
        {"게임", {"V11 게이 -ㅁ ev=13"}, {}},
        {"온게임", {}, {"V11 온게이 -ㅁ ev=13"}},
        {"없이", {"V11 없 -이"}, {}},
        {"같이", {"V11 같 -이"}, {}},
        {"먹어", {"V11 먹 -어 ev=2"}, {}},
        {"잡아", {"V11 잡 -아 irr=18 ev=1"}, {}},
        {"먹아", {}, {"V11 먹 -아 ev=1"}},       /* 아 needs a positive vowel */
        {"잡어", {}, {"V11 잡 -어 ev=2"}},       /* 어 does not follow one */
        {"먹으니", {"V11 먹 -으니"}, {}},
        {"가으니", {}, {"V11 가 -으니"}},       /* 으 after a vowel */
        {"안다", {"V11 안 -다"}, {}},           /* a stem in ㄴ that takes 다 */
        {"사라서", {"V11 사 -라서 irr=21 ev=13"}, {}},
    };
    for (auto &c : cases) {
        std::vector<std::string> got = isolate(c.word);
        for (auto &p : c.present)
            EXPECT_TRUE(has(got, p)) << c.word << " lacks [" << p << "]: " << joined(got);
        for (auto &a : c.absent)
            EXPECT_FALSE(has(got, a)) << c.word << " has [" << a << "]: " << joined(got);
    }
}

TEST(EomiIsolate, EndingPositionIsTheShortestPlainCut)
{
    int epos = 0;
    // epos counts the syllables before the ending, so 먹 + 는다 gives 1.
    isolate("먹는다", &epos);
    EXPECT_EQ(epos, 1);
    isolate("학교", &epos);
    EXPECT_EQ(epos, 2) << "no plain ending: epos stays n";
}

TEST(EomiAgreement, StemAndEndingSyllables)
{
    // a is the number of stem syllables: s[a - 1] ends the stem and s[a] starts the ending. 먹었어
    // with a = 2 is the cut 먹었 + 어. The function judges just whether the two sides fit, so many
    // rows are cuts that no real word would have.
    struct Case { const char *word; int a; int want; } cases[] = {
        {"먹었어", 2, 1},   /* 어 after ㅆ */
        {"잡어", 1, 0},     /* 어 after a positive vowel */
        {"키어", 1, 0},
        {"서어", 1, 0},     /* ㅓ stems absorb 어 */
        {"지어", 1, 1},     /* but an ㅅ-irregular syllable takes it */
        {"가아", 1, 0},
        {"나아", 1, 1},
        {"오아", 1, 0},
        {"가으면", 1, 0},
        {"알으면", 1, 0},
        {"걸으면", 1, 1},   /* ㄷ irregular */
        {"먹면", 1, 0},     /* ㅁ-initial after a final */
        {"알면", 1, 1},     /* but after ㄹ */
        {"먹오", 1, 0},
        {"간다", 1, 0},     /* ㄴ stems other than 안 신 논 문 */
        {"신다", 1, 1},
        {"으다", 1, 0},
        {"모으다", 2, 1},
        {"먹다", 1, 1},
    };
    for (auto &c : cases) {
        std::vector<int> s = syls(c.word);
        EXPECT_EQ(eomi_agreement(s.data(), c.a), c.want) << c.word;
    }
}

TEST(VerbType, ClassOfTheCut)
{
    // a is again the number of stem syllables. The class may depend on syllables after the first
    // one of the ending: 사라서 gives 21 but 사라면 gives 0, and 먹다고 gives 20 but 먹다가 gives 0. The stem
    // matters too, since 는다 gives 19 after 먹 and 0 after 있.
    struct Case { const char *word; int a; int want; } cases[] = {
        {"먹는다", 1, 19}, {"있는다", 1, 0}, {"먹자", 1, 19},
        {"사라서", 1, 21}, {"사라면", 1, 0}, {"사로군", 1, 21}, {"사로서", 1, 0},
        {"먹다는", 1, 20}, {"먹다", 1, 0}, {"먹다가", 1, 0}, {"먹다고", 1, 20},
        {"먹지가", 1, 20}, {"먹세", 1, 19}, {"먹러", 1, 19},
        {"걷어", 1, 18}, {"낫으니", 1, 18}, {"덥니", 1, 18}, {"먹어", 1, 0},
    };
    for (auto &c : cases) {
        std::vector<int> s = syls(c.word);
        EXPECT_EQ(verb_type(s.data(), c.a), c.want) << c.word;
    }
}

TEST(EomiSyllableTests, FusedFormCodes)
{
    auto S = [](const char *u) { return code(u); };
    EXPECT_EQ(check_WjAfDfIf(S("하"), S("여")), 3);
    EXPECT_EQ(check_WjAfDfIf(S("가"), S("거")), 3);
    EXPECT_EQ(check_WjAfDfIf(S("오"), S("너")), 3);
    EXPECT_EQ(check_WjAfDfIf(S("불"), S("러")), 11);
    EXPECT_EQ(check_WjAfDfIf(S("르"), S("러")), 11);
    EXPECT_EQ(check_WjAfDfIf(S("골"), S("라")), 12);
    EXPECT_EQ(check_WjAfDfIf(S("갈"), S("러")), 0);
    EXPECT_EQ(AO_missing(S("가")), 4);
    EXPECT_EQ(AO_missing(S("하")), 0);
    EXPECT_EQ(AO_missing(S("서")), 5);
    EXPECT_EQ(AO_missing(S("거")), 0);
    EXPECT_EQ(AO_missing(S("개")), 5);
    EXPECT_EQ(AO_missing(S("해")), 0);
    EXPECT_EQ(AO_missing(S("세")), 5);

    struct Case { const char *word; int a; int wz; int ao; } cases[] = {
        {"써", 1, 7, 0}, {"바빠", 2, 6, 0}, {"모아", 2, 6, 0}, {"아", 1, 0, 0},
        {"서", 1, 0, 0}, {"봐", 1, 0, 6}, {"봤", 1, 0, 5}, {"과", 1, 0, 0},
        {"줘", 1, 0, 7}, {"켜", 1, 0, 8}, {"여", 1, 0, 0}, {"하여", 2, 0, 0},
        {"해", 1, 0, 9}, {"했", 1, 0, 8}, {"돼", 1, 0, 10}, {"파래", 2, 0, 9},
        {"빨래", 2, 0, 0}, {"개", 1, 0, 0}, {"갔", 1, 6, 0},
    };
    for (auto &c : cases) {
        std::vector<int> s = syls(c.word);
        EXPECT_EQ(Wz_missing(s.data(), c.a), c.wz) << c.word;
        EXPECT_EQ(check_AO_variant(s.data(), c.a), c.ao) << c.word;
    }
    std::vector<int> s = syls("바빠");
    EXPECT_EQ(vowel_harmony(s.data(), 2), 1);
    s = syls("기뻐");
    EXPECT_EQ(vowel_harmony(s.data(), 2), 1);
    // ㅓ after a positive vowel stays a reading: compounds of a ㅡ verb
    // (본떠, 싹터) take it; the dictionary turns away 나뻐.
    s = syls("나뻐");
    EXPECT_EQ(vowel_harmony(s.data(), 2), 1);
    s = syls("본떠");
    EXPECT_EQ(vowel_harmony(s.data(), 2), 1);
    s = syls("슬파");
    EXPECT_EQ(vowel_harmony(s.data(), 2), 0);
    s = syls("써");
    EXPECT_EQ(vowel_harmony(s.data(), 1), 1);
    s = syls("따");
    EXPECT_EQ(vowel_harmony(s.data(), 1), 0);
}

// Each saver takes the current count, writes the slot with that index and returns the count plus
// one. The three calls therefore fill slots 0, 1 and 2 in turn.
TEST(EomiSavers, StoredFields)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm("간다");
    fresh_frame(&w, k);
    std::vector<int> s = syls("간다");
    std::vector<int> e = syls("는다");
    // The ending is passed as 는다, although the word is 간다. The saver takes ㄴ off the stem syllable
    // and stores the ending's first syllable as a lone consonant, giving 가 + ㄴ다.
    EXPECT_EQ(save_eomi_DIQR(&w, 0, s.data(), 1, e.data(), 2, &rm), 1);
    EXPECT_EQ(describe(w.cand[0]), "V11 가 -ㄴ다 ev=13");
    EXPECT_EQ(w.cand[0].pos2, '?');
    EXPECT_EQ(e[0], code("는")) << "the caller's ending array is not changed";

    s = syls("갑니다");
    e = syls("습니다");
    // The same step with 습니다: ㅂ leaves 갑 and opens the ending, and the code is 14 where ㄴ had 13.
    EXPECT_EQ(save_eomi_DIQR(&w, 1, s.data(), 1, e.data(), 3, &rm), 2);
    EXPECT_EQ(describe(w.cand[1]), "V11 가 -ㅂ니다 ev=14");

    std::string m = kssm("먹는");
    s = syls("먹는");
    EXPECT_EQ(save_regular_eomi(m.c_str(), &w, 2, s.data(), 1, 2, &rm), 3);
    EXPECT_EQ(describe(w.cand[2]), "V11 먹 -는 irr=19");

    // The result is the syllable's final consonant as a lone consonant: ㄹ of 을 is initial 7, so
    // 0x8000 + (7 << 10) + 0x41 = 0x9C41.
    EXPECT_EQ(change_chojong(code("는")), 0x9041);
    EXPECT_EQ(change_chojong(code("을")), 0x9C41);
    EXPECT_EQ(change_chojong(code("음")), 0xA041);
    EXPECT_EQ(change_chojong(code("습")), 0xA441);
    EXPECT_EQ(rm.error_code, 0);
}

TEST(EomiSavers, FullFrameRefuses)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm("먹는다");
    fresh_frame(&w, k);
    fill_frame(&w, TUK_MAX_CAND);
    // The copy is made after the frame is filled, so the memcmp at the end shows that no refused
    // save wrote to a slot or to the count.
    TUK_WORD before = w;
    std::vector<int> s = syls("먹는다");
    // A refusal returns the count that was passed in, so a caller that assigns the result keeps a
    // correct count.
    EXPECT_EQ(save_regular_eomi(k.c_str(), &w, 10, s.data(), 1, 3, &rm), 10);
    EXPECT_EQ(rm.error_code, TUK_ERR_ELEVENTH);
    EXPECT_STREQ(rm.error_word, k.c_str());
    // Cleared so that the last error check can't pass on the code left by save_regular_eomi.
    rm.error_code = 0;
    EXPECT_EQ(save_irreg_eomi(&w, 10, s.data(), 1, s.data() + 1, 2, &rm), 10);
    EXPECT_EQ(save_irreg_eomi2(k.c_str(), &w, 10, 1, s.data() + 1, 2, &rm), 10);
    EXPECT_EQ(save_eomi_DIQR(&w, 10, s.data(), 1, s.data() + 1, 2, &rm), 10);
    EXPECT_EQ(rm.error_code, TUK_ERR_ELEVENTH);
    EXPECT_EQ(memcmp(&w, &before, sizeof w), 0);
}

TEST(EomiIsolate, FullFrameLeavesItsReadingsAlone)
{
    /* 봐서 would hand its contracted reading to the stem recoverer; with
     * the save refused, candidate 9 must stay as it was. */
    for (const char *word : {"봐서", "먹는다", "간다", "불러", "써서"}) {
        static TUK_WORD w;
        TUK_RUNMODE rm{};
        std::string k = kssm(word);
        std::vector<int> s = syls(word);
        int n = (int)s.size() - 1, epos = n, before = 0;
        fresh_frame(&w, k);
        fill_frame(&w, TUK_MAX_CAND);
        TUK_WORD old = w;
        // The count has to come back as TUK_MAX_CAND, so the slot index it would give lies past
        // the array. Code that goes on to edit the reading it has just saved must first check that
        // the save took place.
        int r = eomi_isolate(k.c_str(), s.data(), n, &w, &epos, &before, &rm);
        EXPECT_EQ(r, TUK_MAX_CAND) << word;
        EXPECT_EQ(rm.error_code, TUK_ERR_ELEVENTH) << word;
        for (int i = 0; i < TUK_MAX_CAND; i++) {
            EXPECT_STREQ(w.cand[i].stem, old.cand[i].stem) << word << " slot " << i;
            EXPECT_EQ(w.cand[i].irr, old.cand[i].irr) << word << " slot " << i;
            EXPECT_EQ(w.cand[i].patn, old.cand[i].patn) << word << " slot " << i;
        }
    }
}

TEST(EomiIsolate, EightCodeEndingIsNotBuilt)
{
    /* 봐 + seven syllables: last + the tail would be eight codes. */
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    const char *word = "봐어서부터까지요요";
    std::string k = kssm(word);
    std::vector<int> s = syls(word);
    int n = (int)s.size() - 1, epos = n, before = 0;
    fresh_frame(&w, k);
    w.ncand = eomi_isolate(k.c_str(), s.data(), n, &w, &epos, &before, &rm);
    // 14 bytes are seven two-byte codes, the longest ending that may be stored.
    for (int i = 0; i < w.ncand; i++)
        EXPECT_LE(strlen(w.cand[i].eomi), 14u) << describe(w.cand[i]);
}

TEST(EomiIsolate, LongArraysStayInBounds)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string u;
    // Alternating 봐 and 어 offers a contracted vowel or a plain 어 at each cut, over 28 syllables or
    // 56 bytes.
    for (int i = 0; i < 28; i++)
        u += i % 2 ? "어" : "봐";
    std::string k = kssm(u);
    std::vector<int> s = syls(u);
    int n = (int)s.size() - 1, epos = n, before = 0;
    fresh_frame(&w, k);
    w.ncand = eomi_isolate(k.c_str(), s.data(), n, &w, &epos, &before, &rm);
    for (int i = 0; i < w.ncand; i++) {
        // Strictly less, because the terminating NUL also has to fit in the stem.
        EXPECT_LT(strlen(w.cand[i].stem), (size_t)TUK_STEM_SIZE);
        EXPECT_LE(strlen(w.cand[i].eomi), 14u);
    }
}

TEST(EomiIsolate, DroppedNounReadingsKeepEveryVerbReading)
{
    /* One noun reading, then four verb readings this call found before the
     * cut 먹었 + 다: they move to the front in reverse order, each once. */
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    std::string k = kssm("먹었다");
    std::vector<int> s = syls("먹었다");
    fresh_frame(&w, k);
    fill_frame(&w, 5);
    // before = 1 says that slot 0 holds a noun reading and slots 1 to 4 hold verb readings. epos =
    // 3 says that no ending has been found yet.
    int epos = 3, before = 1;
    int r = eomi_isolate(k.c_str(), s.data(), 3, &w, &epos, &before, &rm);
    // Five readings less the dropped noun leave four, and the new cut 먹었 + 다 makes five again.
    // This has to be an ASSERT, since the slots below are read on the strength of it.
    ASSERT_EQ(r, 5);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(epos, 2);
    EXPECT_STREQ(w.cand[0].stem, "s4");
    EXPECT_STREQ(w.cand[1].stem, "s3");
    EXPECT_STREQ(w.cand[2].stem, "s2");
    EXPECT_STREQ(w.cand[3].stem, "s1");
    EXPECT_EQ(describe(w.cand[4]), "V11 먹었 -다");
    // Slot 4 held another reading before the move, so the new one must not show a particle.
    EXPECT_EQ(w.cand[4].josa[0], 0);
}

TEST(EomiIsolate, ShortWordsAndEmpty)
{
    static TUK_WORD w;
    TUK_RUNMODE rm{};
    // An empty word is nothing but the closing 0 with n = 0. The call has to return 0 without
    // needing a syllable before or after it.
    int s[1] = {0}, epos = 0, before = 0;
    fresh_frame(&w, "");
    EXPECT_EQ(eomi_isolate("", s, 0, &w, &epos, &before, &rm), 0);
}
