// Hostile text through the index road: broken EUC-KR, lone lead bytes,
// UTF-8 taken for CP949, long blank-free runs, too many words, and
// repetitions. Each must give a sound key list, the same terms when asked
// again, and leave later requests unchanged.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"
#include "tuk_sentence.h"

using tuktest::ksc;

namespace {

// A term copied out of KeyList with its word number and tag, so that it outlives the next request.
// The comparison covers all three, so a term that moves to another word counts as a change.
struct Term {
    int wno;
    int tag;
    std::string text;
    bool operator==(const Term &o) const
    {
        return wno == o.wno && tag == o.tag && text == o.text;
    }
};

// Opens the index afresh for each test and turns a request into a list of checked terms. The
// configuration path names no file, so the open goes on without one and the settings do not depend
// on a local Qendar.ini.
class HostileText : public ::testing::Test {
protected:
    TUK_RUNMODE rm;
    void SetUp() override
    {
        memset(&rm, 0, sizeof rm);
        ASSERT_EQ(open_TUK_index_dicpath(&rm, nullptr, "/no/such/Qendar.ini", TUK_TEST_XDIC,
                                         nullptr, nullptr, nullptr),
                  0)
            << rm.error_code;
    }
    // The terms of text, each checked to lie inside KeyList.
    std::vector<Term> terms(const std::string &text)
    {
        char *p[TUK_MAX_TERMS + 2];
        // Cleared so that a slot get_stems counts but does not fill holds null and fails the range
        // check.
        memset(p, 0, sizeof p);
        int n = get_stems(text.c_str(), p, &rm);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, TUK_MAX_TERMS);
        std::vector<Term> out;
        const char *end = KeyList + TUK_KEYLIST_SIZE;
        // The second bound keeps the loop inside p even when the count is too large, since the
        // EXPECT above only reports that.
        for (int i = 0; i < n && i <= TUK_MAX_TERMS; i++) {
            EXPECT_TRUE(p[i] >= KeyList + TUK_KEY_TERM && p[i] < end) << "term " << i;
            // EXPECT does not stop the function, so the test is made again to leave before a stray
            // pointer is read.
            if (!(p[i] >= KeyList + TUK_KEY_TERM && p[i] < end))
                break;
            EXPECT_NE(memchr(p[i], 0, (size_t)(end - p[i])), nullptr) << "term " << i;
            // The word number and the tag are the two bytes before the term; the casts keep values
            // above 127 from turning negative.
            out.push_back({(unsigned char)p[i][-2], (unsigned char)p[i][-1], p[i]});
        }
        EXPECT_NE(memchr(rm.error_word, 0, sizeof rm.error_word), nullptr);
        return out;
    }
};

// Adds whole copies only, so no character is cut and the result may fall short of bytes: a 28-byte
// string with a limit of 2046 gives 73 copies, 2044 bytes. s must not be empty, or the loop would
// never end.
std::string repeat(const std::string &s, size_t bytes)
{
    std::string out;
    while (out.size() + s.size() <= bytes)
        out += s;
    return out;
}

struct Case {
    const char *name;
    std::string text;
};

// Builds the texts afresh for each caller. Several sit around a limit: 400 bytes of a 3-byte word
// make 133 words, above 100, and the runs of 52 and 54 bytes lie on both sides of 53.
std::vector<Case> hostile_cases()
{
    return {
        {"lone lead byte at the end", ksc("학교에") + "\xb0"},
        {"lone lead bytes between words", ksc("학교") + "\xc8 \xb0" + ksc(" 책을")},
        {"lead byte before a blank", "\xb0 \xb1 \xc8 "},
        {"trail byte out of range", "\xb0\x20\xb0\x7f\xc8\xff\xa1\xa1"},
        {"CP949 extension syllables", "\x81\x41\x81\x42 \xc6\x52 \xa4\xa1"},
        {"UTF-8 taken for CP949", "\xed\x95\x99\xea\xb5\x90\xec\x97\x90 \xea\xb0\x84\xeb\x8b\xa4"},
        {"control bytes", std::string("\x01\x02\x1b[0m\x7f", 7) + ksc("학교")},
        {"only blanks", "    \t\t  \n\r\n "},
        {"only punctuation", ". , ? ! ; : ... !!! ???"},
        {"2046-byte run without a blank", repeat(ksc("가나다라마바사아자차카타파하"), 2046)},
        {"2047-byte text", repeat(ksc("학교에 간다 "), 2047) + "a"},
        {"2048-byte text and longer", repeat(ksc("학교에 간다 "), 2100)},
        {"more than 100 words", repeat(ksc("책 "), 400)},
        {"word of 53 bytes and longer", repeat(ksc("가"), 52) + " " + repeat(ksc("나"), 54)},
        {"one syllable repeated", repeat(ksc("하"), 1000)},
        {"particle repeated", repeat(ksc("에서"), 60)},
        {"digits and letters", repeat("123abc", 300)},
        {"symbols of KS C 5601", ksc("「」『』【】★☆○●◎◇◆□■△▲▽▼→←↑↓①②③")},
    };
}

} // namespace

TEST_F(HostileText, EachGivesSoundAndRepeatableTerms)
{
    for (const Case &c : hostile_cases()) {
        SCOPED_TRACE(c.name);
        // The copy shows whether a request writes into the caller's text, which is passed as a
        // pointer to the string's own buffer.
        std::string copy = c.text;
        std::vector<Term> a = terms(c.text);
        std::vector<Term> b = terms(c.text);
        EXPECT_TRUE(a == b);
        EXPECT_EQ(c.text, copy);
    }
}

TEST_F(HostileText, LeavesLaterRequestsUnchanged)
{
    // A plain sentence is analysed once before the hostile texts and again after each, so state
    // left behind by any one of them shows under its name.
    const std::string plain = ksc("학교에 가는 학생들이 책을 읽었다.");
    std::vector<Term> before = terms(plain);
    for (const Case &c : hostile_cases()) {
        SCOPED_TRACE(c.name);
        terms(c.text);
        EXPECT_TRUE(terms(plain) == before);
    }
}

TEST_F(HostileText, SentenceTableStaysInsideItsFields)
{
    for (const Case &c : hostile_cases()) {
        SCOPED_TRACE(c.name);
        // No table is passed in, so the result is read through the returned pointer.
        TUK_OUTPUT *t = morph_anal(c.text.c_str(), nullptr, &rm);
        ASSERT_GE(t->nword, 0);
        ASSERT_LE(t->nword, TUK_MAX_WORDS);
        for (int i = 0; i < t->nword; i++) {
            const TUK_WORD *w = &t->words[i];
            EXPECT_NE(memchr(w->word, 0, sizeof w->word), nullptr);
            EXPECT_LE(w->ncand, TUK_MAX_CAND);
            EXPECT_LE(w->nbest, TUK_MAX_CAND);
            // The entries of best must stay below TUK_MAX_CAND. The loop is bounded a second time
            // because the EXPECT on nbest does not stop the test.
            for (int r = 0; r < w->nbest && r < TUK_MAX_CAND; r++)
                EXPECT_LT(w->best[r], TUK_MAX_CAND);
        }
    }
}

TEST_F(HostileText, TooLongTextIsRefusedWithItsStatus)
{
    // Cleared so that the status found below can only come from this request.
    rm.error_code = 0;
    // Fewer than 100 words, so that the word limit does not record its own status.
    std::string text = repeat(ksc("도서관에서공부하는학생들 "), 2100);
    // The word and its blank take 25 bytes, so 2100 bytes hold 84 words: too long as a text, yet
    // under the word limit.
    ASSERT_GT(text.size(), 2046u);
    terms(text);
    EXPECT_EQ(rm.error_code, TUK_ERR_TEXT_LONG);
}
