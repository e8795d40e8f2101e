/*
 * Position pickers of the ambiguity pass: each scans a word's ranked
 * readings in order and names the first that passes its test. The word
 * lists are the dependent nouns and auxiliary verbs the rules look for.
 */
#include "ambig_internal.h"
#include "tuk_ambig.h"
#include "tuk_joemlist.h"
#include "tuk_pos.h"

typedef bool (*reading_test)(const TUK_KWORD *c, const void *arg);

static int first_position(const TUK_WORD *w, reading_test test, const void *arg, int none)
{
    if (!w)
        return none;
    for (int p = 1; p <= w->nbest; p++) {
        const TUK_KWORD *c = reading_at_const(w, p);
        if (c && test(c, arg))
            return p;
    }
    return none;
}

template <size_t N>
static bool noun_with_stem(const TUK_KWORD *c, const char *const (&stems)[N])
{
    return c->pos == 'N' && same_as_any(c->stem, stems);
}

template <size_t N>
static bool verb_with_stem(const TUK_KWORD *c, const char *const (&stems)[N])
{
    return c->pos == 'V' && same_as_any(c->stem, stems);
}

static const char *const EUL_nouns[] = {"\xBC\xF6" /* 수 */, "\xB6\xA7" /* 때 */, "\xB0\xCD" /* 것 */, "\xB5\xA5" /* 데 */, "\xC1\xF6" /* 지 */, "\xC0\xFB" /* 적 */, "\xC1\xD9" /* 줄 */, "\xC5\xCE" /* 턱 */, "\xC5\xCD" /* 터 */};
static const char *const EUN_nouns[] = {"\xC1\xF6" /* 지 */, "\xB5\xA5" /* 데 */, "\xC3\xA4" /* 채 */, "\xC3\xBC" /* 체 */, "\xB5\xED" /* 듯 */, "\xB0\xCD" /* 것 */, "\xC0\xCC\xB7\xA1" /* 이래 */, "\xC8\xC4" /* 후 */,
                                        "\xC3\xB4" /* 척 */, "\xC0\xFB" /* 적 */, "\xC6\xED" /* 편 */, "\xC1\xD9" /* 줄 */, "\xC1\xA1" /* 점 */, "\xC1\xDF" /* 중 */};
static const char *const NEUN_nouns[] = {"\xB5\xED" /* 듯 */, "\xB5\xA5" /* 데 */, "\xB0\xCD" /* 것 */, "\xC3\xB4" /* 척 */, "\xC6\xED" /* 편 */, "\xC1\xDF" /* 중 */};
static const char *const Wf_xverbs[] = {
    "\xBA\xB8" /* 보 */, "\xC0\xD6" /* 있 */, "\xB0\xA1" /* 가 */, "\xB0\xA1\xC1\xF6" /* 가지 */, "\xB3\xAA\xB0\xA1" /* 나가 */, "\xB3\xAA\xBF\xC0" /* 나오 */, "\xB3\xBB" /* 내 */, "\xB3\xBB\xB7\xC1\xB0\xA1" /* 내려가 */, "\xB3\xF5" /* 놓 */, "\xB4\xDE" /* 달 */, "\xB4\xEB" /* 대 */, "\xB5\xCE" /* 두 */,
    "\xB5\xE5\xB8\xAE" /* 드리 */, "\xB5\xE9" /* 들 */, "\xB5\xE9\xBE\xEE\xB0\xA1" /* 들어가 */, "\xB8\xD4" /* 먹 */, "\xB9\xD9\xC4\xA1" /* 바치 */, "\xB9\xF6\xB8\xA9\xC7\xCF" /* 버릇하 */, "\xB9\xF6\xB8\xAE" /* 버리 */, "\xBA\xB8\xC0\xCC" /* 보이 */, "\xBA\xCE\xC4\xA1" /* 부치 */, "\xBA\xD9\xC0\xCC" /* 붙이 */,
    "\xBA\xFC\xC1\xF6" /* 빠지 */, "\xBD\xD7" /* 쌓 */, "\xBF\xC0" /* 오 */, "\xC0\xDA\xBA\xFC\xC1\xF6" /* 자빠지 */, "\xC1\xA5\xC8\xF7" /* 젖히 */, "\xC1\xA6\xB3\xA2" /* 제끼 */, "\xC1\xA6\xC4\xA1" /* 제치 */, "\xC1\xD6" /* 주 */, "\xC4\xA1\xBF\xEC" /* 치우 */, "\xC5\xCD\xC1\xF6" /* 터지 */};
static const char *const Al_xverbs[] = {"\xB0\xE8\xBD\xC3" /* 계시 */, "\xB5\xE9" /* 들 */, "\xBD\xCD" /* 싶 */, "\xBD\xCD\xBE\xEE\xC7\xCF" /* 싶어하 */, "\xC0\xD6" /* 있 */, "\xBA\xB8" /* 보 */, "\xC1\xF6" /* 지 */};
static const char *const Ag_xverbs[] = {"\xB5\xC7" /* 되 */, "\xC7\xCF" /* 하 */};

int get_josa_result(const TUK_WORD *w, const char *josa)
{
    return first_position(w, [](const TUK_KWORD *c, const void *a) {
        return same(c->josa, static_cast<const char *>(a));
    }, josa, -1);
}

int get_EUL_noun_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return noun_with_stem(c, EUL_nouns);
    }, nullptr, 0);
}

int get_EUN_noun_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return noun_with_stem(c, EUN_nouns);
    }, nullptr, 0);
}

int get_NEUN_noun_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return noun_with_stem(c, NEUN_nouns);
    }, nullptr, 0);
}

int get_Wf_xverb_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return verb_with_stem(c, Wf_xverbs);
    }, nullptr, 0);
}

int get_Al_xverb_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return verb_with_stem(c, Al_xverbs);
    }, nullptr, 0);
}

int get_Ag_xverb_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return verb_with_stem(c, Ag_xverbs);
    }, nullptr, 0);
}

int get_verb_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return c->patn == 11 || c->patn == 12;
    }, nullptr, -1);
}

/* The first candidate slot read as a whole-word particle. */
int get_josastem_result(const TUK_WORD *w)
{
    if (!w)
        return -1;
    for (int s = 0; s < w->ncand && s < TUK_MAX_CAND; s++)
        if (w->cand[s].pos == 'j')
            return s;
    return -1;
}

int get_trans_verb_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return is_transitive(c) != 0;
    }, nullptr, -1);
}

int get_ending_eomi_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return is_elist_ending(c->eomi_dcmp) != 0;
    }, nullptr, -1);
}

int get_no_ending_eomi_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return !is_elist_ending(c->eomi_dcmp);
    }, nullptr, -1);
}

int get_ADV_ADJ_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return c->pos == 'B' || (c->patn != 21 && strchr_dinf(c->dinf, 'B')) ||
               strchr_dinf(c->dinf, 'J');
    }, nullptr, 0);
}

int get_noun_stem_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return c->pos == 'N' && c->vsfx == 0;
    }, nullptr, -1);
}

int get_NSM_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return c->dinf != 0 && c->patn == 3;
    }, nullptr, -1);
}

int get_wordpatn_result(const TUK_WORD *w, int patn)
{
    return first_position(w, [](const TUK_KWORD *c, const void *a) {
        return c->patn == *static_cast<const int *>(a);
    }, &patn, -1);
}

int get_xnoun_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return c->pos == 'N' && strchr_dinf(c->dinf, 'U');
    }, nullptr, -1);
}

int exist_NOUN_result(const TUK_WORD *w)
{
    return first_position(w, [](const TUK_KWORD *c, const void *) {
        return c->pos == 'N' && c->dinf != 6;
    }, nullptr, 0);
}

int is_DETnum(const char *s)
{
    static const char *const numerals[] = {
        "\xC7\xD1" /* 한 */, "\xB5\xCE" /* 두 */, "\xBC\xBC" /* 세 */, "\xB3\xD7" /* 네 */, "\xB4\xD9\xBC\xB8" /* 다섯 */, "\xBF\xA9\xBC\xB8" /* 여섯 */, "\xC0\xCF\xB0\xF6" /* 일곱 */, "\xBF\xA9\xB4\xFC" /* 여덟 */, "\xBE\xC6\xC8\xA9" /* 아홉 */, "\xBC\xAD\xB3\xCA" /* 서너 */, "\xB3\xCA\xB5\xA1" /* 너덧 */,
        "\xB4\xEB\xBF\xA9\xBC\xB8" /* 대여섯 */, "\xBF\xB9\xB4\xD2\xB0\xF6" /* 예닐곱 */, "\xBF\xAD" /* 열 */, "\xBD\xBA\xB9\xAB" /* 스무 */, "\xBC\xAD\xB8\xA5" /* 서른 */, "\xB8\xB6\xC8\xE7" /* 마흔 */, "\xBD\xAE" /* 쉰 */, "\xBF\xB9\xBC\xF8" /* 예순 */, "\xC0\xCF\xC8\xE7" /* 일흔 */, "\xBF\xA9\xB5\xE7" /* 여든 */, "\xBE\xC6\xC8\xE7" /* 아흔 */};
    return same_as_any(s, numerals);
}
