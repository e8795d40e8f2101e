/*
 * The automatic spacing driver: blank-free tokens of a text are re-spaced
 * from the bigram marks, joined where two parts analyse as one word,
 * overridden by the correction list, and kept only when the sentence
 * analysis confirms them. Also the whole-text entries and their helpers.
 */
#include <stdlib.h>
#include <string.h>

#include "tuk_analyse.h"
#include "tuk_asp.h"
#include "tuk_bigram.h"
#include "tuk_decomp.h"
#include "tuk_maindic.h"
#include "tuk_runmode.h"
#include "tuk_sentence.h"
#include "tuk_spacing.h"
#include "tuk_word.h"

#define TUK_SPACED_MAX (TUK_SPACING_BUF - 1)  /* bytes of text a buffer holds */
#define TUK_ANALYSE_MAX 54                    /* longest word the analysis takes */
#define TUK_CNOUN_WAY_MAX 24                  /* clean compounds up to this: list only */
#define TUK_NP_SCAN_END 22                    /* noun-phrase check looks this far */
#define TUK_OUT_RESERVE 10                    /* output room kept free per token */
#define TUK_ASP_APPLIED (-100)

/* The analyses of the driver write into a frame of their own, never into
 * the sentence table a caller may be reading. */
static TUK_WORD spacing_frame;

static int is_space_byte(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

static int char_len_at(const char *s, int i)
{
    return ((unsigned char)s[i] & 0x80) && s[i + 1] ? 2 : 1;
}

extern "C" int skip_spaces(const char *text, int i)
{
    while (text[i] && is_space_byte((unsigned char)text[i]))
        i++;
    return i;
}

extern "C" int skip_nonspaces(const char *text, int i)
{
    while (text[i] && !is_space_byte((unsigned char)text[i]))
        i++;
    return i;
}

extern "C" int str_ending(const char *text)
{
    int i = 0;
    while (text[i] && text[i] != ' ' && text[i] != '\t' && text[i] != '\n')
        i++;
    return i;
}

/* ---- analysis checks ---- */

/* Status of one word analysed on its own; words the analysis does not
 * take are never confirmed. */
static int word_status(const char *word, int len)
{
    if (!pRunMode || len <= 0 || len > TUK_ANALYSE_MAX)
        return 0;
    char copy[TUK_ANALYSE_MAX + 1];
    memcpy(copy, word, (size_t)len);
    copy[len] = 0;
    init_word_frame(&spacing_frame);
    return morph_anal_kscword(copy, &spacing_frame, pRunMode)->status;
}

/* A compound noun whose best decomposition has no unknown part. */
static int is_clean_cnoun(const char *noun)
{
    static CNN_SPLIT splits[TUK_MAX_CNN_SPLIT];
    if (cnoun_decomposition(noun, splits) <= 0)
        return 0;
    for (int i = 0; i < 16 && splits[0].ptype[i]; i++)
        if (splits[0].ptype[i] == 'K')
            return 0;
    return 1;
}

extern "C" int merge_2words_DOV(const char *str, char *marks)
{
    int n = (int)strlen(str);
    int start = 0, b1 = -1, joins = 0;
    for (int i = 2; i <= n; i++) {
        if (i < n && marks[i] > 'C')
            continue;
        if (b1 < 0) {
            b1 = i;
            continue;
        }
        if (word_status(str + start, i - start) == 'S') {
            marks[b1] = 'F';
            joins++;
        }
        start = b1;
        b1 = i;
    }
    return joins;
}

/* ---- building strings from marks ---- */

extern "C" int insert_space(const char *str, const char *marks, char *out, int flag)
{
    int o = 0, blanks = 0;
    for (int i = 0; str[i];) {
        int len = char_len_at(str, i);
        /* A blank of the text's own after a lone lead byte: the two bytes
         * were never one character. */
        if (len == 2 && marks[i + 1] == 'A')
            len = 1;
        int blank = i > 0 && marks[i] == 'A';
        /* The flag keeps one-syllable words from being split off: no
         * blank after a lone first syllable or one just after a blank. */
        if (blank && flag && (o == 2 || (o >= 3 && out[o - 3] == ' ')))
            blank = 0;
        if (o + blank + len > TUK_SPACED_MAX)
            break;
        if (blank) {
            out[o++] = ' ';
            blanks++;
        }
        memcpy(out + o, str + i, (size_t)len);
        o += len;
        i += len;
    }
    out[o] = 0;
    return blanks;
}

extern "C" int remove_space_SIP(const char *text, char *out, char *marks)
{
    int o = 0, after_space = 0;
    for (int i = 0; text[i]; i++) {
        if (is_space_byte((unsigned char)text[i])) {
            after_space = o > 0;
            continue;
        }
        marks[o] = after_space ? 'A' : 'F';
        after_space = 0;
        out[o++] = text[i];
    }
    out[o] = 0;
    marks[o] = 0;
    return o;
}

extern "C" int adjust_SIP_by_SIB(char *marks, const char *own)
{
    int i = 0;
    for (; marks[i] && own[i]; i++) {
        if (own[i] == 'A' || marks[i] == 'A')
            marks[i] = 'A';
        else if (marks[i] != 'F')
            marks[i] = 'C';
    }
    return i;
}

/* ---- the noun-phrase check ---- */

/* Inserts a blank at byte at of the token when the buffer has room. */
static int insert_blank_at(char *token, int at)
{
    int n = (int)strlen(token);
    if (n + 1 > TUK_SPACED_MAX)
        return 0;
    memmove(token + at + 1, token + at, (size_t)(n - at + 1));
    token[at] = ' ';
    return 1;
}

static int syllable_is(const char *p, const char *syl)
{
    return p[0] == syl[0] && p[1] == syl[1];
}

/* Is the token's head before byte at a noun, or a clean compound noun? */
static int head_is_noun(const char *token, int at)
{
    char head[TUK_NP_SCAN_END + 1];
    memcpy(head, token, (size_t)at);
    head[at] = 0;
    return acc_noun_dic_KSC(head) != 0 || is_clean_cnoun(head);
}

extern "C" int check_common_np_pattern(char *token)
{
    static const char *const joiners[] = {"\xC0\xC7" /* 의 */, "\xBF\xCD" /* 와 */, "\xB0\xFA" /* 과 */, "\xC7\xD1" /* 한 */};
    int n = (int)strlen(token);
    if (n == 0)
        return 0;
    int end = n > TUK_NP_SCAN_END ? TUK_NP_SCAN_END : n - 2;
    for (int i = char_len_at(token, 0); i < end; i += char_len_at(token, i)) {
        if (char_len_at(token, i) != 2)
            continue;
        if (syllable_is(token + i, "\xB9\xD7" /* 및 */)) {
            if (n + 2 <= TUK_SPACED_MAX && i + 2 < n) {
                insert_blank_at(token, i + 2);
                insert_blank_at(token, i);
            }
            return 0;
        }
        for (const char *syl : joiners) {
            if (syllable_is(token + i, syl) && head_is_noun(token, i)) {
                if (i + 2 < n)
                    insert_blank_at(token, i + 2);
                return 0;
            }
        }
    }
    return 0;
}

/* insert_space into out, but only when the whole string fits: returns
 * the blanks written, or -1 (out then holds a cut copy) when it does not. */
static int rebuild_whole(const char *str, const char *marks, char *out)
{
    int blanks = insert_space(str, marks, out, 0);
    return strlen(out) == strlen(str) + (size_t)blanks ? blanks : -1;
}

/* ---- one token ---- */

/* Re-spaces the token in place (a TUK_SPACING_BUF buffer); returns its
 * share of the driver's count. A re-spacing that would not fit the buffer
 * leaves the token as it came and sets *overflow. */
static int respace_piece(char *token, int nsyl, int keep_own, int *overflow)
{
    static char nospace[TUK_SPACING_BUF], marks[TUK_SPACING_BUF], own[TUK_SPACING_BUF];
    static char spaced[TUK_SPACING_BUF];
    int len = (int)strlen(token);
    if (len < 2 * nsyl)
        return 0;
    if (word_status(token, len) == 'S')
        return 0;
    /* The analysis works on the blank-free text; the token's own blanks
     * (a CR inside it) are kept only when asked. */
    int n = remove_space_SIP(token, nospace, own);
    if (len <= TUK_CNOUN_WAY_MAX && is_clean_cnoun(nospace)) {
        memset(marks, 'F', (size_t)n);
        marks[n] = 0;
        int applied = set_space_by_aspdata(nospace, marks);
        if (keep_own)
            adjust_SIP_by_SIB(marks, own);
        if (applied || keep_own) {
            if (rebuild_whole(nospace, marks, spaced) < 0)
                *overflow = 1;
            else
                strcpy(token, spaced);
        }
        return 0;
    }
    mark_SIP(nospace, marks);
    marks[n] = 0;
    merge_2words_DOV(nospace, marks);
    int applied = set_space_by_aspdata(nospace, marks);
    if (keep_own)
        adjust_SIP_by_SIB(marks, own);
    int blanks = rebuild_whole(nospace, marks, spaced);
    if (blanks < 0) {
        *overflow = 1;
        return 0;
    }
    if (applied) {
        strcpy(token, spaced);
        return TUK_ASP_APPLIED;
    }
    if (blanks > 0 && confirm_asp_words(spaced)) {
        strcpy(token, spaced);
        return blanks;
    }
    check_common_np_pattern(token);
    return 0;
}

/* A CR inside a token is a word boundary of the text: unless the token's
 * own blanks are kept anyway, each stretch between CRs is re-spaced on
 * its own and the stretches are joined by blanks, so that no re-spacing
 * glues the words on either side of a CR. */
static int respace_token(char *token, int nsyl, int keep_own, int *overflow)
{
    static char piece[TUK_SPACING_BUF], joined[TUK_SPACING_BUF];
    if (keep_own || !strchr(token, '\r'))
        return respace_piece(token, nsyl, keep_own, overflow);
    int count = 0, used = 0, changed = 0;
    for (const char *p = token; *p;) {
        while (*p == '\r')
            p++;
        size_t len = strcspn(p, "\r");
        if (len == 0)
            break;
        memcpy(piece, p, len);
        piece[len] = 0;
        count += respace_piece(piece, nsyl, keep_own, overflow);
        size_t plen = strlen(piece);
        changed |= plen != len || memcmp(piece, p, len) != 0;
        p += len;
        int sep = used > 0;
        if (*overflow || used + sep + plen > TUK_SPACED_MAX) {
            *overflow = 1;
            return 0;
        }
        if (sep)
            joined[used++] = ' ';
        memcpy(joined + used, piece, plen + 1);
        used += (int)plen;
    }
    /* Nothing re-spaced: the token goes on as it came, CRs and all. */
    if (changed)
        memcpy(token, joined, (size_t)used + 1);
    return count;
}

/* The re-spaced text would not fit: the text goes on as it came, so that
 * none of its terms are lost; when even that does not fit, the tokens so
 * far stay. */
static int keep_text_as_it_came(const char *text, char *out, int cap)
{
    size_t n = strlen(text);
    if (n < (size_t)cap) {
        memcpy(out, text, n + 1);
        return 0;
    }
    return -1;
}

extern "C" int adjust_word_spacing_nsyl(const char *text, char *out, int cap, int nsyl)
{
    static char token[TUK_SPACING_BUF];
    if (!out || cap <= 0)
        return 0;
    out[0] = 0;
    if (!text || !text[0])
        return 0;
    int keep_own = nsyl < 0;
    if (nsyl < 0)
        nsyl = -nsyl;
    int used = 0, count = 0, first = 1, overflow = 0;
    for (int i = 0;;) {
        int len = str_ending(text + i);
        if (len > TUK_SPACED_MAX || used + 1 + len > cap - TUK_OUT_RESERVE)
            return keep_text_as_it_came(text, out, cap) == 0 ? 0 : count;
        memcpy(token, text + i, (size_t)len);
        token[len] = 0;
        count += respace_token(token, nsyl, keep_own, &overflow);
        int tlen = (int)strlen(token);
        int sep = first ? 0 : 1;
        if (overflow || used + sep + tlen + 1 > cap)
            return keep_text_as_it_came(text, out, cap) == 0 ? 0 : count;
        if (sep)
            out[used++] = ' ';
        memcpy(out + used, token, (size_t)tlen + 1);
        used += tlen;
        first = 0;
        i = skip_spaces(text, i + len);
        if (!text[i])
            break;
    }
    return count;
}

/* ---- whole-text entries ---- */

extern "C" int adjust_word_spacing(char *text, int flag)
{
    static char nospace[TUK_SPACING_BUF], marks[TUK_SPACING_BUF], own[TUK_SPACING_BUF];
    if (!text || strnlen(text, TUK_SPACING_BUF) >= TUK_SPACING_BUF)
        return 0;
    int n = remove_space_SIP(text, nospace, own);
    mark_SIP(nospace, marks);
    marks[n] = 0;
    merge_2words_DOV(nospace, marks);
    int applied = set_space_by_aspdata(nospace, marks);
    if (flag)
        adjust_SIP_by_SIB(marks, own);
    static char spaced[TUK_SPACING_BUF];
    int blanks = rebuild_whole(nospace, marks, spaced);
    if (blanks < 0)
        return 0;       /* would not fit: the text stays as it came */
    strcpy(text, spaced);
    return applied ? TUK_ASP_APPLIED : blanks;
}

extern "C" int word_spacing_rule(char *text, int flag)
{
    static char nospace[TUK_SPACING_BUF], marks[TUK_SPACING_BUF], own[TUK_SPACING_BUF];
    if (!text || strnlen(text, TUK_SPACING_BUF) >= TUK_SPACING_BUF)
        return 0;
    int n = remove_space_SIP(text, nospace, own);
    memset(marks, 'F', (size_t)n);
    marks[n] = 0;
    int applied = set_space_by_aspdata(nospace, marks);
    if (flag)
        adjust_SIP_by_SIB(marks, own);
    if (!flag && !applied)
        return 0;
    static char spaced[TUK_SPACING_BUF];
    int blanks = rebuild_whole(nospace, marks, spaced);
    if (blanks < 0)
        return 0;       /* would not fit: the text stays as it came */
    strcpy(text, spaced);
    return applied ? TUK_ASP_APPLIED : blanks;
}

/* ---- particle and ending tails ---- */

extern "C" int is_JosaEomi(const char *text, int pos)
{
    static const char *const one[] = {"\xB4\xC2" /* 는 */, "\xB8\xA6" /* 를 */, "\xB8\xE7" /* 며 */, "\xC0\xBB" /* 을 */, "\xBF\xA1" /* 에 */, "\xB6\xF3" /* 라 */, "\xBF\xCD" /* 와 */, "\xB0\xFA" /* 과 */,
                                      "\xB7\xCE" /* 로 */, "\xC0\xC7" /* 의 */, "\xB0\xA1" /* 가 */, "\xC0\xCC" /* 이 */, "\xB5\xB5" /* 도 */, "\xB0\xED" /* 고 */, "\xB8\xE9" /* 면 */};
    static const char *const two[] = {"\xBF\xA1\xBC\xAD" /* 에서 */, "\xB7\xCE\xBD\xE1" /* 로써 */, "\xBA\xB8\xB4\xD9" /* 보다 */, "\xBA\xCE\xC5\xCD" /* 부터 */, "\xBF\xA1\xB0\xD4" /* 에게 */, "\xB1\xEE\xC1\xF6" /* 까지 */,
                                      "\xB8\xE9\xBC\xAD" /* 면서 */, "\xB6\xF3\xB0\xED" /* 라고 */, "\xC1\xF6\xB8\xB8" /* 지만 */, "\xB4\xC2\xC1\xF6" /* 는지 */, "\xC0\xB8\xB8\xE7" /* 으며 */, "\xB4\xC2\xB5\xA5" /* 는데 */};
    if (!text || pos < 2)
        return 0;
    for (const char *s : one)
        if (syllable_is(text + pos - 2, s))
            return 1;
    if (pos < 4)
        return 0;
    for (const char *s : two)
        if (memcmp(text + pos - 4, s, 4) == 0)
            return 1;
    return 0;
}

extern "C" int is_include_JosaEomi(const char *text)
{
    if (!text)
        return 0;
    int n = (int)strlen(text);
    int last_blank = -1;
    for (int i = 0; i < n; i++)
        if (text[i] == ' ')
            last_blank = i;
    int last_word = n - (last_blank + 1);
    int head = last_blank < 0 ? 0 : last_blank;
    if (head <= 10 && last_word <= 3)
        return 0;
    int count = 0;
    for (int i = 0; i < n;) {
        int start = i;
        while (i < n && text[i] != ' ')
            i++;
        if (i < n && i - start > 5 && is_JosaEomi(text + start, i - start))
            count++;
        i++;
    }
    return count;
}
