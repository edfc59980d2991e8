#!/bin/sh
# Takes the screenshots of docs/screens.md at 1280x720 (JPEG, to keep the repository small):
# every chapter's first level in play, the main menu, the weapon shop, the skins, and both
# Hunting kinds with the pilot hunting. Run from anywhere after a build:
#   tools/take_screens.sh [path/to/korvane]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
korvane=${1:-$root/build/korvane}
out=${OUT:-$root/docs/screens}
ext=${EXT:-jpg}
mkdir -p "$out"
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
size=1280x720
for scene in "rainGame Scene:rain" "desertGame Scene:desert" "snowGame Scene:snow" \
             "Forest Game Scene:forest" "Scifi Game Scene:scifi" "TDM_Mode:tdm"; do
  "$korvane" shot "${scene%%:*}" --at 8 --screen $size --prefs "$prefs/p.json" \
    "$out/chapter_${scene##*:}.$ext"
done
# The menus through the layout check's states: `shot` gives the game the UI's screen of the
# picture's shape, as the window does.
for state in "main panel:menu" "shop:shop" "skins:skins"; do
  "$korvane" shot KorvaneMainMenu --state "${state%%:*}" --at 1 --screen $size \
    "$out/${state##*:}.$ext"
done
script=$prefs/screens.txt
cat > "$script" <<SCRIPT
scene HuntingMainMenu
frames 2
click /Canvas/MainPanel/Play
click /Canvas/ModeMenu/Sniper
frames 1
click /Canvas/LevelsMenu/Hunt
frames 2
wait 3
click /Canvas/SkipButton
pilot on
wait 12
screenshot $out/hunting_sniper.$ext
pilot off
scene HuntingMainMenu
frames 2
click /Canvas/MainPanel/Play
click /Canvas/ModeMenu/Assault
frames 1
click /Canvas/LevelsMenu/Hunt
frames 2
wait 3
click /Canvas/SkipButton
pilot on
wait 12
screenshot $out/hunting_assault.$ext
SCRIPT
"$korvane" run "$script" --screen $size --prefs "$prefs/p.json" > /dev/null
ls -la "$out"
