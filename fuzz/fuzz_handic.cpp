/*
 * Fuzz target: hangul.dic images mutated from the real one. An input is a
 * list of patches (offset, byte, how) and an optional cut, applied to the
 * real image; what follows the patches picks the syllables of the words
 * that are looked up. A refused image must leave the loaded one untouched;
 * only the real image itself is accepted (the tables belong to it). A
 * changed image that is sound in shape is then put in place directly, as
 * a caller holding an image of its own could, and must answer every lookup
 * with the key-list invariants.
 */
#include "fuzz_common.h"
#include "patch_common.h"
#include "tuk_maindic.h"
#include "tuk_open.h"

using namespace tukfuzz;

namespace {

TUK_RUNMODE record;
std::vector<uint8_t> real_image;
std::vector<uint8_t> image;
std::vector<char> loaded_before(TUK_HANDIC_BUF);

void read_real_image()
{
    std::string path = std::string(xdic_dir()) + "hangul.dic";
    FILE *fp = fopen(path.c_str(), "rb");
    if (!fp)
        fail("the real hangul.dic is missing");
    real_image.resize(TUK_HANDIC_SIZE);
    size_t got = fread(real_image.data(), 1, real_image.size(), fp);
    fclose(fp);
    if (got != real_image.size())
        fail("the real hangul.dic is short");
}

/* Applies the patches of the input; returns where the patches ended.
 * Most patches land on the header and the section starts. */
size_t apply_patches(const uint8_t *data, size_t size)
{
    return tukfuzz::apply_patches(real_image, image, data, size, TUK_HANDIC_SIZE + 1, 128);
}

/* Words of KS C 5601 syllables chosen by the rest of the input. */
std::string words_from(const uint8_t *data, size_t size)
{
    std::string text;
    int in_word = 0;
    for (size_t i = 0; i + 1 < size && text.size() < 600; i += 2) {
        text += (char)(0xB0 + data[i] % 25);
        text += (char)(0xA1 + data[i + 1] % 94);
        if (++in_word >= 2 + (data[i] & 3)) {
            text += ' ';
            in_word = 0;
        }
    }
    return text;
}

/* Puts a whole image in place without the loader's checks. */
void install(const std::vector<uint8_t> &im)
{
    memcpy(TukDics.image, im.data(), TUK_HANDIC_SIZE);
    getFileBaseRAM(TukDics.image, TukDics.base, 6);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fill_scratch_xdic();
    read_real_image();
    open_index(&record, "", scratch_dir().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t at = apply_patches(data, size);
    write_scratch("hangul.dic", image.data(), image.size());
    memcpy(loaded_before.data(), TukDics.image, TUK_HANDIC_BUF);
    pRunMode = &record;
    record.error_code = 0;

    if (load_handic(&record) != 0) {
        require(memcmp(loaded_before.data(), TukDics.image, TUK_HANDIC_BUF) == 0,
                "a refused image changed the loaded one");
        require(image != real_image, "the real image was refused");
        if (!handic_is_sound(reinterpret_cast<const char *>(image.data()), (long)image.size()))
            return 0;
        install(image);
    } else {
        require(image == real_image, "an image of another build was taken");
    }
    for (const std::string &t : probe_texts())
        stems_of(t, &record);
    std::string words = words_from(data + at, size - at);
    std::vector<Term> a = stems_of(words, &record);
    std::vector<Term> b = stems_of(words, &record);
    require(a == b, "the same words gave different terms");
    install(real_image);
    return 0;
}
