/*
 * Fuzz target: the key=value configuration file. Whatever it holds, the
 * record keeps every string field terminated inside its size, and an open
 * that reads it either fails with a dictionary status or analyses text
 * with the key-list invariants.
 */
#include "fuzz_common.h"

using namespace tukfuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fill_scratch_xdic();
    return 0;
}

static void check_config_fields(const TUK_RUNMODE *rm)
{
    check_record(rm);
    require(terminated(rm->Delimiters, sizeof rm->Delimiters), "Delimiters unterminated");
    require(terminated(rm->VerbEnding, sizeof rm->VerbEnding), "VerbEnding unterminated");
    require(terminated(rm->AIDending, sizeof rm->AIDending), "AIDending unterminated");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = write_scratch("fuzz.ini", data, size);

    TUK_RUNMODE rm;
    memset(&rm, 0, sizeof rm);
    set_pimal_default(&rm);
    int r = set_options_from_file(path.c_str(), &rm);
    require(r == 0 || r == 1, "configuration read gave another result");
    check_config_fields(&rm);

    /* The whole open on the scratch directory, whatever names it set. */
    TUK_RUNMODE orm;
    memset(&orm, 0, sizeof orm);
    if (open_TUK_index_dicpath(&orm, nullptr, path.c_str(), scratch_dir().c_str(), nullptr,
                               nullptr, nullptr) == 0) {
        check_config_fields(&orm);
        for (const std::string &t : probe_texts())
            stems_of(t, &orm);
    } else {
        require(orm.error_code == 11 || orm.error_code == 21 || orm.error_code == 31 ||
                    orm.error_code == 51 || orm.error_code == 61,
                "a failed open without a dictionary status");
    }
    close_TUK_index(&orm);
    return 0;
}
