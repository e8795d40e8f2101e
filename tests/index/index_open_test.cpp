// Index option letters, index defaults, the stopword loader and the index
// open: the layers of a record and the faults of the stopword file.
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <string>

#include "common/ksc.h"
#include "tuk_codes.h"
#include "tuk_index.h"

using tuktest::ksc;

namespace {

// Checks how a run record gets its options and how the stopword list is loaded, searched and kept
// when a load fails. The stopword tests write a small file into one temporary directory, load it
// and ask for the type of single words. The list is shared by the whole program, so each of these
// tests loads its own before asking. The open tests then put the layers together: defaults,
// configuration file, option letters and dictionaries. The directory is made on the first call and
// reused, and its name ends in a slash because file names are joined to it directly.
std::string temp_dir()
{
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/tuk_index_XXXXXX";
        dir = std::string(mkdtemp(tmpl)) + "/";
    }
    return dir;
}

// The output code is set to KS C 5601 because stop() asks in that code, and the list must hold its
// words in the same one.
TUK_RUNMODE fresh_record()
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    set_index_default(&rm);
    rm.HangulCodeOutput = 1;
    return rm;
}

// Loads a stopword file of the given UTF-8 text into the shared list.
int load_words(TUK_RUNMODE *rm, const std::string &name, const std::string &bytes)
{
    // The file must exist before the load, which finds it by joining the directory and the name
    // from the record.
    tuktest::write_file(temp_dir() + name, bytes);
    snprintf(rm->DicDirPath, sizeof rm->DicDirPath, "%s", temp_dir().c_str());
    snprintf(rm->StopDicName, sizeof rm->StopDicName, "%s", name.c_str());
    return load_stopdic(rm);
}

// Gives the type character that began the word's line in the file, or 0 when the word is not
// listed.
int stop(const char *utf8) { return is_stopword_TUK(ksc(utf8).c_str()); }

} // namespace

TEST(IndexOptions, LettersApplyLeftToRightAndIgnoreOthers)
{
    // Later letters win where two set the same field: k sets 1 and K sets 3, so kK ends at 3 and
    // Kk at 1. The letters u and v share OutputLevel in the same way (4 after uv, 3 after vu), but
    // each also raises a guessing flag that the other leaves alone. Null and empty strings keep
    // the defaults, such as 1 for AddCnounComponents.
    struct Case {
        const char *letters;
        int some, level, guess, guess_more, comps, symbols;
    } cases[] = {
        {"kK", 3, 0, 0, 0, 1, 0}, {"Kk", 1, 0, 0, 0, 1, 0}, {"uv", 0, 4, 1, 1, 1, 0},
        {"vu", 0, 3, 1, 1, 1, 0}, {"xyz", 0, 0, 0, 0, 1, 1}, {"dc", 0, 0, 0, 0, 0, 0},
        {"cd", 0, 0, 0, 0, 2, 0}, {"", 0, 0, 0, 0, 1, 0},    {nullptr, 0, 0, 0, 0, 1, 0},
    };
    for (const Case &c : cases) {
        TUK_RUNMODE rm = fresh_record();
        set_index_options(&rm, c.letters);
        SCOPED_TRACE(c.letters ? c.letters : "(null)");
        EXPECT_EQ(rm.ExcludeSomeNouns, c.some);
        EXPECT_EQ(rm.OutputLevel, c.level);
        EXPECT_EQ(rm.ExpandNounGuessing, c.guess);
        EXPECT_EQ(rm.ExpandNounGuessingMore, c.guess_more);
        EXPECT_EQ(rm.AddCnounComponents, c.comps);
        EXPECT_EQ(rm.RemoveKSC5601Symbols, c.symbols);
    }
}

TEST(IndexOptions, UnknownLettersChangeNothingElse)
{
    TUK_RUNMODE a = fresh_record(), b = fresh_record();
    set_index_options(&b, "xyz");
    // Of the three letters only z has a meaning. Once its field is put back, the records must
    // match byte for byte, which shows that x and y touched nothing.
    b.RemoveKSC5601Symbols = a.RemoveKSC5601Symbols;
    EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
}

TEST(IndexOptions, EveryLetterSetsItsField)
{
    struct Case {
        char letter;
        // A pointer to member lets one loop check a different field for each letter.
        unsigned char TUK_RUNMODE::*field;
        int value;
    } cases[] = {
        {'1', &TUK_RUNMODE::ExtractOneSylNouns, 1}, {'2', &TUK_RUNMODE::OutputMode, 2},
        {'9', &TUK_RUNMODE::ExtractLongNouns, 0},   {'A', &TUK_RUNMODE::AutoSpacing, 9},
        {'C', &TUK_RUNMODE::AddCnounComponentsMore, 1}, {'F', &TUK_RUNMODE::ApplyHighFreqDic, 1},
        {'I', &TUK_RUNMODE::AddWordItself, 2},      {'K', &TUK_RUNMODE::ExcludeSomeNouns, 3},
        {'V', &TUK_RUNMODE::ExtractAllStems, 1},    {'a', &TUK_RUNMODE::AddAlphanumsWithHangul, 1},
        {'c', &TUK_RUNMODE::AddCnounComponents, 0}, {'d', &TUK_RUNMODE::AddCnounComponents, 2},
        {'g', &TUK_RUNMODE::OutputMode, 1},         {'i', &TUK_RUNMODE::AddWordItself, 1},
        {'j', &TUK_RUNMODE::NumeralConversion, 1},  {'k', &TUK_RUNMODE::ExcludeSomeNouns, 1},
        {'l', &TUK_RUNMODE::InputMode, 0},          {'m', &TUK_RUNMODE::MorphAmbigResolution, 0},
        {'p', &TUK_RUNMODE::UseStopwordDic, 0},     {'q', &TUK_RUNMODE::Query, 1},
        {'s', &TUK_RUNMODE::EchoInputString, 0},    {'u', &TUK_RUNMODE::ExpandNounGuessing, 1},
        {'v', &TUK_RUNMODE::ExpandNounGuessingMore, 1}, {'w', &TUK_RUNMODE::EchoWord, 0},
        {'z', &TUK_RUNMODE::RemoveKSC5601Symbols, 1},
    };
    for (const Case &c : cases) {
        TUK_RUNMODE rm = fresh_record();
        // These fields start at values that no letter sets. Otherwise a letter expected to store
        // 0, such as l or w, could pass on a field that was 0 already.
        rm.OutputMode = 7;
        rm.InputMode = rm.MorphAmbigResolution = rm.EchoInputString = rm.EchoWord = 5;
        char letters[2] = {c.letter, 0};
        set_index_options(&rm, letters);
        EXPECT_EQ(rm.*c.field, c.value) << c.letter;
    }
}

TEST(IndexOptions, DefaultsOfAnIndexRecord)
{
    TUK_RUNMODE rm;
    // The record starts full of nonzero bytes, so a field the defaults forget to set shows up as
    // 0x5A instead of passing as zero.
    memset(&rm, 0x5A, sizeof rm);
    EXPECT_EQ(set_index_default(&rm), &rm);
    EXPECT_EQ(rm.run_mode, 3);
    EXPECT_EQ(rm.JosaEomiVariant, 1);
    EXPECT_EQ(rm.ExtractLongNouns, 1);
    EXPECT_EQ(rm.AddCnounComponents, 1);
    EXPECT_EQ(rm.UseStopwordDic, 1);
    EXPECT_EQ(rm.RemoveDupStems, 1);
    EXPECT_EQ(rm.RemoveDupStemsForDiffPOS, 1);
    // One check covers all these fields, since a single one left at 0x5A would add 90 to the sum.
    EXPECT_EQ(rm.AddAlphanumsWithHangul + rm.ExtractOneSylNouns + rm.ExtractAllStems +
                  rm.ExpandNounGuessing + rm.ExpandNounGuessingMore + rm.RemoveCnounItself +
                  rm.AddCnounComponentsMore + rm.CnounDelimiter + rm.ExcludeSomeNouns +
                  rm.ExcludeMostNouns + rm.AddWordItself + rm.RemoveKSC5601Symbols + rm.Query,
              0);
    // The length is given so that all five bytes are compared; a plain C string would end at the
    // first NUL.
    EXPECT_EQ(std::string(rm.VerbEnding, 5), std::string(5, '\0'));
    EXPECT_EQ(std::string(rm.AIDending, 5), std::string(5, '\0'));
}

TEST(Stopwords, TypesCommentsAndOtherLines)
{
    TUK_RUNMODE rm = fresh_record();
    // The first byte of a line is the type and the rest is the word. Lines starting with # or x
    // are passed over, and a semicolon makes a comment even when a valid entry follows it, as in
    // ;0학교.
    ASSERT_EQ(load_words(&rm, "types.dic",
                         ksc("; 주석\n*것\n1때문\n0그리고\n_및\n#보다\nx기타\n;0학교\n0가나\n")),
              0);
    EXPECT_EQ(rm.error_code, 0);
    EXPECT_EQ(stop("것"), '*');
    EXPECT_EQ(stop("때문"), '1');
    EXPECT_EQ(stop("그리고"), '0');
    EXPECT_EQ(stop("및"), '_');
    EXPECT_EQ(stop("가나"), '0');
    EXPECT_EQ(stop("보다"), 0);
    EXPECT_EQ(stop("기타"), 0);
    EXPECT_EQ(stop("학교"), 0);
    // Only whole words match: neither a shorter beginning of 그리고 nor a longer word that starts
    // with it is found.
    EXPECT_EQ(stop("그리"), 0);
    EXPECT_EQ(stop("그리고서"), 0);
    EXPECT_EQ(is_stopword_TUK(""), 0);
}

TEST(Stopwords, UnsortedLinesAreFoundAndEqualWordsKept)
{
    TUK_RUNMODE rm = fresh_record();
    ASSERT_EQ(load_words(&rm, "order.dic", ksc("0하\n0가\n0마\n0다\n1가\n0abc\n0ab\n")), 0);
    for (const char *w : {"하", "마", "다"})
        EXPECT_EQ(stop(w), '0') << w;
    // 가 is listed with both type 0 and type 1, and the test does not fix which of the two is
    // returned.
    EXPECT_NE(stop("가"), 0);
    EXPECT_EQ(is_stopword_TUK("ab"), '0');
    EXPECT_EQ(is_stopword_TUK("abc"), '0');
    EXPECT_EQ(is_stopword_TUK("a"), 0);
}

TEST(Stopwords, LineEndsCrAndMissingNewline)
{
    TUK_RUNMODE rm = fresh_record();
    ASSERT_EQ(load_words(&rm, "ends.dic", ksc("0학교\r\n0마지막")), 0);
    // Only the newline ends a line, so a carriage return stays part of the word. 학교 is then found
    // only with the return added, while the last line needs no newline at all.
    EXPECT_EQ(stop("학교"), 0);
    EXPECT_EQ(is_stopword_TUK((ksc("학교") + "\r").c_str()), '0');
    EXPECT_EQ(stop("마지막"), '0');
    EXPECT_EQ(stop("마지"), 0);
}

TEST(Stopwords, OverlongLinesAreSkippedWhole)
{
    TUK_RUNMODE rm = fresh_record();
    std::string text = "0" + std::string(600, 'a') + "\n";
    // After 511 filler bytes comes text that looks like an entry. A reader that took the line in
    // pieces of 511 bytes would treat 0꼬리 as a new line and load it, so the rest of a long line
    // must be thrown away up to its newline.
    text += std::string(511, 'b') + ksc("0꼬리") + "\n";
    text += ksc("1다음\n");
    ASSERT_EQ(load_words(&rm, "long.dic", text), 0);
    EXPECT_EQ(stop("다음"), '1');
    EXPECT_EQ(stop("꼬리"), 0);
    EXPECT_EQ(is_stopword_TUK(std::string(599, 'a').c_str()), 0);
    EXPECT_EQ(is_stopword_TUK("a"), 0);
}

TEST(Stopwords, IndexFullIsStatus53AndKeepsWhatWasRead)
{
    TUK_RUNMODE rm = fresh_record();
    std::string text;
    for (int i = 0; i < TUK_STOP_MAX_ENTRIES + 1; i++)
        text += ksc("1가\n");
    ASSERT_EQ(load_words(&rm, "many.dic", text), 0);
    // The load itself still returns 0. A caller learns from error_code alone that the list is cut
    // short.
    EXPECT_EQ(rm.error_code, TUK_ERR_STOP_INDEX);
    EXPECT_EQ(stop("가"), '1');
}

TEST(Stopwords, PoolFullIsStatus54AndKeepsWhatWasRead)
{
    TUK_RUNMODE rm = fresh_record();
    std::string text = ksc("0첫째\n");
    // Each word is 406 bytes, so 200 of them come to 81,200 bytes, enough to fill the pool. The
    // lines stay shorter than the overlong ones above, so they are not skipped for their length.
    for (int i = 0; i < 200; i++)
        text += "0" + std::to_string(100000 + i) + std::string(400, 'x') + "\n";
    ASSERT_EQ(load_words(&rm, "pool.dic", text), 0);
    EXPECT_EQ(rm.error_code, TUK_ERR_STOP_MEMORY);
    EXPECT_EQ(stop("첫째"), '0');
    EXPECT_EQ(is_stopword_TUK(("100001" + std::string(400, 'x')).c_str()), '0');
}

TEST(Stopwords, MissingFileIs51AndKeepsTheEarlierList)
{
    TUK_RUNMODE rm = fresh_record();
    ASSERT_EQ(load_words(&rm, "keep.dic", ksc("0그리고\n")), 0);
    snprintf(rm.StopDicName, sizeof rm.StopDicName, "no-such-stopword.dic");
    // A failed load must leave the list in memory as it was, so the word loaded before is still
    // found.
    EXPECT_EQ(load_stopdic(&rm), 1);
    EXPECT_EQ(rm.error_code, TUK_ERR_STOPDIC);
    EXPECT_EQ(stop("그리고"), '0');
}

TEST(Stopwords, DirectoryIsNoStopwordFile)
{
    TUK_RUNMODE rm = fresh_record();
    ASSERT_EQ(load_words(&rm, "kept.dic", ksc("0그리고\n")), 0);
    rm.StopDicName[0] = '\0';  // the path is the directory itself
    // On Linux a directory can be opened for reading with fopen, so a successful open does not yet
    // prove that there is a file to read.
    EXPECT_EQ(load_stopdic(&rm), 1);
    EXPECT_EQ(rm.error_code, TUK_ERR_STOPDIC);
    EXPECT_EQ(stop("그리고"), '0');
}

TEST(Stopwords, AbsoluteNameIgnoresTheDirectory)
{
    TUK_RUNMODE rm = fresh_record();
    tuktest::write_file(temp_dir() + "abs.dic", ksc("0절대\n"));
    snprintf(rm.DicDirPath, sizeof rm.DicDirPath, "/no/such/dir/");
    // The name starts with a slash and the directory does not exist, so the load succeeds only if
    // the name is used alone.
    snprintf(rm.StopDicName, sizeof rm.StopDicName, "%sabs.dic", temp_dir().c_str());
    EXPECT_EQ(load_stopdic(&rm), 0);
    EXPECT_EQ(stop("절대"), '0');
}

TEST(Stopwords, UnterminatedNameFieldIsRefusedNotOverrun)
{
    TUK_RUNMODE rm = fresh_record();
    // The field is filled to its last byte and has no NUL, so its size is the only thing that
    // bounds a read of it.
    memset(rm.StopDicName, 'a', sizeof rm.StopDicName);
    EXPECT_EQ(load_stopdic(&rm), 1);
    EXPECT_EQ(rm.error_code, TUK_ERR_STOPDIC);
    // A fresh record makes the directory the only bad field in the second half.
    rm = fresh_record();
    memset(rm.DicDirPath, 'd', sizeof rm.DicDirPath);
    snprintf(rm.StopDicName, sizeof rm.StopDicName, "stopword.dic");
    EXPECT_EQ(load_stopdic(&rm), 1);
    EXPECT_EQ(rm.error_code, TUK_ERR_STOPDIC);
}

TEST(Stopwords, KssmListIsSearchedWithoutTheKscPrecheck)
{
    TUK_RUNMODE rm = fresh_record();
    // The file is still KS C 5601, but with this setting its words are found by their KSSM bytes.
    // The record used for loading thus decides the code in which later lookups must ask.
    rm.HangulCodeOutput = 0;
    ASSERT_EQ(load_words(&rm, "kssm.dic", ksc("0학교\n*사람\n")), 0);
    std::string kssm = ksc("학교");
    KSCtoKSSM(&kssm[0]);
    EXPECT_EQ(is_stopword_TUK(kssm.c_str()), '0');
    std::string person = ksc("사람");
    KSCtoKSSM(&person[0]);
    EXPECT_EQ(is_stopword_TUK(person.c_str()), '*');
    // Loading again in KS C 5601 must also bring back lookups in that code.
    rm.HangulCodeOutput = 1;
    ASSERT_EQ(load_words(&rm, "kssm.dic", ksc("0학교\n")), 0);
    EXPECT_EQ(stop("학교"), '0');
}

namespace {
std::string fixture_dir() { return TUK_TEST_XDIC; }
} // namespace

TEST(IndexOpen, OpensOnTheFixtureDirectory)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    std::string dir = fixture_dir();
    ASSERT_EQ(open_TUK_index_dicpath(&rm, "V", "/no/such/Qendar.ini", dir.c_str(), nullptr,
                                     nullptr, nullptr),
              0)
        << rm.error_code << " " << rm.error_word;
    // The open keeps a pointer to the caller's record, not a copy, so the record has to outlive
    // its use.
    EXPECT_EQ(pRunMode, &rm);
    EXPECT_STREQ(rm.version, "2.1.0");
    EXPECT_EQ(rm.run_mode, 3);
    EXPECT_EQ(rm.ExtractAllStems, 1);
    EXPECT_EQ(stop("그리고"), '0');
    close_TUK_index(&rm);
    // A second close of the same record must do no harm.
    close_TUK_index(&rm);
}

TEST(IndexOpen, LettersOverrideTheConfigurationFile)
{
    std::string ini = tuktest::write_file(
        temp_dir() + "Qendar.ini",
        "DicDirPath=" + fixture_dir() + "\nUseStopwordDic=1\nExcludeSomeNouns=5\n");
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    ASSERT_EQ(open_TUK_index(&rm, "p", ini.c_str()), 0) << rm.error_code;
    // The file says 1 and the letter p says 0, so letters are applied after the file.
    // ExcludeSomeNouns has no letter here and keeps the file's 5.
    EXPECT_EQ(rm.UseStopwordDic, 0);
    EXPECT_EQ(rm.ExcludeSomeNouns, 5);
}

TEST(IndexOpen, FailedOpenLeavesTheCurrentRecord)
{
    TUK_RUNMODE good, bad;
    memset(&good, 0, sizeof good);
    memset(&bad, 0, sizeof bad);
    std::string dir = fixture_dir();
    ASSERT_EQ(open_TUK_index_dicpath(&good, nullptr, "/no/such.ini", dir.c_str(), nullptr,
                                     nullptr, nullptr),
              0);
    // The stopword file is required even with the stopword gate off.
    EXPECT_EQ(open_TUK_index_dicpath(&bad, "p", "/no/such.ini", dir.c_str(), nullptr, nullptr,
                                     "no-such-stopword.dic"),
              1);
    EXPECT_EQ(bad.error_code, TUK_ERR_STOPDIC);
    // A failed open publishes nothing: the current record and the stopword list both stay those of
    // the earlier open.
    EXPECT_EQ(pRunMode, &good);
    EXPECT_EQ(stop("그리고"), '0');
}

TEST(IndexOpen, DirectoryIsTakenExactlyAsGiven)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    std::string dir = fixture_dir();
    dir.pop_back();  // no trailing separator: file names join directly
    EXPECT_EQ(open_TUK_index_dicpath(&rm, nullptr, "/no/such.ini", dir.c_str(), nullptr, nullptr,
                                     nullptr),
              1);
    // Without the slash the joined path names no file, and the main dictionary is the one
    // reported.
    EXPECT_EQ(rm.error_code, TUK_ERR_MAINDIC);
}

TEST(IndexOpen, OverlongNameIsRefused)
{
    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    std::string dir = fixture_dir();
    // The directory is good, so the stopword status can only come from the name.
    std::string name(600, 's');
    EXPECT_EQ(open_TUK_index_dicpath(&rm, nullptr, "/no/such.ini", dir.c_str(), nullptr, nullptr,
                                     name.c_str()),
              1);
    EXPECT_EQ(rm.error_code, TUK_ERR_STOPDIC);
}
