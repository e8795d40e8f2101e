/*
 * Ambiguity resolution over a whole sentence table: ranked readings are
 * promoted, kept, dropped or retagged by looking at the neighbouring words.
 */
#ifndef TUK_AMBIG_H
#define TUK_AMBIG_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

void morph_ambig_resolution(TUK_OUTPUT *table);

#ifdef __cplusplus
}
#endif

#endif
