/*
 * The key list: the packed records of index terms of one text, the stem
 * entries they are made from, and the entry points that build it.
 *
 * A key record is: word number (unsigned byte), tag (one character), with
 * MorphOutputStyleForm 6 two more bytes ('0' + offset, '0' + length), the
 * term without blanks, NUL. The next record starts after the NUL; a term
 * pointer handed out is the record's start plus 2.
 */
#ifndef TUK_KEYLIST_H
#define TUK_KEYLIST_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_KEYLIST_SIZE 3000      /* bytes of one key buffer */
#define TUK_KEYLIST_SOFT_LIMIT 2850 /* no new entry past this after 40 entries */
#define TUK_MAX_STEMS 100          /* stem entries of one text */
#define TUK_MAX_TERMS 99           /* term pointers handed out */
#define TUK_KEY_WNO 0              /* byte offsets inside a key record */
#define TUK_KEY_TAG 1
#define TUK_KEY_TERM 2

/* The two header bytes of a packed key record; the term follows them. */
typedef struct TUK_KEY {
    unsigned char wno;
    char tag;
} TUK_KEY;

/* One stem entry: a candidate index term of one word. */
typedef struct TUK_STEM {
    int wno;                /* word index in the sentence table */
    char tag;               /* tag letter; the gate may make it 'S' or 'X' */
    char *term;             /* NUL-terminated, inside the sentence table */
    unsigned char tclass;   /* 21: the reading carries the verbal suffix 하 */
} TUK_STEM;

/* The process-wide key buffer of the last request. */
extern char KeyList[TUK_KEYLIST_SIZE];

/* Builds the key list of text into KeyList (TukOut as sentence table) and
 * stores up to 99 term pointers in terms (room for 100: a null follows). */
int get_stems(const char *text, char **terms, TUK_RUNMODE *rm);

/* get_stems with the caller's key buffer (TUK_KEYLIST_SIZE bytes) and table. */
int get_stems_TS(const char *text, char **terms, char *keybuf, TUK_OUTPUT *ts,
                 TUK_RUNMODE *rm);

/* Builds the key list into keybuf and stores term pointers from terms[start]
 * on, up to index 98; returns start plus the pointers stored. */
int get_keyarray(const char *text, char **terms, int start, char *keybuf,
                 TUK_OUTPUT *ts, TUK_RUNMODE *rm);

/* Analyses text and writes its key records into keybuf; returns their count. */
int get_keylist(const char *text, char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm);

/* The word-only listing (Query 3): the words as records, no analysis. */
int get_keylist_NP(const char *text, char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm);

/* The tag under which entry k becomes a record, or 0 for none. */
int is_key_OK(TUK_STEM *entries, int k, TUK_RUNMODE *rm);

/* 1 when entry k repeats an earlier term of the same word. */
int exist_indexterm(TUK_STEM *entries, int k, TUK_RUNMODE *rm);

/* Older duplicate test against the written records: walks back from
 * last_key over at most nkeys records of entry k's word. */
int exist_indexterm_OLD(TUK_STEM *entries, int k, char *last_key, int nkeys,
                        TUK_RUNMODE *rm);

#ifdef __cplusplus
}
#endif

#endif
