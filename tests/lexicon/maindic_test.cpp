/*
 * Main dictionary lookups against the fixture lexicon (tests/fixture/words.txt
 * built into test-xdic/hangul.dic and the fixture index tables), and the
 * loader's refusal of damaged images.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_maindic.h"
#include "tuk_open.h"
#include "tuk_cnndic.h"
#include "tuk_usrdic.h"

namespace {

// Returns the KSSM bytes of a UTF-8 word, going through KS C because the library converter starts
// from that code. The result is cut at its first zero byte, so size() is the stem length in bytes
// that the lookups take: 4 for 학교.
std::string kssm(const std::string &utf8)
{
    std::string k = tuktest::ksc(utf8);
    // The converter needs TUK_KSSM_BUFFER_EXTRA bytes beyond the text, and one more is kept for
    // the terminator that strlen looks for.
    std::string out(k.size() + TUK_KSSM_BUFFER_EXTRA + 1, '\0');
    KSC2KSSM(k.c_str(), &out[0]);
    out.resize(strlen(out.c_str()));
    return out;
}

// Zeroes the whole record, so the dictionary names and flags a test does not set are empty or 0.
// The directory must end in a slash, because file names are joined straight onto it.
TUK_RUNMODE dir_record(const std::string &dir)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    snprintf(rm.DicDirPath, sizeof rm.DicDirPath, "%s", dir.c_str());
    return rm;
}

// Reads in binary so that zero and newline bytes survive unchanged. A file that cannot be opened
// gives an empty string, so a test should assert the size before it patches offsets.
std::string fixture_image()
{
    std::ifstream f(std::string(TUK_TEST_XDIC) + "hangul.dic", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Looks a word up as a noun and checks that the returned value and the out byte agree. The byte
// starts at 0xEE, so a lookup that returns 0 without writing it fails here as well.
int noun(const std::string &w)
{
    std::string s = kssm(w);
    unsigned char out = 0xEE;
    int r = acc_noun_dic(s.c_str(), (int)s.size(), &out);
    EXPECT_EQ(r, out) << "out byte differs for " << w;
    return r;
}

// The verb counterpart of noun(), with the same 0xEE preset to catch a miss that leaves the out
// byte unwritten.
int verb(const std::string &w)
{
    std::string s = kssm(w);
    unsigned char out = 0xEE;
    int r = acc_verb_dic(s.c_str(), (int)s.size(), &out);
    EXPECT_EQ(r, out) << "out byte differs for " << w;
    return r;
}

// acc4syl_AID takes neither a length nor an out byte, so there is no second result to compare.
int adverb(const std::string &w) { return acc4syl_AID(kssm(w).c_str()); }

class MainDic : public ::testing::Test {
protected:
    // Runs once for the suite. The loaded image is shared by the whole process, so a test that
    // loads another user or compound dictionary must put the fixture's back.
    static void SetUpTestSuite()
    {
        TUK_RUNMODE rm = dir_record(TUK_TEST_XDIC);
        ASSERT_EQ(load_handic(&rm), 0);
    }
};

// One row of the lookup table. The function pointer lets nouns, verbs and adverbs share one loop;
// expected is the part-of-speech index, with 0 for a word that is not found.
struct Case {
    const char *word;
    int (*lookup)(const std::string &);
    int expected;
};

TEST_F(MainDic, EachClassFindsItsWordsAndMissesPrefixesAndExtensions)
{
    // Stored words stand beside a shorter and a longer neighbour: the eight syllables of 대한민국임시정부
    // are found, while its first seven and the same word plus 청 are not. 가 gives 1 as a noun and
    // 14 as a verb, which shows that the classes are kept apart.
    const Case cases[] = {
        {"학교", noun, 1}, {"학교장", noun, 0}, {"가", noun, 1}, {"것", noun, 3},
        {"대한민국임시정부", noun, 1}, {"대한민국", noun, 0}, {"대한민국임시정", noun, 0},
        {"대한민국임시정부청", noun, 0},
        {"자동차", noun, 1}, {"자동", noun, 0}, {"자동차들", noun, 0},
        {"아름답", verb, 17}, {"아름", verb, 0}, {"아름답다", verb, 0},
        {"먹", verb, 15}, {"가", verb, 14}, {"학교", verb, 0},
        {"꼭", adverb, 94}, {"아주", adverb, 94}, {"매우", adverb, 94},
        {"꼭꼭", adverb, 0}, {"아", adverb, 0}, {"아주머니", adverb, 0}, {"학교", adverb, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.lookup(c.word), c.expected) << c.word;
}

TEST_F(MainDic, FixedBlocksOfFourAreScannedAndOfFiveSearchedWhole)
{
    /* 사: four two-syllable records; 나: five; 자: four three-syllable
     * records; 도: five. Every record is found, neighbours are not. */
    for (const char *w : {"사과", "사람", "사랑", "사진", "나라", "나무", "나비", "나이", "나물",
                          "자동차", "자전거", "자판기", "자유인",
                          "도서관", "도시락", "도로망", "도자기", "도깨비"})
        EXPECT_EQ(noun(w), 1) << w;
    // The misses share their first syllable with stored records, so the search reaches a filled
    // block and has to reject on the later syllables. 사가 sorts before each of the 사 records and 사하
    // after them, which tries both ends of the block; 자유자 differs from 자유인 only in its last
    // syllable.
    for (const char *w : {"사가", "사슴", "사하", "나가", "나루", "나방", "나팔",
                          "자동기", "자유자", "도서실", "도가니", "도화지"})
        EXPECT_EQ(noun(w), 0) << w;
}

// Each bad stem must give 0. The null out pointer also shows that a caller may leave out the
// result byte.
TEST_F(MainDic, MalformedStemsFindNothing)
{
    std::string s = kssm("학교");
    EXPECT_EQ(acc_noun_dic(s.c_str(), 3, nullptr), 0);           /* odd length */
    // The length of 4 is even, so only the check of the second byte pair can reject this one.
    std::string ascii = kssm("학") + "ab";
    EXPECT_EQ(acc_noun_dic(ascii.c_str(), 4, nullptr), 0);
    EXPECT_EQ(acc_noun_dic(s.c_str(), 0, nullptr), 0);
    // A null stem is refused even though the length claims four bytes.
    EXPECT_EQ(acc_noun_dic(nullptr, 4, nullptr), 0);
    /* 힣 lies past the last KS C 5601 syllable; 똠 is a CP949 extension. */
    for (const char *w : {"힣교", "똠교", "힣", "똠"}) {
        EXPECT_EQ(noun(w), 0) << w;
        EXPECT_EQ(verb(w), 0) << w;
        EXPECT_EQ(adverb(w), 0) << w;
    }
    // acc1syl takes a whole syllable code instead of a string, so codes outside the table's range
    // have to be turned away there too.
    EXPECT_EQ(acc1syl(0, 0x8841), 0);   /* the jamo ㄱ */
    EXPECT_EQ(acc1syl(0, 0xD3BD), 0);   /* 힣 */
}

// Column 0 holds the noun value and column 1 the verb value. The verb column is stored 12 lower,
// so a direct reader sees 2 where acc_verb_dic reports 14.
TEST_F(MainDic, OneSyllableColumnsAreRaw)
{
    // The first byte is the high half of the code. The masks are needed where char is signed: a
    // byte of 0x80 or more would otherwise turn negative and spoil the combined value.
    int ga = (kssm("가")[0] & 0xFF) << 8 | (kssm("가")[1] & 0xFF);
    EXPECT_EQ(acc1syl(0, ga), 1);
    EXPECT_EQ(acc1syl(1, ga), 2);      /* "I" is 14, stored as 14 - 12 */
}

// This entry point takes KS C text and no length, so it converts and measures the word itself.
TEST_F(MainDic, NounLookupForKscText)
{
    EXPECT_EQ(acc_noun_dic_KSC(tuktest::ksc("학교").c_str()), 1);
    EXPECT_EQ(acc_noun_dic_KSC(tuktest::ksc("학교장").c_str()), 0);
    // Four bytes of 학교 and fifty letters make 54, far longer than a stored noun. The assertion
    // pins that length, since the case is about long input.
    std::string long54 = tuktest::ksc("학교") + std::string(50, 'a');
    ASSERT_EQ(long54.size(), 54u);
    EXPECT_EQ(acc_noun_dic_KSC(long54.c_str()), 0);
}

// acc_noun_dic2 stores its answer in the candidate's dinf. The preset 'x' in pos2 shows that a hit
// in the main dictionary leaves that field alone.
TEST_F(MainDic, NounRecogniserLookupWritesTheCandidate)
{
    TUK_KWORD c;
    memset(&c, 0, sizeof c);
    c.pos2 = 'x';
    std::string s = kssm("사랑");
    EXPECT_EQ(acc_noun_dic2(s.c_str(), (int)s.size(), &c), 1);
    EXPECT_EQ(c.dinf, 1);
    EXPECT_EQ(c.pos2, 'x');
    std::string m = kssm("대한민국임시정부청");
    // A stale 9 is planted so that the check below proves a miss writes 0 and does not just leave
    // the field as it was.
    c.dinf = 9;
    EXPECT_EQ(acc_noun_dic2(m.c_str(), (int)m.size(), &c), 0);
    EXPECT_EQ(c.dinf, 0);
}

// 정보검색 is not answered by the main dictionary, so the value 100 comes from the compound one. Its
// prefix and its extension must still miss.
TEST_F(MainDic, CompoundNounDictionaryAnswersAfterTheMainOne)
{
    TUK_RUNMODE rm = dir_record(TUK_TEST_XDIC);
    snprintf(rm.CnnDicName, sizeof rm.CnnDicName, "tuk-cnn.dic");
    ASSERT_EQ(load_cnndic(&rm), 0);
    EXPECT_EQ(noun("정보검색"), 100);
    EXPECT_EQ(noun("정보검"), 0);
    EXPECT_EQ(noun("정보검색기"), 0);
    TUK_KWORD c;
    memset(&c, 0, sizeof c);
    std::string s = kssm("형태소분석");
    EXPECT_EQ(acc_noun_dic2(s.c_str(), (int)s.size(), &c), 100);
    EXPECT_EQ(c.dinf, 100);
    // An answer from the compound dictionary marks pos2 with 'C', unlike a main dictionary hit,
    // which does not touch it.
    EXPECT_EQ(c.pos2, 'C');
}

// The noun lookup passes a word on to the compound dictionary only up to eight syllables, or 16
// bytes. The nine-syllable entry is therefore missed, while the six-syllable one gives 100.
TEST_F(MainDic, CompoundNounsLongerThanEightSyllablesAreNotAsked)
{
    std::string dir = std::string(TUK_BINARY_DIR) + "maindic-cnn/";
    ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
    tuktest::write_file(dir + "cnn.dic", tuktest::ksc("대한민국임시정부청\t45\n"
                                                      "대한민국정부\t42\n"));
    TUK_RUNMODE rm = dir_record(dir);
    snprintf(rm.CnnDicName, sizeof rm.CnnDicName, "cnn.dic");
    ASSERT_EQ(load_cnndic(&rm), 0);
    // Asking the compound dictionary directly proves the entry was loaded, so the 0 on the next
    // line can only come from the length limit in the noun lookup.
    ASSERT_NE(acc_cnndic(kssm("대한민국임시정부청").c_str()), nullptr);
    EXPECT_EQ(noun("대한민국임시정부청"), 0);
    EXPECT_EQ(noun("대한민국정부"), 100);
    // Puts the fixture's compound dictionary back, because the loaded one stays in use for the
    // tests that follow.
    TUK_RUNMODE fx = dir_record(TUK_TEST_XDIC);
    snprintf(fx.CnnDicName, sizeof fx.CnnDicName, "tuk-cnn.dic");
    ASSERT_EQ(load_cnndic(&fx), 0);
}

// The user dictionary comes before the main one and has no eight-syllable limit. Its answer
// replaces the main one: 자동차 changes from 1 to 4 while this file is loaded.
TEST_F(MainDic, UserDictionaryIsAskedFirstWhateverTheLength)
{
    std::string dir = std::string(TUK_BINARY_DIR) + "maindic-usr/";
    ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
    tuktest::write_file(dir + "usr.dic", tuktest::ksc("대한민국임시정부청 N\n"
                                                      "아름답게빛나보이 T\n"
                                                      "사과 NPUM\n"
                                                      "자동차 NP\n"));
    TUK_RUNMODE rm = dir_record(dir);
    snprintf(rm.UserDicName, sizeof rm.UserDicName, "usr.dic");
    ASSERT_EQ(load_usrdic(&rm), 0);
    EXPECT_EQ(noun("대한민국임시정부청"), 1);    /* 18 bytes: only the user dictionary */
    EXPECT_EQ(verb("아름답게빛나보이"), 15);     /* 14 bytes */
    // The user entry for 사과 does not count as a noun, so the search goes on to the main
    // dictionary, which answers 1.
    EXPECT_EQ(noun("사과"), 1);                  /* index 12 is no user noun */
    EXPECT_EQ(noun("자동차"), 4);
    TUK_KWORD c;
    memset(&c, 0, sizeof c);
    std::string s = kssm("자동차");
    EXPECT_EQ(acc_noun_dic2(s.c_str(), (int)s.size(), &c), 4);
    // A candidate filled from the user dictionary is marked 'n' in pos2.
    EXPECT_EQ(c.pos2, 'n');
    /* Back to the fixture's empty user dictionary. */
    TUK_RUNMODE fx = dir_record(TUK_TEST_XDIC);
    // Loading replaces the earlier entries and does not add to them: afterwards the nine-syllable
    // noun is gone and 자동차 is back to 1.
    snprintf(fx.UserDicName, sizeof fx.UserDicName, "tuk-usr.dic");
    ASSERT_EQ(load_usrdic(&fx), 0);
    EXPECT_EQ(noun("대한민국임시정부청"), 0);
    EXPECT_EQ(noun("자동차"), 1);
}

TEST(MainDicStrings, AllHangul)
{
    // An empty string counts as all Hangul, so a caller that needs at least one syllable must test
    // for that itself.
    EXPECT_EQ(is_allHangul(""), 1);
    EXPECT_EQ(is_allHangul(kssm("학교").c_str()), 1);
    EXPECT_EQ(is_allHangul((kssm("학") + "a").c_str()), 0);
    EXPECT_EQ(is_allHangul((kssm("학") + "\xB0").c_str()), 0);   /* lone last byte */
}

// Builds blocks of one to nine three-byte records, each a second syllable and a value. For n = 3
// the codes are 0x8861, 0x8863 and 0x8865 with the values 1, 2 and 3, so a hit on the wrong record
// shows in the result.
TEST(MainDicBlocks, FixedRecordSearchFindsEveryRecordOfSortedBlocks)
{
    for (int n = 1; n <= 9; n++) {
        std::vector<char> block;
        for (int i = 0; i < n; i++) {
            block.push_back((char)0x88);
            block.push_back((char)(0x61 + 2 * i));
            block.push_back((char)(i + 1));
        }
        std::vector<char> exact(block);   /* exact size: ASan sees any overrun */
        for (int i = 0; i < n; i++) {
            // The stem is passed whole; its first syllable only leads to the block and is not part
            // of the record.
            char stem[5] = {(char)0x88, 0x61, (char)0x88, (char)(0x61 + 2 * i), 0};
            EXPECT_EQ(chk_2nd_syl(stem, exact.data(), n), i + 1) << n << " " << i;
            // Stored codes are two apart, so this one falls just after record i: between two
            // neighbours, or past the last record when i is n - 1.
            stem[3] = (char)(0x62 + 2 * i);
            EXPECT_EQ(chk_2nd_syl(stem, exact.data(), n), 0) << n << " " << i;
        }
    }
}

TEST(MainDicBlocks, VariableScanStaysInsideItsBlock)
{
    /* One record of two syllables, then a record cut off before its value. */
    const char bytes[] = {(char)0xB0, 0x61, (char)0xB0, 0x62, 3, (char)0xB1, 0x61};
    std::vector<char> block(bytes, bytes + sizeof bytes);
    char rest[] = {(char)0xB0, 0x61, (char)0xB0, 0x62, 0};
    // The length of 5 ends the block right after the first record, whose value byte 3 is the
    // result.
    EXPECT_EQ(chk_4pth_syl(rest, block.data(), 5), 3);
    char prefix[] = {(char)0xB0, 0x61, 0};
    // The stem matches only the first syllable of the first record, so the scan moves on and must
    // stop at the record that has no value.
    EXPECT_EQ(chk_4pth_syl(prefix, block.data(), (int)block.size()), 0);
    char cut[] = {(char)0xB1, 0x61, 0};
    // Both syllable bytes match here, but the value would be the byte after the block, so the
    // answer is 0.
    EXPECT_EQ(chk_4pth_syl(cut, block.data(), (int)block.size()), 0);
    std::vector<char> odd(bytes, bytes + 6);  /* ends in half a syllable */
    EXPECT_EQ(chk_4pth_syl(cut, odd.data(), (int)odd.size()), 0);
    const char value_only[] = {5};
    std::vector<char> one(value_only, value_only + 1);
    // When the stem has no syllables left, a record that is only a value byte matches, and that
    // value is returned.
    EXPECT_EQ(chk_4pth_syl("", one.data(), 1), 5);
}

/* The exported record match takes the rest of the stem and the record
 * alone, as a native caller declares it. */
TEST(MainDicBlocks, RecordMatchTakesTwoArguments)
{
    // The records carry the values 3 and 5, yet a match is reported as 1: cmp_rest only says
    // whether the record fits, and the caller reads the value.
    const char two_syl[] = {(char)0xB0, 0x61, (char)0xB0, 0x62, 3};
    const char value_only[] = {5};
    struct {
        const char *rest;
        const char *rec;
        int expected;
    } cases[] = {
        {"\xB0\x61\xB0\x62", two_syl, 1},
        {"\xB0\x61", two_syl, 0},                  /* shorter stem: prefix */
        {"\xB0\x61\xB0\x62\xB0\x63", two_syl, 0},  /* longer stem */
        {"\xB0\x61\xB0\x63", two_syl, 0},
        {"", value_only, 1},
        {"\xB0\x61", value_only, 0},
        {"", two_syl, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cmp_rest(c.rest, c.rec), c.expected) << strlen(c.rest);
    // A null on either side is a plain mismatch.
    EXPECT_EQ(cmp_rest(nullptr, two_syl), 0);
    EXPECT_EQ(cmp_rest("", nullptr), 0);
}

/* A record at the end of the loaded image whose value byte would lie past
 * it matches nothing: the bytes after the image are never read. */
TEST(MainDicBlocks, RecordMatchStopsAtTheEndOfTheImage)
{
    // Points at the last two bytes of the image. The five saved bytes run from one before tail to
    // two past the image's end, so the storage behind the image must be at least that much longer.
    char *tail = TukDics.image + TUK_HANDIC_SIZE - 2;
    char saved[5];
    memcpy(saved, tail - 1, sizeof saved);
    tail[-1] = 0;
    tail[0] = (char)0xB0;
    tail[1] = 0x61;
    tail[2] = 0;      /* would pass for a value byte if read */
    tail[3] = 0;
    // The syllable fills the last two bytes of the image, which puts its value byte at offset
    // TUK_HANDIC_SIZE, the first one outside.
    EXPECT_EQ(cmp_rest("\xB0\x61", tail), 0);
    EXPECT_EQ(cmp_rest("\xB0\x61", tail - 1), 0);
    tail[-1] = 7;     /* a value-only record as the image's last byte */
    EXPECT_EQ(cmp_rest("", tail - 1), 1);
    // The image is shared with other tests, so the bytes must go back. Only EXPECT checks stand
    // above, and they do not leave the function early, so this line is reached even after a
    // failure.
    memcpy(tail - 1, saved, sizeof saved);
}
// Works on a private copy, so the loaded image is not disturbed. The three hits with sound offsets
// come first; without them the zeros further down would prove nothing.
TEST(MainDicImage, BuildingBlocksStayInsideAnImageWithBadOffsets)
{
    std::string image = fixture_image();
    ASSERT_EQ(image.size(), (size_t)TUK_HANDIC_SIZE);
    std::vector<char> copy(image.begin(), image.end());
    std::string s2 = kssm("사과"), s3 = kssm("자동차"), s4 = kssm("대한민국임시정부");
    EXPECT_EQ(acc2syl(copy.data(), s2.c_str(), N2Head), 1);
    EXPECT_EQ(acc3syl(copy.data(), s3.c_str(), N3Head), 1);
    EXPECT_EQ(acc4syl(copy.data(), s4.c_str(), N4Head, 3), 1);
    for (int s = 1; s <= 5; s++) {
        // The offset lies inside the image but leaves only two bytes, fewer than one three-byte
        // record needs. It is written to sections 1 to 5, so every lookup below starts from a bad
        // offset.
        int32_t bad = TUK_HANDIC_SIZE - 2;
        memcpy(&copy[TUK_HANDIC_HEADER + 4 * s], &bad, 4);
    }
    EXPECT_EQ(acc2syl(copy.data(), s2.c_str(), N2Head), 0);
    EXPECT_EQ(acc3syl(copy.data(), s3.c_str(), N3Head), 0);
    EXPECT_EQ(acc4syl(copy.data(), s4.c_str(), N4Head, 3), 0);
    EXPECT_EQ(acc4syl(copy.data(), s4.c_str(), N4Head, 6), 0);
}

// Gives each test a directory named after it, so one test's damaged hangul.dic cannot be picked up
// by another. The good fixture image is loaded first, which lets a test check that a refused load
// leaves it in use.
class MainDicLoad : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        dir = std::string(TUK_BINARY_DIR) + "maindic-load-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::string cmd = "mkdir -p '" + dir + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
        TUK_RUNMODE rm = dir_record(TUK_TEST_XDIC);
        ASSERT_EQ(load_handic(&rm), 0);
    }
    // Writes the bytes as hangul.dic and returns the loader's status, 0 for loaded and 1 for
    // refused. load_handic must leave error_code at 0; that field is set by load_dov_dics.
    int load(const std::string &image)
    {
        tuktest::write_file(dir + "hangul.dic", image);
        TUK_RUNMODE rm = dir_record(dir);
        rm.error_code = 0;
        int r = load_handic(&rm);
        EXPECT_EQ(rm.error_code, 0);
        return r;
    }
};

TEST_F(MainDicLoad, DamagedImagesAreRefusedAndTheLoadedOneStays)
{
    std::string image = fixture_image();
    ASSERT_EQ(image.size(), (size_t)TUK_HANDIC_SIZE);
    // One byte too few is already refused, as are a file cut far shorter and an empty one.
    EXPECT_EQ(load(image.substr(0, TUK_HANDIC_SIZE - 1)), 1);
    EXPECT_EQ(load(image.substr(0, 70)), 1);
    EXPECT_EQ(load(""), 1);
    for (int s = 1; s <= 5; s++) {
        // The three offsets are negative, past the end, and inside the image but only three bytes
        // from its end. The last shows that being in range is not enough: the section must also
        // have room.
        for (int32_t bad : {-1, TUK_HANDIC_SIZE + 1, TUK_HANDIC_SIZE - 3}) {
            std::string b = image;
            memcpy(&b[TUK_HANDIC_HEADER + 4 * s], &bad, 4);
            EXPECT_EQ(load(b), 1) << "section " << s << " offset " << bad;
        }
    }
    // After all the refusals a noun, a verb and an adverb still answer from the image loaded in
    // SetUp.
    EXPECT_EQ(noun("사과"), 1);
    EXPECT_EQ(verb("아름답"), 17);
    EXPECT_EQ(adverb("꼭"), 94);
}

TEST_F(MainDicLoad, DictionaryLoadReportsADamagedImageAsMissing)
{
    std::string image = fixture_image();
    std::string bad = image;
    // This offset equals the image size, so it points at the first byte past the end.
    int32_t off = TUK_HANDIC_SIZE;
    memcpy(&bad[TUK_HANDIC_HEADER + 4 * 3], &off, 4);
    // One image is too short and the other has full length with a bad section 3; both end in the
    // same status as a missing file. hangul.dic is loaded first, so the directory needs no other
    // dictionary.
    for (const std::string &b : {image.substr(0, 1000), bad}) {
        tuktest::write_file(dir + "hangul.dic", b);
        TUK_RUNMODE rm = dir_record(dir);
        EXPECT_EQ(load_dov_dics(&rm), 1);
        EXPECT_EQ(rm.error_code, TUK_ERR_MAINDIC);
    }
    EXPECT_EQ(noun("대한민국임시정부"), 1);
}

TEST_F(MainDicLoad, MissingFileAndLongerFile)
{
    TUK_RUNMODE rm = dir_record(dir + "nowhere/");
    EXPECT_EQ(load_handic(&rm), 1);
    // Extra bytes after a sound image do not prevent loading, unlike a single missing byte.
    EXPECT_EQ(load(fixture_image() + std::string(100, 'z')), 0);
    EXPECT_EQ(noun("도깨비"), 1);
}

} // namespace

namespace {

/* Images of another build are sound in shape but hold other words where
 * the tables point: the real lexicon's image, and the fixture's own image
 * with one value byte changed, are both refused with status 11 and the
 * path, and the fixture image stays in use. */
TEST_F(MainDicLoad, AnImageOfAnotherBuildIsRefusedWithItsPath)
{
    std::string changed = fixture_image();
    ASSERT_EQ(changed.size(), (size_t)TUK_HANDIC_SIZE);
    int32_t h1;
    memcpy(&h1, &changed[TUK_HANDIC_HEADER + 4], 4);
    // h1 is where section 1 starts, and its first record has two syllable bytes before the value.
    // An exclusive or with 3 always changes that value, for example 1 to 2, and leaves the
    // syllables and offsets as they were.
    changed[h1 + 2] ^= 3;
    // The shape check has to pass here; otherwise the refusal below could come from damage and not
    // from the comparison with the tables.
    ASSERT_TRUE(handic_is_sound(changed.data(), (long)changed.size()));
    EXPECT_FALSE(handic_matches_tables(changed.data()));
    EXPECT_TRUE(handic_matches_tables(fixture_image().data()));

    tuktest::write_file(dir + "hangul.dic", changed);
    const std::string real_dir = std::string(TUK_BINARY_DIR) + "xdic/";
    for (const std::string &d : {real_dir, dir}) {
        TUK_RUNMODE rm = dir_record(d);
        rm.error_code = 0;
        memset(rm.error_word, 0, sizeof rm.error_word);
        EXPECT_EQ(load_dov_dics(&rm), 1) << d;
        EXPECT_EQ(rm.error_code, TUK_ERR_MAINDIC) << d;
        // error_word keeps at most 54 characters of the path, so the expected text is cut to the
        // same length.
        EXPECT_EQ(std::string(rm.error_word), (d + "hangul.dic").substr(0, 54)) << d;
    }
    EXPECT_EQ(noun("사과"), 1);
    EXPECT_EQ(verb("아름답"), 17);
}

// A missing file gives the same status and path as a refused one, so the caller learns which file
// to look at in both cases.
TEST_F(MainDicLoad, AMissingImageIsNamedToo)
{
    TUK_RUNMODE rm = dir_record(dir + "nowhere/");
    EXPECT_EQ(load_dov_dics(&rm), 1);
    EXPECT_EQ(rm.error_code, TUK_ERR_MAINDIC);
    EXPECT_EQ(std::string(rm.error_word), (dir + "nowhere/hangul.dic").substr(0, 54));
}

} // namespace
