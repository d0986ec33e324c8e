#!/usr/bin/env bash
# `cpack -G DEB` for the build: the control fields, the files with root as owner, the dependencies
# found from the binary plus the font; lintian finds no error; unpacked, the program runs and reports
# what the build reports; the copyright file and the changelog are ones Debian reads.
# Usage: deb_test.sh BUILD VERSION HOLDEQ(of the build)
source "$(dirname "$0")/gemeinsam.sh"
build=$1
version=$2
holdeq=$3
cd "$arbeit"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$arbeit/paket" >cpack.log 2>&1 || fehler "cpack: $(cat cpack.log)"
deb=paket/holdeq_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fehler "kein $deb: $(ls paket)"

dpkg-deb -I "$deb" >info.txt
feld() { sed -n "s/^ $1: //p" info.txt; }
[ "$(feld Package)" = holdeq ] || fehler "Package: $(feld Package)"
[ "$(feld Version)" = "$version" ] || fehler "Version: $(feld Version)"
[ "$(feld Section)" = science ] || fehler "Section: $(feld Section)"
[[ $(feld Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fehler "Maintainer: $(feld Maintainer)"
[ -n "$(feld Description)" ] || fehler "keine Description"
abhaengig=$(feld Depends)
for paket in fonts-liberation libc6 libstdc++6 libfltk1.3 libfreetype6 libfontconfig1 libpng16-16; do
  [[ ", $abhaengig," == *", $paket"[\ ,]* ]] || fehler "Depends ohne $paket: $abhaengig"
done
echo "ok: Steuerdaten, Depends: $abhaengig"

dpkg-deb -c "$deb" >inhalt.txt
diff <(erwartete_dateien "$(basename "$(grep -o '[^/]*\.desktop$' inhalt.txt)" .desktop)" usr/) \
  <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' inhalt.txt | LC_ALL=C sort) >baum.diff ||
  fehler "Dateien im Paket (erwartet < > im Paket): $(cat baum.diff)"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' inhalt.txt >fremd.txt || fehler "nicht root gehörig: $(cat fremd.txt)"
echo "ok: Inhalt"

# Debian's own checks of the package: no error, and none of the three it once reported (no
# copyright file, no changelog, the manual page uncompressed) even as a lesser tag. Other
# warnings are shown, not failed on.
command -v lintian >/dev/null || fehler "lintian fehlt (scripts/install-deps.sh)"
status=0
lintian --tag-display-limit 0 "$deb" >lintian.txt 2>&1 || status=$?
[ "$status" -eq 0 ] && ! grep -q '^E: ' lintian.txt || fehler "lintian, Status $status: $(cat lintian.txt)"
! grep -E ' (no-copyright-file|no-changelog|uncompressed-manual-page)( |$)' lintian.txt ||
  fehler "lintian meldet es noch"
sed 's/^/lintian: /' lintian.txt
echo "ok: lintian ohne Fehler"

dpkg-deb -x "$deb" ausgepackt
[ "$(ausgepackt/usr/bin/holdeq --version)" = "holdeq $version" ] || fehler "ausgepackt --version: $(ausgepackt/usr/bin/holdeq --version)"
ausgepackt/usr/bin/holdeq --headless --report >bericht.txt || fehler "ausgepackt --headless --report: Status $?"
"$holdeq" --headless --report >bericht_build.txt
cmp -s bericht.txt bericht_build.txt || fehler "der Bericht des Pakets weicht ab: $(diff bericht_build.txt bericht.txt)"
echo "ok: ausgepackt läuft, Bericht wie im Build"

# The copyright file in the machine-readable format, the changelog one Debian can read for this version.
doku=ausgepackt/usr/share/doc/holdeq
[ "$(head -n 1 "$doku/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fehler "copyright: $(head -n 1 "$doku/copyright")"
grep -qx 'Files: \*' "$doku/copyright" || fehler "copyright ohne Files: *"
zcat "$doku/changelog.gz" >changelog
[ "$(dpkg-parsechangelog -l changelog -S Version)" = "$version" ] || fehler "changelog: $(cat changelog)"
[ "$(dpkg-parsechangelog -l changelog -S Source)" = holdeq ] || fehler "changelog: $(cat changelog)"
echo "ok: copyright und changelog"
