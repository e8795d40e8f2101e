/*
 * Compound-noun components as strings. A short noun ending in a company
 * suffix is cut before the suffix without a search; any other noun goes
 * through the segmentation search, whose best (and on request second)
 * segmentation is written out, the second corrected for a genitive 의
 * left at the head of a component. Also the search for a known noun at the
 * end of a word.
 */
#include <string.h>
#include "tuk_company.h"
#include "tuk_cnndic.h"
#include "tuk_codes.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"
#include "tuk_syllable.h"
#include "company_internal.h"

/* Longest noun the string writers accept. */
static const int MAX_NOUN_BYTES = 255;
static constexpr int SYL_UI = tuk_syl(TUK_CHO_NG, TUK_JUNG_UI);   /* 의 */

int is_company_suffix(const char *s)
{
    for (const char *suffix : company_suffixes)
        if (strcmp(s, suffix) == 0)
            return 1;
    return 0;
}

/* The company-suffix cut of a KS C 5601 noun; -1 when it does not apply. */
static int company_cut(const char *noun, char *out, int delim)
{
    int len = (int)strlen(noun);
    if (len != 8 && len != 10)
        return -1;
    const char *suffix = noun + len - 4;
    if (!is_company_suffix(suffix) && !(len == 8 && strcmp(suffix, company_suffix_gongeop) == 0))
        return -1;
    memcpy(out, noun, len - 4);
    out[len - 4] = (char)delim;
    memcpy(out + len - 3, suffix, 5);
    return delim ? 1 : 2;
}

int genNounCompKSC(const char *noun, char *out, int *second, int delim, int *dicflag)
{
    int cut = company_cut(noun, out, delim);
    if (cut >= 0) {
        if (second)
            *second = 100;
        *dicflag = 0;
        return cut;
    }
    if ((int)strlen(noun) > MAX_NOUN_BYTES) {
        if (second)
            *second = 100;
        *dicflag = 0;
        return 0;
    }
    char kssm[MAX_NOUN_BYTES + TUK_KSSM_BUFFER_EXTRA + 1];
    KSC2KSSM(noun, kssm);
    int n = genNounCompKSSM(kssm, out, second, delim, dicflag);
    char *p = out;
    for (int i = 0; i < n; i++) {
        KSSMtoKSC(p);
        p += strlen(p) + 1;
    }
    return n;
}

/* Byte offset of component m in record seg. */
static int component_offset(const CNN_SEG *seg, int m)
{
    int off = 0;
    for (int i = 0; i < m; i++)
        off += 2 * seg->nsyl[i];
    return off;
}

static int noun_found(const char *s, int len)
{
    unsigned char pos = 0;
    return acc_noun_dic(s, len, &pos) != 0;
}

int adjust_cnoun_Wzi(const char *noun, CNN_SEG *seg, int m)
{
    if (m < 0 || m + 1 >= seg->ncomp || m + 1 >= CNN_MAX_COMP || seg->nsyl[m + 1] < 2)
        return 0;
    int len = (int)strlen(noun);
    int off = component_offset(seg, m + 1);
    if (off + 4 > len || tuk_code_at(noun + off) != SYL_UI)
        return 0;
    int rest = len - off;
    if (rest > 6 || noun_found(noun + off, rest) || !noun_found(noun + off + 2, rest - 2))
        return 0;
    seg->nsyl[m]++;
    seg->nsyl[m + 1]--;
    if (seg->nsyl[m + 1] == 1 && m + 2 < seg->ncomp) {
        seg->nsyl[m + 2]++;
        for (int i = m + 1; i + 1 < seg->ncomp; i++)
            seg->nsyl[i] = seg->nsyl[i + 1];
        seg->nsyl[seg->ncomp - 1] = 0;
        seg->ncomp--;
    }
    return 1;
}

/* Writes the components of one record; returns the bytes written in *out
 * and the number of strings. */
static int write_record(const char *noun, CNN_SEG *seg, char **out, int delim, bool genitive)
{
    int len = (int)strlen(noun);
    int off = 0;
    char *p = *out;
    for (int m = 0; m < seg->ncomp && m < CNN_MAX_COMP; m++) {
        if (genitive)
            adjust_cnoun_Wzi(noun, seg, m);
        int n = 2 * seg->nsyl[m];
        if (off + n > len)
            n = len - off;
        memcpy(p, noun + off, n);
        p += n;
        off += n;
        bool last = m + 1 >= seg->ncomp;
        *p++ = (char)(last || !delim ? 0 : delim);
    }
    *out = p;
    return delim ? 1 : seg->ncomp;
}

int genNounCompKSSM(const char *noun, char *out, int *second, int delim, int *dicflag)
{
    CNN_SEG seg[CNN_SEG_ARRAY];
    int nrec = c_noun(noun, seg, 0, dicflag);
    char *p = out;
    int result = 0;
    if (seg[0].ncomp >= 2)
        result = write_record(noun, &seg[0], &p, delim, false);
    if (!second)
        return result;
    *second = 100;
    if (nrec >= 2 && seg[1].ncomp >= 2 && (result == 0 || seg[1].score <= 20)) {
        *second = result ? result : 100;
        result += write_record(noun, &seg[1], &p, delim, true);
    }
    return result;
}

const char *ending_noun_check(const char *noun, int *len)
{
    int n = (int)strlen(noun);
    if (n <= 7)
        return 0;
    for (int start = 4; n - start >= 4; start += 2) {
        const char *tail = noun + start;
        const char *patn = acc_cnndic(tail);
        if (patn) {
            *len = n - start;
            return patn;
        }
        unsigned char pos = 0;
        int dinf = acc_noun_dic(tail, n - start, &pos);
        if (dinf != 0 && dinf != TUK_DINF_COMPOUND) {
            *len = n - start;
            return "0";
        }
    }
    *len = 0;
    return 0;
}
