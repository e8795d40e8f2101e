/*
 * Fuzz target: the text of a request with automatic spacing (letter A).
 * The first byte picks the syllable count the driver works from (the
 * option's own, small ones that send every token to the analysis, and
 * negative ones that keep a token's own blanks); the rest is the text.
 * Re-spacing may change nothing but white space: the text without it
 * comes out whole when it fits the buffer (a prefix of it when not), with
 * every word boundary it had, inside the buffer. The same text asked
 * twice gives the same terms.
 */
#include "fuzz_common.h"
#include "tuk_spacing.h"

using namespace tukfuzz;

namespace {

TUK_RUNMODE record;

bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/* The text without its white space, and the offsets in it before which
 * the text had a word boundary. */
std::string solid(const std::string &text, std::vector<size_t> *breaks)
{
    std::string out;
    bool white = false;
    for (char c : text) {
        if (is_white(c)) {
            white = true;
            continue;
        }
        if (white && !out.empty() && breaks)
            breaks->push_back(out.size());
        white = false;
        out += c;
    }
    return out;
}

void check_respaced(const std::string &text, int nsyl)
{
    /* Exactly the buffer the index road gives the driver, on the heap so
     * that a write past it is seen. */
    std::vector<char> out(TUK_TEXT_SIZE + 1, 'x');
    out[TUK_TEXT_SIZE] = '#';
    adjust_word_spacing_nsyl(text.c_str(), out.data(), TUK_TEXT_SIZE, nsyl);
    require(out[TUK_TEXT_SIZE] == '#', "the driver wrote past its output");
    require(terminated(out.data(), TUK_TEXT_SIZE), "the output is unterminated");
    std::string spaced(out.data());

    std::vector<size_t> had, has;
    std::string in_solid = solid(text, &had);
    std::string out_solid = solid(spaced, &has);
    if (text.size() < TUK_TEXT_SIZE)
        require(out_solid == in_solid, "re-spacing changed a byte that is not white space");
    else
        require(in_solid.compare(0, out_solid.size(), out_solid) == 0,
                "re-spacing changed a byte that is not white space");
    size_t j = 0;
    for (size_t b : had) {
        if (b >= out_solid.size())
            break;
        while (j < has.size() && has[j] < b)
            j++;
        require(j < has.size() && has[j] == b, "re-spacing removed a word boundary");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    open_index(&record, "A", xdic_dir());
    if (record.AutoSpacing == 0)
        fail("letter A did not switch spacing on");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int kSyllables[] = {0, 1, 2, 4, -1, -9};
    if (size < 1)
        return 0;
    int nsyl = kSyllables[data[0] % 6];
    if (nsyl == 0)
        nsyl = record.AutoSpacing;
    pRunMode = &record;
    std::string text = as_text(data + 1, size - 1);
    std::string copy = text;

    check_respaced(text, nsyl);
    std::vector<Term> first = stems_of(text, &record);
    std::vector<Term> second = stems_of(text, &record);
    require(first == second, "the same text gave different terms");
    require(text == copy, "the text was written to");
    return 0;
}
