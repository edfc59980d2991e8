#!/bin/sh
# Builds the fuzz targets with clang in their own build folder and runs each for a bounded
# time over the committed seed corpus (the real scene files, preferences files, scripts,
# remote settings and command lines).
# New inputs go to a scratch folder; a crash leaves its input in the build folder and fails
# the run. Usage: fuzz/run.sh [SECONDS per target, default 20] [BUILD folder]
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
BUILD=${2:-build-fuzz}
JOBS=${JOBS:-$(nproc)}
CXX=clang++ cmake -S fuzz -B "$BUILD" -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$BUILD" -j "$JOBS"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run() {
  target=$1
  shift
  mkdir -p "$scratch/$target"
  echo "fuzzing $target for $SECONDS_EACH s"
  log="$scratch/$target.log"
  if ! (cd "$BUILD" && "./$target" -max_total_time="$SECONDS_EACH" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$scratch/$target" "$@") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target failed; the input that broke it is in $BUILD (crash-*, timeout-*, oom-*)"
    exit 1
  fi
  grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
}
run fuzz_scene "$PWD/scenes" "$PWD/tests/engine/scenes" "$PWD/tests/engine/scenes/prefabs" \
  "$PWD/tests/e2e/fixtures/ui" "$PWD/tests/e2e/fixtures/broken"
run fuzz_prefs "$PWD/fuzz/corpus/prefs"
run fuzz_script "$PWD/fuzz/corpus/script"
run fuzz_remote_config "$PWD/fuzz/corpus/remote_config"
run fuzz_cli "$PWD/fuzz/corpus/cli"
