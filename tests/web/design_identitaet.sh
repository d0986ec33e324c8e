#!/bin/bash
# The 72 designs compiled with em++ on the software extended type and run under node give the
# same bytes as the desktop's program (design_identitaet.cpp). Skipped (exit 77) where em++ or
# node is missing, unless HOLDEQ_WEB_PFLICHT=1 (CI), which makes that a failure. With KEEP_DIR the WebAssembly program (design.js, design.wasm) is built there
# and kept (the browser test runs it in a page).
# Usage: design_identitaet.sh SOURCE_DIR DESKTOP_PROGRAM [KEEP_DIR]
set -euo pipefail
quelle=$1
desktop=$2
if ! command -v em++ >/dev/null || ! command -v node >/dev/null; then
  if [ "${HOLDEQ_WEB_PFLICHT:-0}" = 1 ]; then
    echo "em++ or node missing, and HOLDEQ_WEB_PFLICHT=1: failed"
    exit 1
  fi
  echo "em++ or node missing: skipped"
  exit 77
fi
if [ $# -ge 3 ]; then
  ordner=$3
  mkdir -p "$ordner"
else
  ordner=$(mktemp -d "${TMPDIR:-/tmp}/holdeq-design-web.XXXXXX")
  trap 'rm -rf "$ordner"' EXIT
fi
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its node modules there
# The design run needs no minimax optimum (minimax*.cpp, which need NLopt).
entwurf=()
for f in "$quelle"/src/design/*.cpp; do
  case $(basename "$f") in minimax*) ;; *) entwurf+=("$f") ;; esac
done
em++ -std=c++20 -O2 -msimd128 -ffp-contract=off -fno-fast-math -fwasm-exceptions -DHOLDEQ_WEB=1 -DHOLDEQ_ERWEITERT_SOFTWARE=1 \
  -I"$quelle/src" "$quelle/tests/web/design_identitaet.cpp" "${entwurf[@]}" "$quelle"/src/x87/*.cpp \
  -o "$ordner/design.js"
"$desktop" >"$ordner/desktop.txt"
node --no-experimental-fetch "$ordner/design.js" >"$ordner/web.txt"
if ! cmp -s "$ordner/desktop.txt" "$ordner/web.txt"; then
  echo "the web build's designs differ from the desktop's:"
  diff "$ordner/desktop.txt" "$ordner/web.txt" | head -40
  exit 1
fi
echo "72 designs bit-identical: $(wc -l <"$ordner/web.txt") lines"
