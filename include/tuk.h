/*
 * Everything a native caller of _tuk.so uses, in one include: the run-mode
 * record, the sentence table and its readings, the tagged morpheme records
 * and the key list; the index open and close and get_stems; the analyser
 * open and close, morph_anal and Tuk; dynamic_udman; the automatic spacing;
 * the code conversion between KS C 5601 and KSSM and the part-of-speech
 * strings of the readings. Plain C as well as C++.
 *
 * The headers of each subsystem stay for the library itself and for
 * callers that want a narrower set.
 */
#ifndef TUK_H
#define TUK_H

#include "tuk_runmode.h"   /* TUK_RUNMODE, options, status codes */
#include "tuk_word.h"      /* TUK_OUTPUT, TUK_WORD, TUK_KWORD */
#include "tuk_token.h"     /* TUK_TOKENS, TUKwordConv, tukout2token */
#include "tuk_keylist.h"   /* get_stems, get_stems_TS, get_keyarray */
#include "tuk_index.h"     /* open_TUK_index, open_TUK_index_dicpath, close_TUK_index */
#include "tuk_open.h"      /* open_TUK, close_TUK */
#include "tuk_sentence.h"  /* morph_anal, morph_anal_TS */
#include "tuk_analyse.h"   /* Tuk, morph_anal_kscword, get_noun_stems */
#include "tuk_usrdic.h"    /* dynamic_udman */
#include "tuk_spacing.h"   /* adjust_word_spacing, word_spacing_rule */
#include "tuk_codes.h"     /* KSC2KSSM, KSSM2KSC */
#include "tuk_pos.h"       /* dicpos_string */

#endif
