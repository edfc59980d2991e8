#!/bin/sh
# Side-by-side figures of two builds of the tree, taken in one run so that both see the same
# machine load. Each build folder holds `korvane` and `korvane_bench` (Release); for the older
# build, copy bench/growth_bench.cpp into its bench/ folder before building it.
#
#   bench/compare.sh BASE_BUILD NEW_BUILD [RUNS]
#
# Prints, for each build: the CPU time (user + system, median of RUNS, default 5) of the
# autoplay of forest level 30 (`korvane autoplay --chapter 3 --level 30`, fresh store, seed 1)
# and whether its transcript equals the other build's; then the medians of the frame,
# dispatch and growth benchmarks.
set -e
base=$1
new=$2
runs=${3:-5}
[ -x "$base/korvane" ] && [ -x "$new/korvane" ] || {
  echo "usage: $0 BASE_BUILD NEW_BUILD [RUNS]" >&2
  exit 2
}
scenes="$(cd "$(dirname "$0")/.." && pwd)/scenes"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

autoplay() { # build label run
  mkdir -p "$tmp/$2-$3"
  /usr/bin/time -f "%U %S" -o "$tmp/$2-$3.time" "$1/korvane" --prefs "$tmp/$2-$3/prefs.json" \
    --scenes "$scenes" --seed 1 autoplay --chapter 3 --level 30 >"$tmp/$2-$3.out" 2>/dev/null || true
  tail -n 1 "$tmp/$2-$3.time" | awk '{ printf "%.3f\n", $1 + $2 }' >>"$tmp/$2.cpu"
}
i=1
while [ "$i" -le "$runs" ]; do
  autoplay "$base" base "$i"
  autoplay "$new" new "$i"
  i=$((i + 1))
done
median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "autoplay forest level 30, CPU seconds (median of $runs):"
echo "  base $(median "$tmp/base.cpu")   new $(median "$tmp/new.cpu")"
if cmp -s "$tmp/base-1.out" "$tmp/new-1.out"; then
  echo "  transcripts: identical"
else
  echo "  transcripts: DIFFERENT"
fi
tail -n 1 "$tmp/new-1.out" | sed 's/^/  /'

filter='BM_MissionFrame|BM_FrameOfBehaviours|BM_PlainVirtualLoop|BM_SeeingSoldiers|BM_RepeatingInvokes|BM_TeardownRoots'
for b in base new; do
  dir=$base
  [ "$b" = new ] && dir=$new
  echo "$b benchmarks (median of 3):"
  "$dir/korvane_bench" --benchmark_filter="$filter" --benchmark_min_time=0.2 \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E '_median|_BigO' | awk '{ printf "  %-40s %10s %s\n", $1, $2, $3 }'
done
