/*
 * Cutting a text into the words of the sentence table. A word ends at
 * blanks, control bytes, sentence marks and KS C 5601 symbols, with rules
 * that keep decimal numbers, digit groups, hyphenated and dotted ASCII
 * words, e-mail-like strings and the possessive 's together. Words that
 * need no analysis (punctuation, symbol runs, ASCII words, Hanja words) get
 * their single reading here.
 */
#include <string.h>
#include "tuk_split.h"
#include "tuk_codes.h"

#define WORD_LIMIT 53            /* a longer word is cut (status 151) */
#define SYMBOL_RUN_MAX 36        /* bytes of one symbol run */
#define PUNCT_RUN_MAX 53         /* bytes of one punctuation run */
#define JOIN_LIMIT 52            /* joined separators only up to this length */
#define TEXT_LIMIT 2046          /* a longer text records status 150 */
#define SPECIAL_STEM_MAX (TUK_STEM_SIZE - 1)

static int is_ascii_punct(int c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) ||
           (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

static int is_alnum(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

static int is_digit(int c)
{
    return c >= '0' && c <= '9';
}

static int is_word_end(int c)
{
    return c == 0 || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int sent_mark(int c)
{
    return c && strchr("!\"'(),.:;<>?[]`{}", c) != nullptr;
}

int word_delimiter(int c)
{
    return (c >= 0 && c <= 0x1F) || sent_mark(c);
}

int inword_symbol(int c)
{
    return c && strchr("#$%*-/=@\\^_`|~", c) != nullptr;
}

int ksc5601_symbol(int b1, int b2, TUK_RUNMODE *rm)
{
    b1 &= 0xFF;
    b2 &= 0xFF;
    if (b1 == 0xA4 && b2 == 0xFD)
        return 1;
    if (!rm || rm->HangulCodeInput != 1)
        return 0;
    return b1 >= 0xA1 && b1 <= 0xAC && b1 != 0xA4 && b2 >= 0xA1 && b2 <= 0xFE;
}

int chk_dot_comma(int prev, int c, int next)
{
    if (!is_ascii_punct(prev) && c == '-' && is_alnum(next))
        return 1;
    if (is_digit(prev) && c == ',' && is_digit(next))
        return 1;
    if (is_digit(prev) && c == '.' && is_alnum(next))
        return 1;
    return 0;
}

int is_word_boundary(int prev, int c, int next, int nhigh, TUK_RUNMODE *rm)
{
    (void)nhigh;
    if ((prev == '.' || prev == '@') && is_alnum(c))
        return 0;
    if (word_delimiter(prev))
        return !(prev == '\'' && (c == 's' || c == 'S'));
    if (c & 0x80)
        return ksc5601_symbol(c, next, rm);
    if ((c == '.' || c == '@') && is_alnum(next))
        return 0;
    if (is_word_end(c))
        return 1;
    if (word_delimiter(c))
        return !(c == '\'' && (next == 's' || next == 'S'));
    return 0;
}

const char *skip_blanks(const char *p)
{
    while (*p >= 0x01 && *p <= 0x20)
        p++;
    return p;
}

int sent_type(int c)
{
    switch (c) {
    case '.': return 'D';
    case '?': return 'Q';
    case '!': return 'I';
    }
    return 'T';
}

static int byte_at(const char *p)
{
    return (unsigned char)*p;
}

/* Counts the two-byte characters and the Hanja of a cut word. */
static void count_two_byte(const char *w, int *n2byte, int *nhanja)
{
    int n2 = 0, nh = 0;
    for (const char *p = w; *p; p++) {
        if (!(byte_at(p) & 0x80))
            continue;
        n2++;
        if (byte_at(p) >= 0xCA && byte_at(p) <= 0xFD)
            nh++;
        if (p[1])
            p++;
    }
    *n2byte = n2;
    *nhanja = nh;
}

/* A run of KS C 5601 symbol pairs. */
static const char *cut_symbol_run(char *buf, const char *p, TUK_RUNMODE *rm)
{
    int n = 0;
    /* The NUL test first: the byte after the end of the text is not ours. */
    while (n + 2 <= SYMBOL_RUN_MAX && p[0] && ksc5601_symbol(byte_at(p), byte_at(p + 1), rm)) {
        buf[n++] = p[0];
        buf[n++] = p[1];
        p += 2;
    }
    buf[n] = 0;
    return p;
}

static const char *cut_punct_run(char *buf, const char *p)
{
    int n = 0;
    while (n < PUNCT_RUN_MAX && is_ascii_punct(byte_at(p)))
        buf[n++] = *p++;
    buf[n] = 0;
    return p;
}

/* The ordinary word: characters taken one by one, each followed by the
 * checks and the boundary test. Returns the position after the word; *skip
 * is set when an invalid byte ended it and was dropped. */
static const char *cut_ordinary(char *buf, const char *p, TUK_RUNMODE *rm, int *skip)
{
    int n = 0;
    *skip = 0;
    for (;;) {
        /* take one character */
        int c = byte_at(p);
        if (!(c & 0x80)) {
            buf[n++] = *p++;
        } else {
            int d = byte_at(p + 1);
            if (rm && rm->HangulCodeInput == 1 && d < 0x80 && !(c <= 0xC6 && d > 0x40)) {
                tuk_set_error(rm, TUK_ERR_BADCODE, nullptr);
                *skip = 1;
                p++;
                break;
            }
            if (ksc5601_symbol(c, d, rm))
                break;
            if (d == 0) {
                *skip = 1;
                p++;            /* a lone lead byte at the end is dropped */
                break;
            }
            buf[n++] = p[0];
            buf[n++] = p[1];
            p += 2;
            if (!*p)
                break;
            if (n > 2 && is_ascii_punct(byte_at(p)))
                break;
        }

        /* checks after a character */
        int cur = byte_at(p);
        if (!cur)
            break;
        int prev = byte_at(p - 1), next = byte_at(p + 1);
        if (n <= JOIN_LIMIT && chk_dot_comma(prev, cur, next)) {
            buf[n++] = p[0];
            buf[n++] = p[1];
            p += 2;
            if (n > WORD_LIMIT) {
                tuk_set_error(rm, TUK_ERR_WORD_LONG, nullptr);
                break;
            }
        } else if (n > WORD_LIMIT) {
            tuk_set_error(rm, TUK_ERR_WORD_LONG, nullptr);
            break;
        } else if (n <= 2 && (cur == '-' || cur == '.') && next) {
            buf[n++] = *p++;
            int after = byte_at(p);
            if (after == ' ' || after == '\t' || after == '\n' || after == '\r')
                break;
            if (is_ascii_punct(prev) && !is_ascii_punct(after))
                break;
            if (after & 0x80) {
                if (!p[1]) {
                    p++;        /* a lone lead byte at the end is dropped */
                    break;
                }
                buf[n++] = p[0];
                buf[n++] = p[1];
                p += 2;
            } else {
                buf[n++] = *p++;
            }
        }

        /* boundary test before the current byte; the end of the text is
         * one, and nothing past it may be read */
        if (!*p || is_word_boundary(byte_at(p - 1), byte_at(p), byte_at(p + 1), 0, rm))
            break;
    }
    buf[n] = 0;
    return p;
}

const char *get_word(char *buf, const char *p, int *n2byte, int *nhanja,
                     TUK_RUNMODE *rm)
{
    int n2 = 0, nh = 0;
    if (nhanja)
        *nhanja = 0;
    if (!p)
        return nullptr;
    for (;;) {
        p = skip_blanks(p);
        if (!*p)
            return nullptr;
        if (ksc5601_symbol(byte_at(p), byte_at(p + 1), rm)) {
            p = cut_symbol_run(buf, p, rm);
            break;
        }
        if (is_ascii_punct(byte_at(p)) &&
            !((*p == '+' || *p == '-') && is_digit(byte_at(p + 1)))) {
            p = cut_punct_run(buf, p);
            break;
        }
        int skip;
        p = cut_ordinary(buf, p, rm, &skip);
        if (buf[0] || !skip) {
            count_two_byte(buf, &n2, &nh);
            break;
        }
        /* an invalid byte with nothing before it: no word, go on after it */
    }
    if (n2byte)
        *n2byte = n2;
    if (nhanja)
        *nhanja = nh;
    return p;
}

/* Copies at most max bytes of a word into a field, cut on a character
 * boundary; returns 1 when the word was cut. */
static int copy_word_cut(char *field, const char *word, int max)
{
    int n = 0;
    while (word[n]) {
        int step = (byte_at(word + n) & 0x80) && word[n + 1] ? 2 : 1;
        if (n + step > max)
            break;
        n += step;
    }
    memcpy(field, word, (size_t)n);
    field[n] = 0;
    return word[n] != 0;
}

void special_word_analysis(TUK_WORD *w, const char *word, int nhanja,
                           TUK_RUNMODE *rm)
{
    char copy[TUK_WORD_SIZE];
    copy_word_cut(copy, word, TUK_WORD_SIZE - 1);
    init_word_frame(w);
    TUK_KWORD *k = &w->cand[0];
    if (copy_word_cut(k->stem, copy, SPECIAL_STEM_MAX))
        tuk_set_error(rm, TUK_ERR_STEM_LONG, copy);

    if (copy[0] && !copy[1] && sent_mark(byte_at(copy))) {
        k->patn = 35;
        k->pos = 'q';
    } else if ((byte_at(copy) & 0x80) && nhanja == 0) {
        k->patn = 35;
        k->pos = 'Q';
    } else if (nhanja > 0) {
        k->patn = 1;
        k->pos = 'N';
        KSCtoKSSM(k->stem);
    } else {
        k->patn = 1;
        k->pos = 'N';
        k->pos2 = '@';
    }
    k->dinf = 10;
    w->ncand = 1;
    w->nbest = 1;
    w->best[0] = 0;
    w->status = 'S';
}

int sent2words(const char *text, TUK_OUTPUT *out, TUK_RUNMODE *rm)
{
    if (!out)
        return 0;
    out->nword = 0;
    if (!text) {
        out->text[0] = 0;
        return 0;
    }
    const char *p = skip_blanks(text);
    size_t len = strlen(p);
    if (len > TEXT_LIMIT)
        tuk_set_error(rm, TUK_ERR_TEXT_LONG, nullptr);
    if (len > TUK_TEXT_SIZE - 1)
        len = TUK_TEXT_SIZE - 1;
    memcpy(out->text, p, len);
    out->text[len] = 0;

    int n = 0, n2, nh;
    char buf[TUK_WORD_SIZE + 8];
    while (n < TUK_MAX_WORDS && (p = get_word(buf, p, &n2, &nh, rm)) != nullptr) {
        TUK_WORD *w = &out->words[n];
        init_word_frame(w);
        copy_word_cut(w->word, buf, sizeof(w->word) - 1);
        if (n2 == 0 || n2 == nh)
            special_word_analysis(w, w->word, nh, rm);
        n++;
        if (n == TUK_MAX_WORDS)
            tuk_set_error(rm, TUK_ERR_WORD_LIMIT, out->text);
    }
    out->nword = n;
    if (n == 0)
        return 0;
    const char *last = out->words[n - 1].word;
    out->stype = strlen(last) > 1 ? 'T' : sent_type(byte_at(last));
    return n;
}
