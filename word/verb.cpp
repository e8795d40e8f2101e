/*
 * The verb recogniser: the type check of a dictionary entry against the
 * conjugation type the ending isolation recorded, and is_verb, which tries
 * every reading a predicate stem may hide (dropped copula, the stem itself,
 * verbal suffix, prefixes 안/못/되, auxiliary verbs, 지 + 않/못하).
 */
#include <cctype>
#include "tuk_verb.h"
#include "tuk_ascii.h"
#include "tuk_copula.h"
#include "tuk_noun.h"
#include "tuk_xverb.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"
#include "tuk_syllable.h"
#include "recog_internal.h"

using namespace recog;

/* Irregular types 1..7 and the letter their dicpos string must hold. */
static constexpr char kIrregularLetter[8] = {0, 'd', 'b', 'l', 'r', 's', 'u', 'h'};

static const char *dicpos_of(int d)
{
    if (d < 0 || d >= TUK_DICPOS_COUNT)
        return "";
    const char *s = dicpos_string(d);
    return s ? s : "";
}

static bool is_upper(char ch) { return ch >= 'A' && ch <= 'Z'; }

int regular_v(int dinf)
{
    const char *s = dicpos_of(dinf);
    int n = static_cast<int>(std::strlen(s));
    for (int pos = 1; pos <= n; pos += 2)
        if (s[pos] == 0 || is_upper(s[pos]))
            return 1;
    return 0;
}

int match_vtype(int t, int p, int d)
{
    if (d <= 0 || d >= TUK_DICPOS_COUNT)
        return d > 0 ? 0 : d;
    const char *s = dicpos_of(d);
    if (t >= 1 && t <= 7)
        return std::strchr(s, kIrregularLetter[t]) ? d : 0;
    if (t == 18)
        return regular_v(d) ? d : 0;
    if (t == 19) {
        if (p == 0 && std::strlen(s) <= 2 && (s[0] == 'J' || s[0] == 'K') &&
            !is_upper(s[1]))
            return 0;
        return d;
    }
    if (t == 20) {
        if (p == 0 && !std::strchr(s, 'J') && !std::strchr(s, 'I') &&
            !std::strchr(s, 'K'))
            return 0;
        return d;
    }
    return d;
}

int copy_kword2(TUK_WORD *w, TUK_KWORD *c)
{
    if (w->ncand > 9)
        return 0;
    int slot = append_copy(w, c);
    if (slot < 0)
        return 0;
    w->cand[slot].dinf = c->dinf;
    c->vsfx = 0;
    c->stem2[0] = 0;
    return 1;
}

int verb_prefix(int syl)
{
    return (syl == hs("안") || syl == hs("못") || syl == hs("되")) ? 1 : 0;
}

int is_AgAl(int syl) { return (syl == hs("게") || syl == hs("고")) ? 1 : 0; }

static constexpr int kAfterGe[] = {hs("까"), hs("가"), hs("나"), hs("오"), hs("끄")};
static constexpr int kAfterGo[] = {hs("자"), hs("서"), hs("기"), hs("이")};

int check_AgAl(const char *stem, int len)
{
    if (!stem || len <= 4 || static_cast<int>(std::strlen(stem)) < len)
        return 0;
    int z = syl_at(stem, len - 2), y = syl_at(stem, len - 4);
    if (z == hs("에"))
        return 0;
    if ((y == hs("게") && in_set(z, kAfterGe)) || (y == hs("고") && in_set(z, kAfterGo)))
        return 0;
    if (is_AgAl(y))
        return 2;
    if (len > 6 && is_AgAl(syl_at(stem, len - 6)) && y != hs("기"))
        return 4;
    return 0;
}

int chk_Xi_QlU(const char *stem, int len, int last)
{
    if (!stem || len < 4 || static_cast<int>(std::strlen(stem)) < len)
        return 0;
    if (last == hs("않") && syl_at(stem, len - 4) == hs("지"))
        return 2;
    if (len > 7 && last == hs("하") && syl_at(stem, len - 4) == hs("못") &&
        syl_at(stem, len - 6) == hs("지"))
        return 4;
    return 0;
}

int check_UzIfD(TUK_KWORD *c, int len, int last)
{
    if (len < 4 || stem_len(c) < len)
        return 0;
    int e = first_syl(c->eomi);
    if (last != hs("러") || std::strlen(c->eomi) != 2 || e != tuk_lone_consonant(TUK_CHO_N) ||
        syl_at(c->stem, len - 4) != hs("스"))
        return 0;
    put_syl(c->stem, len - 2, tuk_set_jong(last, TUK_JONG_B));
    unsigned char d = 0;
    if (acc_verb_dic(c->stem, len, &d)) {
        c->dinf = d;
        return 1;
    }
    return 0;
}

/* The contracted ㄻ of the word (삶 written for 살 + ㅁ): read the word's
 * own syllable where the stem's last one stands. */
static int restore_LM_final(TUK_WORD *w, TUK_KWORD *c, int len)
{
    int wl = slen(w->word, TUK_WORD_SIZE);
    /* An ASCII-headed word is analysed by its Hangul tail: the stem's
     * bytes start after the head in the frame's word. */
    int head = last_ascii_char(w->word, wl) + 1;
    if (len < 2 || head + len > wl)
        return 0;
    int k = KSSMcode(static_cast<unsigned char>(w->word[head + len - 2]),
                     static_cast<unsigned char>(w->word[head + len - 1]));
    if (!k || tuk_jong(k) != TUK_JONG_LM)
        return 0;
    put_syl(c->stem, len - 2, tuk_set_jong(syl_at(c->stem, len - 2), TUK_JONG_L));
    return 1;
}

/* State of one is_verb call that its steps share. */
struct VerbCall {
    TUK_WORD *w;
    int i;
    TUK_KWORD *c;
    int len;
    int last;
    char saved[TUK_STEM_SIZE];
    unsigned char patn0;
    char pos0;
    int r;
    int s;
    bool x;
    bool lm;

    void reset()
    {
        c->dinf = 0;
        c->patn = patn0;
        c->pos = pos0;
        std::memcpy(c->stem, saved, TUK_STEM_SIZE);
    }
    /* Keeps the current reading as a copy; +10 on r when asked. */
    void keep_reading(bool raise)
    {
        if (copy_kword2(w, c) && raise && (r == 1 || r == 2))
            r += 10;
    }
};

/* Step 4: the stem itself in the dictionary. Returns -1 to go on, or the
 * result of the whole call. */
static int stem_in_dictionary(VerbCall &v, bool lm)
{
    TUK_KWORD *c = v.c;
    if (v.len > 12)
        return -1;
    if (acc_verb_dic(c->stem, v.len, &c->dinf))
        c->dinf = static_cast<unsigned char>(match_vtype(c->irr, c->pomi, c->dinf));
    if (!c->dinf)
        return -1;
    if (lm)
        return 1;
    bool fin_l = tuk_jong(v.last) == TUK_JONG_L;
    if (c->pomi == 0 && fin_l && std::strlen(c->eomi) == 2 && first_syl(c->eomi) == hs("음"))
        c->dinf = 0;
    else
        v.r = 1;
    int el = static_cast<int>(std::strlen(c->eomi));
    if (c->pomi == 0 && tuk_has_final(v.last) && first_syl(c->eomi) == hs("소") &&
        el >= 2 && el <= 4 && !std::strchr(dicpos_of(c->dinf), 'J')) {
        c->dinf = 0;
        return 0;
    }
    return -1;
}

/* Step 8: 안, 못, 되 before a dictionary verb. The rest is taken from the
 * stem as it now stands (an earlier step may have cut it). */
static void prefixed_verb(VerbCall &v)
{
    TUK_KWORD *c = v.c;
    int cur = stem_len(c);
    if (c->dinf || v.r || cur < 4 || !verb_prefix(syl_at(c->stem, 0)))
        return;
    unsigned char d = 0;
    if (!acc_verb_dic(c->stem + 2, cur - 2, &d)) {
        c->dinf = 0;
        return;
    }
    c->origin = 6;
    c->dinf = static_cast<unsigned char>(match_vtype(c->irr, c->pomi, d));
    if (c->dinf)
        v.r = 2;
}

/* The main verb the auxiliary split left is a noun + 하, 되 or 시키 that is
 * no dictionary verb (생각해보, 사용되어오, 발전시켜오): the reading becomes
 * that noun + verbal suffix before the auxiliary, as 생각했 reads 생각 + 하.
 * Left as it was when the noun recogniser does not take the noun, or when
 * the noun would be one syllable (손해보 is no 손 + 하 + 어 + 보). */
static void noun_before_suffix(VerbCall &v)
{
    TUK_KWORD *c = v.c;
    int n = stem_len(c);
    if (c->dinf != TUK_DINF_DERIVED || n < 6)
        return;
    int z = last_syl(c->stem, n), k = 0;
    if (z == hs("하") || z == hs("되"))
        k = 2;
    else if (n >= 8 && z == hs("키") && syl_at(c->stem, n - 4) == hs("시"))
        k = 4;
    if (!k)
        return;
    TUK_KWORD verb = *c;
    int ncand = v.w->ncand, m = n - k;
    c->vsfx = static_cast<unsigned char>(vsf_index(c->stem + m));
    c->pos = 'N';
    c->dinf = 0;
    cut_at(c->stem, m);
    if (c->vsfx && is_noun(v.w, v.i, m, syl_at(c->stem, m - 2)) && c->dinf)
        return;
    *c = verb;
    v.w->ncand = ncand;
}

static void aux_after_AO(VerbCall &v)
{
    TUK_KWORD *c = v.c;
    int e = check_xverb(v.saved, v.len, v.last);
    /* An ending fused into the auxiliary still splits, a consonant one
     * (먹어준다, 만들어진) as a vowel one (먹어봐, 먹어줘); a stem the word
     * showed with ㄻ really ends in ㄹ, as no auxiliary does. */
    if (v.r == 1 || v.s == 1 || v.lm || !e)
        return;
    if (v.len - e == 2 && syl_at(v.saved, 0) == hs("나"))
        return;
    if (v.r || v.s)
        v.keep_reading(true);
    v.reset();
    v.r = cut_xverb(c, v.len, v.w, e, v.r);
    v.x = v.r == 0;
    if (v.r == 3)
        noun_before_suffix(v);
}

static void aux_after_GE_GO(VerbCall &v)
{
    TUK_KWORD *c = v.c;
    int g = check_AgAl(v.saved, v.len);
    if (v.r == 1 || c->stem2[0] || c->irr == 8 || !g)
        return;
    /* leaves the noun + 하 reading of 보고하 as the suffix step made it */
    if (go_noun_before_ha(v.saved, v.len, g))
        return;
    if (!v.x && (v.r || v.s))
        v.keep_reading(true);
    v.reset();
    v.r = cut_xverb2(c, v.len, g, v.r);
    if (v.r == 4)
        noun_before_suffix(v);
    if (c->dinf == 10 && v.w->status != 'S')
        v.w->status = 'W';
    if (v.r)
        v.s = 3;
}

/* Step 11: main verb + 지 + 않 / 못하. Returns -1 when it does not apply. */
static int ji_negation(VerbCall &v)
{
    TUK_KWORD *c = v.c;
    /* the byte positions are those of the stem at entry */
    if (stem_len(c) != v.len)
        return -1;
    int q = chk_Xi_QlU(c->stem, v.len, v.last);
    if (v.len <= 5 || !q)
        return -1;
    std::memcpy(c->stem2, c->stem + v.len - q, q);
    c->stem2[q] = 0;
    int main_len = v.len - q - 2;
    cut_at(c->stem, main_len);
    c->patn = static_cast<unsigned char>(add_xverb_ptn(c->patn));
    c->xomi = 11;
    return acc_verb_dic(c->stem, main_len, &c->dinf);
}

int is_verb(TUK_WORD *w, int i, TUK_KWORD *c, int len, int last)
{
    if (!w || !c || c->dinf)
        return 0;
    if (len < 2 || len >= TUK_STEM_SIZE || stem_len(c) < len)
        return 0;
    VerbCall v{w, i, c, len, last, {}, c->patn, c->pos, 0, 0, false, false};
    std::memcpy(v.saved, c->stem, TUK_STEM_SIZE);

    if (check_Wi_dropped(c, last))
        v.s = add_Wi_dropped_candi(w, c);
    v.lm = c->eomi_var == 13 && restore_LM_final(w, c, len);
    int done = stem_in_dictionary(v, v.lm);
    if (done >= 0)
        return done;
    if (len == 2)
        return v.r;
    if (check_UzIfD(c, len, last))
        return 1;
    int k = check_vsfx_pomi(c->stem, len, last, c->eomi, c->pomi);
    if (c->vsfx == 0 && k) {
        if (v.r)
            v.keep_reading(true);
        v.s = verbal_suffix(w, i, c, len, k, last);
        if (v.s == 0)
            v.s = 2;
    }
    prefixed_verb(v);
    aux_after_AO(v);
    aux_after_GE_GO(v);
    int neg = ji_negation(v);
    if (neg >= 0)
        return neg;
    if (v.s == 1)
        return -1;
    return v.r ? v.r : -v.s;
}
