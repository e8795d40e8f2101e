/*
 * Loading every analysis dictionary in its fixed order with one status code
 * each, and the analyser open and close for native callers that want tagged
 * morpheme output; plus the helpers that read the main image's header.
 */
#include <stdlib.h>
#include <string.h>
#include "tuk_open.h"
#include "tuk_maindic.h"
#include "tuk_usrdic.h"
#include "tuk_rmadic.h"
#include "tuk_cnndic.h"
#include "tuk_hfword.h"
#include "tuk_infile.h"

#define DEFAULT_CONFIG "./xdic/Qendar.ini"

static int32_t little_endian32(const unsigned char *b)
{
    return (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 |
                     (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
}

void getFileBase(FILE *fp, int32_t *base)
{
    unsigned char header[24] = {0};
    if (fp && fseek(fp, 60, SEEK_SET) == 0 && fread(header, 1, sizeof(header), fp) != sizeof(header))
        memset(header, 0, sizeof(header));
    for (int i = 0; i < 6; i++)
        base[i] = little_endian32(header + 4 * i);
}

void getFileBaseRAM(const char *image, int32_t *base, int count)
{
    /* never past the end of a whole image */
    int most = (TUK_HANDIC_SIZE - 60) / 4;
    if (count > most)
        count = most;
    for (int i = 0; i < count; i++)
        base[i] = little_endian32((const unsigned char *)image + 60 + 4 * i);
}

int loadHanDicFile(const char *path, int len, char *buf)
{
    FILE *fp = tuk_open_input(path, len > 0 ? len : 0, nullptr);
    if (!fp)
        return 1;
    if (len > 0) {
        size_t got = fread(buf, 1, (size_t)len, fp);  /* a short file fills what it has */
        (void)got;
    }
    fclose(fp);
    return 0;
}

int load_dov_dics(TUK_RUNMODE *rm)
{
    if (!rm)
        return 1;
    if (load_handic(rm)) {
        /* The path tells a caller which file was missing or foreign. */
        char path[TUK_PATH_SIZE + 16];
        int named = handic_path(rm, path, (int)sizeof path);
        tuk_set_error(rm, TUK_ERR_MAINDIC, named ? path : nullptr);
        return 1;
    }
    if (load_usrdic(rm)) {
        tuk_set_error(rm, TUK_ERR_USRDIC, nullptr);
        return 1;
    }
    if (load_rmadic(rm)) {
        tuk_set_error(rm, TUK_ERR_RMADIC, nullptr);
        return 1;
    }
    if (load_cnndic(rm)) {
        tuk_set_error(rm, TUK_ERR_CNNDIC, nullptr);
        return 1;
    }
    if (rm->ApplyHighFreqDic)
        load_hfword_dic(rm);
    return 0;
}

int open_TUK(TUK_RUNMODE *rm, const char *letters, const char *config)
{
    if (!rm)
        return 1;
    set_pimal_default(rm);
    pRunMode = rm;
    rm->version = TUK_VERSION;
    rm->error_code = 0;
    int no_config = set_options_from_file(config ? config : DEFAULT_CONFIG, rm) != 0;
    if (letters)
        set_pimal_options(rm, letters);
    if (load_dov_dics(rm))
        return 1;
    return no_config ? 2 : 0;
}

void close_TUK(void)
{
    if (TukDics.heap_image) {
        free(TukDics.heap_image);
        TukDics.heap_image = nullptr;
    }
}
