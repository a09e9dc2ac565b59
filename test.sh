#!/bin/bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: ./test.sh -R Prefs
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh
ctest --preset "${PRESET:-release}" --parallel "$(nproc)" --no-tests=error "$@"
