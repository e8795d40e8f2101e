/*
 * The member pool of divided stems: a stem that mixes Hangul and ASCII is
 * cut into runs of one kind, and the runs are kept, NUL-terminated, in one
 * fixed pool per sentence so that the records can point at them.
 */
#include <string.h>
#include "tuk_token.h"
#include "token_internal.h"

char AscMembers[TUK_ASC_POOL_SIZE];
char *p_AscMembers = AscMembers;

void init_ascii(void)
{
    p_AscMembers = AscMembers;
    AscMembers[0] = 0;
}

/* Bytes of the character at s: two for a lead byte with a byte after it;
 * a lone lead byte at the end of the stem counts as one, so that the cut
 * never steps over the terminating NUL. */
static size_t char_width(const unsigned char *s, size_t left)
{
    if (s[0] >= 0x80 && left >= 2 && s[1] != 0)
        return 2;
    return 1;
}

int split_members(const char *stem, size_t len, char *output, int maxmembers)
{
    const unsigned char *s = (const unsigned char *)stem;
    size_t i = 0;
    int count = 0;
    char *out = output;

    if (maxmembers < 1)
        maxmembers = 1;
    while (i < len && s[i]) {
        int wide = s[i] >= 0x80;
        size_t start = i;
        count++;
        if (count == maxmembers) {
            /* The last member takes the rest of the stem undivided. */
            while (i < len && s[i])
                i++;
        } else {
            while (i < len && s[i] && (s[i] >= 0x80) == wide)
                i += char_width(s + i, len - i);
        }
        memcpy(out, s + start, i - start);
        out += i - start;
        *out++ = 0;
    }
    return count;
}

int splitAscMembers(const char *stem, char *output)
{
    if (!stem || !output)
        return 0;
    return split_members(stem, strlen(stem), output, TUK_MAX_MEMBERS);
}

size_t asc_pool_room(void)
{
    if (p_AscMembers < AscMembers || p_AscMembers > AscMembers + sizeof AscMembers)
        p_AscMembers = AscMembers + sizeof AscMembers;
    return (size_t)(AscMembers + sizeof AscMembers - p_AscMembers);
}

void genAscTokens(TUK_TOKEN *rec, int nmember)
{
    size_t room = asc_pool_room();
    int n = 0;

    if (!rec)
        return;
    while (n < nmember && n < TUK_MAX_MORPH && room > 0) {
        size_t len = strnlen(p_AscMembers, room);
        if (len == room)
            break;  /* no terminated member left in the pool */
        rec->morph[n] = p_AscMembers;
        rec->tags[n] = (unsigned char)p_AscMembers[0] >= 0x80 ? 'N' : 'A';
        p_AscMembers += len + 1;
        room -= len + 1;
        n++;
    }
    rec->nmorph = (unsigned char)n;
}
