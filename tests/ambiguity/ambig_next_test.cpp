/*
 * Ending and next-word rules: adnominal endings before dependent nouns,
 * connectives before auxiliary verbs, purpose endings before verbs of
 * motion, each on a small sentence table run through the whole pass.
 */
#include <gtest/gtest.h>
#include "ambig_frames.h"
#include "tuk_ambig.h"
#include "tuk_ambig_next.h"

using namespace tuktest;

namespace {

// The noun reading 먹 + 을 starts in front, yet the verb reading in slot 1 must win and stand alone
// before 수. The loop runs the same sentence with two dinf values for the second reading of 수.
TEST(AmbigNext, EulBeforeSu)
{
    for (int dinf : {3, 1}) {
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), "먹을", {noun_rd("먹", "을"), verb_rd("먹", "을", 15)});
        TUK_WORD *x = add_word(t.get(), "수", {noun_rd("수", "", 5), noun_rd("수", "", dinf)});
        // noun_rd gives every reading the tag 'N', so the first reading of 수 is retagged by hand
        // once it is in the table. The pass must then pass over it and choose slot 1.
        x->cand[0].pos = 'M';
        add_word(t.get(), "있다", {verb_rd("있", "다", 14)});
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, 1);
        EXPECT_EQ(slot_at(w, 1), 1);
        EXPECT_EQ(x->nbest, 1);
        EXPECT_EQ(slot_at(x, 1), 1);
        // With dinf 3 the chosen reading is retagged from 'N' to 'U'; with dinf 1 it keeps 'N'.
        EXPECT_EQ(x->cand[1].pos, dinf == 1 ? 'N' : 'U');
    }
}

// The word right after 먹을 has only a verb reading, so the verb + 을 reading loses its first place
// and the noun reading in slot 1 is left. The noun 학교 one word further on does not save it.
TEST(AmbigNext, EulBeforeAWordWithoutNounIsDropped)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹을", {verb_rd("먹", "을", 15), noun_rd("먹", "을")});
    add_word(t.get(), "먹는다", {verb_rd("먹", "는다", 15)});
    add_word(t.get(), "학교", {noun_rd("학교")});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(w, 1), 1);
}

/* A noun + copula is a noun the adnominal reading can stand before: the
 * noun + 하 + ㄴ reading of 유명한 stays before 출판업자였다, as before
 * 가수, and goes before a plain verb. The same for ㄹ and 는. */
TEST(AmbigNext, AdnominalBeforeANounWithTheCopulaStays)
{
    auto ha = [](const char *eomi) {
        Rd r = noun_rd("유명");
        r.patn = 3;
        r.vsfx = 2;
        r.eomi = eomi;
        return r;
    };
    Rd copula = noun_rd("출판업자");
    copula.patn = 3;
    copula.vsfx = 1;
    copula.eomi = "었다";
    struct Case {
        const char *eomi;
        Rd next;
        int nbest;
    } cases[] = {
        {"ㄴ", copula, 2}, {"ㄴ", noun_rd("가수"), 2}, {"ㄴ", verb_rd("먹", "는다", 15), 1},
        {"ㄹ", copula, 2}, {"는", copula, 2},
    };
    for (const Case &k : cases) {
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), "유명한", {noun_rd("유명한", "", 10), ha(k.eomi)});
        add_word(t.get(), "x", {k.next});
        add_mark(t.get(), ".");
        morph_ambig_resolution(t.get());
        EXPECT_EQ(w->nbest, k.nbest) << k.eomi << " " << k.next.stem;
    }
}

// The rule is called directly so that its return value can be seen: it is 0 even though both words
// change. The last argument is 2, the index of 이다; in the tables below that end in a mark it is 1,
// the word before the mark.
TEST(AmbigNext, NeunBeforeGeotGoesOnScanning)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹는", {verb_rd("먹", "는", 15), noun_rd("먹", "는")});
    TUK_WORD *x = add_word(t.get(), "것", {noun_rd("것", "", 3)});
    add_word(t.get(), "이다", {verb_rd("이", "다", 13)});
    EXPECT_EQ(amb_resolution_JOEM(w, 0, 2), 0);
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(x->cand[0].pos, 'U');
}

// Both words start with a noun reading in front, and both verb readings in slot 1 must come first
// and stand alone. The auxiliary is also retagged from 'V' to 'W'.
TEST(AmbigNext, EoBeforeIssAuxiliary)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹어", {noun_rd("먹어"), verb_rd("먹", "어", 58)});
    TUK_WORD *x = add_word(t.get(), "있다", {noun_rd("있다"), verb_rd("있", "다", 58)});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    // 58 becomes 14, the same mapping that the rank tests check on drop_xverb_POS.
    EXPECT_EQ(w->cand[1].dinf, 14);
    EXPECT_EQ(slot_at(w, 1), 1);
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(x->cand[1].pos, 'W');
    EXPECT_EQ(slot_at(x, 1), 1);
    EXPECT_EQ(x->nbest, 1);
}

// Here 학교 follows the auxiliary instead of a mark. 보다 is still cut to one reading, but the noun in
// slot 0 keeps the first place and the verb reading is not promoted.
TEST(AmbigNext, EoBeforeBodaInsideTheSentenceOnlyCuts)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹어", {verb_rd("먹", "어", 58)});
    TUK_WORD *x = add_word(t.get(), "보다", {noun_rd("보다"), verb_rd("보", "다", 15)});
    add_word(t.get(), "학교", {noun_rd("학교")});
    morph_ambig_resolution(t.get());
    EXPECT_EQ(w->cand[0].dinf, 14);
    EXPECT_EQ(x->nbest, 1);
    EXPECT_EQ(slot_at(x, 1), 0);
    // The retag is written to the reading itself, so it shows even though slot 1 is no longer
    // ranked.
    EXPECT_EQ(x->cand[1].pos, 'W');
}

// The verb readings of both words overtake the nouns ranked before them. Unlike 있다 after 어, the
// verb of motion keeps the tag 'V', while its dinf still drops from 58 to 14.
TEST(AmbigNext, ReoBeforeGa)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹으러", {noun_rd("먹으러"), verb_rd("먹", "으러", 15)});
    TUK_WORD *x = add_word(t.get(), "간다", {noun_rd("간다"), verb_rd("가", "ㄴ다", 58)});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(x, 1), 1);
    EXPECT_EQ(x->nbest, 1);
    EXPECT_EQ(x->cand[1].pos, 'V');
    EXPECT_EQ(x->cand[1].dinf, 14);
}

// 학교 offers no verb reading, so neither 으러 nor 으려 can stand. One call has to remove both, which
// means looking at the ranking again after the first drop.
TEST(AmbigNext, ReoBeforeAnotherWordIsDroppedAndTheNextLooked)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹으러", {verb_rd("먹", "으러", 15), verb_rd("먹", "으려", 15),
                                              noun_rd("먹으러")});
    add_word(t.get(), "학교", {noun_rd("학교")});
    add_mark(t.get(), ".");
    EXPECT_EQ(amb_resolution_JOEM(w, 0, 1), 0);
    /* both purpose readings leave; the noun remains */
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(w, 1), 2);
}

/* A purpose reading beyond the cut list is not dropped again and again. */
TEST(AmbigNext, PurposeReadingPastTheCutEndsTheScan)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹는", {verb_rd("먹", "는", 15), verb_rd("먹", "으러", 15),
                                            noun_rd("먹는")});
    TUK_WORD *x = add_word(t.get(), "것", {noun_rd("것", "", 3)});
    (void)x;
    add_mark(t.get(), ".");
    // That the call returns at all is part of the check. 는 before 것 leaves only slot 0 ranked, so
    // the 으러 reading lies past nbest, where drop_position removes nothing; a scan that kept
    // retrying it would not end.
    EXPECT_EQ(amb_resolution_JOEM(w, 0, 1), 0);
    EXPECT_EQ(w->nbest, 1);
    EXPECT_EQ(slot_at(w, 1), 0);
}

// 려 before 하 treats the second verb as an auxiliary: it gets 'W', where 가 after 으러 stays 'V'. Both
// verb readings start second and must end first.
TEST(AmbigNext, RyeoBeforeHa)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "가려", {noun_rd("가려"), verb_rd("가", "려", 14)});
    TUK_WORD *x = add_word(t.get(), "한다", {noun_rd("한다"), verb_rd("하", "ㄴ다", 59)});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
    EXPECT_EQ(x->cand[1].pos, 'W');
    EXPECT_EQ(slot_at(x, 1), 1);
}

// 큰 stands between a noun with 가 and a bare noun. In that setting the reading 크 + ㄴ with dinf 13
// must replace the noun reading ranked before it and be the only one left.
TEST(AmbigNext, AdjectiveEunAfterASubject)
{
    auto t = new_table();
    add_word(t.get(), "키가", {noun_rd("키", "가")});
    TUK_WORD *w = add_word(t.get(), "큰", {noun_rd("큰"), verb_rd("크", "ㄴ", 13)});
    add_word(t.get(), "사람", {noun_rd("사람")});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
    EXPECT_EQ(w->nbest, 1);
}

/* A whole-word dictionary noun of two syllables ranked first keeps its
 * place against an adjective + ㄴ of its letters, after a bare noun or
 * not (자기 자신 속에서); a one-syllable noun still gives way (키 큰 사람). */
TEST(AmbigNext, LongerWholeNounKeepsItsPlaceBeforeAnAdjective)
{
    struct Case {
        const char *word;
        const char *stem;
        bool noun_stays;
    } cases[] = {{"자신", "잘", true}, {"큰", "크", false}};
    for (const Case &k : cases) {
        for (bool bare : {true, false}) {
            auto t = new_table();
            add_word(t.get(), "자기", {bare ? noun_rd("자기") : noun_rd("자기", "가")});
            TUK_WORD *w = add_word(t.get(), k.word, {noun_rd(k.word), verb_rd(k.stem, "ㄴ", 13)});
            add_word(t.get(), "속에서", {noun_rd("속", "에서")});
            add_mark(t.get(), ".");
            morph_ambig_resolution(t.get());
            EXPECT_EQ(slot_at(w, 1), k.noun_stays ? 0 : 1) << k.word << bare;
            EXPECT_EQ(w->nbest, k.noun_stays ? 2 : 1) << k.word << bare;
        }
    }
}

/* 원인 read second as 원 + 이 + ㄴ is not joined with the dependent noun 중
 * after it: the whole-word noun ranked above stays. Without that noun the
 * copula reading is joined as before. */
TEST(AmbigNext, CopulaReadingBelowTheWholeNounIsNotJoined)
{
    Rd copula = noun_rd("원", "", 2);
    copula.patn = 3;
    copula.vsfx = 1;
    copula.eomi = "ㄴ";
    for (bool whole : {true, false}) {
        auto t = new_table();
        TUK_WORD *w = add_word(t.get(), "원인", {whole ? noun_rd("원인") : noun_rd("원인", "", 0),
                                                 copula});
        TUK_WORD *x = add_word(t.get(), "중", {noun_rd("중", "", 2)});
        add_word(t.get(), "하나", {noun_rd("하나")});
        morph_ambig_resolution(t.get());
        EXPECT_EQ(slot_at(w, 1), whole ? 0 : 1) << whole;
        EXPECT_EQ(x->cand[0].pos, whole ? 'N' : 'U') << whole;
    }
}

// Two separate tables, so that each pair starts at word 0: 먹고 싶다 first, then 좋게 되다. In the second,
// 되다 also has a noun reading in front, which must give way.
TEST(AmbigNext, GoAndGeBeforeAuxiliaries)
{
    auto t = new_table();
    TUK_WORD *w = add_word(t.get(), "먹고", {noun_rd("먹고"), verb_rd("먹", "고", 61)});
    TUK_WORD *x = add_word(t.get(), "싶다", {verb_rd("싶", "다", 54)});
    add_mark(t.get(), ".");
    morph_ambig_resolution(t.get());
    EXPECT_EQ(slot_at(w, 1), 1);
    // 61 becomes 15, again as drop_xverb_POS maps it.
    EXPECT_EQ(w->cand[1].dinf, 15);
    EXPECT_EQ(x->cand[0].pos, 'K');  /* retagged W, then set from its one-letter class */

    auto u = new_table();
    TUK_WORD *v = add_word(u.get(), "좋게", {noun_rd("좋게"), verb_rd("좋", "게", 13)});
    TUK_WORD *y = add_word(u.get(), "되다", {noun_rd("되다"), verb_rd("되", "다", 14)});
    add_mark(u.get(), ".");
    morph_ambig_resolution(u.get());
    EXPECT_EQ(slot_at(v, 1), 1);
    EXPECT_EQ(slot_at(y, 1), 1);
    EXPECT_EQ(y->nbest, 1);
}

} // namespace
