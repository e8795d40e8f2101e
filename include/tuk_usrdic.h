/*
 * The user dictionary (tuk-usr.dic): user words with their dicpos index in
 * a sorted in-memory list that every noun and verb lookup asks first, and
 * dynamic_udman, the run-time insert, delete and look-up.
 */
#ifndef TUK_USRDIC_H
#define TUK_USRDIC_H

#include <stdint.h>
#include <stdio.h>
#include "tuk_runmode.h"

#ifdef __cplusplus
extern "C" {
#endif

#define USR_POOL_SIZE 900000
#define USR_MAX_ENTRY 100000
#define USR_LINE_MAX 511

extern char Usrword[USR_POOL_SIZE];
extern int32_t ndx_Usr[USR_MAX_ENTRY];
extern unsigned char Usr_pos[USR_MAX_ENTRY];
extern int32_t n_Usrword;
extern int32_t nextUsrWord;
extern unsigned char Usr1Syl[2350];

/* 1 (status 21) when the file cannot be opened, else 0; statuses 23, 24,
 * 25 stay in the record. */
int load_usrdic(TUK_RUNMODE *rm);

/* dicpos index of a KSSM word, or 0. */
int acc_usrdic(const char *word);
/* The index when it is 1..11 or 100, else 0. */
int acc_usr_noun(const char *word);
/* The index when it is 13..93, else 0. */
int acc_usr_verb(const char *word);
/* acc_usrdic of a KS C 5601 word of at most 53 bytes; else 0. */
int acc_usrdic2(const char *word);

/* Mode 'i' insert, 'd' delete, any other look-up of a KS C 5601 word.
 * 1 inserted or deleted, 2 present, 0 otherwise. Never saved. */
int dynamic_udman(const char *word, const char *pos, int mode);

/* Byte-wise line reader: up to 511 bytes (512 when the last character is a
 * two-byte one) or through the line break; buf needs 513 bytes. Returns buf,
 * or null at the end of the file. */
char *my_fgets(char *buf, int size, FILE *fp);
/* Position for a new KSSM word: after the last smaller entry. */
int insert_position(const char *word);
/* Stores the word in the pool and inserts it in order; 1, or 0 without room. */
int insert_usrword_sort(const char *word, int dinf);
/* Stores the word and sets entry pos without shifting; 1, or 0 without room. */
int insert_usrword(const char *word, int dinf, int pos);
/* Removes entry pos from both arrays. */
void delete_usrword(int pos);
/* Splits a line into the word (two-byte characters, room for 512) and the
 * rest after blanks and tabs up to the line break (room for 512). Returns 1
 * when both are non-empty. */
int get_word_info(const char *line, char *word, char *rest);
/* Writes a string byte by byte, two-byte characters whole. */
void my_fputs(const char *s, FILE *fp);

#ifdef __cplusplus
}
#endif

#endif
