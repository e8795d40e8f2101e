/*
 * Particle and ending decomposition lists: every particle string and every
 * ending string (with the particles that may follow it) that a candidate
 * can hold, each with its split into categorised full forms, and the small
 * predicates that the ambiguity rules apply to strings, readings and words.
 * Everything here compares KS C 5601 bytes.
 */
#ifndef TUK_JOEMLIST_H
#define TUK_JOEMLIST_H

#include "tuk_word.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_JOSALIST_COUNT 2406
#define TUK_EOMILIST_COUNT 1358

/* One pair of a decomposition list: the key and its value. A value starts
 * with a frequency flag ('1' frequent, '0' not), then blank-separated
 * components "<category><form>", in EOMILIST with exactly one component
 * marked by a '*' after its category. */
typedef struct TUK_JOEMPAIR {
    const char *key;
    const char *value;
} TUK_JOEMPAIR;

/* Sorted by key in unsigned byte order; no key twice. */
extern const TUK_JOEMPAIR JOSALIST[TUK_JOSALIST_COUNT];
extern const TUK_JOEMPAIR EOMILIST[TUK_EOMILIST_COUNT];

/* Value of the key equal to s, or null. */
const char *acc_josalist(const char *s);
const char *acc_eomilist(const char *s);

/* Attaches josa_dcmp and eomi_dcmp to every ranked reading whose particle
 * or ending is not empty; returns the frame. */
TUK_WORD *joem_decomposition(TUK_WORD *w);

int is_high_freq_josa(const char *s);
int is_high_freq_eomi(const char *s);
int is_final_eomi(const char *s);

/* String predicates (whole-string equality unless noted). */
int common_xnoun(const char *s);
int is_josa_sbj(const char *s);
int is_josa_WzD(const char *s);
int is_josa_ManDo(const char *s);
int is_josa_obj(const char *s);
int is_josa_genitive(const char *s);  /* last two bytes are the genitive */
int is_WzDDzD(const char *s);
int is_WfAg(const char *s);
int is_Al(const char *s);
int is_Xi(const char *s);
int is_WbDh_QlU(const char *s);
int is_eomi_nominal(const char *s);
int is_AND(const char *s);
int is_sentence_adverb(const char *s);
int is_nominal_Eomi(const char *s);
int is_Gchb_AlbDhb(const char *s);
int is_josa_soj(const char *s);
int is_josa_adv_2(const char *s);

/* Candidate predicates. */
int is_transitive(const TUK_KWORD *c);
int is_WiV_WfRU_WbDi_Gli(const TUK_KWORD *c);
int is_common_xnoun(const TUK_KWORD *c);
int is_xverb(const TUK_KWORD *c);
int is_Xi_plus_xverb(const TUK_KWORD *c, const TUK_KWORD *n);

/* dicpos index predicates. */
int is_dinf_pronoun(int dinf);
int is_dinf_xnoun(int dinf);
int is_dinf_det(int dinf);
int is_dinf_adv(int dinf);
int is_dinf_impr(int dinf);

/* Decomposition predicates: an EOMILIST value or null (null gives 0). */
int is_elist_ending(const char *dcmp);
int is_elist_cont(const char *dcmp);
int is_elist_genitive(const char *dcmp);
int is_elist_josa_obj(const char *dcmp);
int is_elist_josa_sbj(const char *dcmp);
int is_elist_josa_gen(const char *dcmp);
int is_elist_josa_adv(const char *dcmp);

/* Predicates on words k and k + 1 of a sentence table; 0 unless both are
 * words of the table. */
int is_vj_vx(const TUK_OUTPUT *table, int k);
int is_ve_ncm(const TUK_OUTPUT *table, int k);

/* Transitive first reading, or an adverb followed by one. The following
 * frame is read only when w is a word of TukOut with a word after it. */
int is_verb_trans(const TUK_WORD *w);

/* The same test with the following frame given (null when there is none). */
int is_verb_trans_next(const TUK_WORD *w, const TUK_WORD *next);

int is_NorV_OK(const TUK_WORD *w);

#ifdef __cplusplus
}
#endif

#endif
