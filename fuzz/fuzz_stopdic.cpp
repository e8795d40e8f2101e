/*
 * Fuzz target: the stopword dictionary file. The load ends with 0 and a
 * known status (53 or 54 at the limits), and the stopword gate over the
 * list keeps the key-list invariants.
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
    rm.UseStopwordDic = 1;
    write_scratch(rm.StopDicName, data, size);
    int r = load_stopdic(&rm);
    require(r == 0, "the stopword dictionary that exists did not load");
    check_record(&rm);
    for (const std::string &w : line_words(data, size, 6)) {
        if (w.size() > 1)
            is_stopword_TUK(w.c_str() + 1);
    }
    probe_after_load(data, size, &rm);
    return 0;
}
