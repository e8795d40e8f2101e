/*
 * Fuzz target: the pre-analysed word dictionary file. Rejected lines get
 * their status, the kept entries stay in order, each stored reading keeps
 * its strings inside their fields, and analysis over them keeps the
 * key-list invariants.
 */
#include "loader_common.h"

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
    write_scratch("tuk-rma.dic", data, size);
    int r = load_rmadic(&rm);
    require(r == 0, "the pre-analysed dictionary that exists did not load");
    check_record(&rm);
    require(n_rmaword >= 0 && n_rmaword <= RMA_MAX_ENTRY, "pre-analysed count out of range");
    for (int i = 0; i < n_rmaword; i++) {
        require(ndx_rma[i] >= 0 && ndx_rma[i] < RMA_POOL_SIZE, "pre-analysed entry outside the pool");
        require(memchr(rmaword + ndx_rma[i], 0, (size_t)(RMA_POOL_SIZE - ndx_rma[i])) != nullptr,
                "pre-analysed word unterminated");
        if (i > 0)
            require(hstrcmp(rmaword + ndx_rma[i - 1], rmaword + ndx_rma[i]) < 0,
                    "pre-analysed list out of order");
        const TUK_KWORD *k = &rma_res[i];
        require(terminated(k->stem, sizeof k->stem), "stored stem unterminated");
        require(terminated(k->josa, sizeof k->josa), "stored josa unterminated");
        require(terminated(k->eomi, sizeof k->eomi), "stored eomi unterminated");
        require(terminated(k->stem2, sizeof k->stem2), "stored stem2 unterminated");
    }
    probe_after_load(data, size, &rm);
    return 0;
}
