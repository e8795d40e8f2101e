/*
 * Guessing for words the dictionaries do not confirm: a verb stem re-read
 * as noun + verb, a noun stem read as a compound of dictionary nouns or a
 * noun + pseudo-suffix, as prefix + noun, or as a noun before a fused form
 * of 하 (생각치 for 생각하지).
 */
#include <utility>
#include "tuk_guess.h"
#include "tuk_maindic.h"
#include "tuk_failed.h"
#include "recog_internal.h"

using namespace recog;

// Rewrites candidates in place, with postproc as the entry that walks the word's readings. A verb
// goes to split_noun_verb; other readings go to CPA_chk, which tries compound, prefix and fused 하
// in that order and stops at the first that fits. The guesses rest on dictionary lookups of parts
// of the stem, cut at byte offsets with two bytes to a syllable. abbr_chk can also append a copy
// of the unchanged reading to the frame, so a guess there need not replace the original.
static constexpr int kPseudoSuffixes[] = {
    hs("계"), hs("과"), hs("국"), hs("급"), hs("껏"), hs("단"), hs("력"),
    hs("류"), hs("률"), hs("부"), hs("비"), hs("사"), hs("실"), hs("씩"),
    hs("원"), hs("율"), hs("점"), hs("직"), hs("회")};
static constexpr int kPrefixes[] = {
    hs("고"), hs("과"), hs("구"), hs("끝"), hs("대"), hs("뒷"), hs("미"),
    hs("불"), hs("비"), hs("새"), hs("소"), hs("순"), hs("신"), hs("앞"),
    hs("저"), hs("첫")};
static constexpr int kNumeralDeterminers[] = {
    hs("네"), hs("두"), hs("몇"), hs("세"), hs("열"), hs("한")};
static constexpr int kOneSylNounDeterminers[] = {
    hs("그"), hs("네"), hs("두"), hs("몇"), hs("세"), hs("열"), hs("이"),
    hs("저"), hs("한")};

/* Stem-final syllables, ending-initial syllables and pairs that block the
 * noun + verb split. */
static constexpr int kBlockStemLast[] = {
    hs("감"), hs("대"), hs("잘"), hs("싣"), hs("졸"), hs("약"), hs("녹"), hs("안")};
static constexpr int kBlockEomiFirst[] = {
    hs("대"), hs("요"), hs("기"), hs("군"), hs("소")};
static constexpr int kBlockPairs[][2] = {
    {hs("사"), hs("고")}, {hs("적"), hs("자")}, {hs("가"), hs("든")}};

int pseudo_suffix(int syl) { return in_set(syl, kPseudoSuffixes) ? 1 : 0; }
int prefix(int syl) { return in_set(syl, kPrefixes) ? 1 : 0; }
int pseudo_prefix_0(int syl) { return in_set(syl, kOneSylNounDeterminers) ? 1 : 0; }
int pseudo_prefix_1(int syl) { return in_set(syl, kNumeralDeterminers) ? 1 : 0; }

int pseudo_prefix_2(const char *stem)
{
    if (!stem || std::strlen(stem) < 4)
        return 0;
    int a = syl_at(stem, 0), b = syl_at(stem, 2);
    return ((a == hs("어") && b == hs("떤")) || (a == hs("무") && b == hs("슨"))) ? 1 : 0;
}

int lastsyl_Gl_Wzi(const char *s)
{
    int n = s ? static_cast<int>(std::strlen(s)) : 0;
    int z = last_syl(s, n);
    return (n >= 2 && (z == hs("도") || z == hs("의"))) ? 1 : 0;
}

int check_stemEomi(int sh, int sl, int eh, int el)
{
    // The syllables arrive as separate high and low bytes; the masks stop a sign-extended byte
    // from spoiling the joined code.
    int z = (sh & 0xFF) << 8 | (sl & 0xFF);
    int e = (eh & 0xFF) << 8 | (el & 0xFF);
    if (in_set(z, kBlockStemLast) || in_set(e, kBlockEomiFirst))
        return 1;
    for (const auto &p : kBlockPairs)
        if (p[0] == z && p[1] == e)
            return 1;
    return 0;
}

/* Is the part of stem from byte off, n bytes long, a dictionary noun. */
static bool noun_part(const char *stem, int off, int n)
{
    char part[TUK_STEM_SIZE];
    // Bounds the end of the part by the size of a stem field, which also leaves room for the
    // terminator in the local buffer.
    if (n <= 0 || off + n >= TUK_STEM_SIZE)
        return false;
    std::memcpy(part, stem + off, n);
    part[n] = 0;
    unsigned char d = 0;
    return acc_noun_dic(part, n, &d) != 0;
}

/* The splits of cmpd as (offset, length) lists; the first whose parts are
 * all nouns wins. Returns the number of parts, 0 when none fits. */
struct Split {
    // Offsets and lengths are in bytes. Lists are tried from the top, so ten bytes are read as 2 +
    // 3 syllables before 3 + 2.
    int n;
    int part[3][2];
};

static int find_compound_split(const char *stem, Split *out)
{
    int len = static_cast<int>(std::strlen(stem));
    static const Split k8[] = {{2, {{4, 4}, {0, 4}}}};
    static const Split k10[] = {{2, {{4, 6}, {0, 4}}}, {2, {{6, 4}, {0, 6}}}};
    static const Split k12a[] = {{2, {{8, 4}, {0, 8}}}, {3, {{8, 4}, {4, 4}, {0, 4}}}};
    static const Split k12b[] = {{2, {{6, 6}, {0, 6}}}, {2, {{4, 8}, {0, 4}}}};
    auto all_nouns = [&](const Split &s) {
        for (int i = 0; i < s.n; i++)
            if (!noun_part(stem, s.part[i][0], s.part[i][1]))
                return false;
        return true;
    };
    auto try_list = [&](const Split *list, int count) {
        for (int i = 0; i < count; i++)
            if (all_nouns(list[i])) {
                if (out)
                    *out = list[i];
                return list[i].n;
            }
        return 0;
    };
    if (len == 6) {
        // The last syllable is matched against the suffix list, not looked up as a noun, yet it
        // counts as a part: a two-syllable noun + 회 returns 2.
        if (noun_part(stem, 0, 4) && pseudo_suffix(syl_at(stem, 4))) {
            if (out)
                *out = Split{2, {{0, 4}, {4, 2}}};
            return 2;
        }
        return 0;
    }
    if (len == 8)
        return try_list(k8, 1);
    if (len == 10)
        return try_list(k10, 2);
    if (len == 12) {
        /* 4+2 and 2+2+2 only when the last two syllables are a noun */
        int r = noun_part(stem, 8, 4) ? try_list(k12a, 2) : 0;
        return r ? r : try_list(k12b, 2);
    }
    return 0;
}

int cmpd(const char *stem)
{
    return stem && find_compound_split(stem, nullptr) ? 1 : 0;
}

int cmpd_2(TUK_KWORD *c, char *out)
{
    if (!c || !out)
        return 0;
    // Cleared before the search, so a stem that does not split leaves an empty string.
    out[0] = 0;
    Split s{};
    int n = find_compound_split(c->stem, &s);
    if (!n)
        return 0;
    /* the components in word order, one blank between them */
    int starts[3], lens[3];
    // The lists name the tail first, so the parts are sorted by offset before they are written.
    // The output needs the stem's bytes, a blank for each extra part and a terminator: three
    // two-syllable parts take 12 + 2 + 1 = 15.
    for (int i = 0; i < n; i++) {
        starts[i] = s.part[i][0];
        lens[i] = s.part[i][1];
    }
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++)
            if (starts[j] < starts[i]) {
                std::swap(starts[i], starts[j]);
                std::swap(lens[i], lens[j]);
            }
    int o = 0;
    for (int i = 0; i < n; i++) {
        if (i)
            out[o++] = ' ';
        std::memcpy(out + o, c->stem + starts[i], lens[i]);
        o += lens[i];
    }
    out[o] = 0;
    return n;
}

int pref_chk(const char *stem)
{
    int len = stem ? static_cast<int>(std::strlen(stem)) : 0;
    if (len < 4 || len >= TUK_STEM_SIZE)
        return 0;
    int f = syl_at(stem, 0), s = syl_at(stem, 2);
    // A listed prefix settles the answer, even when the lookup fails. 저 is also a one-syllable
    // determiner, but it never reaches that test.
    if (prefix(f))
        return noun_part(stem, 2, len - 2) ? 1 : 0;
    if (len == 6 && pseudo_prefix_1(f))
        return noun_part(stem, 2, 4) ? 1 : 0;
    // A two-syllable stem leaves one syllable after the determiner, which is checked with acc1syl;
    // 이와 is accepted without a lookup.
    if (len == 4 && pseudo_prefix_0(f))
        return (acc1syl(0, s) != 0 || (f == hs("이") && s == hs("와"))) ? 1 : 0;
    if ((len == 6 || len == 8) && pseudo_prefix_2(stem))
        return noun_part(stem, 4, len - 4) ? 1 : 0;
    return 0;
}

/* A fused syllable of 하 back in its ending form: ㅋ -> ㄱ, ㅊ -> ㅈ. */
static int unfuse(int code)
{
    if (tuk_cho(code) == TUK_CHO_K)
        return tuk_set_cho(code, TUK_CHO_G);
    if (tuk_cho(code) == TUK_CHO_CH)
        return tuk_set_cho(code, TUK_CHO_J);
    return code;
}

static constexpr int kFusedOne[] = {hs("치"), hs("케"), hs("키")};
static constexpr int kFusedTwo[][2] = {
    {hs("치"), hs("도")}, {hs("컨"), hs("대")}, {hs("키"), hs("로")}, {hs("코"), hs("자")}};

int cut_abbr(const char *stem, char *out, TUK_KWORD *c)
{
    int len = stem ? static_cast<int>(std::strlen(stem)) : 0;
    // At least three syllables are required, so cutting a two-syllable fused ending still leaves
    // one syllable of stem.
    if (len < 6 || len >= TUK_STEM_SIZE || !out || !c)
        return 0;
    std::memcpy(out, stem, len + 1);
    int z = syl_at(stem, len - 2), y = syl_at(stem, len - 4);
    // For 생각치, z is 치: the ending becomes 지 and out keeps 생각. The pairs below cut two syllables
    // and restore the first, so 생각컨대 gives 생각 and 건대.
    if (in_set(z, kFusedOne)) {
        set_syl_str(c->eomi, unfuse(z));
        out[len - 2] = 0;
        return 1;
    }
    for (const auto &p : kFusedTwo)
        if (p[0] == y && p[1] == z) {
            tuk_put_code(c->eomi, unfuse(y));
            tuk_put_code(c->eomi + 2, z);
            c->eomi[4] = 0;
            out[len - 4] = 0;
            return 1;
        }
    return 0;
}

/* Appends the reading as it stood before the guess (its ending cleared). */
static void keep_unguessed(TUK_WORD *w, const TUK_KWORD *before, int n)
{
    // With more than nine readings no copy is kept, and the guess still goes ahead in the original
    // slot.
    if (n > 9)
        return;
    int slot = append_copy(w, before);
    if (slot < 0)
        return;
    TUK_KWORD *k = &w->cand[slot];
    k->eomi[0] = 0;
    k->dinf = before->dinf;
    k->origin = before->origin;
    std::memcpy(k->stem2, before->stem2, TUK_STEM2_SIZE);
}

int abbr_chk(const char *stem, TUK_KWORD *c, TUK_WORD *w)
{
    if (!stem || !c || !w)
        return 0;
    int n = w->ncand;
    // Taken before cut_abbr, which writes the restored ending into c and would otherwise spoil the
    // copy that is kept.
    TUK_KWORD before = *c;
    char own[TUK_STEM_SIZE];
    set_str(own, TUK_STEM_SIZE, stem);
    char buf[TUK_STEM_SIZE + 2];
    if (!cut_abbr(own, buf, c))
        return 0;
    int bl = static_cast<int>(std::strlen(buf));
    unsigned char d = 0;
    // The noun is tried first: 생각 found here gives a noun reading with the ending 지. If that
    // fails, 하 is appended and the result is looked up as a verb stem.
    if (acc_noun_dic(buf, bl, &d)) {
        keep_unguessed(w, &before, n);
        c->patn = 3;
        c->pos = 'N';
        set_str(c->stem, TUK_STEM_SIZE, buf);
        c->vsfx = 2;
        c->dinf = 1;
        return 1;
    }
    tuk_put_code(buf + bl, tuk_syl(TUK_CHO_H, TUK_JUNG_A));
    buf[bl + 2] = 0;
    if (acc_verb_dic(buf, bl + 2, &d)) {
        keep_unguessed(w, &before, n);
        c->patn = 11;
        c->pos = 'V';
        set_str(c->stem, TUK_STEM_SIZE, buf);
        c->dinf = 1;
        return 1;
    }
    // Neither lookup confirmed the cut, so the ending that cut_abbr wrote must not stay on the
    // reading.
    c->eomi[0] = 0;
    return 0;
}

int CPA_chk(const char *stem, TUK_KWORD *c, TUK_WORD *w)
{
    if (!stem || !c || !w)
        return 0;
    int len = static_cast<int>(std::strlen(stem));
    // A three-syllable noun with nsfx already set is not tried as a compound, whose only split at
    // that length is noun + suffix.
    if (c->pos == 'N' && !(len == 6 && c->nsfx) && cmpd(stem)) {
        c->dinf = 10;
        c->pos2 = 'C';
        c->origin = 3;
        return 2;
    }
    if (c->pos == 'N' && pref_chk(stem)) {
        c->dinf = 10;
        c->origin = 5;
        return 3;
    }
    if (c->patn == 1 && abbr_chk(stem, c, w)) {
        c->dinf = 10;
        c->origin = 2;
        return 2;
    }
    return 0;
}

/* The noun + verb re-split of a three- or four-syllable verb stem. The
 * lookups go into temporaries and the candidate is written only when both
 * parts are found, so a candidate no rule fits is left unchanged. */
static void split_noun_verb(TUK_KWORD *c)
{
    int len = stem_len(c);
    if (len < 6 || len > 8 || len % 2)
        return;
    if (c->patn != 11 && c->patn != 12)
        return;
    // These codes mark fused or irregular cuts, along with plain endings in ㄹ or ㅁ; such readings
    // are not split again.
    if (c->eomi_var == 13 || (c->eomi_var >= 4 && c->eomi_var <= 12))
        return;
    int z = last_syl(c->stem, len), e = first_syl(c->eomi);
    if (check_stemEomi(z >> 8, z & 0xFF, e >> 8, e & 0xFF))
        return;
    if (is_rareEomi(c->eomi) || is_rareEomi_Wi(c->eomi))
        return;
    unsigned char vd = 0;
    // The noun is fixed at two syllables, leaving one or two for the verb: 공부하 is looked up as 공부
    // and 하.
    if (!noun_part(c->stem, 0, 4))
        return;
    if (!acc_verb_dic(c->stem + 4, len - 4, &vd))
        return;
    c->dinf = vd;
    // The verb part must be copied out before the stem is cut to the noun, because it lies in the
    // bytes that are cut off.
    set_str(c->stem2, TUK_STEM2_SIZE, c->stem + 4);
    cut_at(c->stem, 4);
    c->pos = 'N';
    c->patn = 31;
    c->origin = 7;
}

int postproc(TUK_WORD *w)
{
    if (!w)
        return 0;
    int result = 0;
    // The count is fixed before the loop, so copies appended by abbr_chk are not themselves
    // guessed at.
    int n = w->ncand;
    if (n > TUK_MAX_CAND)
        n = TUK_MAX_CAND;
    for (int i = 0; i < n; i++) {
        TUK_KWORD *c = &w->cand[i];
        if (c->pos == 'V') {
            split_noun_verb(c);
            continue;
        }
        // CPA_chk may overwrite c->stem, so it gets a copy to read from.
        char stem[TUK_STEM_SIZE];
        set_str(stem, TUK_STEM_SIZE, c->stem);
        int a = CPA_chk(stem, c, w);
        // The last compound or fused-form guess decides the result. A prefix guess returns 3: it
        // changes the candidate but not the result.
        if (a == 1 || a == 2)
            result = a;
    }
    return result;
}
