/*
 * What every fuzz target shares: the analyser opened once on the real
 * dictionary directory, scratch files for inputs that the library only
 * reads from disk, and the invariants of a key list and a sentence table
 * that must hold whatever the input was. A broken invariant aborts, so
 * libFuzzer keeps the input like any crash.
 */
#ifndef TUK_FUZZ_COMMON_H
#define TUK_FUZZ_COMMON_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tuk_index.h"
#include "tuk_keylist.h"
#include "tuk_runmode.h"
#include "tuk_word.h"

#ifndef TUK_FUZZ_XDIC
#define TUK_FUZZ_XDIC "./xdic/"
#endif

namespace tukfuzz {

[[noreturn]] inline void fail(const char *what)
{
    fprintf(stderr, "invariant broken: %s\n", what);
    abort();
}

inline void require(bool ok, const char *what)
{
    if (!ok)
        fail(what);
}

/* The dictionary directory: TUK_FUZZ_XDIC of the build, or the one the
 * environment names so that a target can run outside its build tree. */
inline const char *xdic_dir()
{
    const char *env = getenv("TUK_FUZZ_XDIC");
    return env && *env ? env : TUK_FUZZ_XDIC;
}

/* A private directory for scratch files, made once per process. */
inline const std::string &scratch_dir()
{
    static std::string dir;
    if (dir.empty()) {
        const char *base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        char tmpl[256];
        snprintf(tmpl, sizeof tmpl, "%s/tukfuzz-XXXXXX", base);
        if (!mkdtemp(tmpl))
            fail("cannot make a scratch directory");
        dir = std::string(tmpl) + "/";
    }
    return dir;
}

/* Writes data as scratch_dir()/name and returns the full path. */
inline std::string write_scratch(const char *name, const uint8_t *data, size_t size)
{
    std::string path = scratch_dir() + name;
    FILE *fp = fopen(path.c_str(), "wb");
    if (!fp)
        fail("cannot write a scratch file");
    if (size && fwrite(data, 1, size, fp) != size)
        fail("short write of a scratch file");
    fclose(fp);
    return path;
}

/* The whole file at path; missing names the broken invariant when it
 * cannot be opened. */
inline std::vector<uint8_t> read_whole(const std::string &path, const char *missing)
{
    FILE *in = fopen(path.c_str(), "rb");
    if (!in)
        fail(missing);
    std::vector<uint8_t> buf;
    uint8_t block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, in)) > 0)
        buf.insert(buf.end(), block, block + n);
    fclose(in);
    return buf;
}

/* Copies a file of the real dictionary directory into the scratch one, so
 * that a loader fuzzed there still finds its neighbours. */
inline void copy_to_scratch(const char *name)
{
    std::vector<uint8_t> buf = read_whole(std::string(xdic_dir()) + name,
                                          "a dictionary file of the real directory is missing");
    write_scratch(name, buf.data(), buf.size());
}

/* The scratch directory made into a whole dictionary directory. */
inline void fill_scratch_xdic()
{
    static const char *const files[] = {"hangul.dic", "tuk-usr.dic", "tuk-cnn.dic",
                                        "tuk-rma.dic", "hfwords.dic", "stopword.dic",
                                        "Qendar.ini"};
    for (const char *f : files)
        copy_to_scratch(f);
}

/* Opens rm for indexing on dir with the given option letters; aborts when
 * the real dictionaries do not open, since nothing could be fuzzed then. */
inline void open_index(TUK_RUNMODE *rm, const char *letters, const char *dir)
{
    memset(rm, 0, sizeof *rm);
    std::string config = std::string(dir) + "Qendar.ini";
    if (open_TUK_index_dicpath(rm, letters, config.c_str(), dir, nullptr, nullptr, nullptr)) {
        fprintf(stderr, "open of %s failed with status %d\n", dir, rm->error_code);
        fail("the dictionaries do not open");
    }
}

/* The text as the NUL-terminated string the library takes. */
inline std::string as_text(const uint8_t *data, size_t size)
{
    std::string s(reinterpret_cast<const char *>(data), size);
    size_t nul = s.find('\0');
    if (nul != std::string::npos)
        s.resize(nul);
    return s;
}

/* A string field of a fixed record holds its NUL inside the field. */
inline bool terminated(const char *field, size_t size)
{
    return memchr(field, 0, size) != nullptr;
}

/* The status codes the library may leave in a record. */
inline bool known_status(int code)
{
    static const int codes[] = {TUK_OK, 11, 21, 23, 24, 25, 31, 32, 33, 34, 37, 38, 39, 40, 41,
                                51, 53, 54, 61, 77, 101, 150, 151, 152, 162};
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

inline void check_record(const TUK_RUNMODE *rm)
{
    require(terminated(rm->error_word, sizeof rm->error_word), "error_word unterminated");
    require(known_status(rm->error_code), "unknown status code");
    require(terminated(rm->DicDirPath, sizeof rm->DicDirPath), "DicDirPath unterminated");
    require(terminated(rm->UserDicName, sizeof rm->UserDicName), "UserDicName unterminated");
    require(terminated(rm->CnnDicName, sizeof rm->CnnDicName), "CnnDicName unterminated");
    require(terminated(rm->StopDicName, sizeof rm->StopDicName), "StopDicName unterminated");
}

/* One term as it was handed out: word number, tag, bytes. */
struct Term {
    int wno;
    int tag;
    std::string text;
    bool operator==(const Term &o) const
    {
        return wno == o.wno && tag == o.tag && text == o.text;
    }
};

/* Checks the term pointers that a key-list call handed out against the
 * buffer they must lie in and returns the terms. */
inline std::vector<Term> check_terms(int n, char *const *terms, const char *keybuf)
{
    require(n >= 0 && n <= TUK_MAX_TERMS, "term count out of range");
    std::vector<Term> out;
    const char *end = keybuf + TUK_KEYLIST_SIZE;
    for (int i = 0; i < n; i++) {
        const char *t = terms[i];
        require(t != nullptr, "null term pointer");
        require(t >= keybuf + TUK_KEY_TERM && t < end, "term outside the key buffer");
        const void *nul = memchr(t, 0, (size_t)(end - t));
        require(nul != nullptr, "term not terminated inside the key buffer");
        out.push_back({(unsigned char)t[-2], (unsigned char)t[-1], std::string(t)});
    }
    return out;
}

/* get_stems on text, with the key-list invariants checked. */
inline std::vector<Term> stems_of(const std::string &text, TUK_RUNMODE *rm)
{
    char *terms[TUK_MAX_TERMS + 2];
    memset(terms, 0, sizeof terms);
    int n = get_stems(text.c_str(), terms, rm);
    std::vector<Term> out = check_terms(n, terms, KeyList);
    check_record(rm);
    return out;
}

/* The sentence table holds no count, index or string past its fields. */
inline void check_table(const TUK_OUTPUT *t)
{
    require(t->nword >= 0 && t->nword <= TUK_MAX_WORDS, "word count out of range");
    require(terminated(t->text, sizeof t->text), "table text unterminated");
    for (int i = 0; i < t->nword; i++) {
        const TUK_WORD *w = &t->words[i];
        require(terminated(w->word, sizeof w->word), "word unterminated");
        require(w->ncand >= 0 && w->ncand <= TUK_MAX_CAND, "candidate count out of range");
        require(w->nbest <= TUK_MAX_CAND, "ranked count out of range");
        require(w->status == 0 || w->status == 'S' || w->status == 'W' || w->status == 'F' ||
                    w->status == 'H',
                "unknown word status");
        for (int r = 0; r < w->nbest; r++) {
            require(w->best[r] < TUK_MAX_CAND, "ranked index out of range");
            const TUK_KWORD *k = &w->cand[w->best[r]];
            require(terminated(k->stem, sizeof k->stem), "stem unterminated");
            require(terminated(k->josa, sizeof k->josa), "josa unterminated");
            require(terminated(k->eomi, sizeof k->eomi), "eomi unterminated");
        }
    }
}

/* What a table says about its words, for comparing two analyses. */
inline std::string table_digest(const TUK_OUTPUT *t)
{
    std::string d;
    d += std::to_string(t->nword) + (char)t->stype;
    for (int i = 0; i < t->nword; i++) {
        const TUK_WORD *w = &t->words[i];
        d += '|';
        d += w->word;
        d += (char)w->status;
        for (int r = 0; r < w->nbest; r++) {
            const TUK_KWORD *k = &w->cand[w->best[r]];
            d += ' ';
            d += k->stem;
            d += '+';
            d += k->josa;
            d += '+';
            d += k->eomi;
            d += std::to_string(k->patn);
        }
    }
    return d;
}

/* A few words of the lexicon, in CP949, that drive lookups after a
 * dictionary was loaded from fuzzed text. */
inline const std::vector<std::string> &probe_texts()
{
    static const std::vector<std::string> texts = {
        "\xc7\xd0\xb1\xb3\xbf\xa1 \xb0\xa1\xb4\xc2 \xc7\xd0\xbb\xfd\xb5\xe9\xc0\xcc "
        "\xc3\xa5\xc0\xbb \xc0\xd0\xbe\xfa\xb4\xd9.",
        "\xc4\xc4\xc7\xbb\xc5\xcd\xc7\xd0\xb0\xfa \xc0\xda\xbf\xac\xbe\xee\xc3\xb3\xb8\xae "
        "\xbd\xc3\xbd\xba\xc5\xdb 2024\xb3\xe2",
    };
    return texts;
}

} // namespace tukfuzz

#endif
