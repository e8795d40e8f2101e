/*
 * The sentence driver: cuts a text into words, analyses and ranks every word
 * (or takes it from the high-frequency list), retries words that end in a
 * spoken form in their written form, and runs the sentence-wide passes in
 * their fixed order. Word analysis sees KSSM; after the back-conversion the
 * later passes and the callers see KS C 5601.
 */
#include <string.h>
#include "tuk_sentence.h"
#include "tuk_split.h"
#include "tuk_analyse.h"
#include "tuk_score.h"
#include "tuk_hfword.h"
#include "tuk_codes.h"
#include "tuk_variant.h"
#include "tuk_ambig.h"
#include "tuk_decomp.h"
#include "tuk_token.h"
#include "tuk_syllable.h"
#include "tuk_numeral.h"

/* A word is analysed from a copy of at most this many bytes. */
static const int WORD_COPY_LIMIT = 54;

int is_rparen_quote(const TUK_KWORD *c)
{
    if (c->pos != 'q')
        return 0;
    switch (c->stem[0]) {
    case ')': case '"': case '\'': case ']': case '>':
        return 1;
    }
    return 0;
}

static int follows_closing_mark(const TUK_OUTPUT *t, int i)
{
    if (i <= 0)
        return 0;
    const TUK_WORD *prev = &t->words[i - 1];
    return prev->ncand > 0 && is_rparen_quote(&prev->cand[0]);
}

int is_joem_result(TUK_WORD *w)
{
    /* 인 and 일 standing alone are rarely the nouns the dictionary has. */
    int in_or_il = (unsigned char)w->word[0] == 0xC0 &&
                   ((unsigned char)w->word[1] == 0xCE || (unsigned char)w->word[1] == 0xCF) &&
                   w->word[2] == 0;
    for (int k = 0; k < w->ncand && k < TUK_MAX_CAND; k++) {
        TUK_KWORD *c = &w->cand[k];
        if (c->pos == 'j' || c->pos == 'e') {
            w->nbest = 1;
            w->best[0] = (unsigned char)k;
            return 1;
        }
        if (c->pos == 'N' && in_or_il)
            c->dinf = 0;
    }
    return 0;
}

int autoconv_spoken_eomi(char *word)
{
    static constexpr int GU = tuk_syl(TUK_CHO_G, TUK_JUNG_U);
    static constexpr int GO = tuk_syl(TUK_CHO_G, TUK_JUNG_O);
    static constexpr int YO = tuk_syl(TUK_CHO_NG, TUK_JUNG_YO);
    static constexpr int O = tuk_syl(TUK_CHO_NG, TUK_JUNG_O);
    static constexpr int SI = tuk_syl(TUK_CHO_S, TUK_JUNG_I);
    static constexpr int DA = tuk_syl(TUK_CHO_D, TUK_JUNG_A);
    static constexpr int RA = tuk_syl(TUK_CHO_R, TUK_JUNG_A);
    static constexpr int EUP = tuk_syl(TUK_CHO_NG, TUK_JUNG_EU, TUK_JONG_B);
    static constexpr int SEUP = tuk_syl(TUK_CHO_S, TUK_JUNG_EU, TUK_JONG_B);
    static constexpr int NI = tuk_syl(TUK_CHO_N, TUK_JUNG_I);
    static constexpr int SE = tuk_syl(TUK_CHO_S, TUK_JUNG_E);
    static constexpr int SYEO = tuk_syl(TUK_CHO_S, TUK_JUNG_YEO);

    int len = (int)strlen(word);
    if (len < 6)
        return 0;
    char *p1 = word + len - 6, *p2 = word + len - 4, *p3 = word + len - 2;
    int s1 = tuk_code_at(p1), s2 = tuk_code_at(p2), s3 = tuk_code_at(p3);
    if (s2 == GU && s3 == YO) {
        tuk_put_code(p2, GO);
        return 1;
    }
    if (s2 == SI && s3 == YO) {
        tuk_put_code(p3, O);
        return 1;
    }
    /* 계세요, 주무세요: a stem ending in 시 + 어요, which the ending rules
     * know as 셔요. */
    if (s2 == SE && s3 == YO) {
        tuk_put_code(p2, SYEO);
        return 1;
    }
    if ((s2 == DA || s2 == RA) && s3 == GU) {
        tuk_put_code(p3, GO);
        return 1;
    }
    if (s1 == EUP && s2 == NI && s3 == DA) {
        tuk_put_code(p1, SEUP);
        return 1;
    }
    return 0;
}

void merge_2_results(TUK_WORD *frames, int target, int source)
{
    TUK_WORD *t = &frames[target];
    const TUK_WORD *s = &frames[source];
    int n = s->nbest > TUK_MAX_CAND ? TUK_MAX_CAND : s->nbest;
    for (int r = 0; r < n; r++) {
        const TUK_KWORD *src = &s->cand[s->best[r] % TUK_MAX_CAND];
        TUK_KWORD *dst = &t->cand[r];
        copy_kword(dst, src, r);
        dst->dinf = src->dinf;
        dst->score = src->score;
        /* The written form's readings come whole, their second stem and
         * origin too, so that no reading inherits the slot's stale ones. */
        memcpy(dst->stem2, src->stem2, sizeof dst->stem2);
        dst->origin = src->origin;
        t->best[r] = (unsigned char)r;
    }
    t->nbest = (unsigned char)n;
    t->ncand = n;
}

int chk_Wg_drop(const TUK_KWORD *c, const unsigned char *josa_vars)
{
    return c->josa[0] && (josa_vars[0] == 4 || josa_vars[0] == 7 || josa_vars[1] == 1);
}

void rec_josa_AgWg(TUK_OUTPUT *table)
{
    static constexpr int E = tuk_syl(TUK_CHO_NG, TUK_JUNG_E);
    for (int i = 0; i < table->nword && i < TUK_MAX_WORDS; i++) {
        TUK_WORD *w = &table->words[i];
        for (int k = 0; k < w->ncand && k < TUK_MAX_CAND; k++) {
            TUK_KWORD *c = &w->cand[k];
            if (!chk_Wg_drop(c, &c->josa_var))
                continue;
            size_t len = strnlen(c->josa, sizeof c->josa);
            /* A particle that would no longer fit is left as it is. */
            if (len + 2 >= sizeof c->josa)
                continue;
            memmove(c->josa + 2, c->josa, len + 1);
            tuk_put_code(c->josa, E);
        }
    }
}

void tukout_KSSM2KSC(TUK_OUTPUT *table, TUK_RUNMODE *rm)
{
    (void)rm;
    for (int i = 0; i < table->nword && i < TUK_MAX_WORDS; i++) {
        TUK_WORD *w = &table->words[i];
        if (w->status == 'H') {
            w->status = 'S';
            continue;
        }
        for (int k = 0; k < w->ncand && k < TUK_MAX_CAND; k++) {
            TUK_KWORD *c = &w->cand[k];
            if (c->pos != 'Q')
                KSSMtoKSC(c->stem);
            KSSMtoKSC(c->josa);
            KSSMtoKSC(c->eomi);
            KSSMtoKSC(c->stem2);
        }
    }
}

static void analyse_words(TUK_OUTPUT *table, TUK_RUNMODE *rm)
{
    /* Room for the two bytes a lone lead byte converts to. */
    char buf[TUK_WORD_SIZE + 2];
    for (int i = 0; i < table->nword && i < TUK_MAX_WORDS; i++) {
        TUK_WORD *f = &table->words[i];
        tuk_copy_bounded(buf, WORD_COPY_LIMIT + 1, f->word);
        if (rm->ApplyHighFreqDic && morph_anal_HFdic(buf, f)) {
            if (follows_closing_mark(table, i))
                is_joem_result(f);
            continue;
        }
        if (rm->HangulCodeInput == 1)
            KSCtoKSSM(buf);
        if (f->status == 'S')
            continue;
        f->status = Tuk(buf, f, rm);
        if (!(follows_closing_mark(table, i) && is_joem_result(f)))
            basic_score(f, rm);

        if (rm->run_mode == 2 || table->nword > 99 || f->status == 'S')
            continue;
        if (autoconv_spoken_eomi(buf)) {
            TUK_WORD *scratch = &table->words[TUK_SPOKEN_FRAME];
            memcpy(scratch->word, f->word, sizeof scratch->word);
            int st = Tuk(buf, scratch, rm);
            scratch->status = st;
            basic_score(scratch, rm);
            if (st == 'S')
                merge_2_results(table->words, i, TUK_SPOKEN_FRAME);
        }
    }
}

static void run_variant_pass(TUK_OUTPUT *table, TUK_RUNMODE *rm)
{
    switch (rm->JosaEomiVariant) {
    case 0:
        rec_josa_AgWg(table);
        break;
    case 1:
        normalize_JosaEomi(table);
        break;
    case 2:
        rec_eomi_variant(table);
        break;
    default:
        break;
    }
}

void morph_anal_TS(const char *text, TUK_OUTPUT *table, struct TUK_TOKENS *tokens,
                   TUK_RUNMODE *rm)
{
    /* The caller's text is only read: numerals are joined in a copy. */
    char work[TUK_TEXT_SIZE];
    size_t n = text ? strnlen(text, sizeof work - 1) : 0;
    if (n)
        memcpy(work, text, n);
    work[n] = 0;
    if (rm->NumeralConversion)
        adjust_numerals(work);

    rm->error_code = 0;
    sent2words(work, table, rm);
    if (tokens)
        init_ascii();
    analyse_words(table, rm);
    if (rm->NumeralConversion)
        for (int i = 0; i < table->nword && i < TUK_MAX_WORDS; i++)
            prefer_numeral_man(&table->words[i]);
    run_variant_pass(table, rm);
    if (rm->HangulCodeOutput == 1)
        tukout_KSSM2KSC(table, rm);
    if (rm->MorphAmbigResolution)
        morph_ambig_resolution(table);
    adjust_cnoun_result(table);
    if (tokens) {
        tukout2token(table, tokens, rm);
        if (rm->ExpandNPXMandVJX)
            expand_NV(tokens);
    }
}

TUK_OUTPUT *morph_anal(const char *text, struct TUK_TOKENS *tokens, TUK_RUNMODE *rm)
{
    morph_anal_TS(text, &TukOut, tokens, rm);
    return &TukOut;
}

int confirm_asp_words(const char *text)
{
    if (!pRunMode)
        return 0;
    morph_anal_TS(text, &TukOut, nullptr, pRunMode);
    for (int i = 0; i < TukOut.nword && i < TUK_MAX_WORDS; i++) {
        const TUK_WORD *w = &TukOut.words[i];
        if (w->status != 'S' || w->nbest == 0)
            continue;
        const TUK_KWORD *c = &w->cand[w->best[0] % TUK_MAX_CAND];
        size_t len = strnlen(w->word, sizeof w->word);
        if (c->patn == 2 && len > (i == 0 ? 3u : 5u))
            return 1;
        if (c->patn == 3 && len > 5)
            return 1;
        if (c->patn == 11 && len > 3)
            return 1;
    }
    return 0;
}
