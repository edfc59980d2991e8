#!/bin/bash
# Builds one target of a configured build folder and shows one line of progress instead of
# the build tool's chatter: "WHAT: 42%" rewritten in place on a terminal, a single line at
# the end otherwise. Compiler messages (warnings, errors) still come through in full.
#   scripts/build.sh BUILD JOBS TARGET WHAT
set -o pipefail
BUILD=$1
JOBS=$2
TARGET=$3
WHAT=$4
TTY=0
[ -t 1 ] && TTY=1
echo "$WHAT: building target $TARGET in $BUILD with $JOBS jobs"
NATIVE=()
[ -f "$BUILD/Makefile" ] && NATIVE=(-- --no-print-directory)
start=$(date +%s)
cmake --build "$BUILD" -j "$JOBS" --target "$TARGET" "${NATIVE[@]}" 2>&1 | awk -v what="$WHAT" -v tty="$TTY" '
  /^\[ *[0-9]+%\]/ {
    pct = $0; sub(/^\[ */, "", pct); sub(/%\].*/, "", pct)
    if (tty) printf "\r%s: %3d%%", what, pct
    open = tty
    next
  }
  /Entering directory|Leaving directory|^Consolidate compiler generated|^Scanning dependencies|Nothing to be done/ { next }
  {
    if (open) { printf "\n"; open = 0 }
    print
  }
  END { if (open) printf "\r" }
'
status=$?
if [ $status -ne 0 ]; then
  echo "$WHAT: the build failed"
  exit $status
fi
echo "$WHAT: built in $(( $(date +%s) - start )) s"
