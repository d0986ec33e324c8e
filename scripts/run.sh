#!/usr/bin/env bash
# Installs what is missing, builds holdeq (release, in build/) and opens its window.
# Arguments are passed on, so `scripts/run.sh --headless ...` runs the replay instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target holdeq
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ]; then
  echo "holdeq: no display (DISPLAY is not set). Run it on a desktop session, or without a screen:" \
       "xvfb-run -a build/holdeq, or build/holdeq --headless --png chart.png" >&2
  exit 1
fi
exec build/holdeq "$@"
