/*
 * Fuzz target: bigram.dic images mutated from the real one. An input is a
 * list of patches (offset, byte, how) and an optional cut, applied to the
 * real image; the rest of the input makes strings to mark. A refused image
 * must leave an empty model; an accepted one a model whose counts rise and
 * whose groups are sorted; and every mark must be 'A' or 'F', never 'A' on
 * the first character or on the second byte of a two-byte one.
 */
#include "fuzz_common.h"
#include "patch_common.h"
#include "tuk_bigram.h"
#include "bigram_internal.h"

using namespace tukfuzz;

namespace {

std::vector<uint8_t> real_image;
std::vector<uint8_t> image;

void read_real_image()
{
    real_image = read_whole(std::string(xdic_dir()) + "bigram.dic",
                            "the real bigram.dic is missing");
    if (real_image.size() < TUK_BIGRAM_HEAD_BYTES)
        fail("the real bigram.dic is short");
}

/* Applies the patches of the input; returns where the patches ended.
 * Half the patches land on the cumulative counts. */
size_t apply_patches(const uint8_t *data, size_t size)
{
    return tukfuzz::apply_patches(real_image, image, data, size, real_image.size() + 7, TUK_BIGRAM_HEAD_BYTES);
}

void check_refused()
{
    require(nbigram == 0, "a refused file left records");
    for (int k = 0; k < TUK_BIGRAM_SYLS; k++)
        require(fstab[k] == 0, "a refused file left counts");
}

void check_accepted(int n)
{
    require(n == nbigram && n == fstab[TUK_BIGRAM_SYLS - 1], "record count disagrees");
    require(n > 0 && n <= TUK_BIGRAM_MAX, "record count out of range");
    require(image.size() >= TUK_BIGRAM_HEAD_BYTES + (size_t)n * TUK_BIGRAM_REC_BYTES,
            "records taken beyond the file's end");
    int32_t prev = 0;
    for (int k = 0; k < TUK_BIGRAM_SYLS; k++) {
        require(fstab[k] >= prev, "cumulative counts fall");
        for (int32_t i = prev + 1; i < fstab[k]; i++)
            require(sstab[i].code > sstab[i - 1].code, "a group is out of order");
        prev = fstab[k];
    }
}

/* Characters chosen by the rest of the input: mostly syllables, with
 * marks, quotes, other two-byte codes and stray bytes between them. */
std::string text_from(const uint8_t *data, size_t size)
{
    static const char ascii[] = ",.?!\"'()a1 :;$]";
    std::string text;
    for (size_t i = 0; i + 2 < size && text.size() < 1000; i += 3) {
        uint8_t a = data[i + 1], b = data[i + 2];
        switch (data[i] % 8) {
        case 5: text += ascii[a % (sizeof ascii - 1)]; break;
        case 6: text += (char)(0x81 + a % 0x2F); text += (char)(0x41 + b % 0xBE); break;
        case 7: if (a) text += (char)a; break;
        default: text += (char)(0xB0 + a % 25); text += (char)(0xA1 + b % 94); break;
        }
    }
    return text;
}

void check_marks(const std::string &text)
{
    size_t n = text.size();
    if (n == 0)
        return;
    std::vector<char> marks(n);
    require(mark_SIP(text.c_str(), marks.data()) == 0, "mark_SIP gave a result other than 0");
    const unsigned char *s = (const unsigned char *)text.c_str();
    for (size_t i = 0; i < n;) {
        size_t len = (s[i] & 0x80) && s[i + 1] ? 2 : 1;
        require(marks[i] == 'A' || marks[i] == 'F', "a mark other than A or F");
        if (i == 0)
            require(marks[i] == 'F', "a blank before the first character");
        if (len == 2)
            require(marks[i + 1] == 'F', "a mark on a second byte");
        i += len;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    read_real_image();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t at = apply_patches(data, size);
    std::string path = write_scratch("bigram.dic", image.data(), image.size());
    int n = read_bigram_table(path.c_str());
    if (n == 0)
        check_refused();
    else
        check_accepted(n);
    for (const std::string &t : probe_texts())
        check_marks(t);
    check_marks(text_from(data + at, size - at));
    return 0;
}
