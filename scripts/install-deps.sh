#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running holdeq need, with the web
# edition's (Emscripten, Chromium and its driver for the browser tests), and the browser tests'
# npm packages as their lock file pins them. Does nothing when all of them are present.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libnlopt-dev
  libfltk1.3-dev libfreetype-dev libfontconfig-dev libpng-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-utils x11-xserver-utils gdb
  locales
  librsvg2-bin desktop-file-utils appstream man-db groff-base dpkg-dev file lintian
  nlohmann-json3-dev libxml2-utils xclip
  libgtk2.0-0
  ngspice
  emscripten gettext chromium chromium-driver
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The browser tests' packages (playwright-core drives Debian's Chromium; it downloads no browser).
web_tests="$(dirname "$0")/../tests/web"
if [ ! -f "$web_tests/node_modules/.package-lock.json" ] ||
   [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error
fi
