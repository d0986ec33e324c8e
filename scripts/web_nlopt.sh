#!/bin/bash
# NLopt 2.7 for the web build, compiled with emcmake from Debian's source package (Emscripten's
# ports need the network) and installed as a static library under PREFIX (the cache path
# HOLDEQ_NLOPT_PREFIX, by default build-web/deps/nlopt). Needs deb-src in apt's sources.
# Usage: web_nlopt.sh PREFIX
set -euo pipefail
ziel=$(realpath -m "$1")
if [ -f "$ziel/lib/libnlopt.a" ] && [ -f "$ziel/include/nlopt.h" ]; then
  exit 0
fi
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its node modules there
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/holdeq-nlopt.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
(cd "$arbeit" && apt-get source --download-only nlopt >/dev/null && dpkg-source -x nlopt_*.dsc quelle >/dev/null)
emcmake cmake -S "$arbeit/quelle" -B "$arbeit/bau" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DNLOPT_CXX=OFF -DNLOPT_FORTRAN=OFF -DNLOPT_PYTHON=OFF -DNLOPT_OCTAVE=OFF -DNLOPT_MATLAB=OFF \
  -DNLOPT_GUILE=OFF -DNLOPT_SWIG=OFF -DNLOPT_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$ziel" >/dev/null
cmake --build "$arbeit/bau" -j2 >/dev/null
cmake --install "$arbeit/bau" >/dev/null
