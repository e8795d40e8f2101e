#!/bin/bash
# Installs what a fresh Debian machine lacks and builds the library and the
# default dictionary directory xdic/ into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/packages.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
