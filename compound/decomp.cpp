/*
 * The compound-noun decomposition front end: the one entry through which
 * the sentence driver, the spacing driver and the index terms ask for the
 * parts of a KS C 5601 noun. All-Hangul nouns go to the segmentation
 * search, mixed ones to the mixed-script splitter; every component then
 * gets the part-type letter that says which lexicon knows it.
 */
#include <string.h>
#include "tuk_decomp.h"
#include "tuk_codes.h"
#include "tuk_index.h"
#include "tuk_maindic.h"
#include "tuk_usrdic.h"

/* A component of a record: lengths are one byte, and no component of a
 * noun we decompose comes near that. */
static const int MAX_COMPONENT = TUK_DECOMP_MAX_NOUN;

/* The letter rule without the stopword and user-dictionary tests. */
static int dic_type_0(const char *comp, int found, int dicflag)
{
    if (dicflag)
        return 'D';
    if (found > 0)
        return 'P';
    if (found == 0 && strlen(comp) == 2 && acc_noun_dic_KSC(comp))
        return 'P';
    if (found < 0 && acc_noun_dic_KSC(comp))
        return 'P';
    return 'K';
}

int dic_type(const char *comp, int found, int dicflag)
{
    int stop = is_stopword_TUK(comp);
    if (stop == TUK_STOP_KEEP_S || stop == TUK_STOP_KEEP_1)
        return 's';
    if (stop)
        return 'S';
    if (acc_usrdic2(comp))
        return 'U';
    return dic_type_0(comp, found, dicflag);
}

typedef int (*letter_rule)(const char *comp, int found, int dicflag);

static int is_found(const CNN_SEG *seg, int k)
{
    return k < 8 && (seg->found >> k & 1);
}

/* A noun that is one component: the whole noun. */
static void fill_whole(const char *noun, CNN_SEG *seg, CNN_SPLIT *out, int dicflag,
                       letter_rule letter)
{
    int len = (int)strlen(noun);
    memset(out, 0, sizeof *out);
    out->len[0] = (uint8_t)len;
    out->ptype[0] = (char)letter(noun, -1, dicflag);
    out->score = seg->score;
    seg->ncomp = 1;
    seg->nsyl[0] = (uint8_t)(len / 2);
}

/* One segmentation record: its components cut from the KS C 5601 noun. */
static void fill_record(const char *noun, const CNN_SEG *seg, CNN_SPLIT *out, int dicflag,
                        letter_rule letter)
{
    int len = (int)strlen(noun), off = 0;
    memset(out, 0, sizeof *out);
    for (int k = 0; k < seg->ncomp && k < CNN_MAX_COMP && off < len; k++) {
        int n = 2 * seg->nsyl[k];
        if (n <= 0)
            break;
        if (n > len - off)
            n = len - off;
        char comp[MAX_COMPONENT + 1];
        memcpy(comp, noun + off, (size_t)n);
        comp[n] = 0;
        out->len[k] = (uint8_t)n;
        out->ptype[k] = (char)letter(comp, is_found(seg, k), dicflag);
        off += n;
    }
    out->score = seg->score;
}

static void fill_records(const char *noun, CNN_SEG *seg, int n, CNN_SPLIT *out, int dicflag,
                         letter_rule letter)
{
    if (n > TUK_MAX_CNN_SPLIT)
        n = TUK_MAX_CNN_SPLIT;
    if (n == 1 && seg[0].ncomp == 0) {
        fill_whole(noun, &seg[0], &out[0], dicflag, letter);
        return;
    }
    for (int i = 0; i < n; i++)
        fill_record(noun, &seg[i], &out[i], dicflag, letter);
}

void set_cnn(const char *noun, CNN_SEG *seg, int n, CNN_SPLIT *out, int dicflag)
{
    fill_records(noun, seg, n, out, dicflag, dic_type);
}

void set_cnn_0(const char *noun, CNN_SEG *seg, int n, CNN_SPLIT *out, int dicflag)
{
    fill_records(noun, seg, n, out, dicflag, dic_type_0);
}

void set_cnn2(const char *list, int n, CNN_SPLIT *out, int dicflag)
{
    memset(out, 0, sizeof *out);
    const char *p = list;
    for (int i = 0; i < n && i < CNN_MAX_COMP; i++) {
        size_t len = strlen(p);
        out->len[i] = (uint8_t)(len > 255 ? 255 : len);
        out->ptype[i] = (char)dic_type(p, -1, dicflag);
        p += len + 1;
    }
}

/* A noun too long for the local KSSM copy: one unknown component, as much
 * of it as a length byte can say, cut on a character boundary. */
static int overlong_noun(CNN_SPLIT *out)
{
    memset(out, 0, sizeof *out);
    out->len[0] = (uint8_t)(TUK_DECOMP_MAX_NOUN & ~1);
    out->ptype[0] = 'K';
    return 1;
}

int cnoun_decomposition(const char *noun, CNN_SPLIT *out)
{
    if (!noun || !noun[0]) {
        memset(out, 0, sizeof *out);
        return 1;
    }
    if (is_exist_alnum(noun)) {
        char list[TUK_DECOMP_LIST_SIZE];
        int dicflag = 0, symflag = 0;
        int n = genNounCompKSC_alnum(noun, list, 0, &dicflag, &symflag);
        set_cnn2(list, n, out, dicflag);
        return 1;
    }
    if (strlen(noun) > TUK_DECOMP_MAX_NOUN)
        return overlong_noun(out);
    char kssm[TUK_DECOMP_MAX_NOUN + TUK_KSSM_BUFFER_EXTRA + 1];
    KSC2KSSM(noun, kssm);
    CNN_SEG seg[CNN_SEG_ARRAY];
    memset(seg, 0, sizeof seg);
    int dicflag = 0;
    int n = c_noun(kssm, seg, 0, &dicflag);
    if (n < 1)
        n = 1;
    if (n > TUK_MAX_CNN_SPLIT)
        n = TUK_MAX_CNN_SPLIT;
    set_cnn(noun, seg, n, out, dicflag);
    return n;
}
