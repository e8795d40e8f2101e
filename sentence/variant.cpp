/*
 * The normalisation pass: every particle and ending of the sentence table
 * rewritten from the form word analysis isolated to its base form, driven
 * by the candidate's variant codes. Strings are KSSM, two bytes a syllable.
 *
 * A rewrite that puts a syllable in front can outgrow the fixed field; the
 * result is then cut at the last whole syllable that fits, so the field
 * always stays terminated and nothing beyond it is written.
 */
#include <stddef.h>
#include <string.h>
#include "tuk_variant.h"
#include "tuk_syllable.h"

/* The variant block is read through its first byte. */
static_assert(offsetof(TUK_KWORD, pomi_var) - offsetof(TUK_KWORD, eomi_var) == TUK_VAR_POMI, "");
static_assert(offsetof(TUK_KWORD, josa_var) - offsetof(TUK_KWORD, eomi_var) == TUK_VAR_JOSA, "");
static_assert(offsetof(TUK_KWORD, josa_var2) - offsetof(TUK_KWORD, eomi_var) == TUK_VAR_JOSA2, "");
static_assert(offsetof(TUK_KWORD, origin) - offsetof(TUK_KWORD, eomi_var) == TUK_VAR_ORIGIN, "");

/* KSSM codes the particle and ending rules read and write. */
enum {
    SYL_I = 0xB7A1,     /* 이 */
    SYL_GA = 0x8861,    /* 가 */
    SYL_NEUN = 0x9365,  /* 는 */
    SYL_EUN = 0xB765,   /* 은 */
    SYL_REUL = 0x9F69,  /* 를 */
    SYL_EUL = 0xB769,   /* 을 */
    SYL_WA = 0xB5C1,    /* 와 */
    SYL_GWA = 0x89C1,   /* 과 */
    SYL_YA = 0xB4A1,    /* 야 */
    SYL_A = 0xB461,     /* 아 */
    SYL_EU = 0xB761,    /* 으 */
    SYL_E = 0xB541,     /* 에 */
    SYL_GE = 0x8941,    /* 게 */
    SYL_SEO = 0xACE1,   /* 서 */
    SYL_EO = 0xB4E1,    /* 어 */
    SYL_SEUP = 0xAF73,  /* 습 */
    SYL_EUM = 0xB771,   /* 음 */
    SYL_EUP = 0xB773,   /* 읍 */
    SYL_DA = 0x9461     /* 다 */
};

/* After a vowel a particle takes another form; its base form follows a
 * consonant. */
static const struct { int vowel_form, base_form; } vowel_particles[] = {
    {SYL_GA, SYL_I}, {SYL_NEUN, SYL_EUN}, {SYL_REUL, SYL_EUL},
    {SYL_WA, SYL_GWA}, {SYL_YA, SYL_A},
};

/* An ending that begins with a bare consonant takes a whole first
 * syllable in base form. */
static const struct { int cho, base_form; } bare_consonant_endings[] = {
    {TUK_CHO_R, SYL_EUL}, {TUK_CHO_M, SYL_EUM}, {TUK_CHO_B, SYL_EUP},
};

/* The syllable code at byte pos of a string of len bytes; 0 past its end. */
static int syllable_at(const char *s, size_t len, size_t pos)
{
    return pos + 2 <= len ? tuk_code_at(s + pos) : 0;
}

/* Bytes of the character at s: two for a lead byte with a trail, else one. */
static size_t char_length(const char *s)
{
    return ((unsigned char)s[0] & 0x80) && s[1] ? 2 : 1;
}

/*
 * Replaces the first drop bytes of the field by the codes of head (count
 * syllables) and writes the result back, cut on a character boundary to
 * field_size - 1 bytes. drop never reaches past the string.
 */
static void rewrite_head(char *field, size_t field_size, size_t drop, const int *head, int count)
{
    char buf[2 * TUK_JOSA_SIZE + 16];
    size_t len = strnlen(field, field_size - 1);
    size_t n = 0;
    if (drop > len)
        drop = len;
    for (int k = 0; k < count; k++) {
        tuk_put_code(buf + n, head[k]);
        n += 2;
    }
    size_t rest = len - drop;
    if (rest > sizeof(buf) - 1 - n)
        rest = sizeof(buf) - 1 - n;
    memcpy(buf + n, field + drop, rest);
    n += rest;
    buf[n] = 0;

    size_t keep = 0;
    while (keep < n) {
        size_t step = char_length(buf + keep);
        if (keep + step > field_size - 1)
            break;
        keep += step;
    }
    memcpy(field, buf, keep);
    field[keep] = 0;
}

static void put_in_front(char *field, size_t field_size, int code)
{
    rewrite_head(field, field_size, 0, &code, 1);
}

static void replace_first(char *field, size_t field_size, int code)
{
    rewrite_head(field, field_size, 2, &code, 1);
}

/* The base form of a vowel-final particle's first syllable, or 0. */
static int base_of_vowel_form(int code)
{
    for (auto &p : vowel_particles)
        if (p.vowel_form == code)
            return p.base_form;
    return 0;
}

/* 께서 is the honorific subject particle: alone it is 이, before 는 it is
 * 은, before anything else it goes and leaves the rest. */
static void normalize_kkeseo(char *josa, unsigned char *var)
{
    size_t len = strnlen(josa, TUK_JOSA_SIZE - 1);
    int third = syllable_at(josa, len, 4);
    if (len == 4) {
        int i = SYL_I;
        rewrite_head(josa, TUK_JOSA_SIZE, 4, &i, 1);
    } else if (third == SYL_NEUN) {
        int eun = SYL_EUN;
        rewrite_head(josa, TUK_JOSA_SIZE, 6, &eun, 1);
        var[TUK_VAR_JOSA] = 1;
    } else {
        rewrite_head(josa, TUK_JOSA_SIZE, 4, nullptr, 0);
    }
}

void normalizeJosa(char *josa, unsigned char *var)
{
    if (!josa || !var)
        return;
    size_t len = strnlen(josa, TUK_JOSA_SIZE - 1);
    int first = syllable_at(josa, len, 0);
    int base;

    switch (var[TUK_VAR_JOSA]) {
    case 1:
        if ((base = base_of_vowel_form(first)) != 0)
            replace_first(josa, TUK_JOSA_SIZE, base);
        break;
    case 2:
        put_in_front(josa, TUK_JOSA_SIZE, SYL_EU);
        break;
    case 3:
        put_in_front(josa, TUK_JOSA_SIZE, SYL_I);
        break;
    case 4:
    case 7:
        put_in_front(josa, TUK_JOSA_SIZE, SYL_E);
        break;
    default:
        break;
    }

    static const int to_ege[] = {SYL_E, SYL_GE};
    len = strnlen(josa, TUK_JOSA_SIZE - 1);
    switch (var[TUK_VAR_JOSA2]) {
    case 1:
        put_in_front(josa, TUK_JOSA_SIZE, SYL_E);
        break;
    case 2:
        if (syllable_at(josa, len, 2) == SYL_SEO)
            normalize_kkeseo(josa, var);
        else if (len >= 2)
            rewrite_head(josa, TUK_JOSA_SIZE, 2, to_ege, 2);
        break;
    case 3:
        if (len >= 4)
            rewrite_head(josa, TUK_JOSA_SIZE, 4, to_ege, 2);
        break;
    default:
        break;
    }
}

/* The base first syllable of an ending that starts with a bare consonant;
 * 0 when the consonant has none and 으 goes in front instead. */
static int base_of_bare_consonant(int first, int second)
{
    if (!tuk_is_lone_consonant(first))
        return 0;
    int cho = tuk_cho(first);
    if (cho == TUK_CHO_N)
        return second == SYL_DA ? SYL_NEUN : SYL_EUN;
    for (auto &e : bare_consonant_endings)
        if (e.cho == cho)
            return e.base_form;
    return 0;
}

void normalizeEomi(char *eomi, int eomi_var)
{
    if (!eomi)
        return;
    size_t len = strnlen(eomi, TUK_EOMI_SIZE - 1);
    int first = syllable_at(eomi, len, 0);
    int base;

    switch (eomi_var) {
    case 1:
        if (first)
            replace_first(eomi, TUK_EOMI_SIZE, SYL_EO);
        break;
    case 13:
        if ((base = base_of_bare_consonant(first, syllable_at(eomi, len, 2))) != 0)
            replace_first(eomi, TUK_EOMI_SIZE, base);
        else if (len > 0)
            put_in_front(eomi, TUK_EOMI_SIZE, SYL_EU);
        break;
    case 14:
        if (first)
            replace_first(eomi, TUK_EOMI_SIZE, SYL_SEUP);
        break;
    default:
        break;
    }
}

static int clamp(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

int normalize_JosaEomi(TUK_OUTPUT *out)
{
    if (!out)
        return 0;
    int nword = clamp(out->nword, 0, TUK_MAX_WORDS);
    for (int w = 0; w < nword; w++) {
        TUK_WORD *word = &out->words[w];
        int ncand = clamp(word->ncand, 0, TUK_MAX_CAND);
        for (int c = 0; c < ncand; c++) {
            TUK_KWORD *k = &word->cand[c];
            if (k->josa[0])
                normalizeJosa(k->josa, &k->eomi_var);
            if (k->eomi[0])
                normalizeEomi(k->eomi, k->eomi_var);
        }
    }
    return out->nword;
}
