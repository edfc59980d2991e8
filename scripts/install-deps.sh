#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing.
set -e
PACKAGES="cmake make g++ clang lld libclang-rt-14-dev python3 nlohmann-json3-dev libglm-dev libcli11-dev libgtest-dev libbenchmark-dev"
# The desktop front end: window, events and audio (SDL2), OpenGL ES and EGL with Mesa's
# software renderer and surfaceless platform, fonts and PNGs (stb, DejaVu), a virtual X
# server for the window test.
PACKAGES="$PACKAGES pkgconf libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri"
PACKAGES="$PACKAGES libstb-dev fonts-dejavu-core xvfb"
# The browser build: emscripten, node to run its output and tests, GoogleTest's sources,
# Chromium for the page's test (driven by playwright-core, below).
PACKAGES="$PACKAGES emscripten nodejs googletest chromium"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# npm comes with some builds of node; Debian's own is a package apart.
command -v npm >/dev/null 2>&1 || missing="$missing npm"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ -n "$missing" ]; then
  echo "installing:$missing"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
# playwright-core drives the system's Chromium; it never downloads a browser of its own.
WEB_TESTS_DIR="$(dirname "$0")/../tests/web"
if [ ! -d "$WEB_TESTS_DIR/node_modules/playwright-core" ]; then
  echo "installing: playwright-core (npm)"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$WEB_TESTS_DIR" --no-save --no-audit --no-fund \
    --loglevel=error playwright-core@1
fi
