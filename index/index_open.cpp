/*
 * The index open and close. An index open fills a record in layers (the
 * analysis defaults, the index defaults, the configuration file, the index
 * option letters, then explicit paths) and loads the dictionaries, the
 * spacing data when asked and the stopword list.
 */
#include <string.h>

#include "tuk_bigram.h"
#include "tuk_index.h"
#include "tuk_open.h"

typedef unsigned char TUK_RUNMODE::*TukByteField;

/* One index option letter: the fields it sets, in order. */
struct IndexLetter {
    char letter;
    TukByteField field;
    unsigned char value;
    TukByteField field2;
    unsigned char value2;
};

static constexpr IndexLetter index_letters[] = {
    {'1', &TUK_RUNMODE::ExtractOneSylNouns, 1, nullptr, 0},
    {'2', &TUK_RUNMODE::OutputMode, 2, nullptr, 0},
    {'9', &TUK_RUNMODE::ExtractLongNouns, 0, nullptr, 0},
    {'A', &TUK_RUNMODE::AutoSpacing, 9, nullptr, 0},
    {'C', &TUK_RUNMODE::AddCnounComponentsMore, 1, nullptr, 0},
    {'F', &TUK_RUNMODE::ApplyHighFreqDic, 1, nullptr, 0},
    {'I', &TUK_RUNMODE::AddWordItself, 2, nullptr, 0},
    {'K', &TUK_RUNMODE::ExcludeSomeNouns, 3, nullptr, 0},
    {'V', &TUK_RUNMODE::ExtractAllStems, 1, nullptr, 0},
    {'a', &TUK_RUNMODE::AddAlphanumsWithHangul, 1, nullptr, 0},
    {'c', &TUK_RUNMODE::AddCnounComponents, 0, nullptr, 0},
    {'d', &TUK_RUNMODE::AddCnounComponents, 2, nullptr, 0},
    {'g', &TUK_RUNMODE::OutputMode, 1, nullptr, 0},
    {'i', &TUK_RUNMODE::AddWordItself, 1, nullptr, 0},
    {'j', &TUK_RUNMODE::NumeralConversion, 1, nullptr, 0},
    {'k', &TUK_RUNMODE::ExcludeSomeNouns, 1, nullptr, 0},
    {'l', &TUK_RUNMODE::InputMode, 0, nullptr, 0},
    {'m', &TUK_RUNMODE::MorphAmbigResolution, 0, nullptr, 0},
    {'p', &TUK_RUNMODE::UseStopwordDic, 0, nullptr, 0},
    {'q', &TUK_RUNMODE::Query, 1, nullptr, 0},
    {'s', &TUK_RUNMODE::EchoInputString, 0, nullptr, 0},
    {'u', &TUK_RUNMODE::OutputLevel, 3, &TUK_RUNMODE::ExpandNounGuessing, 1},
    {'v', &TUK_RUNMODE::OutputLevel, 4, &TUK_RUNMODE::ExpandNounGuessingMore, 1},
    {'w', &TUK_RUNMODE::EchoWord, 0, nullptr, 0},
    {'z', &TUK_RUNMODE::RemoveKSC5601Symbols, 1, nullptr, 0},
};

static void apply_index_letter(TUK_RUNMODE *rm, char c)
{
    for (const IndexLetter &l : index_letters) {
        if (l.letter != c)
            continue;
        rm->*l.field = l.value;
        if (l.field2)
            rm->*l.field2 = l.value2;
        return;
    }
}

extern "C" void set_index_options(TUK_RUNMODE *rm, const char *letters)
{
    if (!letters)
        return;
    for (const char *p = letters; *p; p++)
        apply_index_letter(rm, *p);
}

extern "C" TUK_RUNMODE *set_index_default(TUK_RUNMODE *rm)
{
    rm->run_mode = 3;
    rm->JosaEomiVariant = 1;
    rm->AddAlphanumsWithHangul = 0;
    rm->ExtractOneSylNouns = 0;
    rm->ExtractAllStems = 0;
    rm->ExtractLongNouns = 1;
    rm->ExpandNounGuessing = 0;
    rm->ExpandNounGuessingMore = 0;
    rm->RemoveCnounItself = 0;
    rm->AddCnounComponents = 1;
    rm->AddCnounComponentsMore = 0;
    rm->CnounDelimiter = '\0';
    rm->UseStopwordDic = 1;
    rm->ExcludeSomeNouns = 0;
    rm->ExcludeMostNouns = 0;
    rm->RemoveDupStems = 1;
    rm->RemoveDupStemsForDiffPOS = 1;
    rm->AddWordItself = 0;
    rm->RemoveKSC5601Symbols = 0;
    memset(rm->VerbEnding, 0, sizeof rm->VerbEnding);
    memset(rm->AIDending, 0, sizeof rm->AIDending);
    rm->Query = 0;
    return rm;
}

/* The correction list (reloaded at every open) and the bigram model
 * (loaded once per process); a missing file is not an error. */
static void load_spacing_data(TUK_RUNMODE *rm)
{
    load_bigram_dpath(rm->DicDirPath, "bigram.dic");
}

/* Releases the correction list; the bigram model stays. */
static void free_spacing_data(void)
{
    free_bigram_data();
}

/* Copies a caller's name into a record field; a name that does not fit
 * is refused with the status of the dictionary it names. */
static int set_dic_name(char *field, const char *name, int status, TUK_RUNMODE *rm)
{
    if (!name)
        return 0;
    size_t len = strlen(name);
    if (len >= TUK_PATH_SIZE) {
        tuk_set_error(rm, status, name);
        return 1;
    }
    memcpy(field, name, len + 1);
    return 0;
}

/* The layers before the paths: version, defaults, file, letters. */
static void fill_index_record(TUK_RUNMODE *rm, const char *options, const char *config_path)
{
    rm->version = TUK_VERSION;
    set_pimal_default(rm);
    set_index_default(rm);
    set_options_from_file(config_path, rm);
    set_index_options(rm, options);
}

/* The loads after the record is filled; 0 ready, 1 failed. */
static int load_index_dics(TUK_RUNMODE *rm)
{
    if (load_dov_dics(rm) != 0)
        return 1;
    if (rm->AutoSpacing)
        load_spacing_data(rm);
    return load_stopdic(rm);
}

extern "C" int open_TUK_index(TUK_RUNMODE *rm, const char *options, const char *config_path)
{
    return open_TUK_index_dicpath(rm, options, config_path, NULL, NULL, NULL, NULL);
}

extern "C" int open_TUK_index_dicpath(TUK_RUNMODE *rm, const char *options,
                                      const char *config_path, const char *dicdir,
                                      const char *usrdic, const char *cnndic,
                                      const char *stopdic)
{
    /* A failed record may be released by the caller: pRunMode must not
     * be left naming it. */
    TUK_RUNMODE *previous = pRunMode;
    fill_index_record(rm, options, config_path);
    int failed = set_dic_name(rm->DicDirPath, dicdir, TUK_ERR_MAINDIC, rm) ||
                 set_dic_name(rm->UserDicName, usrdic, TUK_ERR_USRDIC, rm) ||
                 set_dic_name(rm->CnnDicName, cnndic, TUK_ERR_CNNDIC, rm) ||
                 set_dic_name(rm->StopDicName, stopdic, TUK_ERR_STOPDIC, rm) ||
                 load_index_dics(rm);
    if (failed) {
        pRunMode = previous;
        return 1;
    }
    return 0;
}

extern "C" void close_TUK_index(TUK_RUNMODE *rm)
{
    if (rm->AutoSpacing)
        free_spacing_data();
}
