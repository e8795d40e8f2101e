#!/bin/bash
# Runs every test: the whole suite built plain, then built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=build bash scripts/setup.sh
(cd build && ctest --output-on-failure -j"$(nproc)")

BUILD_DIR=build-asan CMAKE_EXTRA="-DTUK_SANITIZE=ON" bash scripts/setup.sh
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$(nproc)")

# A short run of every fuzz target, so a crash the suite misses still fails CI.
bash scripts/fuzz.sh 30
