/*
 * Fuzz target: the text of one sentence analysis through morph_anal, with
 * or without tagged morpheme records (first byte). The sentence table must
 * keep every count and string inside its fields, and the same text
 * analysed twice must give the same words, statuses and readings.
 */
#include "fuzz_common.h"
#include "tuk_sentence.h"
#include "tuk_token.h"

using namespace tukfuzz;

namespace {

TUK_RUNMODE record;
TUK_TOKENS tokens;

void check_tokens(const TUK_TOKENS *tk)
{
    require(tk->ntokword >= 0 && tk->ntokword <= TUK_MAX_WORDS, "token word count out of range");
    for (int i = 0; i < tk->ntokword; i++) {
        const TUK_TOKWORD *tw = &tk->tokword[i];
        require(tw->nrec >= 0 && tw->nrec <= TUK_MAX_TOKREC, "token record count out of range");
        for (int r = 0; r < tw->nrec; r++) {
            const TUK_TOKEN *t = &tw->rec[r];
            require(t->nmorph <= TUK_MAX_MORPH, "morpheme count out of range");
            for (int m = 0; m < t->nmorph; m++)
                if (t->morph[m])
                    require(strlen(t->morph[m]) < TUK_TEXT_SIZE, "morpheme runs away");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    open_index(&record, "", xdic_dir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    bool tagged = data[0] & 1;
    pRunMode = &record;
    std::string text = as_text(data + 1, size - 1);
    std::string copy = text;

    TUK_OUTPUT *t = morph_anal(text.c_str(), tagged ? &tokens : nullptr, &record);
    require(t == &TukOut, "morph_anal returned another table");
    check_table(t);
    check_record(&record);
    if (tagged)
        check_tokens(&tokens);
    std::string first = table_digest(t);

    t = morph_anal(text.c_str(), tagged ? &tokens : nullptr, &record);
    check_table(t);
    require(first == table_digest(t), "the same text gave a different analysis");
    require(text == copy, "the text was written to");
    return 0;
}
