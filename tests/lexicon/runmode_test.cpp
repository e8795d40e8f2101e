// The run-mode record: analysis defaults, the key=value configuration
// file, the 45 keys, and the option letters applied after the file.
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_runmode.h"

namespace {

// Checks the three steps that fill a run-mode record: set_pimal_default, then
// set_options_from_file, then set_pimal_options, each overriding what the earlier ones set.
// set_option, which stores one key and value, is also tested directly, key by key. Many tests keep
// a copy of the record and compare all its bytes afterwards, so a stray write to any other field
// shows up. The configuration files are written under the build directory with a common prefix.
std::string temp_path(const char *name)
{
    return std::string(TUK_BINARY_DIR) + "runmode_test_" + name;
}

TEST(Defaults, AnalysisDefaultsAndTheFieldsLeftAlone)
{
    TUK_RUNMODE rm;
    // A fill that is neither zero nor a default tells a field that was set to 0 from one that was
    // never written.
    memset(&rm, 0xEE, sizeof rm);
    // version is a pointer, so it needs a real string before the fill bytes in it could be read as
    // an address.
    rm.version = "kept";
    set_pimal_default(&rm);
    EXPECT_EQ(pRunMode, &rm);

    EXPECT_EQ(rm.HangulCodeInput, 1);
    EXPECT_EQ(rm.HangulCodeOutput, 1);
    EXPECT_EQ(rm.InputMode, 2);
    EXPECT_EQ(rm.run_mode, 1);
    EXPECT_EQ(rm.MorphAmbigResolution, 1);
    EXPECT_EQ(rm.OutputMode, 1);
    EXPECT_EQ(rm.OutputLevel, 0);
    EXPECT_EQ(rm.MorphOutputStyleForm, 0);
    EXPECT_EQ(rm.MorphOutputStylePlus, 1);
    EXPECT_EQ(rm.MorphOutputStyleInfo, 1);
    EXPECT_EQ(rm.MorphOutputStyleZZZ, 0);
    EXPECT_EQ(rm.JosaEomiVariant, 0);
    EXPECT_EQ(rm.ExpandNPXMandVJX, 0);
    EXPECT_EQ(rm.DivideHangulAscii, 0);
    EXPECT_EQ(rm.SuffixAnalysisLevel, 1);
    EXPECT_EQ(rm.EchoInputString, 1);
    EXPECT_EQ(rm.EchoWord, 1);
    EXPECT_EQ(rm.error_code, 0);
    EXPECT_EQ(rm.NumeralConversion, 0);
    EXPECT_EQ(rm.AutoSpacing, 0);
    EXPECT_STREQ(rm.DicDirPath, "./xdic/");
    EXPECT_STREQ(rm.UserDicName, "tuk-usr.dic");
    EXPECT_STREQ(rm.CnnDicName, "tuk-cnn.dic");
    EXPECT_STREQ(rm.StopDicName, "stopword.dic");
    EXPECT_EQ(rm.ApplyHighFreqDic, 0);

    // Untouched: the offending word, the delimiters, the version and the
    // index options belong to other steps of an open.
    EXPECT_EQ((unsigned char)rm.error_word[0], 0xEE);
    // The cast matters where plain char is signed: 0xEE would read as -18 and never equal 238.
    EXPECT_EQ((unsigned char)rm.Delimiters[0], 0xEE);
    EXPECT_STREQ(rm.version, "kept");
    EXPECT_EQ(rm.AddAlphanumsWithHangul, 0xEE);
    EXPECT_EQ(rm.RemoveKSC5601Symbols, 0xEE);
    EXPECT_EQ((unsigned char)rm.CnounDelimiter, 0xEE);
    EXPECT_EQ((unsigned char)rm.VerbEnding[0], 0xEE);
    EXPECT_EQ(rm.Query, 0xEE);
}

TEST(Defaults, LastRecordIsTheCurrentOne)
{
    TUK_RUNMODE a{}, b{};
    set_pimal_default(&a);
    set_pimal_default(&b);
    EXPECT_EQ(pRunMode, &b);
    // A null record is ignored and the current one stays in place.
    set_pimal_default(nullptr);
    EXPECT_EQ(pRunMode, &b);
}

// One fixture for the line rules; each line says what it shows.
std::string config_fixture()
{
    // The key and '=' take 11 bytes, so 243 more make a piece of 254. What follows is parsed as a
    // new line; were it joined to the value instead, it would be lost beyond the 31 characters
    // kept and AIDending would keep its earlier value.
    std::string long_line = "Delimiters=" + std::string(243, 'd');    // 254 bytes
    long_line += "AIDending=ab\n";                                     // the rest, a line of its own
    // Order matters where two lines set one field: first.dic precedes x.dic, and AIDending=1234
    // precedes the long line, so the expected values show that the later line wins. Moving the
    // last line up would lose the case of a file that ends without a line feed.
    return "; DicDirPath=/comment\n"
           "\n"
           "DicDirPath=/opt/dic\n"
           "UserDicName=  my.dic\n"
           "CnnDicName=first.dic\n"
           "CnnnDicName=x.dic\n"
           "StopDicName=stop.dic\r\n"
           "VerbEnding=ab  \n"
           "MorphOutputStyleForm=6\r\n"
           "OutputLevel=\n"
           "OutputLevel= \n"
           "OutputLevel=\t\r\n"
           "outputlevel=3\n"
           " OutputLevel=3\n"
           "OutputLevel\n"
           "OutputMode =3\n"
           "NoSuchKey=1\n"
           "AutoSpacing=12\n"
           "JosaEomiVariant=\t2\n"
           "MorphOutputStyleZZZ=Z\n"
           "CnounDelimiter=_\n"
           "HangulCodeInput=0\n"
           "Query=3\n"
           "AIDending=1234\n" +
           long_line +
           "NumeralConversion=1";    // no line feed at the end
}

TEST(ConfigFile, FixtureCoversTheLineRules)
{
    std::string path = tuktest::write_file(temp_path("fixture.ini"), config_fixture());
    TUK_RUNMODE rm{};
    // Needed before the file is read: the checks on skipped lines expect the defaults, 0 for
    // OutputLevel and 1 for OutputMode.
    set_pimal_default(&rm);
    ASSERT_EQ(set_options_from_file(path.c_str(), &rm), 0);

    EXPECT_STREQ(rm.DicDirPath, "/opt/dic/");          // separator added, comment skipped
    EXPECT_STREQ(rm.UserDicName, "my.dic");            // blanks after '=' skipped
    EXPECT_STREQ(rm.CnnDicName, "x.dic");              // both keys, the later wins
    EXPECT_STREQ(rm.StopDicName, "stop.dic\r");        // a CR stays in a text value
    EXPECT_STREQ(rm.VerbEnding, "ab  ");               // trailing blanks stay
    EXPECT_EQ(rm.MorphOutputStyleForm, 6);             // CR harmless for a digit
    // A skipped line is the only way to keep 0 here: storing the tab or the terminator as a digit
    // would leave a nonzero byte, and the lines with the wrong case or a leading blank would give
    // 3.
    EXPECT_EQ(rm.OutputLevel, 0);                      // empty, blank, case, no '=': skipped
    EXPECT_EQ(rm.OutputMode, 1);                       // 'OutputMode ' is another key
    EXPECT_EQ(rm.AutoSpacing, 1);                      // first character only
    EXPECT_EQ(rm.JosaEomiVariant, 2);
    EXPECT_EQ(rm.MorphOutputStyleZZZ, 'Z');
    EXPECT_EQ(rm.CnounDelimiter, '_');
    EXPECT_EQ(rm.HangulCodeInput, 0);
    EXPECT_EQ(rm.Query, 3);
    EXPECT_EQ(std::string(rm.Delimiters), std::string(31, 'd'));   // first piece, cut
    EXPECT_STREQ(rm.AIDending, "ab");                  // second piece of the long line
    EXPECT_EQ(rm.NumeralConversion, 1);                // last line without a line feed
    EXPECT_EQ(rm.error_code, 0);                       // skipped lines record nothing

    // The letters come after the file and override it; later letters win.
    set_pimal_options(&rm, "Akg3?");
    // Traced through "Akg3?": A stores 9, k sets OutputMode to 3 and g sets it back to 1, 3 sets
    // OutputLevel, and the question mark is ignored.
    EXPECT_EQ(rm.AutoSpacing, 9);
    EXPECT_EQ(rm.OutputMode, 1);
    EXPECT_EQ(rm.OutputLevel, 3);
    remove(path.c_str());
}

TEST(ConfigFile, MissingFileLeavesTheRecord)
{
    TUK_RUNMODE rm{}, before{};
    set_pimal_default(&rm);
    before = rm;
    EXPECT_EQ(set_options_from_file(temp_path("no-such.ini").c_str(), &rm), 1);
    // The comparison includes error_code, so a missing file is reported by the return value alone.
    EXPECT_EQ(memcmp(&rm, &before, sizeof rm), 0);
}

TEST(ConfigFile, NullPathReadsTheDefaultFileOfTheWorkingDirectory)
{
    std::string dir = temp_path("cwd");
    std::string mk = "mkdir -p '" + dir + "/xdic'";
    ASSERT_EQ(system(mk.c_str()), 0);
    // The name must match the path used for a null argument, xdic/Qendar.ini relative to the
    // working directory.
    tuktest::write_file(dir + "/xdic/Qendar.ini", "OutputLevel=4\n");
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    TUK_RUNMODE rm{};
    set_pimal_default(&rm);
    // The result is kept and checked only after the directory is restored.
    int r = set_options_from_file(nullptr, &rm);
    // The working directory belongs to the whole process, so it goes back before any check on the
    // result; later tests may depend on it.
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(rm.OutputLevel, 4);
}

// Every key of the table, with the field it sets; value "7".
struct KeyCase {
    const char *key;
    // The kind says how "7" must be stored: DIGIT as the number 7, CHAR as the character itself,
    // TEXT as a string, and DIR as a string with a separator added.
    enum { DIGIT, CHAR, TEXT, DIR } kind;
    // Found with offsetof, so one loop can reach any field through a byte pointer.
    size_t offset;
};

// Builds a row from a key, its kind and its field. The key is spelled apart from the field because
// they can differ: CnnnDicName sets CnnDicName.
#define K(name, kind, field) {name, KeyCase::kind, offsetof(TUK_RUNMODE, field)}
const KeyCase AllKeys[] = {
    K("DicDirPath", DIR, DicDirPath), K("UserDicName", TEXT, UserDicName),
    K("CnnDicName", TEXT, CnnDicName), K("CnnnDicName", TEXT, CnnDicName),
    K("StopDicName", TEXT, StopDicName), K("Delimiters", TEXT, Delimiters),
    K("InputMode", DIGIT, InputMode), K("EchoInputString", DIGIT, EchoInputString),
    K("EchoWord", DIGIT, EchoWord), K("AutoSpacing", DIGIT, AutoSpacing),
    K("NumeralConversion", DIGIT, NumeralConversion),
    K("MorphAmbigResolution", DIGIT, MorphAmbigResolution),
    K("ApplyHighFreqDic", DIGIT, ApplyHighFreqDic),
    K("HangulCodeInput", DIGIT, HangulCodeInput), K("HangulCodeOutput", DIGIT, HangulCodeOutput),
    K("OutputMode", DIGIT, OutputMode), K("OutputLevel", DIGIT, OutputLevel),
    K("MorphOutputStyleForm", DIGIT, MorphOutputStyleForm),
    K("MorphOutputStyleInfo", DIGIT, MorphOutputStyleInfo),
    K("MorphOutputStylePlus", DIGIT, MorphOutputStylePlus),
    K("MorphOutputStyleZZZ", CHAR, MorphOutputStyleZZZ),
    K("JosaEomiVariant", DIGIT, JosaEomiVariant), K("ExpandNPXMandVJX", DIGIT, ExpandNPXMandVJX),
    K("DivideHangulAscii", DIGIT, DivideHangulAscii),
    K("SuffixAnalysisLevel", DIGIT, SuffixAnalysisLevel),
    K("AddAlphanumsWithHangul", DIGIT, AddAlphanumsWithHangul),
    K("AddWordItself", DIGIT, AddWordItself), K("RemoveDupStems", DIGIT, RemoveDupStems),
    K("RemoveDupStemsForDiffPOS", DIGIT, RemoveDupStemsForDiffPOS),
    K("AddCnounComponents", DIGIT, AddCnounComponents),
    K("AddCnounComponentsMore", DIGIT, AddCnounComponentsMore),
    K("CnounDelimiter", CHAR, CnounDelimiter), K("RemoveCnounItself", DIGIT, RemoveCnounItself),
    K("UseStopwordDic", DIGIT, UseStopwordDic), K("ExtractOneSylNouns", DIGIT, ExtractOneSylNouns),
    K("ExtractLongNouns", DIGIT, ExtractLongNouns), K("ExtractAllStems", DIGIT, ExtractAllStems),
    K("ExpandNounGuessing", DIGIT, ExpandNounGuessing),
    K("ExpandNounGuessingMore", DIGIT, ExpandNounGuessingMore),
    K("ExcludeSomeNouns", DIGIT, ExcludeSomeNouns), K("ExcludeMostNouns", DIGIT, ExcludeMostNouns),
    K("RemoveKSC5601Symbols", DIGIT, RemoveKSC5601Symbols), K("Query", DIGIT, Query),
    K("VerbEnding", TEXT, VerbEnding), K("AIDending", TEXT, AIDending),
};
#undef K

TEST(SetOption, TheFortyFiveKeysEachSetTheirField)
{
    // Guards against a row lost from this table, which the loop below would not notice.
    ASSERT_EQ(sizeof AllKeys / sizeof AllKeys[0], 45u);
    for (const KeyCase &k : AllKeys) {
        TUK_RUNMODE rm{}, before{};
        before = rm;
        ASSERT_EQ(set_option(k.key, "7", &rm), 0) << k.key;
        // DIGIT and CHAR fields are read as a single byte, which is all that the checks below
        // compare.
        const char *field = reinterpret_cast<const char *>(&rm) + k.offset;
        switch (k.kind) {
        case KeyCase::DIGIT: EXPECT_EQ(*field, 7) << k.key; break;
        case KeyCase::CHAR: EXPECT_EQ(*field, '7') << k.key; break;
        case KeyCase::TEXT: EXPECT_STREQ(field, "7") << k.key; break;
        case KeyCase::DIR: EXPECT_STREQ(field, "7/") << k.key; break;
        }
        // Nothing else changed.
        size_t width = k.kind == KeyCase::TEXT || k.kind == KeyCase::DIR ? 3 : 1;
        // Copies the bytes just checked into the untouched record, after which the two must be
        // identical. Three bytes cover the longest text, "7/" with its terminator; for a plain "7"
        // the third is still zero.
        memcpy(reinterpret_cast<char *>(&before) + k.offset, field, width);
        EXPECT_EQ(memcmp(&rm, &before, sizeof rm), 0) << k.key;
    }
}

TEST(SetOption, UnknownKeysChangeNothing)
{
    // Matching is exact: wrong case, a missing or added letter and stray blanks all fail. The last
    // three are fields of the record that cannot be set by key.
    const char *keys[] = {"dicdirpath", "DicDirPat", "DicDirPathX", " DicDirPath",
                          "OutputMode ", "", "error_code", "run_mode", "version"};
    for (const char *key : keys) {
        TUK_RUNMODE rm{}, before{};
        EXPECT_EQ(set_option(key, "1", &rm), 1) << key;
        EXPECT_EQ(memcmp(&rm, &before, sizeof rm), 0) << key;
    }
    TUK_RUNMODE rm{};
    // A null key, value or record is refused with the same result as an unknown key.
    EXPECT_EQ(set_option(nullptr, "1", &rm), 1);
    EXPECT_EQ(set_option("Query", nullptr, &rm), 1);
    EXPECT_EQ(set_option("Query", "1", nullptr), 1);
}

TEST(SetOption, ValueRules)
{
    struct Case { const char *key; std::string value, want; };
    // 511 characters are the most the path field takes beside its terminator; 600 is longer than
    // both the path and the delimiter field.
    const std::string full(511, 'p'), over(600, 'p');
    // Six bytes in KS C, two for each syllable, which makes the cuts below easy to count.
    const std::string ko = tuktest::ksc("가나다");
    // A path ending in '/' or '\\' gets no second separator. Texts are cut to the field but never
    // inside a syllable: AIDending takes 4 bytes, so two syllables fit, while 'a' and two
    // syllables would need 5 and only 'a' and one are kept.
    const Case texts[] = {
        {"DicDirPath", "/opt/dic/", "/opt/dic/"},
        {"DicDirPath", "D:\\dic\\", "D:\\dic\\"},
        {"DicDirPath", "dics", "dics/"},
        {"DicDirPath", full, full},                       // full: no room for the separator
        {"DicDirPath", over, full},                       // cut to 511
        {"VerbEnding", "abcdefgh", "abcd"},
        {"Delimiters", over, over.substr(0, 31)},
        {"AIDending", ko, ko.substr(0, 4)},               // cut between syllables
        {"AIDending", "a" + ko, "a" + ko.substr(0, 2)},
    };
    for (const Case &c : texts) {
        TUK_RUNMODE rm{};
        ASSERT_EQ(set_option(c.key, c.value.c_str(), &rm), 0);
        // Any key not named here is read from AIDending, so a new key in the table needs its own
        // branch.
        const char *field = !strcmp(c.key, "DicDirPath") ? rm.DicDirPath
                          : !strcmp(c.key, "VerbEnding") ? rm.VerbEnding
                          : !strcmp(c.key, "Delimiters") ? rm.Delimiters : rm.AIDending;
        EXPECT_EQ(std::string(field), c.want) << c.key << " " << c.value.size();
    }
    TUK_RUNMODE rm{};
    set_option("AutoSpacing", "12", &rm);
    EXPECT_EQ(rm.AutoSpacing, 1);
    set_option("OutputMode", "A", &rm);
    // Digits are not range checked: the value is the character minus '0', so 'A' gives 65 - 48 =
    // 17.
    EXPECT_EQ(rm.OutputMode, 'A' - '0');
    set_option("OutputLevel", "!", &rm);
    // '!' lies below '0': 33 - 48 is -15, which is held as 241 in an unsigned byte.
    EXPECT_EQ(rm.OutputLevel, (unsigned char)('!' - '0'));
    set_option("CnounDelimiter", "+x", &rm);
    // Unlike a digit key, the character is stored as it is, and the rest of the value is dropped.
    EXPECT_EQ(rm.CnounDelimiter, '+');
}

TEST(OptionLetters, EachLetterAndTheRest)
{
    struct Case { char letter; size_t offset; unsigned char value; };
// Builds a row from a letter, the field it changes and the value it must store.
#define L(c, field, v) {c, offsetof(TUK_RUNMODE, field), v}
    const Case cases[] = {
        L('1', OutputLevel, 1), L('2', OutputLevel, 2), L('3', OutputLevel, 3),
        L('4', OutputLevel, 4), L('5', OutputMode, 0), L('g', OutputMode, 1),
        L('t', OutputMode, 2), L('k', OutputMode, 3), L('T', OutputMode, 4),
        L('f', OutputMode, 7), L('p', MorphOutputStyleForm, 1),
        L('/', MorphOutputStyleForm, 2), L('+', MorphOutputStylePlus, 0),
        L('i', MorphOutputStyleInfo, 0), L('b', JosaEomiVariant, 1),
        L('o', JosaEomiVariant, 2), L('x', ExpandNPXMandVJX, 1),
        L('y', DivideHangulAscii, 1), L('l', InputMode, 0),
        L('m', MorphAmbigResolution, 0), L('s', EchoInputString, 0),
        L('w', EchoWord, 0), L('A', AutoSpacing, 9), L('F', ApplyHighFreqDic, 1),
    };
#undef L
    for (const Case &c : cases) {
        TUK_RUNMODE rm;
        // 0x55 is none of the values in the table, so even a letter that stores 0 or 1 makes a
        // visible change.
        memset(&rm, 0x55, sizeof rm);
        TUK_RUNMODE before = rm;
        // The options are read as a string, so a single letter needs a terminator after it.
        char letters[2] = {c.letter, 0};
        set_pimal_options(&rm, letters);
        EXPECT_EQ(reinterpret_cast<unsigned char *>(&rm)[c.offset], c.value) << c.letter;
        // Applies the one expected change to the copy; any further difference between the records
        // is then a side effect of the letter.
        reinterpret_cast<unsigned char *>(&before)[c.offset] = c.value;
        EXPECT_EQ(memcmp(&rm, &before, sizeof rm), 0) << c.letter;
    }
    TUK_RUNMODE rm{}, before{};
    set_pimal_default(&rm);
    before = rm;
    set_pimal_options(&rm, nullptr);
    set_pimal_options(&rm, "");
    // Letters outside the table, a digit above 4, a blank and a byte beyond ASCII, negative where
    // char is signed, must all pass without effect.
    set_pimal_options(&rm, "zZ9 \x80");
    EXPECT_EQ(memcmp(&rm, &before, sizeof rm), 0);
    // Letters apply from left to right: k stores 3 and g then replaces it with 1, just as o
    // replaces the 1 of b with 2 below.
    set_pimal_options(&rm, "kg");
    EXPECT_EQ(rm.OutputMode, 1);
    set_pimal_options(&rm, "bo");
    EXPECT_EQ(rm.JosaEomiVariant, 2);
}

} // namespace
