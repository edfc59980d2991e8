#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing.
set -e
PACKAGES="cmake make g++ clang libclang-rt-14-dev python3 nlohmann-json3-dev libglm-dev libcli11-dev libgtest-dev libbenchmark-dev"
# The desktop front end: window, events and audio (SDL2), OpenGL ES and EGL with Mesa's
# software renderer and surfaceless platform, fonts and PNGs (stb, DejaVu), a virtual X
# server for the window test.
PACKAGES="$PACKAGES pkgconf libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri"
PACKAGES="$PACKAGES libstb-dev fonts-dejavu-core xvfb"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
