#!/bin/bash
# Installs what is missing and builds the given targets, or everything, into build/$PRESET/bin.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-release}
tools/install_packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
