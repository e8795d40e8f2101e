/*
 * Fuzz target: the high-frequency word dictionary file. The list loads
 * once per process, so each input first empties it as a fresh process
 * would find it. Every kept word lies in the pool, and analysis with the
 * list switched on keeps the key-list invariants.
 */
#include "loader_common.h"
#include "tuk_hfword.h"

using namespace tukfuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    loader_init("F");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TUK_RUNMODE rm = loader_base();
    pRunMode = &rm;
    rm.error_code = 0;
    rm.ApplyHighFreqDic = 1;
    n_Word = 0;
    memset(Word1Syl, 0, sizeof Word1Syl);
    std::string path = write_scratch("hfwords.dic", data, size);
    int r = load_hfwords(path.c_str());
    require(r == 0, "the high-frequency dictionary that exists did not load");
    require(n_Word >= 0 && n_Word <= HF_MAX_WORD, "high-frequency count out of range");
    for (long i = 0; i < n_Word; i++)
        require(Word[i] >= Word_Mem && Word[i] < Word_Mem + HF_POOL_SIZE,
                "high-frequency entry outside the pool");
    for (int k = 1; k < 2350; k++)
        require(Word1Syl[k] >= Word1Syl[k - 1], "first-syllable counts not cumulative");
    require(Word1Syl[2349] <= n_Word, "first-syllable counts past the list");
    probe_after_load(data, size, &rm);
    return 0;
}
