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

# Source entries beside the binary ones: the same mirror, suites and keyring as debian.sources,
# so apt checks the source index's signature and the files' hashes as it does for packages.
QUELLEN=/etc/apt/sources.list.d/holdeq-deb-src.sources
if [[ ! -f "$QUELLEN" ]]; then
  als_root tee "$QUELLEN" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  als_root apt-get update
elif ! apt-cache showsrc freetype >/dev/null 2>&1 || [[ -z "$(apt-cache showsrc freetype 2>/dev/null)" ]]; then
  als_root apt-get update
fi
command -v dpkg-source >/dev/null || als_root apt-get install -y --no-install-recommends dpkg-dev
command -v emcmake >/dev/null || als_root apt-get install -y --no-install-recommends emscripten
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
(cd "$ARBEIT" && apt-get source --only-source freetype)
QUELLE=$(find "$ARBEIT" -maxdepth 1 -type d -name "freetype-$VERSION*" | head -n 1)
if [[ -z "$QUELLE" ]]; then
  echo "web_freetype.sh: Debian's source package is not FreeType $VERSION:" "$ARBEIT"/* >&2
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
