#!/bin/bash
# Fails if any source is not as clang-format would have it; with --fix, rewrites those that are not.
set -euo pipefail
cd "$(dirname "$0")/.."

action=(--dry-run --Werror)
[[ ${1:-} == --fix ]] && action=(-i)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format-16 "${action[@]}"
