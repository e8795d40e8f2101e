/*
 * The compiled-in code-conversion tables (generated into code_tables.cpp).
 * Each value is a two-byte character, high byte first in strings;
 * 0x3F3F ("??") stands for no character. Kept free of other
 * project headers so that the dictionary builders can compile the tables in.
 */
#ifndef TUK_CODE_TABLES_H
#define TUK_CODE_TABLES_H

#ifdef __cplusplus
extern "C" {
#endif

extern const unsigned short KSSMCODE[2350];   /* KS C 5601 syllable number -> KSSM */
extern const unsigned short KSSMCOD1[6080];   /* CP949 extension area 1 -> Johab */
extern const unsigned short KSSMCOD2[3648];   /* CP949 extension area 2 -> Johab */
extern const unsigned short KSSMSYMB[1128];   /* symbol rows A1-AC -> jamo or ASCII pair */
extern const unsigned short KS_HANJA[4888];   /* Hanja -> KS C 5601 code of its reading */
extern const unsigned short KSC_CODE[19293];  /* Johab 0x8861-0xD3BD -> KS C 5601 / CP949 */
extern const unsigned short KSC_SYMB[1473];   /* Johab 0xD931-0xDEF1 -> KS C 5601 symbol */

#ifdef __cplusplus
}
#endif

#endif
