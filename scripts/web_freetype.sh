#!/usr/bin/env bash
# FreeType for the web build: Debian's source package of the version the desktop links (2.12.1),
# built with emcmake as a static library without compressed-font or shaping helpers, installed
# into PREFIX (default build-web/deps/freetype). Offline apart from Debian's apt; does nothing
# when PREFIX already holds this build.
#
#   bash scripts/web_freetype.sh [PREFIX]
set -euo pipefail

VERSION=2.12.1
cd "$(dirname "$0")/.."
PREFIX=${1:-build-web/deps/freetype}
mkdir -p "$PREFIX"
PREFIX=$(cd "$PREFIX" && pwd)
STEMPEL="$PREFIX/holdeq-freetype-version"

if [[ -f "$STEMPEL" && "$(cat "$STEMPEL")" == "$VERSION" && -f "$PREFIX/lib/libfreetype.a" ]]; then
  exit 0
fi

als_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}
command -v emcmake >/dev/null || als_root apt-get install -y --no-install-recommends emscripten
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
QUELLE=$(bash scripts/debian_quelle.sh freetype "$ARBEIT")
if [[ "$(basename "$QUELLE")" != freetype-"$VERSION"* ]]; then
  echo "web_freetype.sh: Debian's source package is not FreeType $VERSION: $QUELLE" >&2
  exit 1
fi

# Debian's patches are applied by apt-get source (ftoption.h included); its rules build with the
# library's defaults otherwise, which the options below keep: only the file formats and the
# helpers the canvas never needs are left out.
emcmake cmake -S "$QUELLE" -B "$ARBEIT/bau" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  -DBUILD_SHARED_LIBS=OFF \
  -DFT_DISABLE_ZLIB=TRUE \
  -DFT_DISABLE_BZIP2=TRUE \
  -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE \
  -DFT_DISABLE_BROTLI=TRUE
cmake --build "$ARBEIT/bau" -j"$(nproc)"
cmake --install "$ARBEIT/bau"
echo "$VERSION" >"$STEMPEL"
