/*
 * Fuzz target: the user dictionary file. Whatever the lines, the load
 * ends with 0 or 1 and a known status, the list stays sorted and inside
 * its pool, and analysis over it keeps the key-list invariants.
 */
#include "loader_common.h"
#include "tuk_usrdic.h"

using namespace tukfuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    loader_init("");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TUK_RUNMODE rm = loader_base();
    pRunMode = &rm;
    rm.error_code = 0;
    write_scratch(rm.UserDicName, data, size);
    int r = load_usrdic(&rm);
    require(r == 0, "the user dictionary that exists did not load");
    check_record(&rm);
    require(n_Usrword >= 0 && n_Usrword <= USR_MAX_ENTRY, "user word count out of range");
    require(nextUsrWord >= 0 && nextUsrWord <= USR_POOL_SIZE, "user pool offset out of range");
    for (int i = 0; i < n_Usrword; i++) {
        require(ndx_Usr[i] >= 0 && ndx_Usr[i] < nextUsrWord, "user entry outside the pool");
        require(memchr(Usrword + ndx_Usr[i], 0, (size_t)(nextUsrWord - ndx_Usr[i])) != nullptr,
                "user entry unterminated");
        if (i > 0)
            require(hstrcmp(Usrword + ndx_Usr[i - 1], Usrword + ndx_Usr[i]) <= 0,
                    "user list out of order");
    }
    probe_after_load(data, size, &rm);
    return 0;
}
