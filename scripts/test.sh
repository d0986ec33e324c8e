#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a release build with the web
# edition's tests (the site built by scripts/web.sh, driven in Chromium and compared with the
# release build), then a build with AddressSanitizer and UndefinedBehaviorSanitizer that fails on
# any finding. Both desktop builds treat compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DHOLDEQ_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
bash scripts/web.sh --no-serve
# Here every web test's needs are installed: a missing one fails the test instead of skipping it.
HOLDEQ_WEB_PFLICHT=1 ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLDEQ_SANITIZE=ON -DHOLDEQ_WERROR=ON >/dev/null
cmake --build build-san -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-san --output-on-failure -j"$jobs" -LE web
