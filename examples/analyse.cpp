/*
 * analyse: a native caller of the analyser. Opens it on the dictionaries
 * of ./xdic/, analyses one Korean sentence given in UTF-8 on the command
 * line, and prints every word with its status and ranked readings; with
 * -t it prints the tagged morphemes of each reading instead.
 *
 *   analyse [-t] [-c config] "sentence"
 *
 * The analyser speaks KS C 5601 / CP949; the terminal speaks UTF-8, so the
 * text is converted with iconv on the way in and on the way out.
 */
#include <iconv.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include "tuk.h"

static std::string convert(const char *to, const char *from, const std::string &in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1)
        return in;
    std::string out(in.size() * 4 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t srcleft = in.size();
    char *dst = &out[0];
    size_t dstleft = out.size();
    while (srcleft > 0) {
        if (iconv(cd, &src, &srcleft, &dst, &dstleft) != (size_t)-1)
            break;
        if (dstleft == 0)
            break;
        /* Keep going past a byte the other code cannot take. */
        *dst++ = '?';
        dstleft--;
        src++;
        srcleft--;
    }
    iconv_close(cd);
    out.resize(out.size() - dstleft);
    return out;
}

/* A string of the analysis as UTF-8; strings stay KSSM when the record
 * asks for KSSM output, so those are brought back to KS C 5601 first. */
static std::string show(const char *s, const TUK_RUNMODE *rm)
{
    if (!s)
        return "";
    if (rm->HangulCodeOutput == 1)
        return convert("UTF-8", "CP949", s);
    char ksc[256];
    if (strlen(s) >= sizeof ksc / 2)
        return "?";
    KSSM2KSC(s, ksc);
    return convert("UTF-8", "CP949", ksc);
}

static void print_readings(const TUK_WORD *w, const TUK_RUNMODE *rm)
{
    for (int r = 0; r < w->nbest && r < TUK_MAX_CAND; r++) {
        int ci = w->best[r];
        if (ci >= TUK_MAX_CAND)
            continue;
        const TUK_KWORD *k = &w->cand[ci];
        printf("  %d. stem=%s josa=%s eomi=%s pattern=%d pos=%c%c dicpos=%d\"%s\" "
               "penalty=%d\n", r + 1, show(k->stem, rm).c_str(), show(k->josa, rm).c_str(),
               show(k->eomi, rm).c_str(), k->patn, k->pos ? k->pos : '-',
               k->pos2 ? k->pos2 : '-', k->dinf, dicpos_string(k->dinf), k->score);
    }
}

static void print_tokens(const TUK_TOKWORD *tw, const TUK_RUNMODE *rm)
{
    for (int r = 0; r < tw->nrec && r < TUK_MAX_TOKREC; r++) {
        const TUK_TOKEN *t = &tw->rec[r];
        std::string line;
        for (int m = 0; m < t->nmorph && m < TUK_MAX_MORPH; m++) {
            if (m)
                line += '+';
            line += show(t->morph[m], rm);
            line += '/';
            line += t->tags[m] ? t->tags[m] : '?';
        }
        printf("  %d. %s (%.1f)\n", r + 1, line.c_str(), t->tscore);
    }
}

static int usage(const char *prog)
{
    fprintf(stderr, "usage: %s [-t] [-c config] \"sentence\"\n", prog);
    return 2;
}

int main(int argc, char **argv)
{
    int tagged = 0;
    const char *config = nullptr;
    const char *sentence = nullptr;

    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "-t") == 0)
            tagged = 1;
        else if (strcmp(argv[i], "-c") == 0 && i + 1 < argc)
            config = argv[++i];
        else if (argv[i][0] == '-' || sentence)
            return usage(argv[0]);
        else
            sentence = argv[i];
    }
    if (!sentence)
        return usage(argv[0]);

    static TUK_RUNMODE rm;
    if (open_TUK(&rm, nullptr, config) == 1) {
        fprintf(stderr, "cannot open the dictionaries (status %d: %s)\n", rm.error_code,
                convert("UTF-8", "CP949", rm.error_word).c_str());
        return 1;
    }

    std::string text = convert("CP949", "UTF-8", sentence);
    static TUK_TOKENS tokens;
    TUK_OUTPUT *out = morph_anal(text.c_str(), &tokens, &rm);
    if (rm.error_code)
        printf("status %d: %s\n", rm.error_code,
               convert("UTF-8", "CP949", rm.error_word).c_str());

    for (int i = 0; i < out->nword && i < TUK_MAX_WORDS; i++) {
        const TUK_WORD *w = &out->words[i];
        printf("%d %s [%c]\n", i + 1, convert("UTF-8", "CP949", w->word).c_str(),
               w->status ? (char)w->status : '-');
        if (tagged)
            print_tokens(&tokens.tokword[i], &rm);
        else
            print_readings(w, &rm);
    }
    close_TUK();
    return 0;
}
