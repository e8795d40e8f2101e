/*
 * The user dictionary: words and their dicpos index from tuk-usr.dic in a
 * pool with a sorted offset array, asked before the main dictionary by every
 * noun and verb lookup, and edited at run time by dynamic_udman.
 */
#include <string.h>
#include <algorithm>
#include "tuk_usrdic.h"
#include "tuk_rmadic.h"
#include "tuk_codes.h"
#include "tuk_syllable.h"
#include "tuk_pos.h"
#include "textfile.h"
#include "tuk_infile.h"

// Keeps each entry as two parallel slots, an offset in ndx_Usr and a class in Usr_pos, in
// ascending hstrcmp order of the KSSM words stored in Usrword. Loading appends the entries and
// sorts them once at the end, while run-time edits shift both arrays together. A lookup first
// tests the flag of the word's first syllable in Usr1Syl and only then runs the binary search, so
// an entry whose flag is unset stays invisible to acc_usrdic.
char Usrword[USR_POOL_SIZE];
int32_t ndx_Usr[USR_MAX_ENTRY];
unsigned char Usr_pos[USR_MAX_ENTRY];
int32_t n_Usrword;
int32_t nextUsrWord;
unsigned char Usr1Syl[2350];

#define USR_LOAD_LIMIT 99999     /* entries before status 23 */
#define USR_WORD_MAX 53          /* longest word dynamic_udman takes */

/* Syllable number of a KS C 5601 word's first syllable, or -1. */
static int ksc_first_syllable(const char *w)
{
    if (!w[0])
        return -1;
    return tuk_syllable_number((unsigned char)w[0], (unsigned char)w[1]);
}

char *my_fgets(char *buf, int size, FILE *fp)
{
    // read_dic_line may write max + 2 bytes, hence size - 2: a 513-byte buffer allows a max of at
    // most 511.
    int max = size - 2 < USR_LINE_MAX ? size - 2 : USR_LINE_MAX;
    if (max < 1)
        return nullptr;
    return read_dic_line(fp, buf, max) > 0 ? buf : nullptr;
}

void my_fputs(const char *s, FILE *fp)
{
    while (*s) {
        // The test of s[1] keeps a lone lead byte at the end from carrying s past the terminating
        // NUL.
        if (((unsigned char)*s & 0x80) && s[1]) {
            putc(s[0], fp);
            putc(s[1], fp);
            s += 2;
        } else {
            putc(*s++, fp);
        }
    }
}

int get_word_info(const char *line, char *word, char *rest)
{
    word[0] = rest[0] = 0;
    const char *p = next_field(line, word, DIC_LINE_BUF);
    if (!p)
        return 0;
    // When only the second field is missing the result is 0, but word stays filled.
    return next_field(p, rest, DIC_LINE_BUF) != nullptr;
}

/* Binary search: the entry equal to the KSSM word, or -1 with *where set
 * to the first entry greater than it. */
static int find_usr_entry(const char *word, int *where)
{
    int lo = 0, hi = n_Usrword;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int c = hstrcmp(word, Usrword + ndx_Usr[mid]);
        if (c == 0)
            return mid;
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    // Written only on a miss; inserting at lo then keeps the order.
    if (where)
        *where = lo;
    return -1;
}

int insert_position(const char *word)
{
    int i = n_Usrword - 1;
    // The >= also steps over equal words, so a duplicate goes in front of them: B into A, B, B, C
    // gets position 1.
    while (i >= 0 && hstrcmp(Usrword + ndx_Usr[i], word) >= 0)
        i--;
    return i + 1;
}

/* Copies the word into the pool; its offset, or -1 without room. */
static int32_t store_usr_word(const char *word)
{
    size_t len = strlen(word);
    if ((size_t)nextUsrWord + len + 1 > USR_POOL_SIZE)
        return -1;
    int32_t at = nextUsrWord;
    memcpy(Usrword + at, word, len + 1);
    nextUsrWord += (int32_t)len + 1;
    return at;
}

int insert_usrword(const char *word, int dinf, int pos)
{
    if (pos < 0 || pos >= USR_MAX_ENTRY)
        return 0;
    int32_t at = store_usr_word(word);
    if (at < 0)
        return 0;
    // Overwrites the slot without shifting anything or changing n_Usrword; order and count are
    // left to the caller.
    ndx_Usr[pos] = at;
    Usr_pos[pos] = (unsigned char)dinf;
    return 1;
}

/* Opens a gap at pos and fills it with a stored word. */
static int insert_usr_at(const char *word, int dinf, int pos)
{
    if (n_Usrword >= USR_MAX_ENTRY)
        return 0;
    // Stored before any shifting, so a full pool leaves both arrays as they were.
    int32_t at = store_usr_word(word);
    if (at < 0)
        return 0;
    // With 5 entries and pos 2, entries 2 to 4 move up by one; the ranges overlap, hence memmove.
    memmove(ndx_Usr + pos + 1, ndx_Usr + pos, sizeof(ndx_Usr[0]) * (size_t)(n_Usrword - pos));
    memmove(Usr_pos + pos + 1, Usr_pos + pos, (size_t)(n_Usrword - pos));
    ndx_Usr[pos] = at;
    Usr_pos[pos] = (unsigned char)dinf;
    n_Usrword++;
    return 1;
}

int insert_usrword_sort(const char *word, int dinf)
{
    return insert_usr_at(word, dinf, insert_position(word));
}

void delete_usrword(int pos)
{
    if (pos < 0 || pos >= n_Usrword)
        return;
    // Only the slots close up. The word's bytes stay in the pool, and nextUsrWord does not go back
    // until the next load.
    memmove(ndx_Usr + pos, ndx_Usr + pos + 1, sizeof(ndx_Usr[0]) * (size_t)(n_Usrword - pos - 1));
    memmove(Usr_pos + pos, Usr_pos + pos + 1, (size_t)(n_Usrword - pos - 1));
    n_Usrword--;
}

/* Orders the loaded entries as one-by-one insertion would: by word, and
 * equal words in reverse file order (later offsets first). */
static void sort_usr_entries(void)
{
    static int32_t order[USR_MAX_ENTRY];
    static unsigned char pos_copy[USR_MAX_ENTRY];
    int n = n_Usrword;
    for (int i = 0; i < n; i++)
        order[i] = i;
    // Sorting indices lets one permutation serve both arrays. Offsets are distinct and grow in
    // file order, so ties are fully decided and an unstable sort is enough.
    std::sort(order, order + n, [](int32_t a, int32_t b) {
        int c = hstrcmp(Usrword + ndx_Usr[a], Usrword + ndx_Usr[b]);
        return c != 0 ? c < 0 : ndx_Usr[a] > ndx_Usr[b];
    });
    static int32_t ndx_copy[USR_MAX_ENTRY];
    for (int i = 0; i < n; i++) {
        ndx_copy[i] = ndx_Usr[order[i]];
        pos_copy[i] = Usr_pos[order[i]];
    }
    memcpy(ndx_Usr, ndx_copy, sizeof(ndx_Usr[0]) * (size_t)n);
    memcpy(Usr_pos, pos_copy, (size_t)n);
}

int load_usrdic(TUK_RUNMODE *rm)
{
    char path[2 * TUK_PATH_SIZE];
    dic_file_path(path, sizeof(path), rm->DicDirPath, rm->UserDicName, 1);
    FILE *fp = tuk_open_input(path, TUK_TEXT_READ_MAX, nullptr);
    if (!fp) {
        tuk_set_error(rm, TUK_ERR_USRDIC, nullptr);
        return 1;
    }
    // Reset only after the file has opened, so a failed open keeps the entries already loaded.
    n_Usrword = 0;
    nextUsrWord = 0;

    char line[DIC_LINE_BUF], word[DIC_LINE_BUF], pos[DIC_LINE_BUF];
    while (my_fgets(line, sizeof(line), fp)) {
        if (line[0] == ';' || is_blank_line(line))
            continue;
        // Too many entries or a full pool ends the reading, but what was loaded so far is still
        // sorted and the result is 0.
        if (n_Usrword >= USR_LOAD_LIMIT) {
            set_line_error(rm, TUK_ERR_USR_TOO_MANY, line);
            break;
        }
        int both = get_word_info(line, word, pos);
        int k = ksc_first_syllable(word);
        // Set even when the line is rejected below; a spare flag only costs a search.
        if (k >= 0)
            Usr1Syl[k] = 1;
        int dinf = both ? pos_index(pos) : 0;
        if (dinf == 0) {
            set_line_error(rm, TUK_ERR_USR_BADLINE, line);
            continue;
        }
        KSCtoKSSM(word);
        // Checked before storing, so the -1 of store_usr_word cannot end up as an offset.
        if ((size_t)nextUsrWord + strlen(word) + 1 > USR_POOL_SIZE) {
            set_line_error(rm, TUK_ERR_USR_MEMORY, line);
            break;
        }
        ndx_Usr[n_Usrword] = store_usr_word(word);
        Usr_pos[n_Usrword] = (unsigned char)dinf;
        n_Usrword++;
    }
    fclose(fp);
    sort_usr_entries();
    return 0;
}

int acc_usrdic(const char *word)
{
    if (!word || strlen(word) < 2)
        return 0;
    // The flag is indexed by syllable number, which the loader takes from the KS C 5601 form and
    // this lookup from the KSSM form; both must number alike.
    int k = tuk_kssm_first_syllable(word);
    if (k < 0 || !Usr1Syl[k])
        return 0;
    int i = find_usr_entry(word, nullptr);
    return i < 0 ? 0 : Usr_pos[i];
}

int acc_usr_noun(const char *word)
{
    int d = acc_usrdic(word);
    return (d >= 1 && d <= 11) || d == 100 ? d : 0;
}

int acc_usr_verb(const char *word)
{
    int d = acc_usrdic(word);
    return d >= TUK_DINF_VERB_FIRST && d <= TUK_DINF_VERB_LAST ? d : 0;
}

int acc_usrdic2(const char *word)
{
    char kssm[USR_WORD_MAX + TUK_KSSM_BUFFER_EXTRA + 1];
    // The limit protects kssm; a longer loaded word can be found only through acc_usrdic.
    if (!word || strlen(word) > USR_WORD_MAX)
        return 0;
    KSC2KSSM(word, kssm);
    return acc_usrdic(kssm);
}

// Returns 1 when the edit was made, 2 when the word exists and mode is not 'd', and 0 otherwise. A
// mode other than 'i' or 'd' therefore just tests for presence.
int dynamic_udman(const char *word, const char *pos, int mode)
{
    if (!word || !((unsigned char)word[0] & 0x80))
        return 0;
    size_t len = strlen(word);
    if (len > USR_WORD_MAX)
        return 0;
    if (mode == 'i' && n_Usrword >= USR_MAX_ENTRY)
        return 0;
    /* only an insert takes pool room */
    if (mode == 'i' && (size_t)nextUsrWord + len + 1 > USR_POOL_SIZE)
        return 0;
    char kssm[USR_WORD_MAX + TUK_KSSM_BUFFER_EXTRA + 1];
    KSC2KSSM(word, kssm);
    int k = tuk_kssm_first_syllable(kssm);
    if (k < 0)
        return 0;
    // An insert may be the first word with its syllable, so only a delete can stop here.
    if (mode == 'd' && !Usr1Syl[k])
        return 0;
    int where = 0;
    int i = find_usr_entry(kssm, &where);
    if (i >= 0) {
        if (mode != 'd')
            return 2;
        delete_usrword(i);
        return 1;
    }
    if (mode != 'i')
        return 0;
    Usr1Syl[k] = 1;
    int dinf = pos ? pos_index(pos) : 0;
    if (dinf == 0)
        return 0;
    // where is still valid because nothing has changed the arrays since the search.
    return insert_usr_at(kssm, dinf, where);
}
