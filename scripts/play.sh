#!/bin/sh
# The game's main job: run the game from build position 0 on a fresh temporary store.
set -e
BUILD=${1:-build}
exec "$BUILD/korvane" play
