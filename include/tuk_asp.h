/*
 * The spacing correction list tuk-asp.dic: blank-free keys with the byte
 * positions of their blanks, overriding the statistical marks.
 */
#ifndef TUK_ASP_H
#define TUK_ASP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TUK_ASP_MAX 50000
#define TUK_ASP_SLOTS (TUK_ASP_MAX + 2)
#define TUK_ASP_BUFFER_SLOT (TUK_ASP_MAX + 1)

/* Slot 0: the entry count (as an integer); slots 1..count: the entries
 * (key, NUL, position string, NUL), ascending by key; slot 50,001: the
 * buffer that holds them, null when no list is loaded. */
extern char *AspData[TUK_ASP_SLOTS];

/* Loads the list; 0, or -1 when the file cannot be read (no list). */
int load_aspdata(const char *path);
/* Releases the list; a second call does nothing. */
void free_aspdata(void);
/* Applies the list to the marks of a blank-free text; 1 when an entry
 * applied, else 0. */
int set_space_by_aspdata(const char *text, char *marks);

/* Stable sort of entries by key; 1 when anything moved. */
int bubble_sort_aspdata(char **entries, int count);
/* Turns the first count loaded lines into key and position string;
 * returns the number of entries kept. */
int conv_blank2locstring(int count);
/* Index in [low, high) of the entry whose key begins text, or -1. */
int bsearch_substring(const char *text, char **entries, int low, int high);
/* Replaces the file at path with the list in the fixed layout, through a
 * new file of its own renamed over it, keeping the file's owner, group and
 * mode; a path that is a link or has a second hard link is not replaced.
 * 0, or -1 when nothing was written. */
int save_sorted_data(const char *path, char **entries, int count);
/* Reads a whole regular file (at most its first TUK_TEXT_READ_MAX bytes)
 * into a new NUL-terminated buffer (free() it); null when it cannot be
 * read. The file may hold NULs of its own. */
char *load_aspdic_file(const char *path);
/* Start of the next entry line after p, past blank runs and comments. */
char *move_to_next_line(char *p);
/* Fills len marks 'F' and 'A' at each valid position; returns the
 * number of 'A' set. */
int conv_spdata(const char *positions, char *marks, int len);
/* Marks of the entry that begins text, written into marks; returns the
 * key's length, 0 when no entry begins text. */
int bsearch_aspdata(const char *text, char *marks);

#ifdef __cplusplus
}
#endif

#endif
