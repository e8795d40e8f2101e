/*
 * A paragraph of everyday Korean through the real lexicon: every word is
 * one a reader would call a plain dictionary word, so none may fail, and
 * the stems that matter come out first.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>
#include "common/ksc.h"
#include "tuk_open.h"
#include "tuk_sentence.h"

using namespace tuktest;

namespace {

const char *const PARAGRAPH[] = {
    "나는 어제 친구와 함께 시내에 있는 큰 서점에 가서 재미있는 소설책을 두 권 샀다.",
    "날씨가 추워서 따뜻한 차를 마셨습니다.",
    "우리 학교 도서관은 아침 아홉 시에 문을 열고 저녁 여섯 시에 닫는다.",
    "동생은 매일 공원에서 자전거를 타며 운동을 한다.",
};

class Prose : public ::testing::Test {
protected:
    static TUK_RUNMODE rm;
    static void SetUpTestSuite()
    {
        std::string ini = std::string(TUK_BINARY_DIR) + "xdic/Qendar.ini";
        ASSERT_NE(open_TUK(&rm, "", ini.c_str()), 1) << rm.error_code;
    }
};
TUK_RUNMODE Prose::rm;

TEST_F(Prose, NoPlainWordFails)
{
    for (const char *sentence : PARAGRAPH) {
        std::string text = ksc(sentence);
        TUK_OUTPUT *t = morph_anal(text.c_str(), nullptr, &rm);
        ASSERT_GT(t->nword, 0) << sentence;
        for (int i = 0; i < t->nword; i++) {
            const TUK_WORD &w = t->words[i];
            EXPECT_NE(w.status, 'F') << utf8(w.word) << " in " << sentence;
            EXPECT_GE(w.nbest, 1) << utf8(w.word);
        }
    }
}

TEST_F(Prose, BestReadingsGiveTheStems)
{
    struct { const char *word, *stem; } cases[] = {
        {"서점에", "서점"}, {"소설책을", "소설책"}, {"추워서", "춥"},
        {"마셨습니다", "마시"}, {"도서관은", "도서관"}, {"닫는다", "닫"},
        {"자전거를", "자전거"}, {"공원에서", "공원"},
    };
    for (const auto &c : cases) {
        std::string text = ksc(c.word);
        TUK_OUTPUT *t = morph_anal(text.c_str(), nullptr, &rm);
        ASSERT_EQ(t->nword, 1);
        const TUK_WORD &w = t->words[0];
        ASSERT_GE(w.nbest, 1) << c.word;
        EXPECT_EQ(utf8(w.cand[w.best[0]].stem), c.stem) << c.word;
    }
}

} // namespace
