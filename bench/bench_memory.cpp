/*
 * bench_memory: the peak resident memory of a process that opens the
 * default dictionary directory and analyses the whole benchmark text.
 * Prints the peak after the open and after the analysis, in MB.
 */
#include <sys/resource.h>

#include "bench_common.h"

using namespace tukbench;

static double peak_mb()
{
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss / 1024.0;   /* kilobytes on Linux */
}

int main()
{
    const std::vector<Request> &reqs = requests();
    double before = peak_mb();
    TUK_RUNMODE rm;
    if (open_default(&rm, nullptr)) {
        fprintf(stderr, "the index did not open: status %d\n", rm.error_code);
        return 1;
    }
    double opened = peak_mb();
    char *terms[TUK_MAX_TERMS + 1];
    long words = 0, nterms = 0;
    size_t bytes = 0;
    for (const Request &r : reqs) {
        nterms += get_stems(r.text.c_str(), terms, &rm);
        words += r.words;
        bytes += r.text.size();
    }
    close_TUK_index(&rm);
    printf("text: %zu requests, %ld words, %zu bytes, %ld terms\n", reqs.size(), words, bytes,
           nterms);
    printf("peak resident: %.1f MB with the text read, %.1f MB after the open, %.1f MB after "
           "the analysis\n", before, opened, peak_mb());
    return 0;
}
