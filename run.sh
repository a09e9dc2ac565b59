#!/bin/bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" lumbreck playtest bench >&2
exec "$root/build/${PRESET:-release}/bin/lumbreck" "$@"
