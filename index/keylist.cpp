/*
 * The key list: the gate that decides which stem entries become index
 * terms, the duplicate tests, and the writer of the packed key records.
 * Every byte written goes through one bounded writer, so no record,
 * plural, extra verb or component ever passes the end of its buffer.
 */
#include <string.h>

#include "index_syllables.h"
#include "compkeys_internal.h"
#include "keylist_internal.h"
#include "term_code.h"
#include "tuk_index.h"
#include "tuk_numeral.h"
#include "tuk_stems.h"

char KeyList[TUK_KEYLIST_SIZE];

/* Longest term (a 55-byte word), a 4-byte mark and the NUL. */
#define TUK_MARKED_TERM_SIZE (TUK_WORD_SIZE - 1 + 4 + 1)

/* The mark a tag puts after its term: VerbEnding or one AIDending byte. */
static void tag_mark(int tag, const TUK_RUNMODE *rm, char *mark)
{
    mark[0] = '\0';
    switch (tag) {
    case 'V': {
        size_t n = strnlen(rm->VerbEnding, sizeof rm->VerbEnding - 1);
        memcpy(mark, rm->VerbEnding, n);
        mark[n] = '\0';
        return;
    }
    case 'a': mark[0] = rm->AIDending[0]; break;
    case 'd': mark[0] = rm->AIDending[1]; break;
    case 'i': mark[0] = rm->AIDending[2]; break;
    case 'W': mark[0] = rm->AIDending[3]; break;
    default: return;
    }
    mark[1] = '\0';
}

static void marked_copy(const TUK_STEM *e, const TUK_RUNMODE *rm, char *out)
{
    size_t n = strnlen(e->term, TUK_WORD_SIZE - 1);
    memcpy(out, e->term, n);
    char mark[5];
    tag_mark((unsigned char)e->tag, rm, mark);
    size_t m = strlen(mark);
    memcpy(out + n, mark, m + 1);
}

static bool is_plain_number(const char *s)
{
    for (; *s; s++)
        if (!(*s >= '0' && *s <= '9') && *s != '.' && *s != ',')
            return false;
    return true;
}

static bool keeps_symbol_term(const unsigned char *t, const TUK_RUNMODE *rm)
{
    if (rm->RemoveKSC5601Symbols == 1)
        return is_high_byte(t[0]);
    if (rm->RemoveKSC5601Symbols == 2)
        return t[0] >= 0xCA && t[0] <= 0xFD;
    return false;
}

/* The gate of the tag table: the tag when kept, else 0. */
static int gate_by_tag(const TUK_STEM *e, const TUK_RUNMODE *rm)
{
    int tag = (unsigned char)e->tag;
    const unsigned char *t = (const unsigned char *)e->term;
    switch (tag) {
    case 'N': case 'K': case 'C': case 'A': case '*': case 'S':
        return tag;
    case '1': return rm->ExtractOneSylNouns && !is_ascii_punct(t[0]) ? tag : 0;
    case '2': return rm->ExpandNounGuessing || rm->ExpandNounGuessingMore ? tag : 0;
    case '3': return rm->ExpandNounGuessingMore ? tag : 0;
    case 'L': return rm->ExtractLongNouns ? tag : 0;
    case 'V': return rm->ExtractAllStems >= 1 ? tag : 0;
    case 'W': case 'a': return rm->ExtractAllStems >= 2 ? tag : 0;
    case 'd': return rm->ExtractAllStems >= 3 ? tag : 0;
    case 'i': return rm->ExtractAllStems >= 4 ? tag : 0;
    case 'I': return rm->AddWordItself ? tag : 0;
    case '#':
        return rm->AddAlphanumsWithHangul == 2 ||
                       (!is_plain_number(e->term) && strlen(e->term) > 9)
                   ? tag
                   : 0;
    case '%': case '@': return rm->AddAlphanumsWithHangul ? tag : 0;
    case TUK_TAG_SYMBOL: return keeps_symbol_term(t, rm) ? tag : 0;
    default: return 0;
    }
}

/* The stems of verbs, adverbs, determiners, interjections and
 * single-class words. The stopwords that keep a term as 'S' are nouns: a
 * verb stem such as 낮 or 피 spelt like one is no stopword and passes by
 * its own tag. */
static bool is_other_class_tag(int tag)
{
    return tag == 'V' || tag == 'W' || tag == 'a' || tag == 'd' || tag == 'i';
}

extern "C" int is_key_OK(TUK_STEM *entries, int k, TUK_RUNMODE *rm)
{
    TUK_STEM *e = &entries[k];
    if (rm->UseStopwordDic) {
        char marked[TUK_MARKED_TERM_SIZE];
        marked_copy(e, rm, marked);
        switch (is_stopword_TUK(marked)) {
        case TUK_STOP_KEEP_S:
        case TUK_STOP_KEEP_1:
            if (is_other_class_tag((unsigned char)e->tag))
                break;
            e->tag = 'S';
            return 'S';
        case TUK_STOP_REMOVE_0:
        case TUK_STOP_REMOVE_U:
            e->tag = 'X';
            return 0;
        default: break;
        }
    }
    return gate_by_tag(e, rm);
}

/* Only an earlier entry that the gate kept can make entry k a repeat: an
 * entry that gave no record (an adverb reading under the defaults, say)
 * must not take the noun term of the same spelling with it, or a word's
 * terms would depend on whether a record was written before it. */
extern "C" int exist_indexterm(TUK_STEM *entries, int k, TUK_RUNMODE *rm)
{
    const TUK_STEM *e = &entries[k];
    for (int j = k - 1; j >= 0 && entries[j].wno == e->wno; j--) {
        if (entries[j].tag == 'I')
            return 0;
        if (!gate_by_tag(&entries[j], rm))
            continue;
        if (strcmp(entries[j].term, e->term) == 0 &&
            (rm->RemoveDupStemsForDiffPOS == 1 || entries[j].tag == e->tag))
            return 1;
    }
    return 0;
}

/* The record before rec, found from the NUL that ends it. The caller
 * knows that such a record exists; a term holds no NUL and a tag is never
 * NUL, so the first NUL met is either that record's word-number byte (the
 * NUL before it then ends the record before) or the NUL ending its
 * predecessor. */
static char *previous_record(char *rec)
{
    char *p = rec - 2;
    while (*p)
        p--;
    return p[-1] == '\0' ? p : p + 1;
}

extern "C" int exist_indexterm_OLD(TUK_STEM *entries, int k, char *last_key, int nkeys,
                                   TUK_RUNMODE *rm)
{
    const TUK_STEM *e = &entries[k];
    int extra = rm->MorphOutputStyleForm == 6 ? 2 : 0;
    char *rec = last_key;
    /* The first record of a buffer has nothing before it to find its start
     * by, so the walk covers the records after it. */
    for (int i = 0; i < nkeys && rec; i++) {
        if ((unsigned char)rec[TUK_KEY_WNO] != (unsigned char)e->wno)
            return 0;
        if (strcmp(rec + TUK_KEY_TERM + extra, e->term) == 0 &&
            (rm->RemoveDupStemsForDiffPOS == 1 || rec[TUK_KEY_TAG] == e->tag))
            return 1;
        rec = i + 1 < nkeys - 1 ? previous_record(rec) : NULL;
    }
    return 0;
}

/* A bounded writer over one key buffer. */
struct KeyWriter {
    char *buf;
    int used;       /* bytes of complete records */
    int pos;        /* write position of the record being built */
    bool full;      /* a write did not fit: the extraction ends */
};

static bool put_byte(KeyWriter *kw, int c)
{
    if (kw->pos >= TUK_KEYLIST_SIZE) {
        kw->full = true;
        return false;
    }
    kw->buf[kw->pos++] = (char)c;
    return true;
}

static bool put_text(KeyWriter *kw, const char *s)
{
    for (; *s; s++)
        if (!put_byte(kw, (unsigned char)*s))
            return false;
    return true;
}

/* Copies a term without its blanks; returns the bytes written or -1. */
static int put_term_without_blanks(KeyWriter *kw, const char *s)
{
    int n = 0;
    for (; *s; s++) {
        if (*s == ' ')
            continue;
        if (!put_byte(kw, (unsigned char)*s))
            return -1;
        n++;
    }
    return n;
}

/* A syllable in the code the terms are in. */
static bool put_syllable(KeyWriter *kw, int kssm, const TUK_RUNMODE *rm)
{
    int code = rm->HangulCodeOutput == 1 ? KSC_code(kssm) : kssm;
    return put_byte(kw, code >> 8 & 0xFF) && put_byte(kw, code & 0xFF);
}

static bool start_record(KeyWriter *kw, int wno, int tag, int extra, int len_byte)
{
    kw->pos = kw->used;
    if (!put_byte(kw, wno & 0xFF) || !put_byte(kw, tag))
        return false;
    if (extra)
        return put_byte(kw, '0') && put_byte(kw, len_byte);
    return true;
}

/* Closes the record being built; returns its start. */
static char *finish_record(KeyWriter *kw)
{
    if (!put_byte(kw, '\0'))
        return NULL;
    char *rec = kw->buf + kw->used;
    kw->used = kw->pos;
    return rec;
}

static int extra_width(const TUK_RUNMODE *rm) { return rm->MorphOutputStyleForm == 6 ? 2 : 0; }

static bool has_plural_suffix(const TUK_OUTPUT *ts, int w)
{
    const TUK_WORD *wf = &ts->words[w];
    return wf->nbest > 0 && wf->best[0] < TUK_MAX_CAND && wf->cand[wf->best[0]].nsfx == 1;
}

/* The record of a noun followed by 들, before the noun's own record. */
static bool write_plural_record(KeyWriter *kw, const TUK_STEM *e, const TUK_RUNMODE *rm)
{
    int len = (int)strlen(e->term);
    if (!start_record(kw, e->wno, 'N', extra_width(rm), '0' + len + 2) ||
        put_term_without_blanks(kw, e->term) < 0 || !put_syllable(kw, kssm_of(u'들'), rm))
        return false;
    return finish_record(kw) != NULL;
}

/* The verb record of a noun read with the verbal suffix 하. */
static char *write_verb_record(KeyWriter *kw, const TUK_STEM *e, const TUK_RUNMODE *rm)
{
    int len = (int)strlen(e->term);
    char mark[5];
    tag_mark('V', rm, mark);
    if (!start_record(kw, e->wno, 'V', extra_width(rm), '0' + len + 2) || !put_text(kw, e->term) ||
        !put_syllable(kw, kssm_of(u'하'), rm) || !put_text(kw, mark))
        return NULL;
    return finish_record(kw);
}

/* A numeral term rewritten as digits into out (size bytes). Returns -1
 * when the term is no numeral (out untouched), else the numeral type that
 * numeral2number gives (0 leaves its unconverted form in out). The
 * numeral rules read KS C 5601, so a KSSM term goes through a copy and
 * its rest comes back in KSSM. */
static int convert_numeral(const char *term, bool kssm, char *out, int size)
{
    char ksc[TUK_MARKED_TERM_SIZE];
    if (!term_as_ksc(term, kssm, ksc, sizeof ksc))
        return -1;
    if (strlen(ksc) <= 2 || !is_num_string(ksc, 0))
        return -1;
    if (strlen(ksc) + TUK_NUMERAL_EXTRA > (size_t)size)
        return -1;
    int type = numeral2number(ksc, out);
    if (kssm)
        strings_to_kssm(out, 1);
    return type;
}

/* Compound-noun and alphanumeric components of the record at rec,
 * appended after it inside kw's buffer; each is counted in *nrec. Returns
 * the last record written (rec when none) and leaves the writer after it. */
static char *add_component_keys(KeyWriter *kw, char *rec, int wno, int *nrec, int delta,
                                int extra, bool kssm, const TUK_RUNMODE *rm)
{
    KeyBuffer kb = {kw->buf, kw->buf + TUK_KEYLIST_SIZE, extra, kssm};
    TUK_RUNMODE *mode = const_cast<TUK_RUNMODE *>(rm);
    int tag = (unsigned char)rec[TUK_KEY_TAG];
    char *last = rec;
    switch (tag) {
    case 'C': case 'K': case '2': case '3': case 'L':
        last = add_cnoun_components(&kb, wno, rec, nrec, mode);
        break;
    case '*': case '@': case '#': case '%': case '$':
        last = add_mixed_components(&kb, wno, rec, nrec, mode, delta);
        break;
    case 'N':
        if (rm->AddCnounComponents == 3 && strlen(rec + TUK_KEY_TERM + extra) > 5)
            last = add_cnoun_components(&kb, wno, rec, nrec, mode);
        break;
    default: break;
    }
    kw->used = (int)(key_record_end(last) - kw->buf);
    kw->pos = kw->used;
    return last;
}

/* Writes the record of one gated entry (steps 5 to 13); returns the last
 * record written, or null when the entry gives none. */
static char *write_entry_record(KeyWriter *kw, TUK_STEM *entries, int k, int tag, int nrec,
                                int *added, const TUK_OUTPUT *ts, TUK_RUNMODE *rm)
{
    TUK_STEM *e = &entries[k];
    int extra = extra_width(rm);
    bool kssm = entry_is_kssm(ts, e, rm);
    if (!start_record(kw, e->wno, tag, extra, '0'))
        return NULL;
    int term_at = kw->pos;
    char digits[TUK_KEYLIST_SIZE / 8];
    int type = -1, delta = 0;
    if (rm->NumeralConversion)
        type = convert_numeral(e->term, kssm, digits, (int)sizeof digits);
    if (type >= 0) {
        delta = (int)strlen(digits) - (int)strlen(e->term);
        if (type && e->tag != 'I')
            kw->buf[kw->used + TUK_KEY_TAG] = (char)type;
        if (!digits[0] || !put_text(kw, digits))
            return NULL;
    } else {
        if (k > 0 && nrec > 0 && entries[k - 1].wno == e->wno && exist_indexterm(entries, k, rm))
            return NULL;
        char mark[5];
        tag_mark(tag, rm, mark);
        if (put_term_without_blanks(kw, e->term) <= 0 || !put_text(kw, mark))
            return NULL;
    }
    if (extra)
        kw->buf[term_at - 1] = (char)('0' + strlen(e->term));
    if (!rm->AddAlphanumsWithHangul && type > 0)
        return NULL;
    char *rec = finish_record(kw);
    if (!rec)
        return NULL;
    if (rm->AddCnounComponents && nrec <= 94) {
        int before = nrec;
        rec = add_component_keys(kw, rec, e->wno, &nrec, delta, extra, kssm, rm);
        *added = nrec - before;
    }
    return rec;
}

int write_keylist(TUK_STEM *entries, int n, char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm)
{
    KeyWriter kw = {keybuf, 0, 0, false};
    bool plural = rm->OutputMode == 3;
    int nrec = 0;
    const char *prev = NULL;
    for (int k = 0; k < n && !kw.full; k++) {
        if (k > 40 && kw.used > TUK_KEYLIST_SOFT_LIMIT)
            break;
        int tag = is_key_OK(entries, k, rm);
        if (!tag)
            continue;
        TUK_STEM *e = &entries[k];
        if (e->tag == '1' && nrec > 0 && rm->ExtractOneSylNouns == 2 &&
            (unsigned char)prev[TUK_KEY_WNO] == (unsigned char)e->wno && prev[TUK_KEY_TAG] != 'V') {
            /* No record: the repeat test must not count it as a kept term. */
            e->tag = 'X';
            continue;
        }
        if (plural && tag == 'N' && has_plural_suffix(ts, e->wno)) {
            if (!write_plural_record(&kw, e, rm))
                break;
            nrec++;
        }
        int added = 0;
        char *rec = write_entry_record(&kw, entries, k, tag, nrec, &added, ts, rm);
        if (!rec)
            continue;
        prev = rec;
        nrec += 1 + added;
        if (rm->ExtractAllStems && e->tclass == 21) {
            char *verb = write_verb_record(&kw, e, rm);
            if (!verb)
                break;
            prev = verb;
            nrec++;
        }
    }
    return nrec;
}

/* A word the listing leaves out: led by an ASCII punctuation mark. */
static bool is_punct_led(const char *word) { return is_ascii_punct((unsigned char)word[0]); }

static int listing_tag(const char *word)
{
    for (const char *p = word; *p; p++)
        if (!is_high_byte((unsigned char)*p))
            return '*';
    return 'C';
}

int write_word_list(char *keybuf, TUK_OUTPUT *ts, TUK_RUNMODE *rm)
{
    KeyWriter kw = {keybuf, 0, 0, false};
    int nrec = 0;
    int nword = ts->nword < TUK_MAX_WORDS ? ts->nword : TUK_MAX_WORDS;
    for (int k = 0; k < nword && !kw.full; k++) {
        if (k > 40 && kw.used > TUK_KEYLIST_SOFT_LIMIT)
            break;
        char *word = ts->words[k].word;
        if (!word[0] || is_punct_led(word))
            continue;
        if (!start_record(&kw, 0, listing_tag(word), 0, 0))
            break;
        char digits[TUK_KEYLIST_SIZE / 8];
        int type = -1;
        if (rm->NumeralConversion)
            type = convert_numeral(word, word_is_kssm(rm), digits, (int)sizeof digits);
        if (type > 0 && !rm->AddAlphanumsWithHangul)
            continue;
        int delta = 0;
        if (type >= 0) {
            delta = (int)strlen(digits) - (int)strlen(word);
            if (type)
                kw.buf[kw.used + TUK_KEY_TAG] = (char)type;
            if (!digits[0])
                continue;
            if (!put_text(&kw, digits))
                break;
        } else {
            int written = put_term_without_blanks(&kw, word);
            if (written < 0)
                break;
            if (written == 0)
                continue;
        }
        char *rec = finish_record(&kw);
        if (!rec)
            break;
        nrec++;
        if (rm->AddCnounComponents && nrec <= 95)
            add_component_keys(&kw, rec, 0, &nrec, delta, 0, word_is_kssm(rm), rm);
    }
    return nrec;
}

int collect_term_pointers(char *keybuf, int nrec, char **terms, int start)
{
    int n = start;
    char *p = keybuf;
    char *end = keybuf + TUK_KEYLIST_SIZE;
    for (int i = 0; i < nrec && n < TUK_MAX_TERMS && p + TUK_KEY_TERM < end; i++) {
        terms[n++] = p + TUK_KEY_TERM;
        const char *nul = (const char *)memchr(p + TUK_KEY_TAG, '\0', (size_t)(end - p - 1));
        if (!nul)
            break;
        p = (char *)nul + 1;
    }
    return n;
}
