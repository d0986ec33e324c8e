#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running holdeq need.
# Does nothing when all of them are present.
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
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
