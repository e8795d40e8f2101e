/*
 * The stopword dictionary: the one list that belongs to indexing. Kept
 * lines sit one after another in a fixed pool; a sorted index of pool
 * offsets serves the binary search, and a flag per first syllable lets
 * most terms be refused without searching. All of it is process-wide and
 * is replaced by every successful load.
 */
#include <stdio.h>
#include <string.h>

#include "tuk_codes.h"
#include "tuk_index.h"
#include "tuk_infile.h"
#include "tuk_rmadic.h"

static char stop_pool[TUK_STOP_POOL_SIZE];
static int stop_index[TUK_STOP_MAX_ENTRIES];
static int stop_count;
static int stop_pool_used;
static unsigned char stop_first_syl[TUK_HANGUL_SYLLABLES];

/* The stored words are KSSM when the last load ran with HangulCodeOutput
 * 0; the first-syllable flags are KS C 5601 numbers and then say nothing
 * about a term. */
static int stop_words_kssm;

static int is_hangul_pair(const unsigned char *p)
{
    return p[0] >= 0xB0 && p[0] <= 0xC8 && p[1] >= 0xA1 && p[1] <= 0xFE;
}

static int syllable_number(const unsigned char *p)
{
    return (p[0] - 0xB0) * 94 + (p[1] - 0xA1);
}

static int is_absolute_name(const char *name)
{
    return name[0] == '/' || name[0] == '\\' || (name[0] && name[1] == ':');
}

/* Builds the stopword path into out; 0 when it does not fit. The record's
 * names are fixed fields and may lack their NUL. */
static int build_stop_path(const TUK_RUNMODE *rm, char *out, size_t size)
{
    size_t nlen = strnlen(rm->StopDicName, TUK_PATH_SIZE);
    if (nlen == TUK_PATH_SIZE)
        return 0;
    size_t dlen = 0;
    if (!is_absolute_name(rm->StopDicName)) {
        dlen = strnlen(rm->DicDirPath, TUK_PATH_SIZE);
        if (dlen == TUK_PATH_SIZE)
            return 0;
    }
    if (dlen + nlen + 1 > size)
        return 0;
    memcpy(out, rm->DicDirPath, dlen);
    memcpy(out + dlen, rm->StopDicName, nlen);
    out[dlen + nlen] = '\0';
    return 1;
}

/* Reads one line of at most size-1 bytes, its newline included. Returns
 * its length, 0 at end of file, -1 for a longer line, which is consumed
 * whole and skipped rather than read as pieces. */
static int read_stop_line(FILE *f, char *buf, int size)
{
    if (!fgets(buf, size, f))
        return 0;
    int len = (int)strlen(buf);
    if (len < size - 1 || buf[len - 1] == '\n')
        return len;
    int c = fgetc(f);
    if (c == EOF)
        return len;
    while (c != EOF && c != '\n')
        c = fgetc(f);
    return -1;
}

/* Puts the entry at pool offset off into the index after every entry whose
 * word sorts strictly lower, so it stands before its equals. */
static void insert_stop_entry(int off)
{
    const char *word = stop_pool + off + 1;
    int lo = 0, hi = stop_count;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (hstrcmp(stop_pool + stop_index[mid] + 1, word) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    memmove(stop_index + lo + 1, stop_index + lo, (size_t)(stop_count - lo) * sizeof(int));
    stop_index[lo] = off;
    stop_count++;
}

static int is_stop_type(int c)
{
    return c == TUK_STOP_KEEP_S || c == TUK_STOP_KEEP_1 || c == TUK_STOP_REMOVE_0 ||
           c == TUK_STOP_REMOVE_U;
}

/* Handles one line read from the file; returns 0 to go on, 1 to stop. */
static int add_stop_line(const char *line, int len, TUK_RUNMODE *rm)
{
    if (line[0] == ';')
        return 0;
    if (stop_count >= TUK_STOP_MAX_ENTRIES) {
        tuk_set_error(rm, TUK_ERR_STOP_INDEX, line);
        return 1;
    }
    if (len + 1 > TUK_STOP_POOL_SIZE - stop_pool_used) {
        tuk_set_error(rm, TUK_ERR_STOP_MEMORY, line);
        return 1;
    }
    char *entry = stop_pool + stop_pool_used;
    memcpy(entry, line, (size_t)len + 1);
    const unsigned char *u = (const unsigned char *)entry;
    if (len >= 3 && is_hangul_pair(u + 1))
        stop_first_syl[syllable_number(u + 1)] = 1;
    if (rm->HangulCodeOutput == 0)
        KSCtoKSSM(entry);
    if (!is_stop_type((unsigned char)entry[0]))
        return 0;
    /* Only a newline is cut: a last line without one keeps its last byte. */
    if (len > 0 && entry[len - 1] == '\n')
        entry[len - 1] = '\0';
    insert_stop_entry(stop_pool_used);
    stop_pool_used += len + 1;
    return 0;
}

extern "C" int load_stopdic(TUK_RUNMODE *rm)
{
    char path[2 * TUK_PATH_SIZE];
    int built = build_stop_path(rm, path, sizeof path);
    FILE *f = built ? tuk_open_input(path, TUK_TEXT_READ_MAX, NULL) : NULL;
    if (!f) {
        tuk_set_error(rm, TUK_ERR_STOPDIC, built ? path : NULL);
        return 1;
    }
    stop_count = 0;
    stop_pool_used = 0;
    stop_words_kssm = rm->HangulCodeOutput == 0;
    char line[TUK_STOP_LINE_SIZE];
    int len;
    while ((len = read_stop_line(f, line, sizeof line)) != 0) {
        if (len < 0)
            continue;
        if (add_stop_line(line, len, rm))
            break;
    }
    fclose(f);
    return 0;
}

extern "C" int is_stopword_TUK(const char *term)
{
    const unsigned char *u = (const unsigned char *)term;
    if (!stop_words_kssm && u[0] && is_hangul_pair(u) && !stop_first_syl[syllable_number(u)])
        return 0;
    int lo = 0, hi = stop_count;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        const char *entry = stop_pool + stop_index[mid];
        int c = hstrcmp(term, entry + 1);
        if (c == 0)
            return (unsigned char)entry[0];
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return 0;
}
