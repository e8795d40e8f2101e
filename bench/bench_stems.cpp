/*
 * Throughput of get_stems over the benchmark text, in words and bytes per
 * second, with the default options and with the heaviest option set, and
 * the time of one index open on the default dictionary directory.
 */
#include <benchmark/benchmark.h>

#include "bench_common.h"

using namespace tukbench;

namespace {

/* Every option letter that adds work to a request. */
constexpr const char *kHeavyLetters = "1CVaiIjdFuvK";

void run_stems(benchmark::State &state, const char *letters)
{
    TUK_RUNMODE rm;
    if (open_default(&rm, letters)) {
        state.SkipWithError("the index did not open");
        return;
    }
    const std::vector<Request> &reqs = requests();
    char *terms[TUK_MAX_TERMS + 1];
    size_t i = 0;
    int64_t words = 0, bytes = 0, nterms = 0;
    for (auto _ : state) {
        const Request &r = reqs[i];
        nterms += get_stems(r.text.c_str(), terms, &rm);
        words += r.words;
        bytes += (int64_t)r.text.size();
        if (++i == reqs.size())
            i = 0;
    }
    state.SetBytesProcessed(bytes);
    state.counters["words"] = benchmark::Counter((double)words, benchmark::Counter::kIsRate);
    state.counters["terms"] = benchmark::Counter((double)nterms, benchmark::Counter::kIsRate);
    close_TUK_index(&rm);
}

void BM_GetStemsDefault(benchmark::State &state)
{
    run_stems(state, nullptr);
}

void BM_GetStemsHeavy(benchmark::State &state)
{
    run_stems(state, kHeavyLetters);
}

void BM_IndexOpen(benchmark::State &state)
{
    TUK_RUNMODE rm;
    for (auto _ : state) {
        if (open_default(&rm, nullptr)) {
            state.SkipWithError("the index did not open");
            return;
        }
        close_TUK_index(&rm);
    }
}

} // namespace

BENCHMARK(BM_GetStemsDefault)->MinTime(3.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetStemsHeavy)->MinTime(3.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexOpen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
