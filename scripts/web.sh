#!/usr/bin/env bash
# The web page: installs what is missing (Debian's emscripten and fonts-liberation, the tools the
# build runs), builds FreeType and NLopt for WebAssembly, then the site into build-web/site/, and
# serves it on http://127.0.0.1:8080/ (--no-serve: only builds).
#
#   bash scripts/web.sh [--no-serve]
set -euo pipefail

cd "$(dirname "$0")/.."
SERVIEREN=1
for arg in "$@"; do
  case "$arg" in
    --no-serve) SERVIEREN=0 ;;
    *) echo "web.sh: unknown argument $arg (allowed: --no-serve)" >&2; exit 2 ;;
  esac
done

als_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Debian's packages, only those not installed yet.
fehlend=()
for paket in emscripten fonts-liberation cmake make gettext nlohmann-json3-dev dpkg-dev python3; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
done
if ((${#fehlend[@]})); then
  als_root apt-get update
  als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

# Debian's emscripten finds its node modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
BAU=build-web
bash scripts/web_freetype.sh "$BAU/deps/freetype"
bash scripts/web_nlopt.sh "$BAU/deps/nlopt"
emcmake cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BAU" -j"$(nproc)"
echo "web.sh: the site is in $BAU/site/"

if ((SERVIEREN)); then
  echo "web.sh: serving http://127.0.0.1:8080/ (Ctrl+C ends it)"
  cd "$BAU/site"
  exec python3 -m http.server 8080 --bind 127.0.0.1
fi
