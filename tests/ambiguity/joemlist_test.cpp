/*
 * The particle and ending decomposition lists: their order and flags, the
 * values the design fixes, the lookups and every predicate on a small
 * table of positives and negatives.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include "ambig_frames.h"
#include "tuk_joemlist.h"

using tuktest::ksc;
using tuktest::utf8;

namespace {

// Checks two sorted tables that map a particle or an ending to its decomposition, and the
// functions that read them. Expected rows are written as UTF-8 and converted to KS C bytes before
// lookup, since the tables hold KS C. Some tests compare single rows with exact values, while
// others sweep a whole table for order, flags, stars and known component forms. The later tests
// feed decomposition strings, stems and hand-built readings to the predicates, and finally check
// which readings of a word get a decomposition attached.
struct Given {
    bool eomi;
    const char *key;
    // The first character is the frequency flag, 1 or 0; blank-separated components follow, each a
    // category character and a form. In ending values one category carries a star: "0A은가 3*은" is
    // not frequent and has an A component 은가 and a starred 3 component 은.
    const char *value;
};

// The eomi flag picks the table because one key can stand in both: ㄴ is "03은" as a particle and
// "1C*은" as an ending.
const Given given_values[] = {
    {false, "ㄴ", "03은"},
    {false, "가", "11이"},
    {false, "같이까지만큼만이라도", "01같이 3까지 1만큼 3만 3이라도"},
    {false, "게", "01에게"},
    {false, "라고", "13이라고"},
    {false, "라곤", "02이라고 3은"},
    {false, "로", "11으로"},
    {false, "엔", "11에 3은"},
    {false, "엣", "01에 1의"},
    {false, "요", "03요"},
    {false, "처럼", "11처럼"},
    {false, "하고", "11하고"},
    {false, "같이까지는", "01같이 3까지 3은"},
    {false, "같이까진", "01같이 3까지 3은"},
    {true, "ㄴ", "1C*은"},
    {true, "ㄴ가", "1A*은가"},
    {true, "ㄴ가가", "0A은가 3*이"},
    {true, "ㄴ가는", "0A은가 3*은"},
    {true, "ㄴ간", "0A은가 3*은"},
    {true, "ㄴ가를", "1A은가 1*을"},
    {true, "ㄴ가요", "0A*은가 3요"},
    {true, "ㄴ가라는", "0A은가 A라 C*는"},
    {true, "ㄴ다고", "1B*는다고"},
    {true, "ㄴ다기보다는", "0A는다 D기 1*보다 3은"},
    {true, "ㅁ", "1D*음"},
    {true, "기", "1D*기"},
    {true, "기로", "1B*기로"},
    {true, "아", "1B*어"},
    {true, "지만", "1B*지마는"},
    {true, "면서", "1B*으면서"},
    {true, "아야겠다는", "0B어야 E겠 A다 C*는"},
    {true, "냐라고만은", "0A으냐 B*라고 3만 3은"},
};

TEST(JoemList, GivenValuesAreExact)
{
    // Pins the 14 particle rows and 18 ending rows, so a row added or dropped by accident fails
    // before the loop runs.
    ASSERT_EQ(sizeof given_values / sizeof given_values[0], 32u);
    for (const Given &g : given_values) {
        std::string key = ksc(g.key);
        const char *v = g.eomi ? acc_eomilist(key.c_str()) : acc_josalist(key.c_str());
        // A missing key must stop the test here, because building a std::string from a null
        // pointer in the next check is undefined.
        ASSERT_NE(v, nullptr) << g.key;
        EXPECT_EQ(std::string(v), ksc(g.value)) << g.key << " -> " << utf8(v);
    }
}

/* The forms each category may hold, in full form. */
struct Inventory {
    // Needed beside the category because 1 and 3 occur in both tables with different forms: 까지 is
    // allowed under 3 in both, but 마다 only for particles.
    bool eomi;
    char cat;
    // Separated by white space, and written in UTF-8 until form_sets converts them.
    const char *forms;
};

const Inventory inventories[] = {
    {false, '1', "같이 과 께 께다 께다가 께로 께서 대로 더러 마냥 마따나 만 만치 만큼 보고 "
                 "보다 아 에 에게 에게다 에게다가 에게로 에게서 에다 에다가 에서 으로 으로서 "
                 "으로써 을 의 이 이고 이니 이다 이라 이라서 이랑 이며 이시여 이여 처럼 토록 "
                 "하고 한테 한테다 한테다가 한테로 한테서"},
    {false, '2', "고 이라 이라고"},
    {false, '3', "까지 도 마다 마저 만 말고 밖에 부터 요 은 이나 이나마 이든 이든지 이라고 "
                 "이라도 이라야 이야 이야말로 인들 인즉 인즉슨 일랑 조차 치고 커녕 커니와"},
    {true, '1', "만 보다 에 에서 와 을 의 이"},
    {true, '3', "가 고 까지 도 로 만 부터 야 요 은 의 이 이나 이나마 이라는 이라도 이야 조차"},
    {true, 'C', "고 는 더라도 던 은 을 을만한"},
    {true, 'D', "기 음"},
    {true, 'E', "겠"},
    {true, 'A', "ㄴ가 거든 것다 게 게나 고 고말고 고지고 구나 구려 구료 구먼 군 나 나이까 "
                "나이다 네 노라 느냐 느뇨 느니라 는가 는걸 는고 는구나 는구려 는구료 는구먼 "
                "는군 는다 는단 는단다 는담 는답니까 는답니다 는답디까 는답디다 는데 는지 "
                "는지고 다 다고 다마다 다오 단다 답니다 답디다 더구나 더구려 더구먼 더군 더냐 "
                "더니 더니라 더니마는 더라 던 던가 던걸 던고 던데 데 라 라네 라니까 라오 란다 "
                "랍니까 랍니다 랍디까 랍디다 러니라 러니이까 러니이다 러이까 러이다 런가 로고 "
                "로구나 로구려 로구료 로구먼 로군 로다 로세 사오이다 사옵니까 사옵니다 "
                "사옵디까 사옵디다 사외다 소 소이다 쇠다 습니까 습니다 습니다마는 습디까 "
                "습디다 습디다마는 습딘다 습딘다마는 야 어 어라 어라니까 어요 어지이다 엇다 "
                "에요 오 옵소서 으냐 으니까 으니라 으라 으라니까 으란다 으람 으랍니까 으랍니다 "
                "으랍디까 으랍디다 으랴 으려 으려무나 으련 으련다 으렴 으렵니까 으렵니다 "
                "으렷다 으리 으리까 으리니라 으리다 으리라 으리로다 으리요 으마 으세 으소서 "
                "으오 으오리까 으오리까마는 으오리다 으오이다 으올시다 으옵나이까 으옵나이다 "
                "으옵니까 으옵니다 으옵니다마는 으옵디까 으옵디다 으외다 으이 은가 은걸 은고 "
                "은데 은지 은지고 을거나 을거냐 을거다 을거야 을거예요 을거지 을걸 을게 을까 "
                "을께 을꼬 을라 을라고 을래 을러라 을런가 을런고 을레 을레라 을밖에 을세 "
                "을세라 을세말이지 을소냐 을시 을쏘냐 을지니라 을지라 을지어다 을진저 을테다 "
                "음세 음에랴 읍쇼 읍시다 읍시오 자 자꾸나 지"},
    {true, 'B', "거나 거늘 거니 거니와 거드면 거든 거들랑 건 건대 건마는 게 게끔 게시리 고 "
                "고서 고자 곤 관데 기는 기로 기로서 기로서니 기로선들 기에 나니 네마는 노라고 "
                "느냐고 느니 느니만큼 느라 느라고 는과니 는다고 는다마는 는다손 는답시고 는데 "
                "는들 는만큼 는바 는즉 는즉슨 는지 는지라 다 다가 다고 다니 다마는 다시피 "
                "답시고 더냐고 더니 더라면 더라손 더면 던데 던들 던지 도록 되 든 든가 든지 듯 "
                "듯이 디 라 라고 라니 라니까 라도 라서 라손 라야 란다고 랍시고 러니 런들 로되 "
                "습딘다고 어 어다 어다가 어도 어든 어라고 어라니 어라니까 어서 어야 언정 요 "
                "으나 으나마 으냐고 으니 으니까 으니만치 으니만큼 으라 으라고 으라니 으락 "
                "으란다고 으랍시고 으랴마는 으러 으려 으려고 으려니와 으련다고 으련마는 으리니 "
                "으리라고 으리만치 으리만큼 으리요마는 으매 으며 으면 으면서 으므로 은과니 "
                "은데 은들 은만큼 은바 은즉 은즉슨 은지 은지라 을까마는 을까봐 을는지 을라고 "
                "을라치면 을락 을락말락 을래 을래도 을러니 을만 을망정 을뿐더러 을새 을수록 "
                "을이만큼 을작시면 을작이면 을지 을지나 을지니 을지라도 을지언정 을진대 을테니 "
                "을테니까 을텐데 음에도 이도 자 자고 자마자 지 지마는"},
};

/* Forms the keys need that no inventory holds; the data file names them
 * in its comment. */
const Inventory outside_inventories[] = {
    {false, '1', "께옵서"},
    {true, 'A', "는대 대 으래"},
    {true, 'B', "는대도 는대서 는대야 대도 대서 대야 으래도 으래서 으래야 으려서"},
};

// The key is the pair (is it an ending, category), which keeps particle category 1 apart from
// ending category 1.
typedef std::map<std::pair<bool, char>, std::set<std::string>> FormSets;

// Splits each row's forms on white space and files them under the row's table and category. Rows
// with the same pair would merge into one set, and a form listed twice counts once.
FormSets form_sets(const Inventory *inv, size_t count)
{
    FormSets sets;
    for (size_t k = 0; k < count; k++) {
        std::istringstream words(inv[k].forms);
        std::string w;
        while (words >> w)
            sets[{inv[k].eomi, inv[k].cat}].insert(ksc(w));
    }
    return sets;
}

/* The value's components, each as category and form; empty when the
 * value is not flag + blank-separated components. */
std::vector<std::pair<char, std::string>> components_of(const char *value, bool eomi)
{
    std::vector<std::pair<char, std::string>> out;
    // Also catches an empty value, whose first character is the terminator.
    if (value[0] != '0' && value[0] != '1')
        return {};
    std::string rest(value + 1);
    size_t at = 0;
    // The bound includes rest.size() so that a trailing blank gives one more, empty component,
    // which the length check below rejects. An empty rest is rejected the same way.
    while (at <= rest.size()) {
        size_t blank = rest.find(' ', at);
        std::string comp = rest.substr(at, blank == std::string::npos ? std::string::npos
                                                                      : blank - at);
        // A star is skipped only for endings; in a particle value it would stay in the form and
        // then match no inventory. For "0A은가 3*이" the result is (A, 은가) and (3, 이), the first with
        // skip 1 and the second with skip 2.
        size_t skip = eomi && comp.size() > 1 && comp[1] == '*' ? 2 : 1;
        if (comp.size() <= skip)
            return {};
        // The star itself is dropped from the result, so callers compare forms only; where the
        // star may stand is tested separately.
        out.push_back({comp[0], comp.substr(skip)});
        if (blank == std::string::npos)
            break;
        at = blank + 1;
    }
    return out;
}

// Splits each value of a table and looks up every component under its own category. Components
// found in the outside set are also reported to the caller, which uses them to prove that the set
// has no surplus entries.
void expect_built_from_forms(const TUK_JOEMPAIR *list, int count, bool eomi,
                             size_t most, const FormSets &inside, const FormSets &outside,
                             std::set<std::tuple<bool, char, std::string>> *outside_used)
{
    for (int k = 0; k < count; k++) {
        const char *key = list[k].key, *value = list[k].value;
        auto comps = components_of(value, eomi);
        // A malformed value comes back from components_of as an empty list, so this lower bound is
        // also the syntax check.
        EXPECT_GE(comps.size(), 1u) << utf8(key) << " = " << utf8(value);
        EXPECT_LE(comps.size(), most) << utf8(key) << " = " << utf8(value);
        for (const auto &c : comps) {
            std::pair<bool, char> where{eomi, c.first};
            // The count test must come first: the maps are const, so operator[] is not available,
            // and at() throws when a category has no entry.
            bool in = inside.count(where) && inside.at(where).count(c.second);
            bool out = outside.count(where) && outside.at(where).count(c.second);
            EXPECT_TRUE(in || out) << utf8(key) << " = " << utf8(value) << ": "
                                   << c.first << utf8(c.second);
            if (out)
                outside_used->insert(std::make_tuple(eomi, c.first, c.second));
        }
    }
}

/* Every value is built from full forms of its categories: one to five
 * components in particle values, one to four in ending values. */
TEST(JoemList, EveryValueIsBuiltFromTheInventories)
{
    FormSets inside = form_sets(inventories, sizeof inventories / sizeof inventories[0]);
    FormSets outside = form_sets(outside_inventories,
                                 sizeof outside_inventories / sizeof outside_inventories[0]);
    std::set<std::tuple<bool, char, std::string>> used;
    expect_built_from_forms(JOSALIST, TUK_JOSALIST_COUNT, false, 5, inside, outside, &used);
    // The same set collects from both tables; the flag stored in each tuple keeps particle and
    // ending forms from being mixed up.
    expect_built_from_forms(EOMILIST, TUK_EOMILIST_COUNT, true, 4, inside, outside, &used);
    /* each form let in from outside is needed by some row */
    size_t listed = 0;
    // Adds up the outside forms: 1 particle form, 3 under A and 10 under B, so 14. Since used can
    // receive only outside forms, equal sizes mean that each one was met in some row. A new
    // outside form that no value uses fails here.
    for (const auto &o : outside)
        listed += o.second.size();
    EXPECT_EQ(used.size(), listed);
}

/* Rows that once broke the construction, with the value each must have. */
TEST(JoemList, MendedValues)
{
    // These rows depend on the inventories above: 께옵서, for example, is accepted only through the
    // outside list, and 으려서는 needs 으려서 from there as its first component.
    const Given mended[] = {
        {false, "게다가까지마저도", "01에게다가 3까지 3마저 3도"},
        {false, "게서처럼만큼만이라도", "01에게서 1처럼 1만큼 3만 3이라도"},
        {false, "다가처럼만큼만은", "01에다가 1처럼 1만큼 3만 3은"},
        {false, "께옵서", "01께옵서"},
        {false, "께옵선", "01께옵서 3은"},
        {true, "ㄴ대", "0A*는대"},
        {true, "ㄴ대요", "0A*는대 3요"},
        {true, "래", "1A*으래"},
        {true, "거라", "0A*어라"},
        {true, "긴", "1B*기는"},
        {true, "예요", "0A*에요"},
        {true, "읍니다만", "0A*습니다마는"},
        {true, "죠", "1A*지 3요"},
        {true, "으려서는", "0B*으려서 3은"},
    };
    for (const Given &g : mended) {
        std::string key = ksc(g.key);
        const char *v = g.eomi ? acc_eomilist(key.c_str()) : acc_josalist(key.c_str());
        ASSERT_NE(v, nullptr) << g.key;
        EXPECT_EQ(std::string(v), ksc(g.value)) << g.key << " -> " << utf8(v);
    }
}

TEST(JoemList, SharedValuesAreOneString)
{
    // EXPECT_EQ on two char pointers compares addresses, not text. Equal strings stored at two
    // places would fail, so both keys must lead to the very same value.
    EXPECT_EQ(acc_josalist(ksc("같이까지는").c_str()), acc_josalist(ksc("같이까진").c_str()));
    EXPECT_EQ(acc_eomilist(ksc("ㄴ가는").c_str()), acc_eomilist(ksc("ㄴ간").c_str()));
}

void expect_sorted_unique(const TUK_JOEMPAIR *list, int count)
{
    // strcmp compares bytes as unsigned, which puts KS C bytes above ASCII. Requiring strictly
    // less also rules out duplicate keys. Starting at 1 leaves a table of one row or none
    // trivially sorted.
    for (int k = 1; k < count; k++)
        ASSERT_LT(strcmp(list[k - 1].key, list[k].key), 0)
            << k << ": " << utf8(list[k - 1].key) << " / " << utf8(list[k].key);
}

TEST(JoemList, ListsAreSortedByUnsignedBytes)
{
    // A failed ASSERT inside the helper returns from the helper only, so the ending list is still
    // examined when the particle list is out of order.
    expect_sorted_unique(JOSALIST, TUK_JOSALIST_COUNT);
    expect_sorted_unique(EOMILIST, TUK_EOMILIST_COUNT);
    /* jamo keys (lead byte 0xA4) come before syllables */
    EXPECT_EQ(utf8(JOSALIST[0].key), "ㄴ");
    EXPECT_EQ(utf8(EOMILIST[0].key), "ㄴ");
}

// Adds one for each value whose flag is 1; any other character counts as not frequent, which is
// why the flags need a check of their own.
int count_frequent(const TUK_JOEMPAIR *list, int count)
{
    int n = 0;
    for (int k = 0; k < count; k++)
        n += list[k].value[0] == '1';
    return n;
}

TEST(JoemList, FrequencyFlagsMatchTheCounts)
{
    // Fixed totals: changing the flag of one row, or adding a frequent row, means changing the
    // number here as well.
    EXPECT_EQ(count_frequent(JOSALIST, TUK_JOSALIST_COUNT), 85);
    EXPECT_EQ(count_frequent(EOMILIST, TUK_EOMILIST_COUNT), 136);
    for (int k = 0; k < TUK_JOSALIST_COUNT; k++)
        ASSERT_TRUE(JOSALIST[k].value[0] == '0' || JOSALIST[k].value[0] == '1');
}

/* Every ending value stars exactly one component, right after its category. */
TEST(JoemList, EveryEndingValueHasOneStar)
{
    for (int k = 0; k < TUK_EOMILIST_COUNT; k++) {
        const char *v = EOMILIST[k].value;
        // Finds the first star, then searches again behind it for a second one. In "0A은가 3*은" the
        // character before the star is the category 3 and the one before that is a blank.
        const char *star = strchr(v, '*');
        ASSERT_NE(star, nullptr) << utf8(EOMILIST[k].key);
        EXPECT_EQ(strchr(star + 1, '*'), nullptr) << utf8(EOMILIST[k].key);
        EXPECT_NE(strchr("ABCDE13", star[-1]), nullptr) << utf8(EOMILIST[k].key);
        // The category either follows the flag directly, as in "1A*은가" where the star is at index
        // 2, or begins a later component after a blank.
        EXPECT_TRUE(star - 1 == v + 1 || star[-2] == ' ') << utf8(EOMILIST[k].key);
    }
    for (int k = 0; k < TUK_JOSALIST_COUNT; k++)
        ASSERT_EQ(strchr(JOSALIST[k].value, '*'), nullptr) << utf8(JOSALIST[k].key);
}

/* The starred category is the one of the key's group. */
TEST(JoemList, StarredCategoryFollowsTheGroup)
{
    // Each mark is searched for anywhere in the value, so the starred component need not come last
    // and the rest of the value is left open. 라기는, for instance, must star its D component
    // although the key ends in a particle.
    struct Case {
        const char *key;
        const char *mark;
    } cases[] = {
        {"다", "A*"}, {"습니다", "A*"}, {"자꾸나", "A*"},
        {"고", "B*"}, {"으면", "B*"}, {"자마자", "B*"},
        {"는", "C*"}, {"을만한", "C*"}, {"잘", "C*"},
        {"음", "D*"}, {"라기는", "D*"},
        {"느니보다", "1*보다"}, {"은지를", "1*을"}, {"냘", "1*을"}, {"ㄴ가의", "1*의"},
        {"느냐에서", "1*에서"}, {"는가와", "1*와"}, {"ㄴ지가", "1*이"},
        {"은가도", "3*도"}, {"는가로부터", "3*부터"}, {"은가라도", "3*이라도"},
        {"은지조차", "3*조차"},
    };
    for (const Case &c : cases) {
        const char *v = acc_eomilist(ksc(c.key).c_str());
        ASSERT_NE(v, nullptr) << c.key;
        EXPECT_NE(strstr(v, ksc(c.mark).c_str()), nullptr) << c.key << " -> " << utf8(v);
    }
}

TEST(JoemList, LookupsOfNonKeysAreNull)
{
    // The lookup takes the key as it stands: 가 is listed, but with a trailing blank it is not
    // found.
    EXPECT_EQ(acc_josalist(ksc("가 ").c_str()), nullptr);
    EXPECT_EQ(acc_josalist(""), nullptr);
    EXPECT_EQ(acc_josalist(nullptr), nullptr);
    // These bytes are 가 in KSSM. The same syllable is a key in KS C, so this shows that the lookup
    // does not convert its argument.
    EXPECT_EQ(acc_josalist("\x88\x61"), nullptr);  /* a KSSM syllable */
    EXPECT_EQ(acc_eomilist(ksc("학교").c_str()), nullptr);
    /* first and last keys are found (the search bounds) */
    EXPECT_NE(acc_josalist(JOSALIST[0].key), nullptr);
    EXPECT_NE(acc_josalist(JOSALIST[TUK_JOSALIST_COUNT - 1].key), nullptr);
    EXPECT_NE(acc_eomilist(EOMILIST[TUK_EOMILIST_COUNT - 1].key), nullptr);
    // Looks up every ending by its own key and compares addresses, so each row must be reachable
    // and must return its own value pointer. A duplicate key or a search that skips a row would
    // show up here.
    for (int k = 0; k < TUK_EOMILIST_COUNT; k++)
        ASSERT_EQ(acc_eomilist(EOMILIST[k].key), EOMILIST[k].value);
}

TEST(JoemList, FrequencyAndFinalEntryPoints)
{
    // The answers follow the flags in the table: 가 has "11이" and gives 1, ㄴ has "03은" and gives 0.
    // An unlisted key also gives 0, so a caller can't tell it from a rare one.
    EXPECT_EQ(is_high_freq_josa(ksc("가").c_str()), 1);
    EXPECT_EQ(is_high_freq_josa(ksc("ㄴ").c_str()), 0);
    EXPECT_EQ(is_high_freq_josa(ksc("없는말").c_str()), 0);
    EXPECT_EQ(is_high_freq_eomi(ksc("ㄴ가를").c_str()), 1);
    EXPECT_EQ(is_high_freq_eomi(ksc("ㄴ가요").c_str()), 0);
    // Both keys contain the A component 은가, but ㄴ가요 is "0A*은가 3요" with the star on A, while ㄴ가를 is
    // "1A은가 1*을" with the star on the particle.
    EXPECT_EQ(is_final_eomi(ksc("ㄴ가요").c_str()), 1);
    EXPECT_EQ(is_final_eomi(ksc("ㄴ가를").c_str()), 0);
    EXPECT_EQ(is_final_eomi(ksc("없는말").c_str()), 0);
}

TEST(JoemList, DecompositionPredicates)
{
    // Literal decompositions, converted but not looked up, so the predicates are tested apart from
    // the tables. v1 and v2 share 은가 and differ in which component is starred, and that alone
    // decides between ending and object particle.
    std::string v1 = ksc("0A*은가 3요"), v2 = ksc("1A은가 1*을"), v3 = ksc("0B*어 1*이");
    std::string v4 = ksc("0C*는"), v5 = ksc("0A는 1*에서의"), v6 = ksc("0A는 1*에서 3은");
    EXPECT_EQ(is_elist_ending(v1.c_str()), 1);
    EXPECT_EQ(is_elist_ending(v2.c_str()), 0);
    EXPECT_EQ(is_elist_josa_obj(v2.c_str()), 1);
    EXPECT_EQ(is_elist_josa_obj(v1.c_str()), 0);
    EXPECT_EQ(is_elist_cont(v3.c_str()), 1);
    EXPECT_EQ(is_elist_josa_sbj(v3.c_str()), 1);
    EXPECT_EQ(is_elist_genitive(v4.c_str()), 1);
    EXPECT_EQ(is_elist_genitive(v1.c_str()), 0);
    // 에서의 counts as genitive as a whole, although the next value, with a starred 에서, is adverbial.
    EXPECT_EQ(is_elist_josa_gen(v5.c_str()), 1);
    EXPECT_EQ(is_elist_josa_adv(v6.c_str()), 1);   /* 에서 은 is neither */
    EXPECT_EQ(is_elist_josa_adv(v2.c_str()), 0);
    EXPECT_EQ(is_elist_josa_adv(v1.c_str()), 0);   /* no starred case particle */
    // All seven decomposition predicates must take null, because a lookup gives null for an
    // unlisted ending and that result may be passed straight on.
    for (auto f : {is_elist_ending, is_elist_cont, is_elist_genitive, is_elist_josa_obj,
                   is_elist_josa_sbj, is_elist_josa_gen, is_elist_josa_adv})
        EXPECT_EQ(f(nullptr), 0);
}

struct StringCase {
    int (*pred)(const char *);
    // Printed on failure, since a function pointer would not tell which predicate went wrong.
    const char *name;
    std::vector<const char *> yes, no;
};

TEST(JoemList, StringPredicates)
{
    // The no lists hold near misses to show that whole strings are compared: 도 and 만 are both
    // accepted by is_josa_ManDo, but 만도 is not. They also separate similar predicates, as 는 passes
    // is_WzDDzD but neither is_josa_WzD nor is_josa_soj.
    const StringCase cases[] = {
        {common_xnoun, "common_xnoun", {"수", "것", "등"}, {"수수", "때", ""}},
        {is_josa_sbj, "is_josa_sbj", {"이"}, {"가", "이다"}},
        {is_josa_WzD, "is_josa_WzD", {"은"}, {"는"}},
        {is_josa_ManDo, "is_josa_ManDo", {"도", "만"}, {"만도", "은"}},
        {is_josa_obj, "is_josa_obj", {"을"}, {"를", "을까"}},
        {is_josa_genitive, "is_josa_genitive", {"의", "에서의"}, {"a", "의도", ""}},
        {is_WzDDzD, "is_WzDDzD", {"은", "는"}, {"ㄴ"}},
        {is_WfAg, "is_WfAg", {"어", "게"}, {"아"}},
        {is_Al, "is_Al", {"고"}, {"고서"}},
        {is_Xi, "is_Xi", {"지"}, {"지만"}},
        {is_WbDh_QlU, "is_WbDh_QlU", {"않", "못하", "아니하"}, {"못", "아니"}},
        {is_eomi_nominal, "is_eomi_nominal", {"기", "음"}, {"ㅁ"}},
        {is_nominal_Eomi, "is_nominal_Eomi", {"기", "음"}, {"기로"}},
        {is_AND, "is_AND", {"과", "이나"}, {"와", "나"}},
        {is_sentence_adverb, "is_sentence_adverb", {"그러나", "그리고", "그런데", "그렇지만"},
         {"그래서"}},
        {is_Gchb_AlbDhb, "is_Gchb_AlbDhb", {"대하", "관하", "통하"}, {"위하"}},
        {is_josa_soj, "is_josa_soj", {"은", "도", "만"}, {"는"}},
        {is_josa_adv_2, "is_josa_adv_2", {"에서", "로"}, {"이", "을", "의", "에서의"}},
    };
    for (const StringCase &c : cases) {
        for (const char *s : c.yes)
            EXPECT_EQ(c.pred(ksc(s).c_str()), 1) << c.name << " " << s;
        for (const char *s : c.no)
            EXPECT_EQ(c.pred(ksc(s).c_str()), 0) << c.name << " " << s;
    }
}

TEST(JoemList, DicposPredicates)
{
    // The lists may overlap, as 98 is in both the det and the adv row, so a code can satisfy more
    // than one predicate.
    struct Case {
        int (*pred)(int);
        std::vector<int> yes;
    } cases[] = {
        {is_dinf_pronoun, {4, 6, 9, 11, 12}}, {is_dinf_xnoun, {2, 3, 8, 9, 11, 12}},
        {is_dinf_det, {95, 98, 99}},          {is_dinf_adv, {94, 97, 98}},
        {is_dinf_impr, {96, 97, 99}},
    };
    for (const Case &c : cases)
        for (int d = -1; d <= 101; d++) {
            bool expected = false;
            for (int y : c.yes)
                expected |= y == d;
            EXPECT_EQ(c.pred(d), expected ? 1 : 0) << d;
        }
}

TEST(JoemList, CandidatePredicates)
{
    using tuktest::Rd;
    // One record is edited step by step through the whole test, so each result depends on the
    // edits before it. Moving or removing a step can change what the later checks prove.
    TUK_KWORD k;
    Rd verb;
    verb.patn = 11;
    verb.pos = 'V';
    verb.stem = "먹";
    verb.dinf = 15;  /* T */
    tuktest::fill_reading(&k, verb, 0);
    EXPECT_EQ(is_transitive(&k), 1);
    k.dinf = 14;  /* I */
    EXPECT_EQ(is_transitive(&k), 0);
    k.dinf = 20;  /* C */
    EXPECT_EQ(is_transitive(&k), 1);
    // The dictionary code is still 20, which was enough for a verb; as a noun the reading needs a
    // verb suffix or a second stem, tried in the next steps.
    k.pos = 'N';
    EXPECT_EQ(is_transitive(&k), 0);
    k.vsfx = 5;
    EXPECT_EQ(is_transitive(&k), 1);
    // Clears the suffix so that the next result can come only from stem2.
    k.vsfx = 0;
    tuktest::put_ksc(k.stem2, sizeof k.stem2, "하");
    EXPECT_EQ(is_transitive(&k), 1);
    EXPECT_EQ(is_transitive(nullptr), 0);

    k.dinf = 58;  /* IW: the test letters are V and K, not W */
    EXPECT_EQ(is_xverb(&k), 0);
    k.dinf = 54;  /* K */
    EXPECT_EQ(is_xverb(&k), 1);
    k.dinf = 14;
    EXPECT_EQ(is_xverb(&k), 0);

    tuktest::put_ksc(k.stem, sizeof k.stem, "아니");
    EXPECT_EQ(is_WiV_WfRU_WbDi_Gli(&k), 1);
    tuktest::put_ksc(k.stem, sizeof k.stem, "먹");
    EXPECT_EQ(is_WiV_WfRU_WbDi_Gli(&k), 0);
    // The stem is still 먹, which was just refused, so the suffix code alone turns the answer to 1.
    k.vsfx = 7;
    EXPECT_EQ(is_WiV_WfRU_WbDi_Gli(&k), 1);

    // Stem and code must both fit: 수 is accepted with code 3 and refused with code 1, although the
    // stem has not changed.
    tuktest::put_ksc(k.stem, sizeof k.stem, "수");
    k.dinf = 3;
    EXPECT_EQ(is_common_xnoun(&k), 1);
    k.dinf = 1;
    EXPECT_EQ(is_common_xnoun(&k), 0);

    TUK_KWORD n;
    Rd an;
    an.stem = "않";
    an.pos = 'V';
    tuktest::fill_reading(&n, an, 0);
    // The pair test reads the ending of the first reading and the stem of the second. 않 stays the
    // same in both checks, so the change from 지 to 고 is what breaks the pair.
    tuktest::put_ksc(k.eomi, sizeof k.eomi, "지");
    EXPECT_EQ(is_Xi_plus_xverb(&k, &n), 1);
    tuktest::put_ksc(k.eomi, sizeof k.eomi, "고");
    EXPECT_EQ(is_Xi_plus_xverb(&k, &n), 0);
}

TEST(JoemList, DecompositionIsAttachedToRankedReadingsOnly)
{
    using tuktest::Rd;
    auto t = tuktest::new_table();
    // Four readings for four cases: a listed ending, a listed particle, an ending that is not in
    // the table, and a copy of the particle reading that will be left unranked.
    Rd a, b, c, d;
    a.patn = 11; a.pos = 'V'; a.stem = "가"; a.eomi = "ㄴ가요";
    b.patn = 2; b.stem = "가"; b.josa = "가";
    c.patn = 11; c.pos = 'V'; c.stem = "가"; c.eomi = "없는끝";
    d.patn = 2; d.stem = "가"; d.josa = "가";
    TUK_WORD *w = tuktest::add_word(t.get(), "가", {a, b, c, d});
    // Leaves the fourth reading out of the ranking. It has the same particle as the second, so its
    // null decomposition below can be due only to its rank.
    w->nbest = 3;
    const char *marker = "x";
    w->cand[1].eomi_dcmp = marker;  /* empty ending: left as it was */
    EXPECT_EQ(joem_decomposition(w), w);
    EXPECT_STREQ(w->cand[0].eomi_dcmp, acc_eomilist(w->cand[0].eomi));
    EXPECT_NE(w->cand[0].eomi_dcmp, nullptr);
    EXPECT_EQ(w->cand[0].josa_dcmp, nullptr);
    // Compares the pointer with the marker set before the call, which shows that an empty ending
    // causes no write at all, not even of null.
    EXPECT_EQ(w->cand[1].eomi_dcmp, marker);
    EXPECT_EQ(std::string(w->cand[1].josa_dcmp), ksc("11이"));
    EXPECT_EQ(w->cand[2].eomi_dcmp, nullptr);   /* not listed */
    EXPECT_EQ(w->cand[3].josa_dcmp, nullptr);   /* not ranked */
}

} // namespace
