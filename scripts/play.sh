#!/bin/sh
# The game's main job: run the game from build position 0 on a fresh temporary store.
set -e
BUILD=${1:-build}
STORE=$(mktemp -d)
trap 'rm -rf "$STORE"' EXIT
"$BUILD/korvane" play --prefs "$STORE/prefs.json"
