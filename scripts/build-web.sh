#!/bin/sh
# Builds the browser version with Debian's emscripten into the folder given (default
# build-web): the page in FOLDER/page, korvane-node and the test executables for node.
# Debian's emscripten runs its JavaScript tools with node and needs Debian's node modules.
set -e
BUILD=${1:-build-web}
JOBS=${2:-$(nproc)}
shift 2 2>/dev/null || true
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
