/*
 * Fuzz target: dynamic_udman in sequences of inserts, deletes and
 * look-ups, from an empty user list or from one a few entries short of
 * its entry limit and a few words short of its pool. A model of the list
 * predicts every result: an insert adds one entry that both look-ups
 * (dynamic_udman's and acc_usrdic2) then see with its index, a delete
 * removes one, and every other word keeps its part-of-speech index.
 */
#include <map>
#include <set>

#include "fuzz_common.h"
#include "tuk_codes.h"
#include "tuk_pos.h"
#include "tuk_syllable.h"
#include "tuk_rmadic.h"
#include "tuk_usrdic.h"

using namespace tukfuzz;

namespace {

TUK_RUNMODE record;

/* A list state to start from, and the model of its words (KSSM). */
struct Start {
    int32_t count, next;
    std::vector<int32_t> ndx;
    std::vector<unsigned char> pos;
    std::vector<char> pool;
    std::map<std::string, int> words;
};
Start empty_start, full_start;

/* The syllables of the words the sequences use: few, so that words meet. */
const char *const kSyllables[] = {"\xB0\xA1", "\xB3\xAA", "\xB4\xD9", "\xB6\xF3",
                                  "\xB8\xB6", "\xB9\xD9", "\xBB\xE7", "\xC7\xD1"};
const int kPos[] = {1, 2, 11, 12, 13, 50, 93, 100};
constexpr int kWordMax = 53;

std::string kssm_of(const std::string &ksc)
{
    char out[kWordMax + TUK_KSSM_BUFFER_EXTRA + 1];
    KSC2KSSM(ksc.c_str(), out);
    return out;
}

std::string syllable(int k)
{
    return std::string(1, (char)(0xB0 + k / 94)) + (char)(0xA1 + k % 94);
}

void save_start(Start *s)
{
    s->count = n_Usrword;
    s->next = nextUsrWord;
    s->ndx.assign(ndx_Usr, ndx_Usr + n_Usrword);
    s->pos.assign(Usr_pos, Usr_pos + n_Usrword);
    s->pool.assign(Usrword, Usrword + nextUsrWord);
}

/* Whether the pool below the start's offset may have been written (an
 * empty start writes its words from offset 0). */
bool pool_written = false;

void restore_start(const Start &s)
{
    if (pool_written && s.next)
        memcpy(Usrword, s.pool.data(), (size_t)s.next);
    pool_written = s.next == 0;
    n_Usrword = s.count;
    nextUsrWord = s.next;
    if (s.count) {
        memcpy(ndx_Usr, s.ndx.data(), sizeof(int32_t) * (size_t)s.count);
        memcpy(Usr_pos, s.pos.data(), (size_t)s.count);
    }
}

/* A list 10 entries short of its limit whose pool holds 10 more words of
 * four syllables; the words (four syllables, nine pool bytes) are added
 * in ascending order so that no insert shifts the arrays. */
void make_full_start()
{
    n_Usrword = 0;
    nextUsrWord = 0;
    const int n = USR_MAX_ENTRY - 10;
    for (int i = 0; i < n; i++) {
        std::string w = syllable(100 + i / 10000) + syllable(i / 100 % 100) +
                        syllable(i % 100) + syllable(200);
        int p = kPos[i % 8];
        if (dynamic_udman(w.c_str(), dicpos_string(p), 'i') != 1)
            fail("the near-full list could not be built");
        full_start.words[kssm_of(w)] = p;
    }
    require(USR_POOL_SIZE - nextUsrWord == 10 * 9, "the near-full pool is not as planned");
    save_start(&full_start);
}

/* The word of one step: mostly syllables of the small set, sometimes
 * raw bytes (which may start with ASCII or run past 53 bytes). */
std::string word_of(const uint8_t *&p, const uint8_t *end)
{
    std::string w;
    uint8_t head = *p++;
    if ((head & 0xC0) == 0xC0) {
        size_t len = head & 0x3F;
        for (size_t i = 0; i < len + 1 && p < end; i++)
            if (*p)
                w += (char)*p++;
            else
                p++;
        return w;
    }
    if (head & 0x20) {
        /* One of the words of the near-full list. */
        int b = p < end ? *p++ % 100 : 0;
        int c = p < end ? *p++ % 100 : 0;
        return syllable(100 + (head >> 2 & 7)) + syllable(b) + syllable(c) + syllable(200);
    }
    int n = 1 + (head & 3);
    for (int i = 0; i < n && p < end; i++)
        w += kSyllables[*p++ % 8];
    return w;
}

bool valid_word(const std::string &w)
{
    if (w.empty() || !((unsigned char)w[0] & 0x80) || w.size() > (size_t)kWordMax)
        return false;
    return tuk_kssm_first_syllable(kssm_of(w).c_str()) >= 0;
}

void require_lookups(const std::map<std::string, int> &model, const std::string &w)
{
    std::string k = kssm_of(w);
    auto it = model.find(k);
    int want = it == model.end() ? 0 : it->second;
    require(acc_usrdic2(w.c_str()) == want, "acc_usrdic2 disagrees with the model");
    require(dynamic_udman(w.c_str(), nullptr, 'x') == (want ? 2 : 0),
            "a look-up disagrees with the model");
}

void require_sorted_list()
{
    for (int i = 1; i < n_Usrword; i++) {
        require(hstrcmp(Usrword + ndx_Usr[i - 1], Usrword + ndx_Usr[i]) < 0,
                "the user list is out of order");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    open_index(&record, "", xdic_dir());
    make_full_start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    bool full = data[0] & 1;
    const Start &start = full ? full_start : empty_start;
    restore_start(start);
    std::map<std::string, int> model = start.words;
    std::vector<std::string> seen;
    const uint8_t *p = data + 1, *end = data + size;

    for (int step = 0; step < 64 && p + 2 <= end; step++) {
        uint8_t op = *p++;
        std::string w = word_of(p, end);
        int mode = "idxl"[op & 3];
        /* Now and then a string that is no dicpos string, or the empty
         * one, which is. */
        const char *pos = (op & 0x80) ? ((op & 0x40) ? "zz" : "") : dicpos_string(kPos[(op >> 2) & 7]);
        int posn = pos_index(pos);
        bool valid = valid_word(w);
        std::string k = valid ? kssm_of(w) : std::string();
        bool present = valid && model.count(k);
        int32_t count = n_Usrword;
        bool room = count < USR_MAX_ENTRY && nextUsrWord + w.size() + 1 <= USR_POOL_SIZE;

        int r = dynamic_udman(w.c_str(), pos, mode);
        if (!valid) {
            require(r == 0 && n_Usrword == count, "an invalid word was taken");
            continue;
        }
        if (mode == 'i') {
            /* The room checks come first: a full list refuses every
             * insert, also of a word it holds. */
            int want = !room ? 0 : present ? 2 : posn == 0 ? 0 : 1;
            require(r == want, "an insert gave an unexpected result");
            if (r == 1)
                model[k] = posn;
            require(n_Usrword == count + (r == 1), "an insert changed the count otherwise");
        } else if (mode == 'd') {
            require(r == (present ? 1 : 0), "a delete gave an unexpected result");
            if (r == 1)
                model.erase(k);
            require(n_Usrword == count - (r == 1), "a delete changed the count otherwise");
        } else {
            require(r == (present ? 2 : 0), "a look-up gave an unexpected result");
            require(n_Usrword == count, "a look-up changed the count");
        }
        seen.push_back(w);
        for (const std::string &s : seen)
            require_lookups(model, s);
    }
    require((size_t)n_Usrword == model.size(), "the list and the model differ in size");
    require_sorted_list();
    /* Words spread over the list, touched or not, keep their index. */
    size_t stride = model.size() / 64 + 1, i = 0;
    for (auto it = model.begin(); it != model.end(); ++it, ++i)
        if (i % stride == 0)
            require(acc_usrdic(it->first.c_str()) == it->second, "a word lost its index");
    return 0;
}
