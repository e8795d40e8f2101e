/*
 * The run-mode record of one opened analyser, the global pointer to the
 * current record, the status codes written into it, and the operations that
 * fill it from defaults, a key=value configuration file and option letters.
 */
#ifndef TUK_RUNMODE_H
#define TUK_RUNMODE_H

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_VERSION "2.1.0"
#define TUK_PATH_SIZE 512
#define TUK_ERROR_WORD_SIZE 55

/* Status codes stored in error_code. */
enum {
    TUK_OK = 0,
    TUK_ERR_MAINDIC = 11,
    TUK_ERR_USRDIC = 21,
    TUK_ERR_USR_TOO_MANY = 23,
    TUK_ERR_USR_MEMORY = 24,
    TUK_ERR_USR_BADLINE = 25,
    TUK_ERR_RMADIC = 31,
    TUK_ERR_RMA_ORDER = 32,
    TUK_ERR_RMA_TOO_MANY = 33,
    TUK_ERR_RMA_MEMORY = 34,
    TUK_ERR_RMA_NSFX = 37,
    TUK_ERR_RMA_VSFX = 38,
    TUK_ERR_RMA_POMI = 39,
    TUK_ERR_RMA_TAG = 40,
    TUK_ERR_RMA_DICPOS = 41,
    TUK_ERR_STOPDIC = 51,
    TUK_ERR_STOP_INDEX = 53,
    TUK_ERR_STOP_MEMORY = 54,
    TUK_ERR_CNNDIC = 61,
    TUK_ERR_ELEVENTH = 77,
    TUK_ERR_BADCODE = 101,
    TUK_ERR_TEXT_LONG = 150,
    TUK_ERR_WORD_LONG = 151,
    TUK_ERR_STEM_LONG = 152,
    TUK_ERR_WORD_LIMIT = 162
};

typedef struct TUK_RUNMODE {
    unsigned char HangulCodeInput;
    unsigned char HangulCodeOutput;
    unsigned char InputMode;
    unsigned char run_mode;
    unsigned char MorphAmbigResolution;
    unsigned char OutputMode;
    unsigned char OutputLevel;
    unsigned char MorphOutputStyleForm;
    unsigned char MorphOutputStylePlus;
    unsigned char MorphOutputStyleInfo;
    char MorphOutputStyleZZZ;
    unsigned char JosaEomiVariant;
    unsigned char ExpandNPXMandVJX;
    unsigned char DivideHangulAscii;
    unsigned char SuffixAnalysisLevel;
    unsigned char EchoInputString;
    unsigned char EchoWord;
    int error_code;
    char error_word[TUK_ERROR_WORD_SIZE];
    unsigned char NumeralConversion;
    unsigned char AutoSpacing;
    char Delimiters[32];
    char DicDirPath[TUK_PATH_SIZE];
    char UserDicName[TUK_PATH_SIZE];
    char CnnDicName[TUK_PATH_SIZE];
    char StopDicName[TUK_PATH_SIZE];
    unsigned char ApplyHighFreqDic;
    const char *version;
    /* index options */
    unsigned char AddAlphanumsWithHangul;
    unsigned char ExtractOneSylNouns;
    unsigned char ExtractAllStems;
    unsigned char ExtractLongNouns;
    unsigned char ExpandNounGuessing;
    unsigned char ExpandNounGuessingMore;
    unsigned char RemoveCnounItself;
    unsigned char AddCnounComponents;
    unsigned char AddCnounComponentsMore;
    char CnounDelimiter;
    unsigned char UseStopwordDic;
    unsigned char ExcludeSomeNouns;
    unsigned char ExcludeMostNouns;
    unsigned char RemoveDupStems;
    unsigned char RemoveDupStemsForDiffPOS;
    unsigned char AddWordItself;
    unsigned char RemoveKSC5601Symbols;
    char VerbEnding[5];
    char AIDending[5];
    unsigned char Query;
} TUK_RUNMODE;

/* The record of the last open; the spacing code, which gets no record, uses it. */
extern TUK_RUNMODE *pRunMode;

void set_pimal_default(TUK_RUNMODE *rm);
int set_options_from_file(const char *path, TUK_RUNMODE *rm);
int set_option(const char *key, const char *value, TUK_RUNMODE *rm);
void set_pimal_options(TUK_RUNMODE *rm, const char *letters);

/* Copies at most 54 bytes of text into error_word, cut on a character
 * boundary, and stores the status code. A null text leaves error_word. */
void tuk_set_error(TUK_RUNMODE *rm, int code, const char *text);

#ifdef __cplusplus
}
#endif

#endif
