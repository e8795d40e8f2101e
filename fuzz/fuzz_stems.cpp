/*
 * Fuzz target: the text of one index request. The first byte picks an
 * option-letter set and whether the request goes through get_stems or the
 * caller-buffer entry get_stems_TS; the rest is the text. Every term must
 * lie inside its key buffer, end in a NUL there, number at most 99, and the
 * same text asked twice, with a request of another option set in between,
 * must give the same terms.
 */
#include "fuzz_common.h"

using namespace tukfuzz;

namespace {

/* Default, the heaviest set, and sets that reach the other gates. */
constexpr const char *kLetterSets[] = {
    "",
    "1CVaiIjdFuvK",
    "12gkpqz",
    "9cklmsw",
    "",   /* the word-only listing, set after the open */
    "Ca", /* key records with offset and length bytes, set after the open */
};
constexpr int kSets = sizeof kLetterSets / sizeof kLetterSets[0];

TUK_RUNMODE records[kSets];
char own_keys[TUK_KEYLIST_SIZE];
TUK_OUTPUT own_table;

std::vector<Term> own_stems_of(const std::string &text, TUK_RUNMODE *rm)
{
    char *terms[TUK_MAX_TERMS + 2];
    memset(terms, 0, sizeof terms);
    int n = get_stems_TS(text.c_str(), terms, own_keys, &own_table, rm);
    std::vector<Term> out = check_terms(n, terms, own_keys);
    check_record(rm);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    for (int i = 0; i < kSets; i++)
        open_index(&records[i], kLetterSets[i], xdic_dir());
    records[4].Query = 3;
    records[5].MorphOutputStyleForm = 6;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    int set = data[0] % kSets;
    bool own = (data[0] / kSets) & 1;
    TUK_RUNMODE *rm = &records[set];
    pRunMode = rm;
    std::string text = as_text(data + 1, size - 1);
    std::string copy = text;

    std::vector<Term> first = own ? own_stems_of(text, rm) : stems_of(text, rm);
    /* A request of another record in between must leave no trace. */
    TUK_RUNMODE *other = &records[(set + 1 + data[0] / (2 * kSets)) % kSets];
    pRunMode = other;
    stems_of(text, other);
    pRunMode = rm;
    std::vector<Term> second = own ? own_stems_of(text, rm) : stems_of(text, rm);
    require(first == second, "the same text gave different terms");
    require(text == copy, "the text was written to");
    return 0;
}
