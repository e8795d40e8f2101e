/*
 * Fuzz target: the text of one sentence analysis through morph_anal, with
 * or without tagged morpheme records (first byte), and with the records'
 * class expansion and Hangul/ASCII division switched off or on. The
 * sentence table must keep every count and string inside its fields,
 * every record must point into the sentence table or the library's own
 * strings, and the same text analysed twice must give the same words,
 * statuses and readings.
 */
#include "fuzz_common.h"
#include "tuk_pos.h"
#include "tuk_sentence.h"
#include "tuk_token.h"

using namespace tukfuzz;

namespace {

TUK_RUNMODE plain, divided;
TUK_TOKENS tokens;

/* A string that starts inside [base, base + size) and ends there. */
bool string_in(const char *s, const void *base, size_t size)
{
    const char *b = (const char *)base;
    return s >= b && s < b + size && memchr(s, 0, (size_t)(b + size - s)) != nullptr;
}

/* The sentence table, the member pool or a compiled-in table; else only
 * the particle 이 in either code, which the conversion holds itself. */
bool own_string(const char *s)
{
    return string_in(s, &TukOut, sizeof TukOut) || string_in(s, AscMembers, sizeof AscMembers) ||
           string_in(s, nsfdic, sizeof nsfdic) || string_in(s, vsfdic, sizeof vsfdic) ||
           string_in(s, pomidic, sizeof pomidic) || string_in(s, xomidic, sizeof xomidic) ||
           strcmp(s, "\xC0\xCC") == 0 || strcmp(s, "\xB7\xA1") == 0;
}

bool known_tag(char tag)
{
    return tag && strchr("NABDLVWsctfejQqJPUM", tag) != nullptr;
}

void check_tokens(const TUK_TOKENS *tk, const TUK_OUTPUT *t)
{
    require(tk->tab == t, "the records name another table");
    require(tk->ntokword == t->nword, "token word count differs from the table's");
    const char *out_begin = (const char *)&TukOut, *out_end = out_begin + sizeof TukOut;
    for (int i = 0; i < tk->ntokword; i++) {
        const TUK_TOKWORD *tw = &tk->tokword[i];
        require(tw->wordp == t->words[i].word, "a word points away from its frame");
        require(tw->nrec >= 0 && tw->nrec <= TUK_MAX_TOKREC, "token record count out of range");
        for (int r = 0; r < tw->nrec; r++) {
            const TUK_TOKEN *k = &tw->rec[r];
            require(k->nmorph >= 1 && k->nmorph <= TUK_MAX_MORPH, "morpheme count out of range");
            const char *v = (const char *)k->varblk;
            require(v >= out_begin && v < out_end, "a variant block outside the table");
            for (int m = 0; m < k->nmorph; m++) {
                require(known_tag(k->tags[m]), "unknown morpheme tag");
                require(k->morph[m] != nullptr, "null morpheme");
                require(own_string(k->morph[m]), "a morpheme outside the library's strings");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    open_index(&plain, "", xdic_dir());
    open_index(&divided, "", xdic_dir());
    divided.DivideHangulAscii = 1;
    divided.ExpandNPXMandVJX = 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    bool tagged = data[0] & 1;
    TUK_RUNMODE &record = (data[0] & 2) ? divided : plain;
    pRunMode = &record;
    std::string text = as_text(data + 1, size - 1);
    std::string copy = text;

    TUK_OUTPUT *t = morph_anal(text.c_str(), tagged ? &tokens : nullptr, &record);
    require(t == &TukOut, "morph_anal returned another table");
    check_table(t);
    check_record(&record);
    if (tagged)
        check_tokens(&tokens, t);
    std::string first = table_digest(t);

    t = morph_anal(text.c_str(), tagged ? &tokens : nullptr, &record);
    check_table(t);
    require(first == table_digest(t), "the same text gave a different analysis");
    require(text == copy, "the text was written to");
    return 0;
}
