#!/bin/sh
# The korvane command line under node prints the same transcripts as the native binary,
# byte for byte, for a table of autoplay runs: every Mission chapter at a few levels, from
# launch through the menus, both Hunting kinds, several seeds, and one sweep with --all.
#   tests/web/transcripts_test.sh NATIVE_KORVANE WEB_KORVANE_NODE
set -u
native=$1
web=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/korvane-transcripts-XXXXXX")
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
# One run per line: the autoplay arguments.
while read -r args; do
  [ -z "$args" ] && continue
  rm -f "$work"/*.json
  # shellcheck disable=SC2086
  "$native" autoplay $args --prefs "$work/native.json" >"$work/native.out" 2>"$work/native.err"
  n=$?
  # shellcheck disable=SC2086
  "$web" autoplay $args --prefs "$work/web.json" >"$work/web.out" 2>"$work/web.err"
  w=$?
  # The saved store too, where the run saves one.
  same_store=yes
  if [ -e "$work/native.json" ] || [ -e "$work/web.json" ]; then
    cmp -s "$work/native.json" "$work/web.json" || same_store=no
  fi
  if [ "$n" -eq "$w" ] && cmp -s "$work/native.out" "$work/web.out" && [ "$same_store" = yes ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "DIFFERENT: autoplay $args (exit $n native, $w web)"
    diff "$work/native.out" "$work/web.out" | head -5
    [ "$same_store" = yes ] || echo "  the saved stores differ"
  fi
done <<'RUNS'
--chapter 0 --level 0
--chapter 1 --level 5
--chapter 2 --level 12
--chapter 3 --level 30
--chapter 4 --level 39
--chapter 5 --level 3
--chapter 3 --level 7 --seed 9
--chapter 1 --level 20 --seed 4 --step 0.02
--from-launch --chapter 2 --level 1
--hunting sniper
--hunting assault
--hunting sniper --seed 3
--hunting assault --seed 12
--all --chapters 0-5 --levels 0-1 --jobs 2
RUNS
echo "transcripts: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
