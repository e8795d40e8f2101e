/*
 * The pre-analysed word dictionary: tuk-rma.dic lines of word, stem,
 * part of speech and (value, tag) pairs, each parsed into one ready-made
 * candidate record, kept sorted by word for a binary search. Also hstrcmp,
 * the order of every sorted word list.
 */
#include <string.h>
#include <stdio.h>
#include "tuk_rmadic.h"
#include "tuk_codes.h"
#include "tuk_pos.h"
#include "textfile.h"
#include "tuk_infile.h"

// Turns dictionary lines into candidate records at load time and copies a matching one into a
// word's analysis at lookup. load_rmadic hands each usable line to parse_RMA, which cuts it into
// tokens and lets put_token fold the pairs into the record. Entry i is spread over shared arrays:
// its record is rma_res[i], its word starts at rmaword + ndx_rma[i]. hstrcmp serves both the order
// check of the load and the binary search, so a change to it affects both. Words to look up must
// be in KSSM, as the stored ones are.
TUK_KWORD rma_res[RMA_MAX_ENTRY];
char rmaword[RMA_POOL_SIZE];
// One slot more than the entries, because a load also stores the end of the used pool after the
// last offset.
int32_t ndx_rma[RMA_MAX_ENTRY + 1];
int32_t n_rmaword;

#define RMA_LOAD_LIMIT 4999      /* entries before status 33 */
#define RMA_POOL_LIMIT 39999     /* pool bytes the words may take */

// End of string sorts first, then bytes without the top bit, then bytes with it. A prefix
// therefore precedes its extensions, and "A" (0x41) precedes 가 (0x88 0x61). Callers here use only
// the sign.
int hstrcmp(const char *a, const char *b)
{
    const unsigned char *p = (const unsigned char *)a;
    const unsigned char *q = (const unsigned char *)b;
    for (;; p++, q++) {
        if (*p == *q) {
            if (!*p)
                return 0;
            continue;
        }
        if (!*p)
            return -1;
        if (!*q)
            return 1;
        if ((*p & 0x80) && !(*q & 0x80))
            return 1;
        if (!(*p & 0x80) && (*q & 0x80))
            return -1;
        // Both bytes have the same top bit by now, so masking it off does not change the sign.
        return (*p & 0x7F) - (*q & 0x7F);
    }
}

int token_delimiter(int c)
{
    switch (c) {
    case '\t': case '\n': case '\r': case ' ':
    case '+': case ',': case '<': case '>':
        return 1;
    }
    return 0;
}

// buf needs RMA_TOKEN_MAX + 1 bytes. The result is where scanning stopped, to be passed to the
// next call; an empty buf means the line is used up.
const char *get_token(const char *p, char *buf)
{
    while (*p && token_delimiter((unsigned char)*p))
        p++;
    int n = 0;
    while (*p && !token_delimiter((unsigned char)*p)) {
        // A two-byte character moves as a unit, so its second byte is not tested as a delimiter
        // and the length limit cannot split it. A lead byte just before the NUL is taken alone,
        // which keeps p from stepping over the end.
        int step = ((unsigned char)*p & 0x80) && p[1] ? 2 : 1;
        if (n + step > RMA_TOKEN_MAX)
            break;          /* the rest is the next token */
        memcpy(buf + n, p, step);
        n += step;
        p += step;
    }
    buf[n] = 0;
    return p;
}

// The ranges follow the offsets of the main dictionary lookups: acc4syl_AID adds 93, so its value
// 1 becomes 94, the first 'Z'. An index outside the ranges gives 0, and stem_patn then gives 0
// too.
int get_dicpos(int dinf)
{
    if (dinf >= 1 && dinf <= 12)
        return 'N';
    if (dinf >= TUK_DINF_VERB_FIRST && dinf <= TUK_DINF_VERB_LAST)
        return 'V';
    if (dinf >= 94 && dinf <= 100)
        return 'Z';
    return 0;
}

int stem_patn(int letter)
{
    switch (letter) {
    case 'N': return 1;
    case 'V': return 11;
    case 'Z': return 21;
    }
    return 0;
}

// Other patterns come back unchanged, so a second 'j' pair replaces the josa but leaves a pattern
// of 2 at 2.
int add_josa_patn(int patn)
{
    switch (patn) {
    case 1: return 2;
    case 3: return 4;
    case 11: return 12;
    case 14: return 15;
    case 21: return 22;
    }
    return patn;
}

// The code is taken from rm->error_code, so it must be set before the call.
void save_err_word(const char *line, TUK_RUNMODE *rm)
{
    if (rm)
        set_line_error(rm, rm->error_code, line);
}

/* 1 when every character of the value is a two-byte one. */
static int all_two_byte(const char *s)
{
    size_t n = strlen(s);
    if (n == 0 || n % 2)
        return 0;
    for (size_t i = 0; i < n; i += 2)
        if (!((unsigned char)s[i] & 0x80))
            return 0;
    return 1;
}

static int reject_pair(int code, const char *line, TUK_RUNMODE *rm)
{
    if (rm)
        set_line_error(rm, code, line);
    return 0;
}

// patn works as a state that each pair may advance, so the order of pairs matters. From a noun's
// 1, 'e' then 'j' gives 3, then 4; 'j' then 'e' gives 2 and stays there. A rejected pair returns
// 0, which makes parse_RMA drop the whole line.
int put_token(TUK_KWORD *k, const char *value, const char *tag,
              const char *line, TUK_RUNMODE *rm)
{
    if (!tag[0] || tag[1])
        return reject_pair(TUK_ERR_RMA_TAG, line, rm);
    switch (tag[0]) {
    case 'j':
        tuk_copy_bounded(k->josa, sizeof(k->josa), value);
        k->patn = (unsigned char)add_josa_patn(k->patn);
        return 1;
    case 'e':
        tuk_copy_bounded(k->eomi, sizeof(k->eomi), value);
        if (k->patn == 1)
            k->patn = 3;
        return 1;
    case 'W':
        tuk_copy_bounded(k->stem2, sizeof(k->stem2), value);
        k->patn = k->patn == 3 ? 5 : 14;
        return 1;
    case 'c':
        // The value of this pair is not used; the tag alone selects the row.
        k->vsfx = TUK_VSF_COPULA;
        if (k->patn == 2)
            k->patn = 6;
        else if (k->patn == 11)
            k->patn = 13;
        return 1;
    case 'f': {
        // pomi_index stops quietly at a lone last byte, so odd lengths are refused first. 시었 gives
        // 8 | 4 = 12, and 었었 gives 4 | 2 = 6.
        int bits = all_two_byte(value) ? pomi_index(value) : 0;
        if (bits == 0)
            return reject_pair(TUK_ERR_RMA_POMI, line, rm);
        k->pomi = (unsigned char)bits;
        return 1;
    }
    case 's': {
        int row = 0;
        if (((unsigned char)value[0] & 0x80) && value[1])
            row = nsf_index(((unsigned char)value[0] << 8) | (unsigned char)value[1]);
        if (row == 0)
            return reject_pair(TUK_ERR_RMA_NSFX, line, rm);
        k->nsfx = (unsigned char)row;
        return 1;
    }
    case 't': {
        int row = vsf_index(value);
        if (row == 0)
            return reject_pair(TUK_ERR_RMA_VSFX, line, rm);
        k->vsfx = (unsigned char)row;
        k->patn = 3;
        return 1;
    }
    }
    return reject_pair(TUK_ERR_RMA_TAG, line, rm);
}

// word must hold RMA_TOKEN_MAX + 1 bytes. On a 0 return, word and k may be partly filled and are
// not to be used.
int parse_RMA(const char *line, char *word, TUK_KWORD *k, TUK_RUNMODE *rm)
{
    char stem[RMA_TOKEN_MAX + 1], pos[RMA_TOKEN_MAX + 1];
    char value[RMA_TOKEN_MAX + 1], tag[RMA_TOKEN_MAX + 1];

    memset(k, 0, sizeof(*k));
    const char *p = get_token(line, word);
    p = get_token(p, stem);
    p = get_token(p, pos);
    // A line of delimiters alone is skipped without an error.
    if (!word[0])
        return 0;
    KSCtoKSSM(word);
    int dinf = stem[0] && pos[0] ? pos_index(pos) : 0;
    if (dinf == 0)
        return reject_pair(TUK_ERR_RMA_DICPOS, line, rm);
    KSCtoKSSM(stem);
    tuk_copy_bounded(k->stem, sizeof(k->stem), stem);
    k->dinf = (unsigned char)dinf;
    k->pos = k->pos2 = (char)get_dicpos(dinf);
    k->patn = (unsigned char)stem_patn(k->pos);

    for (;;) {
        // Running out here, between pairs, is the normal end; running out after a value is an
        // error.
        p = get_token(p, value);
        if (!value[0])
            return 1;
        p = get_token(p, tag);
        if (!tag[0])
            return reject_pair(TUK_ERR_RMA_TAG, line, rm);
        KSCtoKSSM(value);
        if (!put_token(k, value, tag, line, rm))
            return 0;
    }
}

int load_rmadic(TUK_RUNMODE *rm)
{
    char path[2 * TUK_PATH_SIZE];
    dic_file_path(path, sizeof(path), rm->DicDirPath, "tuk-rma.dic", 0);
    FILE *fp = tuk_open_input(path, TUK_TEXT_READ_MAX, nullptr);
    if (!fp) {
        tuk_set_error(rm, TUK_ERR_RMADIC, nullptr);
        return 1;
    }
    // Reached only once the file is open, so a failed open leaves the earlier entries in place.
    n_rmaword = 0;
    ndx_rma[0] = 0;

    char line[DIC_LINE_BUF], word[RMA_TOKEN_MAX + 1];
    int n = 0;
    int32_t next = 0;
    while (read_dic_line(fp, line, DIC_LINE_MAX) > 0) {
        if (line[0] == ';' || is_blank_line(line))
            continue;
        if (n >= RMA_LOAD_LIMIT) {
            set_line_error(rm, TUK_ERR_RMA_TOO_MANY, line);
            // Stopping early keeps the entries read so far and still returns 0; only the error set
            // on rm tells of it.
            break;
        }
        // Parsed straight into the next free slot, which counts only after n++; a rejected line's
        // slot is cleared and reused.
        TUK_KWORD *k = &rma_res[n];
        if (!parse_RMA(line, word, k, rm))
            continue;
        // Words must rise strictly, so a duplicate ends the load just as a misplaced word does.
        // The binary search depends on this.
        if (n > 0 && hstrcmp(word, rmaword + ndx_rma[n - 1]) <= 0) {
            set_line_error(rm, TUK_ERR_RMA_ORDER, line);
            break;
        }
        int32_t len = (int32_t)strlen(word);
        // The 1 is for the NUL: at next = 39990 a word of 8 bytes still fits, one of 9 does not.
        if (next + len + 1 > RMA_POOL_LIMIT) {
            set_line_error(rm, TUK_ERR_RMA_MEMORY, line);
            break;
        }
        memcpy(rmaword + next, word, (size_t)len + 1);
        ndx_rma[n] = next;
        next += len + 1;
        n++;
    }
    ndx_rma[n] = next;
    n_rmaword = n;
    fclose(fp);
    return 0;
}

static int find_rma_entry(const char *word)
{
    int lo = 0, hi = n_rmaword - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = hstrcmp(word, rmaword + ndx_rma[mid]);
        if (c == 0)
            return mid;
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

// The result points into the shared table, so a later load can change what it shows.
const TUK_KWORD *get_rma_res(const char *word)
{
    if (!word)
        return nullptr;
    int i = find_rma_entry(word);
    return i < 0 ? nullptr : &rma_res[i];
}

int acc_rmadic(const char *word, TUK_WORD *w)
{
    const TUK_KWORD *r = get_rma_res(word);
    if (!r || !w)
        return 0;
    int slot = w->ncand < TUK_MAX_CAND ? (w->ncand < 0 ? 0 : w->ncand) : TUK_MAX_CAND - 1;
    TUK_KWORD *c = &w->cand[slot];
    c->patn = r->patn;
    memcpy(c->stem, r->stem, sizeof(c->stem));
    c->pos = r->pos;
    c->pos2 = r->pos2;
    c->dinf = r->dinf;
    c->nsfx = r->nsfx;
    c->vsfx = r->vsfx;
    memcpy(c->josa, r->josa, sizeof(c->josa));
    memcpy(c->eomi, r->eomi, sizeof(c->eomi));
    c->josa_dcmp = nullptr;
    c->eomi_dcmp = nullptr;
    c->pomi = r->pomi;
    memcpy(c->stem2, r->stem2, sizeof(c->stem2));
    c->irr = r->irr;
    c->eomi_var = r->eomi_var;
    c->pomi_var = r->pomi_var;
    c->xomi = r->xomi;
    c->xomi_var = r->xomi_var;
    c->josa_var = r->josa_var;
    c->josa_var2 = r->josa_var2;
    c->origin = TUK_ORIGIN_PREANALYSED;
    w->status = 'S';
    w->ncand = slot + 1;
    return 1;
}
