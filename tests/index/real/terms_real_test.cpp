/*
 * Index terms through the real lexicon under options that change the road
 * a word takes: the high-frequency list (letter F), whose readings skip
 * the analysis, and KSSM output (HangulCodeOutput=0 in the configuration
 * file), where every term must be the one the KS C 5601 output gives,
 * written in KSSM.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>
#include "common/ksc.h"
#include "tuk_index.h"
#include "tuk_keylist.h"
#include "tuk_runmode.h"
#include "tuk_word.h"

using namespace tuktest;

namespace {

const std::string DICDIR = std::string(TUK_BINARY_DIR) + "xdic/";

/* The shipped configuration with HangulCodeOutput set to out. */
std::string config_with_output(int out)
{
    std::string text;
    FILE *f = fopen((DICDIR + "Qendar.ini").c_str(), "rb");
    if (f) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        fclose(f);
    }
    const std::string key = "HangulCodeOutput=1";
    size_t at = text.find(key);
    if (at != std::string::npos)
        text.replace(at, key.size(), "HangulCodeOutput=" + std::to_string(out));
    std::string path = std::string(TUK_BINARY_DIR) + "terms_real_output" + std::to_string(out) +
                       ".ini";
    return write_file(path, text);
}

struct Term {
    int wno;
    char tag;
    std::string text;   /* in the code of the output */
    bool operator==(const Term &o) const
    {
        return wno == o.wno && tag == o.tag && text == o.text;
    }
};

std::ostream &operator<<(std::ostream &os, const Term &t)
{
    return os << t.wno << " " << t.tag << " [" << t.text.size() << " bytes]";
}

/* Opens rm for indexing with the letters and the output code; the terms
 * of the text (KS C 5601) then come from terms_of. */
void open_index(TUK_RUNMODE *rm, const char *letters, int out)
{
    memset(rm, 0, sizeof *rm);
    std::string ini = config_with_output(out);
    ASSERT_EQ(open_TUK_index_dicpath(rm, letters, ini.c_str(), DICDIR.c_str(), nullptr, nullptr,
                                     nullptr),
              0)
        << rm->error_code;
    ASSERT_EQ(rm->HangulCodeOutput, out);
}

std::vector<Term> terms_of(const std::string &text, TUK_RUNMODE *rm)
{
    char *p[TUK_MAX_TERMS + 2];
    memset(p, 0, sizeof p);
    pRunMode = rm;
    int n = get_stems(text.c_str(), p, rm);
    std::vector<Term> out;
    for (int i = 0; i < n; i++)
        out.push_back({(unsigned char)p[i][-TUK_KEY_TERM + TUK_KEY_WNO],
                       p[i][-TUK_KEY_TERM + TUK_KEY_TAG], std::string(p[i])});
    return out;
}

/* The terms, KS C 5601 bytes turned into KSSM bytes by iconv, not by the
 * library's own tables. */
std::vector<Term> in_kssm(std::vector<Term> terms)
{
    for (Term &t : terms)
        t.text = iconv_string("JOHAB", "CP949", t.text);
    return terms;
}

/* The class of the first verb reading of the last word analysed with
 * that stem, or -1. */
int verb_class_in_table(const std::string &stem)
{
    for (int i = TukOut.nword - 1; i >= 0; i--) {
        const TUK_WORD &w = TukOut.words[i];
        for (int j = 0; j < w.nbest; j++) {
            const TUK_KWORD &c = w.cand[w.best[j]];
            if (c.pos == 'V' && stem == c.stem)
                return c.dinf;
        }
    }
    return -1;
}

bool has_term(const std::vector<Term> &terms, char tag, const std::string &text)
{
    for (const Term &t : terms)
        if (t.tag == tag && t.text == text)
            return true;
    return false;
}

} // namespace

/* A verb reading of the high-frequency list stays a verb through the
 * ambiguity pass, as the analysed reading of the same word does. */
TEST(HighFrequencyList, VerbReadingsStayVerbs)
{
    static TUK_RUNMODE with_list, without;
    open_index(&with_list, "FV", 1);
    open_index(&without, "V", 1);
    struct { const char *text, *stem; } cases[] = {
        {"있다", "있"},
        {"있는", "있"},
        {"책이 있다", "있"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = ksc(c.text);
        std::vector<Term> listed = terms_of(text, &with_list);
        EXPECT_TRUE(has_term(listed, 'V', ksc(c.stem)));
        int listed_class = verb_class_in_table(ksc(c.stem));
        EXPECT_TRUE(has_term(terms_of(text, &without), 'V', ksc(c.stem)));
        /* the class the main dictionary gives the analysed stem */
        EXPECT_EQ(listed_class, verb_class_in_table(ksc(c.stem)));
        EXPECT_GE(listed_class, 13);
    }
}

/* With HangulCodeOutput=0 every term is the one the KS C 5601 output
 * gives, in KSSM: the syllable test of a stem, the compound-noun
 * components and the numerals read each term in its own code. */
TEST(KssmOutput, GivesTheTermsOfKsc5601Output)
{
    struct {
        const char *letters, *text;
        std::vector<Term> expect;   /* UTF-8 texts */
    } cases[] = {
        {"", "학교에 정보검색을 학생들이",
         {{0, 'N', "학교"}, {1, 'C', "정보검색"}, {1, 'D', "정보"}, {1, 'D', "검색"},
          {2, 'N', "학생"}}},
        {"jaz", "삼천원", {{0, '$', "3000원"}}},
        {"jaz", "2002년월드컵",
         {{0, '$', "2002년월드컵"}, {0, 'P', "2002년"}, {0, 'P', "월드컵"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = ksc(c.text);
        /* The stopword list is process-wide and read in the code of the
         * last open, so each output is asked right after its own open. */
        static TUK_RUNMODE rm;
        open_index(&rm, c.letters, 1);
        std::vector<Term> ksc_terms = terms_of(text, &rm);
        open_index(&rm, c.letters, 0);
        std::vector<Term> kssm_terms = terms_of(text, &rm);
        std::vector<Term> expect = c.expect;
        for (Term &t : expect)
            t.text = ksc(t.text);
        EXPECT_EQ(ksc_terms, expect);
        EXPECT_EQ(kssm_terms, in_kssm(expect));
    }
}
