#!/usr/bin/env bash
# The program's own options: --version prints the version, --help the usage with every action,
# option and exit status, in German and in English, both with status 0; a wrong use of them is
# refused with status 2.
# Usage: aufruf_test.sh HOLDEQ VERSION
source "$(dirname "$0")/gemeinsam.sh"
holdeq=$1
version=$2
cd "$arbeit"

status=0
"$holdeq" --version >aus.txt 2>fehler.txt || status=$?
[ "$status" -eq 0 ] || fehler "--version: Status $status"
[ "$(cat aus.txt)" = "holdeq $version" ] || fehler "--version gibt \"$(cat aus.txt)\" aus"
[ ! -s fehler.txt ] || fehler "--version schreibt auf stderr: $(cat fehler.txt)"
echo "ok: --version"

status=0
"$holdeq" --help >hilfe.txt 2>fehler.txt || status=$?
[ "$status" -eq 0 ] || fehler "--help: Status $status"
[ ! -s fehler.txt ] || fehler "--help schreibt auf stderr: $(cat fehler.txt)"
grep -q '^Aufruf: holdeq \[--lang de|en\]$' hilfe.txt || fehler "--help: keine Zeile \"Aufruf: holdeq ...\""
while read -r option; do
  grep -qF -- "  $option " hilfe.txt || fehler "--help nennt \"$option\" nicht"
done < <(optionen "$holdeq")
for s in 0 1 2 3; do
  sed -n '/^Exit-Status:$/,$p' hilfe.txt | grep -q "^  $s  " || fehler "--help nennt den Exit-Status $s nicht"
done
echo "ok: --help"

# English where the environment asks for it, with the same options and statuses.
LANG=en_US.UTF-8 "$holdeq" --help >help.txt 2>fehler.txt || fehler "--help auf Englisch: Status $?"
[ ! -s fehler.txt ] || fehler "--help auf Englisch schreibt auf stderr: $(cat fehler.txt)"
grep -q '^Usage: holdeq \[--lang de|en\]$' help.txt || fehler "--help auf Englisch: $(head -n 1 help.txt)"
while read -r option; do
  grep -qF -- "  $option " help.txt || fehler "--help auf Englisch nennt \"$option\" nicht"
done < <(optionen "$holdeq")
for s in 0 1 2 3; do
  sed -n '/^Exit status:$/,$p' help.txt | grep -q "^  $s  " || fehler "--help auf Englisch: kein Exit-Status $s"
done
echo "ok: --help auf Englisch"

# Misused or misspelt: one line on stderr that says what is allowed, status 2, nothing on stdout.
for aufruf in "--versions" "-h" "--Version" "--version --help" "--help x" "--version --headless"; do
  status=0
  # shellcheck disable=SC2086 # the words of each case are its arguments
  "$holdeq" $aufruf >aus.txt 2>fehler.txt || status=$?
  [ "$status" -eq 2 ] || fehler "$aufruf: Status $status statt 2"
  [ ! -s aus.txt ] || fehler "$aufruf: Ausgabe auf stdout"
  [ "$(wc -l <fehler.txt)" -eq 1 ] && grep -q "erlaubt" fehler.txt || fehler "$aufruf: $(cat fehler.txt)"
done
echo "ok: abgewiesen"
