/*
 * A native caller written in C: tuk.h alone brings in the records and the
 * entry points, and cmp_rest is called with its two arguments as a caller
 * that declares it that way would. Run from the build folder, on ./xdic/.
 */
#include <stdio.h>
#include <string.h>
#include "tuk.h"
#include "tuk_maindic.h"

static int failures;

static void check(int ok, const char *what)
{
    if (!ok) {
        printf("FAILED: %s\n", what);
        failures++;
    }
}

int main(void)
{
    static TUK_RUNMODE rm;
    static TUK_TOKENS tokens;
    char *terms[TUK_MAX_TERMS + 2];
    const char rec[] = {(char)0xB0, 0x61, (char)0xB0, 0x62, 3};
    int n;

    if (open_TUK_index(&rm, "", "./xdic/Qendar.ini") != 0) {
        printf("cannot open ./xdic/ (status %d: %s)\n", rm.error_code, rm.error_word);
        return 1;
    }
    /* 학교에서 사과를 */
    n = get_stems("\xC7\xD0\xB1\xB3\xBF\xA1\xBC\xAD \xBB\xE7\xB0\xFA\xB8\xA6", terms, &rm);
    check(n == 2, "two terms");
    check(n >= 1 && strcmp(terms[0], "\xC7\xD0\xB1\xB3") == 0 && terms[0][-1] == 'N',
          "N 학교 first");
    check(n >= 2 && strcmp(terms[1], "\xBB\xE7\xB0\xFA") == 0, "사과 second");

    check(morph_anal("\xC7\xD0\xB1\xB3\xBF\xA1\xBC\xAD", &tokens, &rm)->nword == 1,
          "morph_anal gives one word");

    check(cmp_rest("\xB0\x61\xB0\x62", rec) == 1, "cmp_rest matches its record");
    check(cmp_rest("\xB0\x61", rec) == 0, "cmp_rest refuses a prefix");
    close_TUK_index(&rm);
    if (!failures)
        printf("native C caller OK\n");
    return failures != 0;
}
