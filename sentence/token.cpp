/*
 * Tagged morpheme output: each ranked reading of a word becomes a record of
 * morpheme strings with one tag letter each, laid out by the reading's
 * pattern. The records point into the sentence table, the bound-form tables
 * and the member pool; nothing is copied but divided stems.
 */
#include <string.h>
#include "tuk_token.h"
#include "tuk_pos.h"
#include "token_internal.h"

/* The 이 written after a name, in either code. */
static const char I_KSC[] = "\xC0\xCC";
static const char I_KSSM[] = "\xB7\xA1";

/* How one pattern lays out its record: the head tag rule and the morphemes
 * that follow it, as letters of the legend in add_part. */
typedef struct PATTERN_LAYOUT {
    unsigned char patn;
    char head;          /* 'n' noun head (B for sub-tag B), 'N' always N, 'V' verb head */
    const char *tail;
} PATTERN_LAYOUT;

/*
 * Tail legend: S noun suffix (when present), O the 이 after a name (sub-tag
 * 'O'), T verbal suffix, F pre-final ending (when present), E ending,
 * J particle, X connective, W auxiliary stem.
 */
static const PATTERN_LAYOUT layouts[] = {
    {1, 'N', "S"},
    {2, 'n', "SOJ"},
    {3, 'n', "STFE"},
    {4, 'n', "STFEJ"},
    {6, 'n', "SJTFE"},
    {11, 'V', "FE"},
    {12, 'V', "FEJ"},
    {14, 'V', "XWFE"},
    {15, 'V', "XWFEJ"},
};

/* A noun + verbal suffix before an auxiliary (생각 + 하 + 어 + 보): the
 * head is the noun and the suffix stands as a morpheme of its own. */
static const PATTERN_LAYOUT noun_aux_layouts[] = {
    {14, 'n', "STXWFE"},
    {15, 'n', "STXWFEJ"},
};

static const PATTERN_LAYOUT *find_layout(const TUK_KWORD *k)
{
    if (k->vsfx)
        for (const PATTERN_LAYOUT &l : noun_aux_layouts)
            if (l.patn == k->patn)
                return &l;
    for (const PATTERN_LAYOUT &l : layouts)
        if (l.patn == k->patn)
            return &l;
    return nullptr;
}

static void add_morph(TUK_TOKEN *rec, const char *s, int tag)
{
    if (rec->nmorph >= TUK_MAX_MORPH)
        return;
    rec->tags[rec->nmorph] = (char)tag;
    rec->morph[rec->nmorph] = s;
    rec->nmorph++;
}

/* Morphemes the tail will add for this candidate, to leave them room. */
static int tail_count(const char *tail, const TUK_KWORD *k)
{
    int n = 0;
    for (const char *p = tail; *p; p++) {
        if (*p == 'S' && k->nsfx == 0)
            continue;
        if (*p == 'F' && k->pomi == 0)
            continue;
        if (*p == 'O' && k->pos2 != 'O')
            continue;
        n++;
    }
    return n;
}

static void add_part(TUK_TOKEN *rec, int part, TUK_KWORD *k, int out)
{
    switch (part) {
    case 'S':
        if (k->nsfx)
            add_morph(rec, nsf_form(k->nsfx, out), 's');
        break;
    case 'O':
        if (k->pos2 == 'O')
            add_morph(rec, out == 1 ? I_KSC : I_KSSM, 's');
        break;
    case 'T':
        add_morph(rec, vsf_form(k->vsfx, out), k->vsfx == TUK_VSF_COPULA ? 'c' : 't');
        break;
    case 'F':
        if (k->pomi)
            add_morph(rec, pomi_form(k->pomi, out), 'f');
        break;
    case 'E':
        add_morph(rec, k->eomi, 'e');
        break;
    case 'J':
        add_morph(rec, k->josa, 'j');
        break;
    case 'X':
        add_morph(rec, xomi_form(k->xomi, out), 'e');
        break;
    case 'W':
        add_morph(rec, k->stem2, 'W');
        break;
    default:
        break;
    }
}

/* Candidate strings are fixed arrays; a record must never point at one
 * that runs off its end. */
static void terminate_strings(TUK_KWORD *k)
{
    k->stem[TUK_STEM_SIZE - 1] = 0;
    k->josa[TUK_JOSA_SIZE - 1] = 0;
    k->eomi[TUK_EOMI_SIZE - 1] = 0;
    k->stem2[TUK_STEM2_SIZE - 1] = 0;
}

static void start_record(TUK_TOKEN *rec, TUK_KWORD *k)
{
    memset(rec, 0, sizeof *rec);
    rec->tscore = (double)k->score;
    rec->tdinf = k->dinf;
    rec->tpatn = k->patn;
    rec->varblk = &k->eomi_var;
}

static int divides_stem(const TUK_KWORD *k, TUK_RUNMODE *rm)
{
    if (!rm->DivideHangulAscii)
        return 0;
    switch (k->patn) {
    case 1: case 2: case 3: case 4: case 6:
        return k->pos2 == '$' || k->pos2 == '*';
    case 11: case 12: case 14: case 15:
        return k->pos2 == '*';
    default:
        return 0;
    }
}

/* Divides the stem into pool members that leave room for the tail. When
 * the pool cannot take the stem, it stays undivided: returns 0. */
static int add_divided_head(TUK_TOKEN *rec, TUK_KWORD *k, int tailn)
{
    size_t len = strnlen(k->stem, TUK_STEM_SIZE);
    int maxm = TUK_MAX_MORPH - tailn;
    if (maxm > TUK_MAX_MEMBERS)
        maxm = TUK_MAX_MEMBERS;
    if (len == 0 || asc_pool_room() < len + (size_t)maxm)
        return 0;
    int n = split_members(k->stem, len, p_AscMembers, maxm);
    genAscTokens(rec, n);
    return rec->nmorph > 0;
}

static void write_layout(TUK_TOKEN *rec, TUK_KWORD *k, const PATTERN_LAYOUT *l,
                         TUK_RUNMODE *rm)
{
    int out = rm->HangulCodeOutput;
    int verb = l->head == 'V';

    if (divides_stem(k, rm) && add_divided_head(rec, k, tail_count(l->tail, k))) {
        if (verb)
            rec->tags[rec->nmorph - 1] = 't';
    } else {
        int tag = l->head;
        if (tag == 'n')
            tag = k->pos2 == 'B' ? 'B' : 'N';
        add_morph(rec, k->stem, tag);
    }
    for (const char *p = l->tail; *p; p++)
        add_part(rec, *p, k, out);
}

static int single_class_tag(int letter)
{
    return letter == 'B' || letter == 'D' || letter == 'L' ? letter : 'N';
}

/* Pattern 21: one record per class letter of the reading, unless its
 * sub-tag already names the class. */
static int write_single_class(TUK_KWORD *k, TUK_TOKEN *recs, int next, int out)
{
    if (k->pos2 == 'B' || k->pos2 == 'D' || k->pos2 == 'L') {
        start_record(&recs[next], k);
        add_morph(&recs[next], k->stem, k->pos2);
        add_part(&recs[next], 'S', k, out);
        return next + 1;
    }
    const char *classes = dicpos_string(k->dinf);
    int first = next;
    for (const char *p = classes; *p && next < TUK_MAX_TOKREC; p++) {
        int tag = single_class_tag((unsigned char)*p);
        start_record(&recs[next], k);
        add_morph(&recs[next], k->stem, tag);
        if (tag == 'L')
            recs[next].tscore += 20.0;
        next++;
    }
    if (next > first)
        add_part(&recs[next - 1], 'S', k, out);
    return next;
}

int TUKresultConv(TUK_KWORD *cands, int ci, TUK_TOKEN *recs, int next, TUK_RUNMODE *rm)
{
    if (!cands || !recs || !rm || ci < 0 || ci >= TUK_MAX_CAND || next < 0)
        return next;
    if (next >= TUK_MAX_TOKREC)
        return TUK_MAX_TOKREC;

    TUK_KWORD *k = &cands[ci];
    int out = rm->HangulCodeOutput;
    terminate_strings(k);

    if (k->patn == 21)
        return write_single_class(k, recs, next, out);

    TUK_TOKEN *rec = &recs[next];
    const PATTERN_LAYOUT *l = find_layout(k);
    if (l) {
        start_record(rec, k);
        write_layout(rec, k, l, rm);
        return next + 1;
    }
    if (k->patn == 31) {
        start_record(rec, k);
        add_morph(rec, k->stem, 'N');
        add_morph(rec, k->stem2, 'V');
        add_part(rec, 'F', k, out);
        add_part(rec, 'E', k, out);
        if (k->josa[0])
            add_part(rec, 'J', k, out);
        return next + 1;
    }
    if (k->patn == 35) {
        start_record(rec, k);
        add_morph(rec, k->stem, k->pos);
        return next + 1;
    }
    return next;
}

int TUKwordConv(TUK_WORD *w, TUK_TOKWORD *tw, TUK_RUNMODE *rm)
{
    if (!tw)
        return 0;
    tw->nrec = 0;
    if (!w || !rm)
        return 0;
    int nbest = w->nbest > TUK_MAX_CAND ? TUK_MAX_CAND : w->nbest;
    int next = 0;
    for (int i = 0; i < nbest && next < TUK_MAX_TOKREC; i++) {
        int ci = w->best[i];
        if (ci >= TUK_MAX_CAND)
            continue;
        next = TUKresultConv(w->cand, ci, tw->rec, next, rm);
    }
    tw->nrec = next;
    return next;
}

int tukout2token(TUK_OUTPUT *table, TUK_TOKENS *tokens, TUK_RUNMODE *rm)
{
    if (!table || !tokens)
        return 0;
    int nword = table->nword;
    if (nword < 0)
        nword = 0;
    if (nword > TUK_MAX_WORDS)
        nword = TUK_MAX_WORDS;
    tokens->tab = table;
    tokens->ttype = table->stype;
    tokens->ntokword = nword;
    for (int i = 0; i < nword; i++) {
        TUK_WORD *w = &table->words[i];
        TUK_TOKWORD *tw = &tokens->tokword[i];
        w->word[TUK_WORD_SIZE - 1] = 0;
        tw->wordp = w->word;
        tw->wstatus = w->status;
        TUKwordConv(w, tw, rm);
    }
    return nword;
}
