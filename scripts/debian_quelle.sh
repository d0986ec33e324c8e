#!/usr/bin/env bash
# Debian's source package PAKET unpacked (with Debian's patches) into the folder ORDNER; prints the
# unpacked source folder. Adds source entries beside the binary ones in a file of their own (the
# same mirror, suites and keyring as debian.sources), so apt checks the source index's signature
# and the files' hashes as it does for packages.
#
#   bash scripts/debian_quelle.sh PAKET ORDNER
set -euo pipefail
paket=$1
ordner=$2

als_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

quellen=/etc/apt/sources.list.d/holdeq-deb-src.sources
if [[ ! -f "$quellen" ]]; then
  als_root tee "$quellen" >/dev/null <<'EOF'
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
  als_root apt-get update >&2
elif [[ -z "$(apt-cache showsrc "$paket" 2>/dev/null)" ]]; then
  als_root apt-get update >&2
fi
command -v dpkg-source >/dev/null || als_root apt-get install -y --no-install-recommends dpkg-dev >&2
(cd "$ordner" && apt-get source --only-source "$paket" >&2)
quelle=$(find "$ordner" -mindepth 1 -maxdepth 1 -type d -name "$paket-*" | head -n 1)
if [[ -z "$quelle" ]]; then
  echo "debian_quelle.sh: Debian's source package $paket did not unpack:" "$ordner"/* >&2
  exit 1
fi
echo "$quelle"
