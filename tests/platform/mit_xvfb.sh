#!/usr/bin/env bash
# Runs a command on an X display of its own: Xvfb picks a free display number itself and writes
# it when it is ready (-displayfd), so tests that start at the same time never race for one.
# Usage: mit_xvfb.sh COMMAND [ARG ...]   (screen 1280 × 1024, 24 bits; another with
# HOLDEQ_XVFB_BILDSCHIRM=3840x2160x24)
set -euo pipefail
ordner=$(mktemp -d)
xpid=""
aufraeumen() {
  if [ -n "$xpid" ]; then
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
  fi
  rm -rf "$ordner"
}
trap aufraeumen EXIT
Xvfb -displayfd 3 -screen 0 "${HOLDEQ_XVFB_BILDSCHIRM:-1280x1024x24}" -nolisten tcp -noreset 3>"$ordner/nummer" 2>"$ordner/xvfb.log" &
xpid=$!
ende=$((SECONDS + 60))
until [ -s "$ordner/nummer" ]; do
  if ! kill -0 "$xpid" 2>/dev/null || [ "$SECONDS" -ge "$ende" ]; then
    echo "mit_xvfb: Xvfb startet nicht: $(cat "$ordner/xvfb.log")" >&2
    exit 1
  fi
  sleep 0.05
done
export DISPLAY=":$(head -n 1 "$ordner/nummer")"
status=0
"$@" || status=$?
exit "$status"
