#!/bin/bash
# The 72 designs of the web build's program (holdeq_design_identitaet.js: the design engine as the
# page has it, on the software extended type) run under node give the same bytes as the desktop's
# program (design_identitaet.cpp). Skipped (exit 77) where node or the web build's program is
# missing, unless HOLDEQ_WEB_PFLICHT=1 (CI), which makes that a failure.
# Usage: design_identitaet.sh DESKTOP_PROGRAM WEB_PROGRAM
set -euo pipefail
desktop=$1
web=$2
if ! command -v node >/dev/null || [ ! -f "$web" ]; then
  if [ "${HOLDEQ_WEB_PFLICHT:-0}" = 1 ]; then
    echo "node or $web missing, and HOLDEQ_WEB_PFLICHT=1: failed"
    exit 1
  fi
  echo "node or $web missing: skipped"
  exit 77
fi
ordner=$(mktemp -d "${TMPDIR:-/tmp}/holdeq-design-web.XXXXXX")
trap 'rm -rf "$ordner"' EXIT
"$desktop" >"$ordner/desktop.txt"
node --no-experimental-fetch "$web" >"$ordner/web.txt"
if ! cmp -s "$ordner/desktop.txt" "$ordner/web.txt"; then
  echo "the web build's designs differ from the desktop's:"
  diff "$ordner/desktop.txt" "$ordner/web.txt" | head -40
  exit 1
fi
echo "72 designs bit-identical: $(wc -l <"$ordner/web.txt") lines"
