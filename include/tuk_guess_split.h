/*
 * Which splits of a guessed noun (a word no dictionary knows, read as a
 * noun) are worth indexing as its components.
 */
#ifndef TUK_GUESS_SPLIT_H
#define TUK_GUESS_SPLIT_H

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the n components of a guessed KS C 5601 noun, NUL-terminated
 * strings one after another, have the shape of a compound; 0 when they
 * only spell its syllables with unrelated nouns. A split with a part that
 * is not all Hangul is left to the caller (1). */
int is_trusted_guess_split(const char *comps, int n);

/* 1 when a component of a trusted split of a guessed noun is written:
 * a single syllable is not. */
int is_guess_part_kept(const char *comp);

#ifdef __cplusplus
}
#endif

#endif
