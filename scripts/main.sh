#!/bin/bash
# Sets everything up and runs the main job: builds the library and the
# default dictionaries, opens an analyser and prints the index terms of a
# Korean sample text.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build bash scripts/setup.sh
PY2="$(pyenv root 2>/dev/null || echo "$HOME/.pyenv")/versions/2.7.18/bin/python2.7"
cd build
PYTHONPATH=. "$PY2" ../examples/index_terms.py "${@:-../examples/sample.txt}"
