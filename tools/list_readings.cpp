/*
 * Lists the readings the rules give each word, for the tool that chooses
 * pre-analysed words (choose_preanalysed.py). Reads CP949 words, one a
 * line, from standard input; analyses each alone with the dictionaries of
 * ./xdic/, the pre-analysed list left out, and prints one CP949 line per
 * candidate in ranked order, the unranked ones after them:
 *   word  rank  stem  pos  dicpos  pattern  josa  eomi  pomi  stem2  vsfx  nsfx  penalty
 * rank counts from 1; 0 marks a candidate that is not ranked.
 * Usage (from the build folder): tuk_list_readings < words.txt
 */
#include <stdio.h>
#include <string.h>

#include "tuk.h"
#include "tuk_rmadic.h"

static const char *ksc(const char *kssm, char *buf, size_t size)
{
    if (strlen(kssm) >= size / 2)
        return "?";
    KSSM2KSC(kssm, buf);
    return buf;
}

static void print_candidate(const char *word, int rank, const TUK_KWORD *k)
{
    char stem[128], josa[128], eomi[128], stem2[32];
    printf("%s\t%d\t%s\t%c\t%s\t%d\t%s\t%s\t%d\t%s\t%d\t%d\t%d\n", word, rank,
           ksc(k->stem, stem, sizeof stem), k->pos ? k->pos : '-', dicpos_string(k->dinf),
           k->patn, ksc(k->josa, josa, sizeof josa), ksc(k->eomi, eomi, sizeof eomi),
           k->pomi, ksc(k->stem2, stem2, sizeof stem2), k->vsfx, k->nsfx, k->score);
}

static void print_readings(const char *word, const TUK_WORD *w)
{
    int n = w->ncand < TUK_MAX_CAND ? w->ncand : TUK_MAX_CAND;
    int printed[TUK_MAX_CAND] = {0};
    for (int r = 0; r < w->nbest && r < n; r++) {
        int slot = w->best[r];
        if (slot < n && !printed[slot]) {
            print_candidate(word, r + 1, &w->cand[slot]);
            printed[slot] = 1;
        }
    }
    for (int slot = 0; slot < n; slot++)
        if (!printed[slot])
            print_candidate(word, 0, &w->cand[slot]);
}

int main(void)
{
    static TUK_RUNMODE rm;
    if (open_TUK(&rm, nullptr, nullptr) == 1) {
        fprintf(stderr, "cannot open the dictionaries of ./xdic/ (status %d)\n", rm.error_code);
        return 1;
    }
    /* the rules' own readings: the list would hide the ones it mends */
    n_rmaword = 0;
    char line[256];
    static TUK_WORD w;
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = 0;
        if (!line[0])
            continue;
        memset(&w, 0, sizeof w);
        morph_anal_kscword(line, &w, &rm);
        print_readings(line, &w);
    }
    close_TUK();
    return 0;
}
