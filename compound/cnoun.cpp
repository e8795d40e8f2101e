/*
 * Compound-noun segmentation search. An all-Hangul KSSM noun is cut left to
 * right: at each point dictionary prefixes of decreasing length are tried,
 * the most promising cut is followed and a few alternatives are explored
 * into further records, each charged for unknown and one-syllable parts.
 * The finished records are then scored for their shape and sorted.
 * All lengths in the records count syllables.
 */
#include <string.h>
#include "tuk_cnoun.h"
#include "tuk_cnndic.h"
#include "tuk_maindic.h"
#include "tuk_pos.h"

/* The longest rest the search will split (27 syllables). */
static const int MAX_SPLIT_BYTES = 54;

static void clear_record(CNN_SEG *r)
{
    // Zero is a meaningful state here: ncomp 0 marks a record without a finished cut, and score
    // and found are built up from zero.
    memset(r, 0, sizeof(*r));
}

static bool is_found(const CNN_SEG *r, int j)
{
    // The found mask has eight bits, so components from index 8 on read as unknown and
    // score_record charges them accordingly.
    return j < 8 && (r->found >> j) & 1;
}

static void set_found(CNN_SEG *r, int j, bool on)
{
    if (j >= 8)
        return;
    if (on)
        r->found = (uint8_t)(r->found | 1u << j);
    else
        r->found = (uint8_t)(r->found & ~(1u << j));
}

/* Digits of a pattern that place components: up to the first non-digit
 * or inner '0'; a leading '0' stands alone for the whole prefix. */
static int pattern_digits(const char *patn)
{
    if (patn[0] == '0')
        return 1;
    int n = 0;
    while (patn[n] >= '1' && patn[n] <= '9')
        n++;
    return n;
}

/* 1 when the pattern describes a prefix of nsyl syllables. */
static bool pattern_fits(const char *patn, int nsyl)
{
    if (patn[0] == '0')
        return true;
    int n = pattern_digits(patn);
    // The pattern must be digits to its very end and add up to the prefix length: "23" fits five
    // syllables but not four.
    if (n == 0 || patn[n] != 0)
        return false;
    int sum = 0;
    for (int i = 0; i < n; i++)
        sum += patn[i] - '0';
    return sum == nsyl;
}

// Returns the pattern for cutting the first nbyte bytes, or null if they are no noun. The compound
// dictionary is asked first; a plain noun then gives "0", one undivided component. The length test
// rejects prefixes that run past the end of s and keeps the copy inside buf.
const char *prefix_noun_check_nbyte(const char *s, int nbyte)
{
    char buf[MAX_SPLIT_BYTES + 2];
    if (nbyte < 2 || nbyte > MAX_SPLIT_BYTES || (int)strnlen(s, nbyte) < nbyte)
        return 0;
    memcpy(buf, s, nbyte);
    buf[nbyte] = 0;
    const char *patn = acc_cnndic(buf);
    if (patn && pattern_fits(patn, nbyte / 2))
        return patn;
    unsigned char pos = 0;
    int dinf = acc_noun_dic(buf, nbyte, &pos);
    // An entry marked as a compound does not count as a plain noun, so such a word is accepted
    // only with a fitting pattern.
    if (dinf != 0 && dinf != TUK_DINF_COMPOUND)
        return "0";
    return 0;
}

int is_noun_nbyte(const char *s, int nbyte)
{
    return prefix_noun_check_nbyte(s, nbyte) != 0;
}

const char *prefix_noun_check(const char *s, int *nbyte)
{
    int nsyl = (int)strnlen(s, MAX_SPLIT_BYTES + 1) / 2;
    // Tries the longest prefix first and stops at five syllables; cnoun handles four, three and
    // two itself because those lengths have alternatives. *nbyte is written only on success.
    for (int n = nsyl; n >= 5; n--) {
        const char *patn = prefix_noun_check_nbyte(s, 2 * n);
        if (patn) {
            *nbyte = 2 * n;
            return patn;
        }
    }
    return 0;
}

// Writes the pattern's parts from slot k on, marks them found and returns the next free slot. With
// k 1, "23" puts 2 and 3 in slots 1 and 2 and returns 3. Parts beyond CNN_MAX_COMP are dropped, so
// callers must check the returned slot.
int set_noun_components(CNN_SEG *seg, int k, const char *patn, int prefix_syl)
{
    int n = pattern_digits(patn);
    for (int i = 0; i < n && k < CNN_MAX_COMP; i++, k++) {
        seg->nsyl[k] = (uint8_t)(patn[i] == '0' ? prefix_syl : patn[i] - '0');
        set_found(seg, k, true);
    }
    return k;
}

int copy_candy(CNN_SEG *dst, const CNN_SEG *src, int score)
{
    if (dst != src)
        *dst = *src;
    dst->score = score;
    return 1;
}

// Price of carried syllables that began no noun. Two or more cost 20 as a component of their own.
// A single one costs 17 if it can join a two-syllable component on its left, otherwise 100.
int nounkScore(int carried, int k, int lastlen)
{
    if (carried <= 0)
        return 0;
    if (carried >= 2)
        return 20;
    return (k >= 1 && lastlen == 2) ? 17 : 100;
}

/* Settles the carried syllables on record r; updates *k, clears *c. */
static void settle_carried(CNN_SEG *r, int *k, int *c)
{
    if (*c <= 0)
        return;
    // The price depends on the left component's length, so it is taken before that length changes.
    r->score += nounkScore(*c, *k, *k >= 1 ? r->nsyl[*k - 1] : 0);
    // A single syllable lengthens the component to its left, which then no longer matches a
    // dictionary noun and loses its mark: a found 2 becomes an unknown 3.
    if (*c == 1 && *k >= 1) {
        r->nsyl[*k - 1]++;
        set_found(r, *k - 1, false);
    } else if (*k < CNN_MAX_COMP) {
        r->nsyl[*k] = (uint8_t)*c;
        set_found(r, *k, false);
        (*k)++;
    }
    *c = 0;
}

/* Takes a new record as a copy of r with the given penalty and flags;
 * returns its index, or -1 at the record limit. */
static int new_copy(CNN_SEG *seg, int *nrec, int r, int score, uint8_t found)
{
    if (*nrec + 1 > CNN_SEG_MAX)
        return -1;
    int n = (*nrec)++;
    copy_candy(&seg[n], &seg[r], score);
    // The marks are passed in because r may have gained marks from a cut that the copy is meant to
    // replace.
    seg[n].found = found;
    return n;
}

/* The last fifteen-component case: what is left joins the record. */
static void finish_fifteen(CNN_SEG *r, int c, int left)
{
    // The search stops at this depth: one leftover syllable lengthens component 14, two or more
    // fill the last slot whole. With c 1 and left 3, slot 15 gets 4.
    int rest = c + left;
    if (rest == 1)
        r->nsyl[14]++;
    if (rest >= 2) {
        r->nsyl[15] = (uint8_t)rest;
        set_found(r, 15, false);
        r->ncomp = 16;
    } else {
        r->ncomp = 15;
    }
}

/* One or two syllables left (nothing carried). */
static int cnoun_short_rest(const char *rest, int nsyl, int r, int k, CNN_SEG *seg, int nrec)
{
    CNN_SEG *rec = &seg[r];
    if (nsyl == 1) {
        // A last syllable joins a preceding two-syllable component for 8 points, so 3 + 2 + 1
        // becomes 3 + 3. With fewer than two components it stays separate, and score_record
        // charges it later.
        if (k >= 2 && rec->nsyl[k - 1] == 2) {
            rec->nsyl[k - 1] = 3;
            set_found(rec, k - 1, false);
            rec->score += 8;
            rec->ncomp = (uint8_t)k;
        } else {
            rec->nsyl[k] = 1;
            set_found(rec, k, false);
            rec->ncomp = (uint8_t)(k + 1);
        }
        return nrec;
    }
    unsigned char pos = 0;
    rec->nsyl[k] = 2;
    if (acc_noun_dic(rest, 4, &pos)) {
        set_found(rec, k, true);
        rec->score += 2;
    } else {
        set_found(rec, k, false);
        rec->score += 20;
        if (k == 1 && rec->nsyl[0] == 2) {
            /* A four-syllable word cut 2 + 2 also stands whole. */
            if (nrec + 1 > CNN_SEG_MAX || r + 1 >= CNN_SEG_ARRAY)
                return nrec;
            CNN_SEG *whole = &seg[r + 1];
            clear_record(whole);
            whole->ncomp = 1;
            whole->nsyl[0] = 4;
            // Starts at 15, and score_record adds 100 for a single component, which makes 115. The
            // cut 2 + 2 with a known first half has 2 + 20 here and ends at 24 after its shape
            // score.
            whole->score = 15;
            nrec++;
        }
    }
    rec->ncomp = (uint8_t)(k + 1);
    return nrec;
}

/* Exactly three syllables X Y Z left that are no noun prefix. */
static int cnoun_three_left(const char *rest, int r, int k, int c, CNN_SEG *seg, int nrec)
{
    CNN_SEG *rec = &seg[r];
    bool yz = is_noun_nbyte(rest + 2, 4);
    bool xy = is_noun_nbyte(rest, 4);
    if (yz && c > 0) {
        // The carried syllables and X form one unknown component before the known YZ.
        rec->nsyl[k] = (uint8_t)(c + 1);
        set_found(rec, k, false);
        rec->nsyl[k + 1] = 2;
        set_found(rec, k + 1, true);
        rec->score += 20;
        rec->ncomp = (uint8_t)(k + 2);
        return nrec;
    }
    if (yz) {
        rec->nsyl[k] = 3;
        set_found(rec, k, false);
        rec->ncomp = (uint8_t)(k + 1);
        rec->score += xy ? 10 : 20;
        if (k == 0)
            return nrec;
        // The record keeps XYZ whole; the copy gives X to the component on the left and leaves YZ
        // as a found noun. After a first component of 2, the two are 2 + 3 and 3 + 2.
        int n = new_copy(seg, &nrec, r, rec->score, rec->found);
        if (n < 0)
            return nrec;
        CNN_SEG *alt = &seg[n];
        alt->nsyl[k - 1]++;
        set_found(alt, k - 1, false);
        alt->nsyl[k] = 2;
        set_found(alt, k, true);
        alt->ncomp = (uint8_t)(k + 1);
        return nrec;
    }
    rec->nsyl[k] = (uint8_t)(c + 3);
    set_found(rec, k, false);
    rec->score += c > 0 ? 20 : xy ? 8 : 20;
    rec->ncomp = (uint8_t)(k + 1);
    return nrec;
}

// Cuts rest into record r, with k the next free slot and c the syllables carried so far without a
// noun. Recursion finishes r and may append alternatives to seg; the return value is the new
// record count, which callers must take over. Arguments out of range leave the count unchanged.
int cnoun(const char *rest, int r, int k, int c, CNN_SEG *seg, int nrec)
{
    int len = (int)strnlen(rest, MAX_SPLIT_BYTES + 1);
    if (len > MAX_SPLIT_BYTES || r < 0 || r >= CNN_SEG_ARRAY || k < 0 || k >= CNN_MAX_COMP)
        return nrec;
    int nsyl = len / 2;
    // Marks as they stood on entry, kept because the recursive calls below alter those of seg[r]
    // before alternatives are copied from it.
    uint8_t f0 = seg[r].found;
    if (k >= 15) {
        finish_fifteen(&seg[r], c, nsyl);
        return nrec;
    }
    // Must come before the short-rest cases, since cnoun_short_rest ignores carried syllables.
    if (nsyl <= 2 && c > 0)
        settle_carried(&seg[r], &k, &c);
    if (nsyl == 0) {
        seg[r].ncomp = (uint8_t)k;
        return nrec;
    }
    if (nsyl <= 2)
        return cnoun_short_rest(rest, nsyl, r, k, seg, nrec);

    /* Five syllables or more: the longest noun prefix, no alternative. */
    if (nsyl >= 5) {
        int nbyte = 0;
        const char *patn = prefix_noun_check(rest, &nbyte);
        if (patn) {
            // A pattern with several parts is a cut known to the dictionary and is rewarded, since
            // lower scores sort first.
            if (pattern_digits(patn) >= 2)
                seg[r].score -= 20;
            settle_carried(&seg[r], &k, &c);
            k = set_noun_components(&seg[r], k, patn, nbyte / 2);
            if (k >= CNN_MAX_COMP) {
                seg[r].ncomp = CNN_MAX_COMP;
                return nrec;
            }
            return cnoun(rest + nbyte, r, k, 0, seg, nrec);
        }
    }

    bool taken34 = false;
    int p0 = 0;
    const char *patn4 = nsyl >= 4 ? prefix_noun_check_nbyte(rest, 8) : 0;
    if (patn4) {
        // The score before the reward and the carry charge, from which a competing cut has to
        // start.
        p0 = seg[r].score;
        if (pattern_digits(patn4) >= 2)
            seg[r].score = p0 - 15;
        settle_carried(&seg[r], &k, &c);
        int before = k;
        int placed = set_noun_components(&seg[r], k, patn4, 4);
        if (placed >= CNN_MAX_COMP)
            seg[r].ncomp = CNN_MAX_COMP;
        else
            nrec = cnoun(rest + 8, r, placed, 0, seg, nrec);
        if (nsyl == 4)
            return nrec;
        int nc = seg[r].ncomp;
        // With two to four components all found, the cut is good enough to stop. For three
        // components the mask must be 7.
        if (nsyl > 5 && nc >= 2 && nc <= 4 && seg[r].found == (1u << nc) - 1)
            return nrec;
        if (before >= 1) {
            if (nrec + 1 > CNN_SEG_MAX || r + 1 >= CNN_SEG_ARRAY)
                return nrec;
            copy_candy(&seg[r + 1], &seg[r], p0);
            r = r + 1;
            nrec++;
        }
        taken34 = true;
    } else {
        const char *patn3 = prefix_noun_check_nbyte(rest, 6);
        if (patn3) {
            p0 = seg[r].score;
            if (pattern_digits(patn3) >= 2)
                seg[r].score = nsyl == 4 ? 10 : p0 - 10;
            settle_carried(&seg[r], &k, &c);
            int placed = set_noun_components(&seg[r], k, patn3, 3);
            if (placed >= CNN_MAX_COMP)
                seg[r].ncomp = CNN_MAX_COMP;
            else
                nrec = cnoun(rest + 6, r, placed, 0, seg, nrec);
            if (nsyl == 3)
                return nrec;
            taken34 = true;
        } else if (nsyl == 3) {
            return cnoun_three_left(rest, r, k, c, seg, nrec);
        }
    }

    if (!is_noun_nbyte(rest, 4)) {
        if (taken34)
            return nrec;
        // No noun starts here, so one syllable is carried and the search resumes at the next one;
        // the charge falls due when the carry is settled.
        return cnoun(rest + 2, r, k, c + 1, seg, nrec);
    }

    /* Skip alternative: carry one syllable more past this noun. */
    if (nrec <= 24 && (c == 1 || c == 2)) {
        // Copied before the recursion, which goes on writing into r; the copy keeps the state
        // needed to take the two-syllable noun instead.
        int n = new_copy(seg, &nrec, r, seg[r].score, f0);
        if (n < 0)
            return nrec;
        nrec = cnoun(rest + 2, r, k, c + 1, seg, nrec);
        if (seg[n].ncomp != 0)
            return nrec - 1;
        r = n;
    }

    /* Taking the two-syllable prefix. */
    int target = r;
    if (!taken34) {
        settle_carried(&seg[r], &k, &c);
    } else {
        // Record r already holds the longer cut, so the two-syllable cut gets its own record with
        // the entry score and marks. Its copied ncomp belongs to the longer cut and is reset.
        target = new_copy(seg, &nrec, r, p0, f0);
        if (target < 0)
            return nrec;
        seg[target].ncomp = 0;
    }
    if (k >= CNN_MAX_COMP)
        return nrec;
    seg[target].nsyl[k] = 2;
    set_found(&seg[target], k, true);
    // Read before the 2 points are added, so that the three-syllable alternative does not inherit
    // them when target is r.
    int p1 = seg[r].score;
    seg[target].score += 2;
    if (k >= 15)
        seg[target].ncomp = (uint8_t)(k + 1);
    else
        nrec = cnoun(rest + 4, target, k + 1, 0, seg, nrec);

    /* Three-syllable alternative, tried only early in the search. */
    if (nsyl > 4 && !taken34 && nrec <= 3 && k <= 14) {
        int n = new_copy(seg, &nrec, r, p1, f0);
        if (n < 0)
            return nrec;
        seg[n].ncomp = 0;
        // Three syllables are taken as one unknown component for 10 points, and the rest is
        // searched again from there.
        seg[n].nsyl[k] = 3;
        set_found(&seg[n], k, false);
        seg[n].score += 10;
        nrec = cnoun(rest + 6, n, k + 1, 0, seg, nrec);
    }
    return nrec;
}

static bool same_cut(const CNN_SEG *a, const CNN_SEG *b)
{
    if (a->ncomp != b->ncomp)
        return false;
    // Only the first ncomp lengths count: a copied record can hold leftovers beyond them.
    for (int m = 0; m < a->ncomp && m < CNN_MAX_COMP; m++)
        if (a->nsyl[m] != b->nsyl[m])
            return false;
    return true;
}

/* Removes record x of n by moving the last one into its place. */
static int remove_record(CNN_SEG *seg, int x, int n)
{
    // Order is not kept, and slot x may now hold a record not yet examined, so callers must look
    // at it again.
    if (x != n - 1)
        seg[x] = seg[n - 1];
    return n - 1;
}

int check_same_cand(CNN_SEG *seg, int i, int j, int n)
{
    if (!same_cut(&seg[i], &seg[j]))
        return n;
    // The cheaper duplicate stays; on equal scores record j goes.
    return remove_record(seg, seg[i].score > seg[j].score ? i : j, n);
}

int is_23_32(const CNN_SEG *a, const CNN_SEG *b)
{
    for (int m = 0; m + 1 < CNN_MAX_COMP; m++) {
        if (a->nsyl[m] == b->nsyl[m])
            continue;
        // Only the first difference decides: 3 + 2 against 2 + 3 gives 1, the reverse gives 0.
        return a->nsyl[m] == 3 && a->nsyl[m + 1] == 2 && b->nsyl[m] == 2 && b->nsyl[m + 1] == 3;
    }
    return 0;
}

int sort_nc(CNN_SEG *seg, int n)
{
    for (int i = 0; i < n - 1; i++) {
        for (int j = i + 1; j < n; j++) {
            int before;
            // Repeated because a removal moves another record into slot i or j, and that one may
            // be a duplicate as well.
            do {
                before = n;
                n = check_same_cand(seg, i, j, n);
            } while (n < before && j < n);
            if (j >= n)
                break;
            // Lower scores come first; on a tie, the record with 2 + 3 goes before the one with 3
            // + 2.
            bool swap = seg[j].score < seg[i].score ||
                        (seg[j].score == seg[i].score && is_23_32(&seg[i], &seg[j]));
            if (swap) {
                CNN_SEG t = seg[i];
                seg[i] = seg[j];
                seg[j] = t;
            }
        }
    }
    return n;
}

/* Shape penalty of one finished record. */
static void score_record(CNN_SEG *r)
{
    if (r->ncomp == 1) {
        r->score += 100;
        return;
    }
    // The first component is compared with its right neighbour, later ones with their left. A
    // found component two or more syllables shorter than that neighbour costs 5, otherwise it
    // earns 3. Found cuts of 2 + 3 get -6, and 2 + 4 gets 5 - 3 = 2.
    for (int j = 0; j < r->ncomp && j < CNN_MAX_COMP; j++) {
        if (!is_found(r, j))
            r->score += 5;
        else if (r->nsyl[j] == 1)
            r->score += 5;
        else if (j == 0)
            r->score += r->nsyl[0] + 1 < r->nsyl[1] ? 5 : -3;
        else
            r->score += r->nsyl[j] + 1 < r->nsyl[j - 1] ? 5 : -3;
    }
}

static int score_records(CNN_SEG *seg, int n)
{
    for (int i = 0; i < n; i++) {
        // Drops unfinished records, looping because the record moved in may be empty too. Record 0
        // is kept even when empty.
        while (i > 0 && i < n && seg[i].ncomp == 0)
            n = remove_record(seg, i, n);
        if (i < n)
            score_record(&seg[i]);
    }
    return n;
}

/* A whole-word entry of the compound-noun dictionary into record 0;
 * false when its pattern does not describe the word. */
static bool whole_word_entry(const char *word, const char *patn, CNN_SEG *seg)
{
    int nsyl = (int)strlen(word) / 2;
    if (!pattern_fits(patn, nsyl) || (int)strlen(word) != 2 * nsyl)
        return false;
    clear_record(&seg[0]);
    // The pattern "0" leaves ncomp at 0, which tells the caller that the word is not divided.
    if (patn[0] != '0')
        seg[0].ncomp = (uint8_t)set_noun_components(&seg[0], 0, patn, nsyl);
    return true;
}

// Fills seg and returns the number of records, best first when there are several. *dicflag is 1
// only when the compound dictionary supplied the cut. A word that reaches the search needs seg to
// have room for CNN_SEG_ARRAY records, since all of them are cleared.
int c_noun(const char *word, CNN_SEG *seg, int unused, int *dicflag)
{
    (void)unused;
    *dicflag = 0;
    const char *patn = acc_cnndic(word);
    if (patn && whole_word_entry(word, patn, seg)) {
        *dicflag = 1;
        return 1;
    }
    // Words of up to three syllables are not split; they return one empty record.
    if (strlen(word) <= 6) {
        clear_record(&seg[0]);
        return 1;
    }
    for (int i = 0; i < CNN_SEG_ARRAY; i++)
        clear_record(&seg[i]);
    if (!is_allHangul(word))
        return 1;
    // The count starts at 1 because record 0 is already in use. For four syllables made of two
    // known nouns, with no longer prefix known, the search gives 2 + 2 with score 4, and the shape
    // score brings it to -2.
    int n = cnoun(word, 0, 0, 0, seg, 1);
    n = score_records(seg, n);
    if (n >= 2)
        n = sort_nc(seg, n);
    return n;
}
