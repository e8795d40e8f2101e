// The syllable-bigram spacing model: grading from special pair values
// alone, from a few fixture records, the checks that refuse a damaged
// bigram.dic, the load-once rule, and the real model on a sentence.
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bigram_internal.h"
#include "common/ksc.h"
#include "tuk_bigram.h"
#include "tuk_spacing.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

// One record of a test model. Each of f0 to f3 is written to the file as a single byte, so a count
// must stay within 0 to 255.
struct Rec {
    std::string first, second;  // UTF-8 syllables
    int f0, f1, f2, f3;
};

// Rows of 94 syllables start at lead byte 0xB0, so 가 (B0 A1) is 0 and 나 (B3 AA) is 3 x 94 + 9 =
// 291. The argument must hold a whole two-byte Hangul syllable, because the result is used
// unchecked as an index into the counts.
int syllable_number(const std::string &ksc_syl)
{
    const unsigned char *c = (const unsigned char *)ksc_syl.data();
    return (c[0] - 0xB0) * 94 + (c[1] - 0xA1);
}

// The bytes of a bigram.dic holding the records (sorted here).
std::string model_bytes(std::vector<Rec> recs)
{
    // The key order is the file order: groups by first syllable, and ascending second-syllable
    // codes inside a group, which the binary search needs. A pair given twice keeps only its last
    // record.
    std::map<std::pair<int, int>, Rec> sorted;
    for (const Rec &r : recs) {
        std::string a = ksc(r.first), b = ksc(r.second);
        int code = ((unsigned char)b[0] << 8) | (unsigned char)b[1];
        sorted[{syllable_number(a), code}] = r;
    }
    std::vector<int32_t> counts(TUK_BIGRAM_SYLS, 0);
    std::string body;
    for (auto &kv : sorted) {
        counts[kv.first.first]++;
        // The code goes out high byte first, unlike the header counts below, which go out low byte
        // first. A record is six bytes in all.
        body += (char)(kv.first.second >> 8);
        body += (char)(kv.first.second & 0xFF);
        body += (char)kv.second.f0;
        body += (char)kv.second.f1;
        body += (char)kv.second.f2;
        body += (char)kv.second.f3;
    }
    std::string head;
    int32_t total = 0;
    // Entry k is the running total through syllable k, so the group of k runs from entry k-1 up
    // to, but not including, entry k. With the single record 나다, entries 0 to 290 are 0 and all
    // from 291 on are 1.
    for (int k = 0; k < TUK_BIGRAM_SYLS; k++) {
        total += counts[k];
        for (int b = 0; b < 4; b++)
            head += (char)((uint32_t)total >> (8 * b));
    }
    return head + body;
}

// Overwrites header entry k in place, in the same low-byte-first form model_bytes uses. The string
// must already hold the full header.
void put_count(std::string &bytes, int k, int32_t v)
{
    for (int b = 0; b < 4; b++)
        bytes[4 * k + b] = (char)((uint32_t)v >> (8 * b));
}

// The process number in the name keeps test processes running side by side from overwriting each
// other's files.
std::string temp_path(const char *name)
{
    return std::string("/tmp/tuk-bigram-") + std::to_string(getpid()) + "-" + name;
}

// Goes through read_bigram_table, which can be called again and again, and returns its record
// count. The tables stay filled after the file is removed, so the caller can grade text straight
// away.
int load_model(const std::string &bytes)
{
    std::string path = tuktest::write_file(temp_path("model.dic"), bytes);
    int n = read_bigram_table(path.c_str());
    remove(path.c_str());
    return n;
}

// One mark per byte of the text. The '?' filling shows up in a comparison wherever mark_SIP leaves
// a byte unwritten.
std::string marks_of(const std::string &ksc_text)
{
    std::string marks(ksc_text.size(), '?');
    mark_SIP(ksc_text.c_str(), &marks[0]);
    return marks;
}

// The text rebuilt with a blank before every 'A', in UTF-8.
std::string respaced(const std::string &utf8_text)
{
    std::string text = ksc(utf8_text);
    std::string marks = marks_of(text);
    char out[TUK_SPACING_BUF];
    // The last argument is 0 so that one-syllable words may stand alone; with the flag set, a
    // result such as "나 다" could not come out.
    insert_space(text.c_str(), marks.c_str(), out, 0);
    return utf8(out);
}

// The tables are global and keep what the previous test loaded, so they are emptied before each
// test of this fixture.
class NoModel : public ::testing::Test {
protected:
    void SetUp() override { read_bigram_table(nullptr); }
};

} // namespace

TEST_F(NoModel, SpecialValuesAloneGradeTheBoundaries)
{
    struct {
        const char *text, *want;
    } cases[] = {
        {"가", "가"},
        {"가나", "가나"},              // 0.5 x 0.25 = 0.125
        {"가,나", "가, 나"},           // no blank before the comma, one after
        {"가(나", "가(나"},            // opening parenthesis after a syllable
        {"가\"나\"다", "가 \"나\" 다"},
        {"가\"나\"다\"라\"마", "가 \"나\" 다 \"라\" 마"},
        {"가'나'다", "가 '나' 다"},
        {"가.나?다!라", "가. 나? 다! 라"},
        {"가abc", "가 abc"},
    };
    for (auto &c : cases)
        EXPECT_EQ(respaced(c.text), c.want) << c.text;
}

TEST_F(NoModel, MarksSitAtFirstBytesOnly)
{
    // Bytes 0-1 are 가, byte 2 is the comma and bytes 3-4 are 나. The one 'A' is at byte 3, the
    // first byte of 나, and second bytes carry 'F'.
    EXPECT_EQ(marks_of(ksc("가,나")), "FFFAF");
    EXPECT_EQ(marks_of(ksc("가")), "FF");
    std::string marks = "??";
    EXPECT_EQ(mark_SIP("", &marks[0]), 0);
    EXPECT_EQ(marks, "??");
    // A lead byte without its second byte is a one-byte character.
    std::string odd = "a\xB0";
    EXPECT_EQ(marks_of(odd).size(), 2u);
}

TEST_F(NoModel, PairValues)
{
    // Byte offsets used below: 가 at 0, a at 2, 나 at 3, 다 at 5. As a second position, 0 means that
    // no character follows.
    std::string s = ksc("가a나다");
    EXPECT_EQ(bigram_index(fstab, sstab, s.c_str(), 0, 2), TUK_PAIR_ASCII_NEXT);
    EXPECT_EQ(bigram_index(fstab, sstab, s.c_str(), 2, 3), TUK_PAIR_ASCII_FIRST);
    EXPECT_EQ(bigram_index(fstab, sstab, s.c_str(), 3, 5), TUK_PAIR_NONE);
    EXPECT_EQ(bigram_index(fstab, sstab, s.c_str(), 5, 0), TUK_PAIR_END);
    // Steps from one character to the next. The last character gives 0, and 0 gives 0 again, so
    // looking further ahead past the end stays at "no character" instead of wrapping round to the
    // start.
    EXPECT_EQ(get_4th_syl_pos(s.c_str(), 0), 0);
    EXPECT_EQ(get_4th_syl_pos(s.c_str(), 2), 3);
    EXPECT_EQ(get_4th_syl_pos(s.c_str(), 3), 5);
    EXPECT_EQ(get_4th_syl_pos(s.c_str(), 5), 0);
}

TEST(BigramRecords, BlankBetweenCountDecidesTheGrade)
{
    // f1 counts the pair with a blank between its syllables: 3 of 4 gives the 0.75 below, and 1 of
    // 4 gives 0.25. The result 0.5 is enough for a blank and 0.25 is not.
    ASSERT_EQ(load_model(model_bytes({{"나", "다", 0, 3, 0, 1}})), 1);
    EXPECT_EQ(respaced("나다"), "나 다");  // (0.5 + 2 x 0.75) x 0.25 = 0.5
    ASSERT_EQ(load_model(model_bytes({{"나", "다", 0, 1, 0, 3}})), 1);
    EXPECT_EQ(respaced("나다"), "나다");   // (0.5 + 2 x 0.25) x 0.25 = 0.25
}

TEST(BigramRecords, NeverSeenPairGivesNaNOrInfinity)
{
    // 0/0 in the middle term: not a number, graded 'F'.
    ASSERT_EQ(load_model(model_bytes({{"나", "다", 0, 0, 0, 0}})), 1);
    EXPECT_EQ(respaced("나다"), "나다");
    // A blank after a never-seen pair: x/0 is infinity, graded 'A'.
    ASSERT_EQ(load_model(model_bytes({{"가", "나", 0, 0, 1, 0}})), 1);
    EXPECT_EQ(respaced("가나다"), "가나 다");
    int quotes[2] = {0, 0};
    std::string s = ksc("가나다");
    // The same boundary graded directly, between 나 at byte 2 and 다 at byte 4. The pair before it
    // is record 0 (가나), the pair 나다 is not in the model, and nothing follows 다.
    EXPECT_EQ(blank_grading(sstab, 0, TUK_PAIR_NONE, TUK_PAIR_END, s.c_str(), 2, 4, quotes), 'A');
}

TEST(BigramRecords, ThreeTermsAreWeighed)
{
    // At 에|가 the middle pair has only f1, so its share is 1; counted twice and scaled by 0.25 it
    // gives 0.5 by itself, enough for a blank. At 교|에 the middle pair has f1 = 0 and adds nothing.
    ASSERT_EQ(load_model(model_bytes({{"학", "교", 0, 0, 4, 4},
                                      {"교", "에", 0, 0, 0, 4},
                                      {"에", "가", 0, 4, 0, 0},
                                      {"가", "다", 4, 0, 0, 4}})),
              4);
    EXPECT_EQ(respaced("학교에가다"), "학교에 가다");
    int k = syllable_number(ksc("교"));
    // The group is the half-open range from low to high. Reading entry k - 1 works here because 교
    // is not syllable 0.
    int low = fstab[k - 1], high = fstab[k];
    std::string e = ksc("에"), g = ksc("가");
    int found = bsearch_bigram(sstab, low, high, ((unsigned char)e[0] << 8) | (unsigned char)e[1]);
    ASSERT_GE(found, low);
    EXPECT_EQ(sstab[found].f3, 4);
    EXPECT_EQ(bsearch_bigram(sstab, low, high, ((unsigned char)g[0] << 8) | (unsigned char)g[1]), -1);
    // An empty range must find nothing, even though the record at low holds the very code searched
    // for.
    EXPECT_EQ(bsearch_bigram(sstab, low, low, sstab[low].code), -1);
}

TEST(BigramRecords, ExtensionSyllableFindsNoGroup)
{
    // 0xB2 0x41 is a CP949 extension syllable; read as KS C 5601 it
    // would fall into the group of syllable 92.
    std::string ksc92 = {(char)0xB0, (char)(0xA1 + 92)};
    std::string da = ksc("다");
    std::string bytes = model_bytes({{utf8(ksc92), "다", 9, 9, 9, 0}});
    ASSERT_EQ(load_model(bytes), 1);
    std::string s = ksc92 + da;
    // The regular syllable does find record 0, so the miss below comes from the extension byte and
    // not from an absent record.
    EXPECT_EQ(bigram_index(fstab, sstab, s.c_str(), 0, 2), 0);
    std::string ext = std::string("\xB2\x41") + da;
    EXPECT_EQ(bigram_index(fstab, sstab, ext.c_str(), 0, 2), TUK_PAIR_NONE);
}

TEST(BigramFile, DamagedFilesCountAsMissing)
{
    // Both records share the group of 나, which the order check below needs. Loading the good file
    // first also means that the empty tables seen later must have been cleared.
    std::string good = model_bytes({{"나", "다", 0, 3, 0, 1}, {"나", "라", 0, 3, 0, 1}});
    ASSERT_EQ(load_model(good), 2);

    std::vector<std::pair<const char *, std::string>> bad;
    bad.push_back({"empty", ""});
    // The header is 2350 counts of 4 bytes, 9400 in all, so this is one byte short.
    bad.push_back({"short header", good.substr(0, 9399)});
    bad.push_back({"short records", good.substr(0, good.size() - 1)});
    std::string s = good;
    put_count(s, 5, 7);   // rises above the counts after it
    bad.push_back({"decreasing", s});
    s = good;
    put_count(s, 0, -1);
    bad.push_back({"negative", s});
    s = good;
    put_count(s, TUK_BIGRAM_SYLS - 1, TUK_BIGRAM_MAX + 1);
    bad.push_back({"over capacity", s});
    s = good;
    // The first record starts at byte 9400 and the second at 9406. Swapping the two code bytes
    // puts 라 before 다 while sizes and counts stay valid.
    std::swap(s[9400], s[9406]);    // group out of order
    std::swap(s[9401], s[9407]);
    bad.push_back({"unsorted group", s});
    for (auto &b : bad) {
        EXPECT_EQ(load_model(b.second), 0) << b.first;
        EXPECT_EQ(nbigram, 0) << b.first;
        EXPECT_EQ(fstab[TUK_BIGRAM_SYLS - 1], 0) << b.first;
        // The undamaged model would give "나 다" here, so an unspaced result shows that no record is
        // still in use.
        EXPECT_EQ(respaced("나다"), "나다") << b.first;
    }
}

TEST(BigramFile, LoadedOncePerProcessEvenAfterAFailure)
{
    read_bigram_table(nullptr);
    std::string path = tuktest::write_file(temp_path("once.dic"),
                                           model_bytes({{"나", "다", 0, 3, 0, 1}}));
    // The failed attempt uses up the one load, so the valid path on the next call is not read. The
    // other tests load through read_bigram_table, which has no such limit.
    EXPECT_EQ(load_bigram_data("/no/such/bigram.dic"), 0);
    EXPECT_EQ(load_bigram_data(path.c_str()), 0);
    EXPECT_EQ(nbigram, 0);
    remove(path.c_str());
}

TEST(RealModel, BlankFreeSentenceIsRespaced)
{
    std::string path = std::string(TUK_BINARY_DIR) + "xdic/bigram.dic";
    // A missing file counts as 0 records and also ends in the skip.
    if (read_bigram_table(path.c_str()) < 1000)
        GTEST_SKIP() << "no trained model at " << path;
    EXPECT_EQ(respaced("도구모음에있는도구를클릭합니다."), "도구 모음에 있는 도구를 클릭합니다.");
}

// Held-out prose (pages the model was not built from), blanks removed and
// restored by the marks alone: most blanks come back, few are wrong.
TEST(RealModel, HeldOutProseGetsMostBlanksBack)
{
    std::string path = std::string(TUK_BINARY_DIR) + "xdic/bigram.dic";
    FILE *f = fopen((std::string(TUK_BINARY_DIR) + "spacing/heldout.txt").c_str(), "r");
    if (read_bigram_table(path.c_str()) < 1000 || !f) {
        if (f)
            fclose(f);
        GTEST_SKIP() << "no trained model or held-out text";
    }
    long truth = 0, restored = 0, inserted = 0, lines = 0;
    char buf[4096];
    while (lines < 300 && fgets(buf, sizeof buf, f)) {
        buf[strcspn(buf, "\n")] = 0;
        std::string text = ksc(buf);
        // Counted in converted bytes. Lines skipped here do not count towards the 300.
        if (text.empty() || text.size() >= 1000)
            continue;
        std::string nospace;
        for (char c : text)
            if (c != ' ')
                nospace += c;
        std::string marks = marks_of(nospace);
        // Walk both: a blank in the text is one restored when the mark
        // at the next byte says 'A'.
        size_t j = 0;
        bool blank = false;
        for (char c : text) {
            if (c == ' ') {
                // A blank before the first character is no boundary. A run of blanks counts once,
                // and one at the end of the line is never counted, as no byte follows it.
                blank = j > 0;
                continue;
            }
            // j is the offset in the blank-free text, so marks[j] belongs to the byte right after
            // the blank. For "가 나" that is marks[2].
            if (blank)
                truth++, restored += marks[j] == 'A';
            blank = false;
            j++;
        }
        inserted += std::count(marks.begin(), marks.end(), 'A');
        lines++;
    }
    fclose(f);
    // Checked before the ratios, so that they rest on more than a handful of lines.
    ASSERT_GT(lines, 100);
    double recall = (double)restored / truth;
    // Inserted blanks that match none in the text. With 100 true blanks, 90 inserted and 85 of
    // them matching, recall is 0.85 and wrong is 5 / 90, about 0.056.
    double wrong = (double)(inserted - restored) / inserted;
    printf("held-out: %ld lines, %.1f%% of blanks restored, %.1f%% of inserted blanks wrong\n",
           lines, 100 * recall, 100 * wrong);
    EXPECT_GT(recall, 0.8);
    EXPECT_LT(wrong, 0.1);
}
