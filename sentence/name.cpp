/*
 * Person-name recognition: a three-syllable word whose first syllable is a
 * known surname and whose last two syllables are a listed given name. The
 * ranking uses it to keep the bare-noun reading of such a word.
 */
#include <string.h>
#include "tuk_name.h"
#include "tuk_syllable.h"
#include "name_internal.h"

int surname_freq(int first, int second)
{
    int n = tuk_syllable_number(first, second);
    return n < 0 ? 0 : surname[n];
}

/* 1 when the two bytes at s are one of the syllables of list (two bytes each). */
static int syllable_in_list(const char *s, const char *list)
{
    for (; list[0] && list[1]; list += 2)
        if (list[0] == s[0] && list[1] == s[1])
            return 1;
    return 0;
}

int is_name_valid(TUK_WORD *w)
{
    const char *word = w->word;
    /* The given name is syllables 2 and 3, and the word must end there. */
    if (strnlen(word, sizeof(w->word)) != 6)
        return 0;
    const char *s2 = word + 2;
    const char *s3 = word + 4;
    for (const GIVEN_NAMES &g : given_names)
        if (g.last[0] == s3[0] && g.last[1] == s3[1])
            return syllable_in_list(s2, g.firsts);
    for (const char *name : whole_given_names)
        if (strcmp(s2, name) == 0)
            return 1;
    return 0;
}

int is_personname(TUK_WORD *w)
{
    int weight = surname_freq((unsigned char)w->word[0], (unsigned char)w->word[1]);
    if (weight > 1 && is_name_valid(w))
        return weight;
    return 0;
}
