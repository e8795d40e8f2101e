/*
 * Joining a numeral split over two words (삼천 오백 -> 삼천오백) before
 * the text is cut into words, so that word analysis sees it whole. The
 * text keeps its length: the blank between the words moves behind the
 * joined part.
 */
#include <string.h>
#include "tuk_numeral.h"
#include "numeral_internal.h"

static bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

static bool is_ascii_punct(char c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) ||
           (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

static char *word_end(char *word)
{
    while (*word && !is_blank(*word))
        word++;
    return word;
}

/* The last character of [word, end) when it is a whole syllable, else 0. */
static int last_syllable(const char *word, const char *end)
{
    const char *last = nullptr;
    for (const char *p = word; p < end; p += numeral_syllable_at(p) ? 2 : 1)
        last = p;
    return last && last + 2 == end ? numeral_syllable_at(last) : 0;
}

char *is_twoword_numeral(char *word)
{
    if (!word)
        return nullptr;
    char *end = word_end(word);
    size_t wlen = (size_t)(end - word);
    if (!*end || wlen > TUK_NUMERAL_JOIN_WORD || !is_numeral_10unit(last_syllable(word, end)))
        return nullptr;
    char *next = end;
    while (*next == ' ')
        next++;
    char *next_end = next;
    while (*next_end && !is_blank(*next_end) && !is_ascii_punct(*next_end))
        next_end++;
    size_t nlen = (size_t)(next_end - next);
    if (wlen + nlen > TUK_NUMERAL_JOIN_FORM)
        return nullptr;
    char joined[TUK_NUMERAL_JOIN_FORM + 1];
    memcpy(joined, word, wlen);
    memcpy(joined + wlen, next, nlen);
    joined[wlen + nlen] = 0;
    /* The next word is judged with the whole rest of the text behind it. */
    if (!is_num_string(next, 1) || !is_num_string(joined, 1))
        return nullptr;
    return next_end;
}

/* The byte after the joined part (a blank, a punctuation mark or the
 * terminating NUL) moves left with it, and the freed byte where it stood
 * becomes a space: 삼천 오백. gives 삼천오백. followed by blanks, and at
 * the end of the text the space lands behind the NUL. */
void adjust_numerals(char *text)
{
    if (!text)
        return;
    char *p = text;
    for (;;) {
        while (is_blank(*p))
            p++;
        if (!*p)
            return;
        char *joined_end = is_twoword_numeral(p);
        if (!joined_end) {
            p = word_end(p);
            continue;
        }
        char *blank = word_end(p);
        memmove(blank, blank + 1, (size_t)(joined_end - blank));
        *joined_end = ' ';
    }
}
