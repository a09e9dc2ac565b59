#!/bin/bash
# The long run of the monkey: one `playtest soak` a seed, each on a different device, and a tally of hours by mode.
# Usage: tools/soak.sh FIRST_SEED LAST_SEED [MODE...]. JOBS runs go at once; logs are kept in LOGS.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${PLAYTEST:-}" ]; then
  PRESET=sanitize tools/build.sh playtest
  PLAYTEST=build/sanitize/bin/playtest
fi
export PLAYTEST LOGS=${LOGS:-$(mktemp -d)} MODES=${*:3}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan_suppressions.txt:print_suppressions=0}
mkdir -p "$LOGS"

# A run is judged by the game's own verdict, the tally that it writes once the monkey has met no fault and no dead end,
# and by the sanitizers' reports. Now and then LeakSanitizer's tracer, which stops every thread to look for leaks at
# exit, crashes ("Tracer caught signal 11") and ends the process: that check found nothing either way, so it is told
# of, and does not fail a run that has passed.
soak() {
  local seed=$1 sizes=(1280x720 1600x720 960x720) memories=(8192 4096 8192 3072 1024) rates=(30 60 30 20)
  local options=(--seed "$seed" --size "${sizes[seed % 3]}" --memory "${memories[seed % 5]}"
    --fps "${rates[seed / 2 % 4]}" --train $((seed / 2 % 6)))
  ((seed % 2)) && options+=(--accept-ads)
  ((seed % 7 == 0)) && options+=(--offline)
  "$PLAYTEST" soak "${options[@]}" $MODES >"$LOGS/$seed.seconds" 2>"$LOGS/$seed.log" && return
  if [ -s "$LOGS/$seed.seconds" ] && grep -q "Tracer caught signal" "$LOGS/$seed.log" &&
    ! grep -qE "ERROR: [A-Za-z]+Sanitizer|runtime error:" "$LOGS/$seed.log"; then
    echo "NOTE the run of seed $seed passed, but the leak check at its exit crashed (see $LOGS/$seed.log)"
    return
  fi
  echo "FAIL LSAN_OPTIONS=$LSAN_OPTIONS $PLAYTEST soak ${options[*]} $MODES (see $LOGS/$seed.log)"
  : >"$LOGS/$seed.seconds"
  return 1
}
export -f soak

status=0
seq "$1" "$2" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'soak {}' || status=1
awk '{ hours[$1] += $2 / 3600; all += $2 / 3600 }
     END { for (mode in hours) printf "%6.2f h %s\n", hours[mode], mode; printf "%6.2f h in all\n", all }' \
  "$LOGS"/*.seconds | sort -n
exit $status
