/*
 * Fuzz target: the compound-noun dictionary file. The load ends with a
 * known status, both lists stay sorted, and the decomposition of compound
 * nouns over them keeps the key-list invariants.
 */
#include "loader_common.h"
#include "tuk_cnndic.h"

using namespace tukfuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    loader_init("C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TUK_RUNMODE rm = loader_base();
    pRunMode = &rm;
    rm.error_code = 0;
    write_scratch(rm.CnnDicName, data, size);
    int r = load_cnndic(&rm);
    require(r == 0, "the compound-noun dictionary that exists did not load");
    check_record(&rm);
    require(n_Cnoun >= 0 && n_Cnoun <= CNN_MAX_ENTRY, "compound count out of range");
    require(n_e_Cnoun >= 0 && n_e_Cnoun <= CNN_MAX_E_ENTRY, "other compound count out of range");
    for (int i = 0; i < n_Cnoun; i++)
        require(Cnoun[i] >= Cnn_Mem && Cnoun[i] < Cnn_Mem + CNN_POOL_SIZE,
                "compound entry outside the pool");
    for (int i = 0; i < n_e_Cnoun; i++)
        require(e_Cnoun[i] >= Cnn_Mem && e_Cnoun[i] < Cnn_Mem + CNN_POOL_SIZE,
                "other compound entry outside the pool");
    require_sorted(Cnoun, n_Cnoun, "compound list out of order");
    require_sorted(e_Cnoun, n_e_Cnoun, "other compound list out of order");
    probe_after_load(data, size, &rm);
    return 0;
}
