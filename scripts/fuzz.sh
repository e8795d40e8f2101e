#!/bin/bash
# Builds the libFuzzer targets with clang and runs every target at once,
# one process (one core) each, for the given number of seconds (default 60).
# Exits non-zero when any target finds a crash, a hang, a sanitizer report
# or a broken invariant; the input that did it is left under
# $FUZZ_BUILD_DIR/artifacts/.
#
#   bash scripts/fuzz.sh [seconds] [target...]
set -uo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-60}
shift || true
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
ALL="stems morph config usrdic cnndic rmadic hfword stopdic handic bigram asp respace udman"
TARGETS=${*:-$ALL}

# The same packages and unpacked data as setup.sh: the targets load the
# lexicon and spacing model that the build makes from them.
bash scripts/packages.sh

set -e
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DTUK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target fuzz_all -j"$(nproc)" >"$BUILD/fuzz-build.log" 2>&1 \
  || { tail -40 "$BUILD/fuzz-build.log"; exit 1; }
set +e

mkdir -p "$BUILD/artifacts" "$BUILD/fuzz-logs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in $TARGETS; do
  work="$BUILD/corpus/$t"
  mkdir -p "$work"
  "$BUILD/fuzz/fuzz_$t" "$work" "fuzz/corpus/$t" \
    -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2560 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$t-" \
    </dev/null >"$BUILD/fuzz-logs/$t.log" 2>&1 &
  pids+=("$!")
done

failed=0
i=0
for t in $TARGETS; do
  wait "${pids[$i]}"
  rc=$?
  i=$((i + 1))
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/fuzz-logs/$t.log" | grep -o '[0-9]*$')
  if [ "$rc" -eq 0 ]; then
    echo "fuzz $t: ok, ${runs:-?} executions in ${SECONDS_EACH}s"
  else
    echo "fuzz $t: FAILED (exit $rc); log $BUILD/fuzz-logs/$t.log"
    grep -E 'ERROR|invariant broken|runtime error|SUMMARY|Test unit written' "$BUILD/fuzz-logs/$t.log" | head -20
    failed=$((failed + 1))
  fi
done
ntargets=$(echo $TARGETS | wc -w)
echo "fuzz: $((ntargets - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
