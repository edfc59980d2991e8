#!/bin/sh
# The game's main job. With a display, the game opens in a window on the player's own store
# (`korvane play --window`). Without one, on a fresh temporary store, the game starts at
# build position 0 and the road is walked as a player would (consent, the main menu by
# clicks, desert level 0 played by the built-in pilot, back to the menu); prints the
# transcript (exit status 0 when the level is completed and the menu reached again).
set -e
BUILD=${1:-build}
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$BUILD/korvane" play --window
fi
STORE=$(mktemp -d)
trap 'rm -rf "$STORE"' EXIT
"$BUILD/korvane" autoplay --prefs "$STORE/prefs.json"
