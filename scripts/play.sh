#!/bin/sh
# The game's main job: the built-in pilot plays rain level 0 on a fresh temporary store and
# prints its transcript (exit status 0 when the level is completed).
set -e
BUILD=${1:-build}
STORE=$(mktemp -d)
trap 'rm -rf "$STORE"' EXIT
"$BUILD/korvane" autoplay --chapter 0 --level 0 --prefs "$STORE/prefs.json"
