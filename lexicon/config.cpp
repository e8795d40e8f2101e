/*
 * The key=value configuration file: reading it line by line and setting
 * one record field per known key. Values are not checked here; a wrong
 * name or directory shows up when the dictionaries are loaded.
 */
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include "tuk_runmode.h"
#include "tuk_codes.h"
#include "tuk_infile.h"

// Turns lines of text into writes to fields of a TUK_RUNMODE record. set_options_from_file fetches
// the text piece by piece, apply_config_line splits a piece at its equals sign, and set_option
// finds the name in ConfigKeys and writes the value at the offset listed there. Settings take
// effect as they are read, so a later line for the same key overrides an earlier one, and fields
// the file does not mention keep what the caller put in them.
#define TUK_CONFIG_DEFAULT "./xdic/Qendar.ini"
#define TUK_CONFIG_PIECE 255   /* 254 bytes of a line at a time, plus NUL */

enum KeyKind { KEY_DIGIT, KEY_CHAR, KEY_TEXT, KEY_DIR };

// The offset lets one loop reach any field of the record. The size bounds only text and directory
// copies; the digit and character kinds write exactly one byte and ignore it.
struct ConfigKey {
    const char *name;
    KeyKind kind;
    size_t offset;
    size_t size;
};

// sizeof does not evaluate its operand, so the null pointer is never followed.
#define KEY(name, kind, field) \
    {name, kind, offsetof(TUK_RUNMODE, field), sizeof(((TUK_RUNMODE *)0)->field)}

/* In the order the names are compared; the first equal one decides. */
static const ConfigKey ConfigKeys[] = {
    KEY("DicDirPath", KEY_DIR, DicDirPath),
    KEY("UserDicName", KEY_TEXT, UserDicName),
    KEY("CnnDicName", KEY_TEXT, CnnDicName),
    KEY("CnnnDicName", KEY_TEXT, CnnDicName),
    KEY("StopDicName", KEY_TEXT, StopDicName),
    KEY("Delimiters", KEY_TEXT, Delimiters),
    KEY("InputMode", KEY_DIGIT, InputMode),
    KEY("EchoInputString", KEY_DIGIT, EchoInputString),
    KEY("EchoWord", KEY_DIGIT, EchoWord),
    KEY("AutoSpacing", KEY_DIGIT, AutoSpacing),
    KEY("NumeralConversion", KEY_DIGIT, NumeralConversion),
    KEY("MorphAmbigResolution", KEY_DIGIT, MorphAmbigResolution),
    KEY("ApplyHighFreqDic", KEY_DIGIT, ApplyHighFreqDic),
    KEY("HangulCodeInput", KEY_DIGIT, HangulCodeInput),
    KEY("HangulCodeOutput", KEY_DIGIT, HangulCodeOutput),
    KEY("OutputMode", KEY_DIGIT, OutputMode),
    KEY("OutputLevel", KEY_DIGIT, OutputLevel),
    KEY("MorphOutputStyleForm", KEY_DIGIT, MorphOutputStyleForm),
    KEY("MorphOutputStyleInfo", KEY_DIGIT, MorphOutputStyleInfo),
    KEY("MorphOutputStylePlus", KEY_DIGIT, MorphOutputStylePlus),
    KEY("MorphOutputStyleZZZ", KEY_CHAR, MorphOutputStyleZZZ),
    KEY("JosaEomiVariant", KEY_DIGIT, JosaEomiVariant),
    KEY("ExpandNPXMandVJX", KEY_DIGIT, ExpandNPXMandVJX),
    KEY("DivideHangulAscii", KEY_DIGIT, DivideHangulAscii),
    KEY("SuffixAnalysisLevel", KEY_DIGIT, SuffixAnalysisLevel),
    KEY("AddAlphanumsWithHangul", KEY_DIGIT, AddAlphanumsWithHangul),
    KEY("AddWordItself", KEY_DIGIT, AddWordItself),
    KEY("RemoveDupStems", KEY_DIGIT, RemoveDupStems),
    KEY("RemoveDupStemsForDiffPOS", KEY_DIGIT, RemoveDupStemsForDiffPOS),
    KEY("AddCnounComponents", KEY_DIGIT, AddCnounComponents),
    KEY("AddCnounComponentsMore", KEY_DIGIT, AddCnounComponentsMore),
    KEY("CnounDelimiter", KEY_CHAR, CnounDelimiter),
    KEY("RemoveCnounItself", KEY_DIGIT, RemoveCnounItself),
    KEY("UseStopwordDic", KEY_DIGIT, UseStopwordDic),
    KEY("ExtractOneSylNouns", KEY_DIGIT, ExtractOneSylNouns),
    KEY("ExtractLongNouns", KEY_DIGIT, ExtractLongNouns),
    KEY("ExtractAllStems", KEY_DIGIT, ExtractAllStems),
    KEY("ExpandNounGuessing", KEY_DIGIT, ExpandNounGuessing),
    KEY("ExpandNounGuessingMore", KEY_DIGIT, ExpandNounGuessingMore),
    KEY("ExcludeSomeNouns", KEY_DIGIT, ExcludeSomeNouns),
    KEY("ExcludeMostNouns", KEY_DIGIT, ExcludeMostNouns),
    KEY("RemoveKSC5601Symbols", KEY_DIGIT, RemoveKSC5601Symbols),
    KEY("Query", KEY_DIGIT, Query),
    KEY("VerbEnding", KEY_TEXT, VerbEnding),
    KEY("AIDending", KEY_TEXT, AIDending),
};

#undef KEY

// Adding or removing a row means changing this count too.
static_assert(sizeof ConfigKeys / sizeof ConfigKeys[0] == 45, "the 45 configuration keys");

/* The directory gets its separator unless it has one or the field is full. */
static void set_dir_value(char *field, size_t size, const char *value)
{
    // With size 8, a length of 6 leaves bytes 6 and 7 for the separator and the NUL; a length of 7
    // does not, so the text stays as copied.
    size_t n = tuk_copy_bounded(field, size, value);
    if (n == 0 || n + 1 >= size)
        return;
    if (field[n - 1] != '/' && field[n - 1] != '\\') {
        field[n] = '/';
        field[n + 1] = 0;
    }
}

// Returns 0 once a field is written, 1 for a null argument or an unknown key. Names must match
// exactly, including case.
int set_option(const char *key, const char *value, TUK_RUNMODE *rm)
{
    if (!key || !value || !rm)
        return 1;
    char *base = reinterpret_cast<char *>(rm);
    for (const ConfigKey &k : ConfigKeys) {
        if (strcmp(k.name, key) != 0)
            continue;
        char *field = base + k.offset;
        switch (k.kind) {
        // Only the first character counts: "3" stores 3, and "12" stores 1.
        case KEY_DIGIT:
            *field = static_cast<char>(static_cast<unsigned char>(value[0]) - '0');
            break;
        case KEY_CHAR:
            *field = value[0];
            break;
        case KEY_TEXT:
            tuk_copy_bounded(field, k.size, value);
            break;
        case KEY_DIR:
            set_dir_value(field, k.size, value);
            break;
        }
        return 0;
    }
    return 1;
}

static bool is_lead_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
static bool is_blank(char c) { return is_lead_blank(c) || c == '\n'; }

/* Applies one piece of the file (at most 254 bytes, NUL-terminated). */
static void apply_config_line(char *line, TUK_RUNMODE *rm)
{
    if (line[0] == ';' || line[0] == '\n' || line[0] == 0)
        return;
    // The first equals sign splits the line, so any later one belongs to the value.
    char *eq = strchr(line, '=');
    if (!eq)
        return;
    *eq = 0;
    char *value = eq + 1;
    if (*value == '\n')
        return;
    // The inner loop also skips the line feed, so a value of blanks alone, or just "\r\n", ends at
    // the NUL and leaves the field untouched.
    if (is_lead_blank(*value))
        while (is_blank(*value))
            value++;
    if (!*value)
        return;
    // The last line of a file may lack a line feed.
    char *lf = strchr(value, '\n');
    if (lf)
        *lf = 0;
    // The result is dropped, so an unknown key does not stop the rest of the file.
    set_option(line, value, rm);
}

// Returns 1 only when the file cannot be opened. With a null rm the file is still read through,
// but nothing is set.
int set_options_from_file(const char *path, TUK_RUNMODE *rm)
{
    FILE *f = tuk_open_input(path ? path : TUK_CONFIG_DEFAULT, TUK_CONFIG_READ_MAX, nullptr);
    if (!f)
        return 1;
    char line[TUK_CONFIG_PIECE];
    while (fgets(line, sizeof line, f))
        if (rm)
            apply_config_line(line, rm);
    fclose(f);
    return 0;
}
