/*
 * The mixed-script splitter: a noun that mixes Hangul with letters,
 * digits and marks is cut where the kind of character changes, with
 * compound-dictionary entries taken whole, counter nouns kept with the
 * digits before them, and long Hangul parts cut further as compounds.
 */
#include <string.h>
#include "tuk_decomp.h"
#include "tuk_cnndic.h"
#include "tuk_codes.h"
#include "tuk_company.h"
#include "tuk_maindic.h"
#include "tuk_syllable.h"
#include "decomp_internal.h"

/* A KSSM copy of a word of at most TUK_ALNUM_MAX_WORD bytes, zero-filled
 * so that reads at any offset of the original stay inside it. */
struct KssmCopy {
    char s[TUK_ALNUM_MAX_WORD + TUK_KSSM_BUFFER_EXTRA + 2];
};

static void kssm_copy(const char *word, KssmCopy *k)
{
    memset(k->s, 0, sizeof k->s);
    KSC2KSSM(word, k->s);
}

/* ---- counter and unit nouns after digits ---- */

struct UnitRow {
    const char16_t *first;      /* any of these first syllables */
    const char16_t *longer;     /* second syllables that give 4 */
    const char16_t *none;       /* second syllables that give 0 */
    int otherwise;              /* any other second syllable */
};

static const UnitRow unit_rows[] = {
    {u"년", u"대제생전", u"", 2},
    {u"시", u"간", u"", 2},
    {u"분", u"기간법", u"과", 2},
    {u"대", u"", u"손", 2},
    {u"차", u"원", u"", 2},
    {u"번", u"째", u"", 2},
    {u"원", u"칙화", u"", 2},
    {u"세", u"기대", u"계력", 2},
    {u"기", u"", u"념", 2},
    {u"십백천", u"만억년", u"", 2},
    {u"만", u"년", u"", 2},
    {u"월일초회급반층살", u"", u"", 2},
};

static bool syllable_in(int code, const char16_t *set)
{
    for (; *set; set++)
        if (code == decomp_kssm(*set))
            return true;
    return false;
}

int is_digit_dnoun(const char *rest)
{
    int len = (int)strlen(rest);
    if (len <= 5)
        return 0;
    int s1 = KSSMcode((unsigned char)rest[0], (unsigned char)rest[1]);
    int s2 = KSSMcode((unsigned char)rest[2], (unsigned char)rest[3]);
    if (!s1)
        return 0;
    for (const UnitRow &row : unit_rows) {
        if (!syllable_in(s1, row.first))
            continue;
        if (s1 == decomp_kssm(u'년') && s2 == decomp_kssm(u'전'))
            return len == 6 ? 2 : 4;
        if (s2 && syllable_in(s2, row.longer))
            return 4;
        if (s2 && syllable_in(s2, row.none))
            return 0;
        return row.otherwise;
    }
    return 0;
}

/* ---- compound-dictionary prefixes ---- */

int acc_cnn_dics_partial(const char *ksc, const char *kssm, char *list, int *count)
{
    *count = 0;
    int len = 0;
    const char *pattern;
    bool hangul = (unsigned char)ksc[0] & 0x80;
    if (hangul)
        pattern = acc_cnndic_nbyte(kssm, &len);
    else
        pattern = acc_e_cnndic_nbyte(ksc, &len);
    if (!pattern || len <= 0)
        return 0;
    int avail = (int)strlen(ksc);
    if (len > avail)
        len = avail;
    /* Patterns of all-Hangul entries are kept in syllables. */
    int unit = hangul && sumof_cnum(pattern) != len ? 2 : 1;
    *count = cut_by_pattern(ksc, len, pattern, unit, 1, list);
    if (*count == 0) {
        /* A pattern with no digit: the entry stays whole. */
        memcpy(list, ksc, (size_t)len);
        list[len] = 0;
        *count = 1;
    }
    return len;
}

/* ---- splitting at class changes ---- */

static bool is_digit_byte(int c) { return c >= '0' && c <= '9'; }
static bool is_letter_byte(int c) { return codeset(c) == CS_LETTER; }
static bool is_group_mark(int c) { return c == '.' || c == ',' || c == '_'; }
static bool is_final_mark(int c) { return c && strchr("+-$%*!#~&", c) != nullptr; }

/* The state of one walk over a word. */
struct CodesetWalk {
    const unsigned char *w;
    const char *word;
    KssmCopy kssm;
    char *out;          /* start of the component being built */
    int cur;            /* its bytes so far */
    int count;
    int run;            /* class of the current run */
    int pending;        /* class after it; 0 at a run's start */
    int p;
};

static void close_component(CodesetWalk *cw)
{
    cw->out[cw->cur] = 0;
    cw->out += cw->cur + 1;
    cw->cur = 0;
    cw->count++;
}

static void add_bytes(CodesetWalk *cw, int n)
{
    memcpy(cw->out + cw->cur, cw->word + cw->p, (size_t)n);
    cw->cur += n;
    cw->p += n;
}

/* Step 1: a dictionary entry that begins at p is taken whole. */
static bool take_dictionary_prefix(CodesetWalk *cw)
{
    if (cw->run == CS_LETTER && cw->pending == CS_LETTER)
        return false;
    char parts[2 * TUK_ALNUM_MAX_WORD + 2];
    int nc = 0;
    int m = acc_cnn_dics_partial(cw->word + cw->p, cw->kssm.s + cw->p, parts, &nc);
    if (m <= 0)
        return false;
    if (cw->cur)
        close_component(cw);
    int bytes = list_bytes(parts, nc);
    memcpy(cw->out, parts, (size_t)bytes);
    cw->out += bytes;
    cw->count += nc;
    cw->p += m;
    cw->run = codeset(cw->w[cw->p]);
    cw->pending = 0;
    return true;
}

/* The unit noun after digits at p, unless the whole rest is a noun. */
static int unit_noun_at(CodesetWalk *cw)
{
    int n = is_digit_dnoun(cw->word + cw->p);
    if (n) {
        const char *rest = cw->kssm.s + cw->p;
        if (acc_noun_dic(rest, (int)strlen(rest), nullptr))
            n = 0;
    }
    return n;
}

/* Closes the run before p and sets the symbol flag when the closed run
 * was of marks (not one mark between a letter and a letter or digit). */
static void plain_cut(CodesetWalk *cw, int *symflag)
{
    const unsigned char *w = cw->w;
    int p = cw->p;
    close_component(cw);
    if (cw->run == CS_OTHER) {
        bool between = (cw->pending == CS_LETTER || cw->pending == CS_DIGIT) && p - 1 > 0 &&
                       is_letter_byte(w[p - 2]);
        if (!between)
            *symflag = 1;
    }
    if (w[p] == '.' && cw->run == CS_TWO_BYTE && codeset(w[p + 1]) == CS_TWO_BYTE) {
        cw->p++;
        cw->pending = codeset(w[cw->p]);
    }
}

enum { GO_ON, RESTART, DONE };

/* Step 4: the class changes at p. */
static int class_change(CodesetWalk *cw, int *symflag)
{
    const unsigned char *w = cw->w;
    int p = cw->p, c = w[p], run = cw->run, next = cw->pending;
    if (run == CS_DIGIT && next == CS_TWO_BYTE && !(w[p + 1] && codeset(w[p + 2]) == CS_TWO_BYTE))
        return GO_ON;                           /* 3월 */
    if (run == CS_LETTER && next == CS_DIGIT) {
        if (is_digit_byte(w[p + 1]))
            close_component(cw);                /* ABC123, but MP3 */
        return GO_ON;
    }
    if (run == CS_DIGIT && next == CS_LETTER)
        return GO_ON;                           /* 3D */
    if (!w[p + 1] && (run == CS_LETTER || run == CS_DIGIT) && is_final_mark(c))
        return GO_ON;                           /* 100% */
    if (is_group_mark(c) && codeset(w[p + 1]) != CS_TWO_BYTE) {
        if (run == CS_DIGIT && is_digit_byte(w[p + 1]))
            return GO_ON;                       /* 3.14, 1,000 */
        close_component(cw);
        add_bytes(cw, 1);
        close_component(cw);
        cw->run = codeset(w[cw->p]);
        cw->pending = 0;
        return RESTART;
    }
    if (run == CS_OTHER && p > 0 && is_group_mark(w[p - 1]) &&
        (next == CS_LETTER || next == CS_DIGIT))
        return GO_ON;
    if (run == CS_DIGIT && next == CS_TWO_BYTE) {
        int n = unit_noun_at(cw);
        if (n > 0) {                            /* 2002년월드컵 */
            int avail = (int)strlen(cw->word + p);
            add_bytes(cw, n < avail ? n : avail);
            close_component(cw);
            cw->run = codeset(w[cw->p]);
            cw->pending = 0;
            return RESTART;
        }
    }
    if (run == CS_LETTER && c == '\'' && (w[p + 1] == 'S' || w[p + 1] == 's') && !w[p + 2]) {
        close_component(cw);                    /* IBM's */
        return DONE;
    }
    plain_cut(cw, symflag);
    return GO_ON;
}

int decomp_by_codeset(const char *word, char *list, int *symflag)
{
    *symflag = 0;
    list[0] = 0;
    if (strlen(word) > TUK_ALNUM_MAX_WORD)
        return 0;
    CodesetWalk cw;
    cw.w = (const unsigned char *)word;
    cw.word = word;
    kssm_copy(word, &cw.kssm);
    cw.out = list;
    cw.cur = 0;
    cw.count = 0;
    cw.run = codeset(cw.w[0]);
    cw.pending = 0;
    cw.p = 0;
    while (cw.w[cw.p]) {
        if (take_dictionary_prefix(&cw))
            continue;
        add_bytes(&cw, (cw.w[cw.p] & 0x80) && cw.w[cw.p + 1] ? 2 : 1);
        if (!cw.w[cw.p]) {
            close_component(&cw);
            break;
        }
        cw.pending = codeset(cw.w[cw.p]);
        if (cw.pending == cw.run)
            continue;
        int r = class_change(&cw, symflag);
        if (r == DONE)
            break;
        if (r == RESTART)
            continue;
        cw.run = cw.pending;
        cw.pending = 0;
    }
    return cw.count;
}

/* ---- long Hangul parts, the counter-syllable cut, the entry ---- */

int decomp_Hangul_part(const char *list, char *out, int n, int delim)
{
    const char *p = list;
    char *o = out, *end = out + TUK_DECOMP_LIST_SIZE;
    int count = 0;
    for (int i = 0; i < n; i++) {
        int len = (int)strlen(p);
        char parts[TUK_NOUNCOMP_SIZE(TUK_ALNUM_MAX_WORD)];
        int m = 0;
        if (len >= 8 && len <= TUK_ALNUM_MAX_WORD && ((unsigned char)p[0] & 0x80)) {
            int dicflag = 0;
            m = genNounCompKSC(p, parts, nullptr, delim, &dicflag);
        }
        const char *src = m > 0 ? parts : p;
        int nstr = m > 0 ? m : 1;
        int bytes = list_bytes(src, nstr);
        if (o + bytes > end)
            break;
        memcpy(o, src, (size_t)bytes);
        o += bytes;
        count += nstr;
        p += len + 1;
    }
    return count;
}

static bool has_unknown(const CNN_SPLIT *s)
{
    return memchr(s->ptype, 'K', sizeof s->ptype) != nullptr;
}

int num_unit_Hangul(const char *word, char *list)
{
    const unsigned char *w = (const unsigned char *)word;
    if (!w[0] || (w[0] & 0x80))
        return 0;
    int h = 0;
    while (w[h] && !(w[h] & 0x80))
        h++;
    if (!w[h] || !w[h + 1] || !w[h + 2])
        return 0;
    CNN_SPLIT at_h[CNN_SEG_ARRAY], after[CNN_SEG_ARRAY];
    if (cnoun_decomposition(word + h, at_h) < 1 || !has_unknown(&at_h[0]))
        return 0;
    if (cnoun_decomposition(word + h + 2, after) < 1 || has_unknown(&after[0]))
        return 0;
    char *o = list;
    memcpy(o, word, (size_t)h + 2);
    o[h + 2] = 0;
    o += h + 3;
    int count = 1;
    const char *rest = word + h + 2;
    int off = 0, len = (int)strlen(rest);
    for (int k = 0; k < CNN_MAX_COMP && after[0].len[k] && off < len; k++) {
        int n = after[0].len[k];
        if (n > len - off)
            n = len - off;
        memcpy(o, rest + off, (size_t)n);
        o[n] = 0;
        o += n + 1;
        off += n;
        count++;
    }
    return count;
}

/* The whole word as a compound-dictionary entry: its cut, or -1. */
static int whole_word_entry(const char *word, char *list, int *dicflag)
{
    const char *pattern;
    int len = (int)strlen(word);
    int unit = 1;
    if ((unsigned char)word[0] & 0x80) {
        KssmCopy k;
        kssm_copy(word, &k);
        pattern = acc_cnndic(k.s);
        if (pattern && sumof_cnum(pattern) != len)
            unit = 2;
    } else {
        pattern = acc_e_cnndic(word);
    }
    if (!pattern)
        return -1;
    *dicflag = 1;
    return cut_by_pattern(word, len, pattern, unit, 0, list);
}

int genNounCompKSC_alnum(const char *word, char *list, int delim, int *dicflag, int *symflag)
{
    *dicflag = 0;
    *symflag = 0;
    list[0] = 0;
    if (!word || strlen(word) > TUK_ALNUM_MAX_WORD)
        return 0;
    int n = whole_word_entry(word, list, dicflag);
    if (n >= 0)
        return n;
    char parts[TUK_DECOMP_LIST_SIZE];
    n = num_unit_Hangul(word, parts);
    if (n == 0)
        n = decomp_by_codeset(word, parts, symflag);
    if (n >= 2)
        n = decomp_Hangul_part(parts, list, n, delim);
    else if (n == 1)
        memcpy(list, parts, strlen(parts) + 1);
    else
        return 0;
    if (delim && n > 0)
        return set_noun_delimiter(list, n, delim);
    return n;
}
