/*
 * The 101 part-of-speech code strings that every dictionary entry and every
 * candidate refers to by index (dinf). Header-only and free of dependencies
 * so that the dictionary builders in tools/ read the very table the library
 * uses. 1..12 nouns, 13..93 verbs and adjectives, 94..99 adverb class, 100
 * compound noun; 0, 10, 22, 25 and 38 are empty, and four strings repeat
 * (75 = 23, 77 = 24, 87 = 57, 91 = 41), so a lookup by string takes the
 * first index.
 */
#ifndef TUK_DICPOS_TABLE_H
#define TUK_DICPOS_TABLE_H

inline constexpr int tuk_dicpos_count = 101;

inline constexpr const char *tuk_dicpos_table[tuk_dicpos_count] = {
    "",      "N",      "NU",   "U",        "NP",    /*   0 */
    "M",     "P",      "NM",   "NUM",      "NPU",   /*   5 */
    "",      "PU",     "NPUM", "J",        "I",     /*  10 */
    "T",     "TI",     "Jb",   "S",        "Jh",    /*  15 */
    "C",     "Tl",     "",     "IJ",       "TJ",    /*  20 */
    "",      "Jl",     "IS",   "Ig",       "TC",    /*  25 */
    "TIJ",   "Il",     "In",   "CS",       "Td",    /*  30 */
    "Tg",    "Tn",     "Ts",   "",         "ICS",   /*  35 */
    "TW",    "TS",     "Tb",   "Id",       "IC",    /*  40 */
    "TCS",   "TICS",   "Jr",   "Is",       "TlIl",  /*  45 */
    "TlJl",  "TIS",    "Ib",   "W",        "K",     /*  50 */
    "TsIs",  "TnIn",   "IWK",  "IW",       "TIW",   /*  55 */
    "TIC",   "TWK",    "WK",   "TgIg",     "IgW",   /*  60 */
    "TbIb",  "TId",    "TICJW", "TIl",     "TdId",  /*  65 */
    "TIs",   "TdIId",  "JWK",  "TlIlJl",   "TTdI",  /*  70 */
    "IJ",    "IJbJ",   "TJ",   "TTsIs",    "JK",    /*  75 */
    "TbJ",   "InW",    "TlIlIrJl", "IIg",  "IgJWK", /*  80 */
    "TgI",   "TICW",   "IWK",  "TTd",      "TlI",   /*  85 */
    "Tu",    "TS",     "IsJs", "TJWK",     "B",     /*  90 */
    "D",     "L",      "BL",   "BD",       "DL",    /*  95 */
    "c",                                            /* 100 */
};

#endif
