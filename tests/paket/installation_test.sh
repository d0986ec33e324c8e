#!/usr/bin/env bash
# `cmake --install` into a private prefix: exactly the expected tree; one application id names the
# menu entry, the icons and the metadata; the entry and the metadata pass their validators; the
# manual pages, English and German, render without a warning and document every option; version
# and date of issue are the build's everywhere; the installed program speaks from the installed
# catalogue.
# Usage: installation_test.sh BUILD VERSION DATE_OF_ISSUE(YYYY-MM-DD)
source "$(dirname "$0")/gemeinsam.sh"
build=$1
version=$2
ausgabe=$3
prefix=$arbeit/prefix
cmake --install "$build" --prefix "$prefix" >"$arbeit/install.log" || fehler "cmake --install: $(cat "$arbeit/install.log")"
cd "$prefix"

desktop=(share/applications/*.desktop)
[ ${#desktop[@]} -eq 1 ] && [ -f "${desktop[0]}" ] || fehler "nicht genau ein Menüeintrag: ${desktop[*]}"
id=$(basename "${desktop[0]}" .desktop)
[[ $id =~ ^[a-z][a-z0-9-]*(\.[a-z][a-z0-9_-]*){2,}$ ]] || fehler "\"$id\" ist keine Reverse-DNS-Kennung"
diff <(erwartete_dateien "$id" "") <(find . -type f -printf '%P\n' | LC_ALL=C sort) >"$arbeit/baum.diff" ||
  fehler "installierte Dateien (erwartet < > installiert): $(cat "$arbeit/baum.diff")"
echo "ok: Dateibaum, Kennung $id"

eintrag=share/applications/$id.desktop
meta=share/metainfo/$id.metainfo.xml
grep -qx "Icon=$id" "$eintrag" || fehler "Icon im Menüeintrag ist nicht $id"
grep -qx "Exec=holdeq" "$eintrag" || fehler "Exec im Menüeintrag ist nicht holdeq"
grep -q "<id>$id</id>" "$meta" || fehler "<id> der Metadaten ist nicht $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fehler "launchable ist nicht $id.desktop"
grep -q "<release version=\"$version\" date=\"$ausgabe\"/>" "$meta" || fehler "kein release $version vom $ausgabe"
for px in 48 256; do
  file "share/icons/hicolor/${px}x$px/apps/$id.png" | grep -q "PNG image data, $px x $px," ||
    fehler "das Bild $px x $px ist keins"
done
file "share/icons/hicolor/scalable/apps/$id.svg" | grep -q "SVG Scalable Vector Graphics image" || fehler "kein SVG"
echo "ok: eine Kennung überall"

desktop-file-validate "$eintrag" >"$arbeit/pruefung.txt" 2>&1 || fehler "desktop-file-validate: $(cat "$arbeit/pruefung.txt")"
[ ! -s "$arbeit/pruefung.txt" ] || fehler "desktop-file-validate meldet: $(cat "$arbeit/pruefung.txt")"
appstreamcli validate --no-net "$meta" >"$arbeit/pruefung.txt" 2>&1 || fehler "appstreamcli: $(cat "$arbeit/pruefung.txt")"
! grep -q "^[EW]:" "$arbeit/pruefung.txt" || fehler "appstreamcli meldet: $(cat "$arbeit/pruefung.txt")"
echo "ok: desktop-file-validate, appstreamcli validate"

# Each page is installed compressed; groff and lexgrog read the unpacked copy. Folder, title of the
# section of commands, and the heading of the exit statuses.
for seiten in "man1 User Commands|EXIT STATUS" "de/man1 Benutzerbefehle|EXIT-STATUS"; do
  ordner=${seiten%% *}
  titel=${seiten#* }
  titel=${titel%|*}
  status_kopf=${seiten#*|}
  gzip -t "share/man/$ordner/holdeq.1.gz" || fehler "$ordner: die Handbuchseite ist kein gzip"
  seite=$arbeit/holdeq.1
  gzip -d -c "share/man/$ordner/holdeq.1.gz" >"$seite"
  groff -k -man -ww -z "$seite" 2>"$arbeit/pruefung.txt" || fehler "$ordner: groff: $(cat "$arbeit/pruefung.txt")"
  [ ! -s "$arbeit/pruefung.txt" ] || fehler "$ordner: groff warnt: $(cat "$arbeit/pruefung.txt")"
  grep -qx ".TH HOLDEQ 1 $ausgabe \"holdeq $version\" \"$titel\"" "$seite" || fehler "$ordner: Kopf der Handbuchseite"
  lexgrog "$seite" | grep -q ': "holdeq - ' || fehler "$ordner: whatis findet die Seite nicht: $(lexgrog "$seite")"
  # The page as a reader sees it, one paragraph a line, hyphens as "-".
  groff -k -man -Tutf8 -rLL=1000n -rHY=0 -P-cbou "$seite" | sed 's/‐/-/g; s/−/-/g' >"$arbeit/seite.txt"
  while read -r option; do
    grep -qE -- "^ +$option( |\$)" "$arbeit/seite.txt" || fehler "$ordner: die Seite beschreibt \"$option\" nicht"
  done < <(optionen bin/holdeq)
  for s in 0 1 2 3; do
    sed -n "/^$status_kopf\$/,/^[A-Z]/p" "$arbeit/seite.txt" | grep -qE "^ +$s( |\$)" ||
      fehler "$ordner: Exit-Status $s fehlt"
  done
  echo "ok: Handbuchseite $ordner"
done
# The English page has no German left in it: no umlaut, no ß.
gzip -d -c share/man/man1/holdeq.1.gz | grep -n '[äöüÄÖÜß]' >"$arbeit/deutsch.txt" &&
  fehler "Deutsches in der englischen Handbuchseite: $(cat "$arbeit/deutsch.txt")"
echo "ok: englische Handbuchseite ohne Umlaute"

# The installed program reads the installed catalogue (before the build tree's): a mark put into
# the installed copy shows in its English usage.
katalog=share/locale/en/LC_MESSAGES/holdeq.mo
msgunfmt "$katalog" | sed 's/^msgstr "Usage: "$/msgstr "Usage (installed): "/' | msgfmt -o "$arbeit/markiert.mo" - ||
  fehler "der installierte Katalog ist nicht lesbar"
cp "$arbeit/markiert.mo" "$katalog"
# Whole output first: with pipefail, head closing the pipe early would fail the program with SIGPIPE.
hilfe=$(LANG=en_US.UTF-8 bin/holdeq --help)
[[ ${hilfe%%$'\n'*} == "Usage (installed): holdeq"* ]] ||
  fehler "das installierte holdeq liest seinen Katalog nicht: ${hilfe%%$'\n'*}"
echo "ok: installierter Katalog"

[ "$(bin/holdeq --version)" = "holdeq $version" ] || fehler "das installierte holdeq --version: $(bin/holdeq --version)"
echo "ok: installiertes holdeq --version"
