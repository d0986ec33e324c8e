#!/usr/bin/env bash
# `cpack -G DEB` for the build: the control fields, the files with root as owner, the dependencies
# found from the binary plus the font; unpacked, the program runs and reports what the build reports.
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

dpkg-deb -x "$deb" ausgepackt
[ "$(ausgepackt/usr/bin/holdeq --version)" = "holdeq $version" ] || fehler "ausgepackt --version: $(ausgepackt/usr/bin/holdeq --version)"
ausgepackt/usr/bin/holdeq --headless --report >bericht.txt || fehler "ausgepackt --headless --report: Status $?"
"$holdeq" --headless --report >bericht_build.txt
cmp -s bericht.txt bericht_build.txt || fehler "der Bericht des Pakets weicht ab: $(diff bericht_build.txt bericht.txt)"
echo "ok: ausgepackt läuft, Bericht wie im Build"
