#!/bin/bash
# soak_verdicts.sh SOAK_SCRIPT: passes if the soak fails exactly the runs that the game or a sanitizer failed, and not
# one whose leak check crashed at exit after the run had passed.
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Stands in for the game: seed 1 passes, 2 passes but its leak check crashes, 3 leaks and the check crashes after
# reporting it, 4 meets a fault.
cat >"$folder/playtest" <<'STUB'
#!/bin/bash
seed=$3
tally() { echo "career 120"; echo "menus 130"; }
case $seed in
  1) tally ;;
  2) tally; echo "Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2" >&2
     echo "==1==LeakSanitizer has encountered a fatal error." >&2; exit 1 ;;
  3) tally; echo "==1==ERROR: LeakSanitizer: detected memory leaks" >&2
     echo "Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2" >&2; exit 23 ;;
  4) echo "error: a fault in Career01 after 30 s" >&2; exit 1 ;;
esac
STUB
chmod +x "$folder/playtest"

verdict() {
  PLAYTEST="$folder/playtest" LOGS="$folder/logs$1" JOBS=1 "$SOAK" "$1" "$2" >"$folder/out" 2>&1
  local status=$?
  cat "$folder/out"
  return $status
}

SOAK=$1
verdict 1 2 && grep -q "NOTE the run of seed 2 passed" "$folder/out" || exit 1
verdict 3 3 && exit 1
grep -q "FAIL" "$folder/out" || exit 1
verdict 4 4 && exit 1
grep -q "FAIL" "$folder/out" || exit 1
exit 0
