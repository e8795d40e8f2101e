#!/bin/bash
# Installs what a fresh Debian machine lacks and builds the library and the
# default dictionary directory xdic/ into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES="build-essential cmake googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 hunspell-ko libhangul-data libreoffice-help-ko clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
