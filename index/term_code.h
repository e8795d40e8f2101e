/*
 * The code an index term is written in. With HangulCodeOutput 1 every
 * string of the sentence table is KS C 5601; otherwise the readings stay
 * KSSM, except those of high-frequency words (status 'H') and symbol runs
 * (POS 'Q'), which never left KS C 5601, while the word itself is in the
 * code of the input. A test of a term's characters must read that code.
 */
#ifndef TERM_CODE_H
#define TERM_CODE_H

#include "tuk_keylist.h"

/* The stem of reading r of frame wf is KSSM. */
bool stem_is_kssm(const TUK_WORD *wf, const TUK_KWORD *r, const TUK_RUNMODE *rm);

/* A word as cut from the text is KSSM. */
bool word_is_kssm(const TUK_RUNMODE *rm);

/* The term of entry e is KSSM: by the field of ts it points into, else
 * by the code of the output. */
bool entry_is_kssm(const TUK_OUTPUT *ts, const TUK_STEM *e, const TUK_RUNMODE *rm);

/* The two bytes at p are one of the 11172 modern Hangul syllables. */
bool is_modern_syllable(const char *p, bool kssm);

/* KS C 5601 copy of a KSSM term into out (size bytes), or of a KS C 5601
 * term unchanged; false when it does not fit. */
bool term_as_ksc(const char *term, bool kssm, char *out, size_t size);

/* n NUL-terminated strings from at, converted in place from KS C 5601 to
 * KSSM (each keeps its length). */
void strings_to_kssm(char *at, int n);

#endif
