/*
 * The syllables the numeral code compares, as KS C 5601 values (first
 * byte * 256 + second byte), and reading one syllable from a string.
 */
#ifndef TUK_NUMERAL_INTERNAL_H
#define TUK_NUMERAL_INTERNAL_H

enum NumeralSyllable {
    SYL_IL = 0xC0CF,    /* 일 */
    SYL_I = 0xC0CC,     /* 이 */
    SYL_SAM = 0xBBEF,   /* 삼 */
    SYL_SA = 0xBBE7,    /* 사 */
    SYL_O = 0xBFC0,     /* 오 */
    SYL_YUK = 0xC0B0,   /* 육 */
    SYL_CHIL = 0xC4A5,  /* 칠 */
    SYL_PAL = 0xC6C8,   /* 팔 */
    SYL_GU = 0xB1B8,    /* 구 */
    SYL_SIP = 0xBDCA,   /* 십 */
    SYL_BAEK = 0xB9E9,  /* 백 */
    SYL_CHEON = 0xC3B5, /* 천 */
    SYL_MAN = 0xB8B8,   /* 만 */
    SYL_EOK = 0xBEEF,   /* 억 */
    SYL_JO = 0xC1B6,    /* 조 */
    SYL_WON = 0xBFF8,   /* 원 */
    SYL_NYEON = 0xB3E2, /* 년 */
    SYL_DAL = 0xB4DE,   /* 달 */
    SYL_REO = 0xB7AF,   /* 러 */
    SYL_MI = 0xB9CC,    /* 미 */
    SYL_TEO = 0xC5CD    /* 터 */
};

/* The two-byte character at s, or 0 when s holds no whole one. */
static inline int numeral_syllable_at(const char *s)
{
    const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
    if (u[0] < 0x80 || !u[1])
        return 0;
    return u[0] << 8 | u[1];
}

#endif
