/*
 * Measures automatic spacing on held-out prose: every line loses its
 * blanks, is re-spaced by the bigram marks alone and by the whole driver
 * (with the real lexicon), and the blanks restored and wrongly inserted
 * are counted against the line as it was written.
 * Usage: measure_spacing XDIC_DIR/ HELDOUT.txt [MAX_LINES]
 */
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <set>
#include <string>

#include "tuk_bigram.h"
#include "tuk_index.h"
#include "tuk_spacing.h"

// Scores automatic spacing by comparing sets of blank positions. Each line is converted to CP949,
// its own blanks are recorded, and the text without blanks is spaced twice: by insert_space from
// the marks of mark_SIP, then by adjust_word_spacing_nsyl. Reference and results all pass through
// blank_offsets, so they are offsets into the same blank-free bytes and can be matched directly.
// One Tally per method sums the counts, and the index has to be open before the first line is
// spaced.
static std::string to_cp949(const std::string &in)
{
    iconv_t cd = iconv_open("CP949", "UTF-8");
    std::string out(in.size() * 2 + 8, '\0');
    char *src = const_cast<char *>(in.data()), *dst = &out[0];
    size_t sl = in.size(), dl = out.size();
    size_t r = iconv(cd, &src, &sl, &dst, &dl);
    iconv_close(cd);
    if (r == (size_t)-1)
        return std::string();
    out.resize(out.size() - dl);
    return out;
}

/* Offsets into the blank-free text before which the text has a blank. */
static std::set<int> blank_offsets(const std::string &text)
{
    std::set<int> out;
    int off = 0;
    bool blank = false;
    for (char c : text) {
        if (c == ' ') {
            // A blank before the first character is ignored, a run of blanks counts once, and a
            // trailing blank is dropped because no character follows it. Offsets are in bytes: "
            // ab  cd " gives {2}.
            blank = off > 0;
            continue;
        }
        if (blank)
            out.insert(off);
        blank = false;
        off++;
    }
    return out;
}

struct Tally {
    long truth = 0, restored = 0, inserted = 0, wrong = 0, boundaries = 0;
    // Each offset in got is either restored or wrong, so those two add up to inserted. With want
    // {2, 6} and got {2, 4}, truth and inserted grow by 2, restored and wrong by 1.
    void add(const std::set<int> &want, const std::set<int> &got, long nb)
    {
        truth += (long)want.size();
        inserted += (long)got.size();
        boundaries += nb;
        for (int o : got)
            (want.count(o) ? restored : wrong)++;
    }
    void print(const char *name) const
    {
        printf("%-14s blanks restored %5.1f%% (%ld of %ld); wrongly inserted %5.1f%% of "
               "inserted (%ld of %ld), %4.1f%% of non-blank boundaries\n",
               name, 100.0 * restored / truth, restored, truth,
               inserted ? 100.0 * wrong / inserted : 0.0, wrong, inserted,
               100.0 * wrong / (boundaries - truth));
    }
};

// Counts the gaps between characters, taking a byte with the high bit set as the first of a pair.
// Three characters give 2, and empty text gives 0.
static long count_boundaries(const std::string &nospace)
{
    long n = 0;
    for (size_t i = 0; i < nospace.size(); i += ((unsigned char)nospace[i] & 0x80) ? 2 : 1)
        n++;
    return n > 0 ? n - 1 : 0;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: measure_spacing XDIC_DIR/ HELDOUT.txt [MAX_LINES]\n");
        return 2;
    }
    long max_lines = argc > 3 ? atol(argv[3]) : 300;
    static TUK_RUNMODE rm;
    if (open_TUK_index_dicpath(&rm, "A", "/no/such/Qendar.ini", argv[1], nullptr, nullptr,
                               nullptr) != 0) {
        fprintf(stderr, "open failed: %d\n", rm.error_code);
        return 1;
    }
    if (nbigram == 0)
        load_bigram_dpath(argv[1], "bigram.dic");
    FILE *f = fopen(argv[2], "r");
    if (!f) {
        perror(argv[2]);
        return 1;
    }
    Tally marks_only, driver;
    char line[8192];
    long lines = 0;
    while (lines < max_lines && fgets(line, sizeof line, f)) {
        line[strcspn(line, "\n")] = 0;
        std::string text = to_cp949(line);
        // Empty text also means a failed conversion. Skipped lines do not count towards max_lines.
        if (text.empty() || text.size() >= 1000)
            continue;
        std::string nospace;
        for (char c : text)
            if (c != ' ')
                nospace += c;
        std::set<int> want = blank_offsets(text);
        long nb = count_boundaries(nospace);
        std::string m(nospace.size() + 1, 0);
        mark_SIP(nospace.c_str(), &m[0]);
        static char spaced[TUK_SPACING_BUF];
        insert_space(nospace.c_str(), m.c_str(), spaced, 0);
        // This has to be scored before the driver runs, because the driver's result goes into the
        // same buffer.
        marks_only.add(want, blank_offsets(spaced), nb);
        adjust_word_spacing_nsyl(nospace.c_str(), spaced, TUK_SPACING_BUF, 9);
        driver.add(want, blank_offsets(spaced), nb);
        lines++;
    }
    fclose(f);
    printf("%ld held-out lines, %d bigram records\n", lines, (int)nbigram);
    marks_only.print("bigram marks");
    driver.print("driver");
    close_TUK_index(&rm);
    return 0;
}
