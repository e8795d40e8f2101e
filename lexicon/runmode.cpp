/*
 * The run-mode record's analysis defaults, the current-record pointer and
 * the analyser's option letters. Configuration reaches the analysis only
 * through the record: defaults, then the file, then the letters.
 */
#include <stddef.h>
#include <string.h>
#include "tuk_runmode.h"

TUK_RUNMODE *pRunMode = nullptr;

static void copy_text(char *field, size_t size, const char *text)
{
    strncpy(field, text, size - 1);
    field[size - 1] = 0;
}

/* Leaves error_word, Delimiters, version and the index options as the
 * caller's record held them. */
void set_pimal_default(TUK_RUNMODE *rm)
{
    if (!rm)
        return;
    rm->HangulCodeInput = 1;
    rm->HangulCodeOutput = 1;
    rm->InputMode = 2;
    rm->run_mode = 1;
    rm->MorphAmbigResolution = 1;
    rm->OutputMode = 1;
    rm->OutputLevel = 0;
    rm->MorphOutputStyleForm = 0;
    rm->MorphOutputStylePlus = 1;
    rm->MorphOutputStyleInfo = 1;
    rm->MorphOutputStyleZZZ = 0;
    rm->JosaEomiVariant = 0;
    rm->ExpandNPXMandVJX = 0;
    rm->DivideHangulAscii = 0;
    rm->SuffixAnalysisLevel = 1;
    rm->EchoInputString = 1;
    rm->EchoWord = 1;
    rm->error_code = TUK_OK;
    rm->NumeralConversion = 0;
    rm->AutoSpacing = 0;
    copy_text(rm->DicDirPath, sizeof rm->DicDirPath, "./xdic/");
    copy_text(rm->UserDicName, sizeof rm->UserDicName, "tuk-usr.dic");
    copy_text(rm->CnnDicName, sizeof rm->CnnDicName, "tuk-cnn.dic");
    copy_text(rm->StopDicName, sizeof rm->StopDicName, "stopword.dic");
    rm->ApplyHighFreqDic = 0;
    pRunMode = rm;
}

/* One option letter: the byte field it sets and the value. */
struct OptionLetter {
    char letter;
    size_t offset;
    unsigned char value;
};

#define LETTER(c, field, v) {c, offsetof(TUK_RUNMODE, field), v}

static const OptionLetter PimalLetters[] = {
    LETTER('1', OutputLevel, 1),
    LETTER('2', OutputLevel, 2),
    LETTER('3', OutputLevel, 3),
    LETTER('4', OutputLevel, 4),
    LETTER('5', OutputMode, 0),
    LETTER('g', OutputMode, 1),
    LETTER('t', OutputMode, 2),
    LETTER('k', OutputMode, 3),
    LETTER('T', OutputMode, 4),
    LETTER('f', OutputMode, 7),
    LETTER('p', MorphOutputStyleForm, 1),
    LETTER('/', MorphOutputStyleForm, 2),
    LETTER('+', MorphOutputStylePlus, 0),
    LETTER('i', MorphOutputStyleInfo, 0),
    LETTER('b', JosaEomiVariant, 1),
    LETTER('o', JosaEomiVariant, 2),
    LETTER('x', ExpandNPXMandVJX, 1),
    LETTER('y', DivideHangulAscii, 1),
    LETTER('l', InputMode, 0),
    LETTER('m', MorphAmbigResolution, 0),
    LETTER('s', EchoInputString, 0),
    LETTER('w', EchoWord, 0),
    LETTER('A', AutoSpacing, 9),
    LETTER('F', ApplyHighFreqDic, 1),
};

#undef LETTER

/* Left to right, so a later letter overrides an earlier one. */
void set_pimal_options(TUK_RUNMODE *rm, const char *letters)
{
    if (!rm || !letters)
        return;
    unsigned char *base = reinterpret_cast<unsigned char *>(rm);
    for (const char *p = letters; *p; p++)
        for (const OptionLetter &o : PimalLetters)
            if (o.letter == *p) {
                base[o.offset] = o.value;
                break;
            }
}
