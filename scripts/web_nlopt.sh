#!/bin/bash
# NLopt for the web build (the minimax optimum of holdeq_design needs it): Debian's source package,
# compiled with emcmake (Emscripten's ports need the network) as a static library into PREFIX
# (the cache path HOLDEQ_NLOPT_PREFIX, default build-web/deps/nlopt). Offline apart from
# Debian's apt; does nothing when PREFIX already holds it.
#
#   bash scripts/web_nlopt.sh [PREFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=$(realpath -m "${1:-build-web/deps/nlopt}")
if [ -f "$ziel/lib/libnlopt.a" ] && [ -f "$ziel/include/nlopt.h" ]; then
  exit 0
fi

als_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}
command -v emcmake >/dev/null || als_root apt-get install -y --no-install-recommends emscripten
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's emscripten finds its node modules there

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/holdeq-nlopt.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
quelle=$(bash scripts/debian_quelle.sh nlopt "$arbeit")
emcmake cmake -S "$quelle" -B "$arbeit/bau" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DNLOPT_CXX=OFF -DNLOPT_FORTRAN=OFF -DNLOPT_PYTHON=OFF -DNLOPT_OCTAVE=OFF -DNLOPT_MATLAB=OFF \
  -DNLOPT_GUILE=OFF -DNLOPT_SWIG=OFF -DNLOPT_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$ziel" >/dev/null
cmake --build "$arbeit/bau" -j2 >/dev/null
cmake --install "$arbeit/bau" >/dev/null
