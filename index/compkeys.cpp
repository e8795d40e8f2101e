/*
 * Component keys: the records that follow a compound noun's or a mixed
 * term's own key record, one per component, with optional joined pairs
 * (tag Q), the extra 대학 after a final 대학교, and the component that
 * takes the record's own place when the record gives it up.
 *
 * Earlier records of the buffer are found through a table of record
 * starts built by walking forward from the buffer's start: a record's
 * first byte is its word number, which is NUL for word 0, so a scan back
 * for NUL cannot find where a record begins.
 */
#include <string.h>
#include "tuk_compkeys.h"
#include "tuk_company.h"
#include "tuk_decomp.h"
#include "tuk_guess_split.h"
#include "tuk_keylist.h"
#include "tuk_stems.h"
#include "compkeys_internal.h"
#include "index_syllables.h"
#include "term_code.h"
#include "tuk_codes.h"

/* No component record is started once this many records are counted. */
static const int MAX_KEY_COUNT = 97;

/* The longest term the splitters take apart. */
static const int MAX_TERM = 255;

/* 대학교 and 대학 in KS C 5601. */
static const char DAEHAKGYO[] = "\xB4\xEB\xC7\xD0\xB1\xB3";
static const int DAEHAK_LEN = 4;

char *key_record_end(char *rec)
{
    return rec + 2 + strlen(rec + 2) + 1;
}

/* An offset or length byte: '0' plus the value, never NUL. */
static char count_byte(int v)
{
    int c = '0' + v;
    return (char)(c < 1 ? 1 : c > 255 ? 255 : c);
}

/* Writes one record at at; null when it would pass the buffer's end. */
static char *put_key(const KeyBuffer *kb, char *at, int wno, int tag, int off, int len,
                     const char *text, int textlen)
{
    if (at < kb->start || at + 2 + kb->extra + textlen + 1 > kb->end)
        return nullptr;
    char *p = at;
    *p++ = (char)(wno & 0xFF);
    *p++ = (char)tag;
    if (kb->extra) {
        *p++ = count_byte(off);
        *p++ = count_byte(len);
    }
    memcpy(p, text, (size_t)textlen);
    p[textlen] = 0;
    return at;
}

/* The records written so far: start, end and the last one, where the next
 * record goes. */
struct Writer {
    const KeyBuffer *kb;
    int wno;
    int *count;
    char *last;
    char *next;
    bool full;
};

static bool append(Writer *w, char *at, int tag, int off, int len, const char *text,
                   int textlen)
{
    char *r = put_key(w->kb, at, w->wno, tag, off, len, text, textlen);
    if (!r) {
        w->full = true;
        return false;
    }
    w->last = r;
    w->next = key_record_end(r);
    (*w->count)++;
    return true;
}

/* Where the next component goes: the record's own place while the record
 * gives it up and nothing has been written after it yet, else after the
 * last record. A pair already written after the record would be
 * overwritten by a component in its place, so the record then keeps its
 * place and its count, as when no component is written at all. */
static char *next_place(Writer *w, char *rec, bool *self)
{
    if (!*self)
        return w->next;
    *self = false;
    if (w->next != key_record_end(rec))
        return w->next;
    (*w->count)--;
    return rec;
}

/* The joined pair of two neighbouring components. */
static bool append_pair(Writer *w, const char *prev, const char *comp, int off, int len)
{
    char joined[2 * TUK_DECOMP_LIST_SIZE];
    size_t a = strlen(prev), b = strlen(comp);
    if (a + b >= sizeof joined)
        return false;
    memcpy(joined, prev, a);
    memcpy(joined + a, comp, b + 1);
    return append(w, w->next, 'Q', off, len, joined, (int)(a + b));
}

/* The buffer a record lies in when the caller does not say; its terms
 * are in the code of the output. */
static KeyBuffer buffer_of(char *rec, int extra, const TUK_RUNMODE *rm)
{
    KeyBuffer kb;
    if (rec >= KeyList && rec < KeyList + TUK_KEYLIST_SIZE) {
        kb.start = KeyList;
        kb.end = KeyList + TUK_KEYLIST_SIZE;
    } else {
        kb.start = rec;
        kb.end = rec + TUK_KEYLIST_SIZE;
    }
    kb.extra = extra;
    kb.kssm = rm && rm->HangulCodeOutput != 1;
    return kb;
}

static int extra_of(const TUK_RUNMODE *rm)
{
    return rm->MorphOutputStyleForm == 6 && rm->Query != 3 ? 2 : 0;
}

/* ---- duplicates ---- */

/* Enough starts for the walk back, which covers at most 98 records. */
enum { START_RING = 128 };

int keyword_in_word(const KeyBuffer *kb, int wno, char *rec, int count, const char *text)
{
    if (!text || !text[0] || !rec)
        return 0;
    char *starts[START_RING];
    int n = 0;
    bool met = false;
    for (char *p = kb->start; p + 2 < kb->end && p <= rec; p = key_record_end(p)) {
        starts[n++ % START_RING] = p;
        if (p == rec) {
            met = true;
            break;
        }
        if (!memchr(p + 2, 0, (size_t)(kb->end - p - 2)))
            break;
    }
    if (!met) {
        starts[0] = rec;
        n = 1;
    }
    int back = n < START_RING ? n : START_RING;
    for (int i = 0; i < back && i <= count; i++) {
        char *r = starts[(n - 1 - i) % START_RING];
        if ((unsigned char)r[0] != (unsigned char)(wno & 0xFF))
            return 0;
        if (strcmp(r + 2 + kb->extra, text) == 0)
            return 1;
    }
    return 0;
}

int exist_keyword(int wno, char *rec, int count, const char *text, int extra)
{
    KeyBuffer kb = buffer_of(rec, extra, nullptr);
    return keyword_in_word(&kb, wno, rec, count, text);
}

int is_punc_word(const char *text)
{
    size_t len = strlen(text);
    if (len <= 3)
        return 0;
    if (is_ascii_punct((unsigned char)text[0]))
        return 1;
    return is_ascii_punct((unsigned char)text[len - 1]);
}

/* ---- compound nouns ---- */

/* The tags of nouns no dictionary knows as a whole. */
static bool is_guessed_tag(int tag)
{
    return tag == 'K' || tag == '2' || tag == '3';
}

/* Whether a guessed noun's best split is trusted; with a delimiter the
 * splitter joins the parts, so they are asked for again one by one. */
static bool guess_split_trusted(const char *noun, const char *comps, int n, int second,
                                int delimiter)
{
    if (!delimiter)
        return is_trusted_guess_split(comps, second < n ? second : n);
    char parts[TUK_NOUNCOMP_SIZE(MAX_TERM)];
    int dicflag = 0;
    int k = genNounCompKSC(noun, parts, nullptr, 0, &dicflag);
    return dicflag || is_trusted_guess_split(parts, k);
}

char *add_cnoun_components(const KeyBuffer *kb, int wno, char *rec, int *count,
                           TUK_RUNMODE *rm)
{
    const char *term = rec + 2 + kb->extra;
    size_t tlen = strlen(term);
    if (!((unsigned char)term[0] & 0x80) || tlen > (size_t)MAX_TERM)
        return rec;
    char noun[MAX_TERM + 1];
    term_as_ksc(term, kb->kssm, noun, sizeof noun);
    char comps[TUK_NOUNCOMP_SIZE(MAX_TERM)];
    int second = 100, dicflag = 0;
    bool want_second = rm->AddCnounComponents == 2;
    int n = genNounCompKSC(noun, comps, want_second ? &second : nullptr, rm->CnounDelimiter,
                           &dicflag);
    if (!want_second)
        second = 100;
    bool guessed = is_guessed_tag((unsigned char)rec[TUK_KEY_TAG]) && !dicflag;
    if (guessed && !guess_split_trusted(noun, comps, n, second, rm->CnounDelimiter))
        return rec;
    /* The components are written in the code of their term. */
    char daehakgyo[sizeof DAEHAKGYO + TUK_KSSM_BUFFER_EXTRA];
    memcpy(daehakgyo, DAEHAKGYO, sizeof DAEHAKGYO);
    if (kb->kssm) {
        strings_to_kssm(comps, n);
        strings_to_kssm(daehakgyo, 1);
    }

    Writer w = {kb, wno, count, rec, key_record_end(rec), false};
    bool self = rm->RemoveCnounItself;
    int off = 0, prev_off = 0;
    const char *prev = nullptr;
    const char *comp = comps;
    for (int i = 0; i < n && !w.full; i++, comp += strlen(comp) + 1) {
        if (*count > MAX_KEY_COUNT)
            break;
        int clen = (int)strlen(comp);
        bool skip = guessed && !rm->CnounDelimiter && !is_guess_part_kept(comp);
        if (!skip && !(rm->RemoveDupStems && keyword_in_word(kb, wno, w.last, *count, comp))) {
            char *at = next_place(&w, rec, &self);
            int tag = i >= second ? 'p' : dicflag ? 'D' : 'P';
            if (!append(&w, at, tag, off, clen, comp, clen))
                break;
            if (i == n - 1 && strcmp(comp, daehakgyo) == 0 &&
                !append(&w, w.next, 'p', off, DAEHAK_LEN, comp, DAEHAK_LEN))
                break;
        }
        if (i > 0 && i < second && second != 2 && n > 2 && rm->AddCnounComponentsMore &&
            prev && strlen(prev) > 2 &&
            !append_pair(&w, prev, comp, prev_off, (int)strlen(prev) + clen))
            break;
        prev = comp;
        prev_off = off;
        off += clen;
        if (i == second - 1)
            off = 0;
    }
    return w.last;
}

char *addCnounComp(int wno, char *rec, int *count, TUK_RUNMODE *rm)
{
    KeyBuffer kb = buffer_of(rec, extra_of(rm), rm);
    return add_cnoun_components(&kb, wno, rec, count, rm);
}

/* ---- mixed terms ---- */

/* The tag of a part of a term that holds Hangul: a part of ASCII
 * letters and digits alone (20 of 주요20개국, A of 채널A) is no noun of the
 * term, so it takes the tag it would have as a term of its own, and a
 * number is kept only where numbers are (0: not written). Any other part
 * is a component. */
static int mixed_part_tag(const char *comp, bool hangul_term, int dicflag,
                          const TUK_RUNMODE *rm)
{
    int component = dicflag ? 'D' : 'P';
    if (!hangul_term || !comp[0])
        return component;
    for (const unsigned char *p = (const unsigned char *)comp; *p; p++)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')))
            return component;
    int tag = ascii_tag(comp, (int)strlen(comp));
    return tag == 'A' || rm->AddAlphanumsWithHangul ? tag : 0;
}

/* A short term A-B whose cut closed a mark: the hyphen leaves the term. */
static bool drops_hyphen(const char *term, int n, int symflag)
{
    return symflag && n == 3 && strlen(term) <= 7 && term[0] && term[1] && term[2] == '-';
}

char *add_mixed_components(const KeyBuffer *kb, int wno, char *rec, int *count,
                           TUK_RUNMODE *rm, int delta)
{
    char *term = rec + 2 + kb->extra;
    char ksc[MAX_TERM + 1];
    if (!term_as_ksc(term, kb->kssm, ksc, sizeof ksc))
        return rec;
    char list[TUK_DECOMP_LIST_SIZE];
    int dicflag = 0, symflag = 0;
    int n = genNounCompKSC_alnum(ksc, list, rm->CnounDelimiter, &dicflag, &symflag);
    if (n <= 0)
        return rec;
    if (kb->kssm)
        strings_to_kssm(list, n);
    bool punc = is_punc_word(ksc);
    bool hangul_term = exist_hangul(ksc);

    Writer w = {kb, wno, count, rec, key_record_end(rec), false};
    bool self = false;
    int off = 0, prev_off = 0;
    const char *prev = nullptr;
    const char *comp = list;
    for (int i = 0; i < n && !w.full; i++, comp += strlen(comp) + 1) {
        if (*count > MAX_KEY_COUNT)
            break;
        int clen = (int)strlen(comp);
        bool dup = rm->RemoveDupStems && keyword_in_word(kb, wno, w.last, *count, comp);
        if (i == 0 && !dup && rm->RemoveKSC5601Symbols == 0) {
            if (drops_hyphen(ksc, n, symflag)) {
                memmove(term + 2, term + 3, strlen(term + 3) + 1);
                w.next = key_record_end(rec);
            } else if (rm->RemoveCnounItself || (n > 1 && symflag) || punc) {
                self = true;
            }
        }
        bool mark_led = rm->RemoveKSC5601Symbols == 0 && is_ascii_punct((unsigned char)comp[0]);
        int tag = mixed_part_tag(comp, hangul_term, dicflag, rm);
        if (!dup && !mark_led && tag) {
            /* The record's place goes to a component only when one is
             * written: otherwise the record stays and keeps its count. */
            char *at = next_place(&w, rec, &self);
            int len = i == 0 ? clen - delta : clen;
            if (!append(&w, at, tag, off, len, comp, clen))
                break;
        }
        if (i > 0 && n > 2 && rm->AddCnounComponentsMore && prev &&
            (!((unsigned char)prev[0] & 0x80) || strlen(prev) > 2)) {
            if (*count > MAX_KEY_COUNT)
                break;
            int len = (int)strlen(prev) + clen - (i == 1 ? delta : 0);
            if (!append_pair(&w, prev, comp, prev_off, len))
                break;
        }
        prev = comp;
        prev_off = off;
        off += clen - (i == 0 ? delta : 0);
    }
    return w.last;
}

char *addHangulABC(int wno, char *rec, int *count, TUK_RUNMODE *rm, int delta)
{
    KeyBuffer kb = buffer_of(rec, extra_of(rm), rm);
    return add_mixed_components(&kb, wno, rec, count, rm, delta);
}
