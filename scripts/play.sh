#!/bin/sh
# The game's main job. With a display, the game opens in a window on the player's own store
# (`korvane play --window`). Without one, the built-in pilot plays rain level 0 on a fresh
# temporary store and prints its transcript (exit status 0 when the level is completed).
set -e
BUILD=${1:-build}
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$BUILD/korvane" play --window
fi
STORE=$(mktemp -d)
trap 'rm -rf "$STORE"' EXIT
"$BUILD/korvane" autoplay --chapter 0 --level 0 --prefs "$STORE/prefs.json"
