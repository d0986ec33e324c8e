#!/bin/bash
# The core check compiled with em++ to WebAssembly and run under node: the software type gives
# the x87's bits there too. Skipped (exit 77) where em++ or node is missing.
# Usage: web_kernpruefung.sh SOURCE_DIR
set -euo pipefail
quelle=$1
if ! command -v em++ >/dev/null || ! command -v node >/dev/null; then
  echo "em++ or node missing: skipped"
  exit 77
fi
ordner=$(mktemp -d "${TMPDIR:-/tmp}/holdeq-x87-web.XXXXXX")
trap 'rm -rf "$ordner"' EXIT
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its node modules there
em++ -std=c++20 -O2 -ffp-contract=off -Wall -Wextra -I"$quelle/src" -I"$quelle/tests" \
  "$quelle/tests/x87/kernpruefung.cpp" "$quelle"/src/x87/*.cpp -o "$ordner/kern.js"
node --no-experimental-fetch "$ordner/kern.js"
