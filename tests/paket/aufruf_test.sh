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

# --help in the language the environment asks for: its first line, every option, and every exit
# status under its heading. Usage: hilfe_pruefen NAME LANG ERSTE_ZEILE STATUSKOPF
hilfe_pruefen() {
  local status=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$2" "$holdeq" --help >hilfe.txt 2>fehler.txt || status=$?
  [ "$status" -eq 0 ] || fehler "$1: Status $status"
  [ ! -s fehler.txt ] || fehler "$1 schreibt auf stderr: $(cat fehler.txt)"
  grep -qxF -- "$3" hilfe.txt || fehler "$1: erste Zeile $(head -n 1 hilfe.txt)"
  while read -r option; do
    grep -qF -- "  $option " hilfe.txt || fehler "$1 nennt \"$option\" nicht"
  done < <(optionen "$holdeq")
  for s in 0 1 2 3; do
    sed -n "/^$4\$/,\$p" hilfe.txt | grep -q "^  $s  " || fehler "$1 nennt den Exit-Status $s nicht"
  done
  echo "ok: $1"
}
hilfe_pruefen --help C 'Aufruf: holdeq [--lang de|en] [--scale S]' 'Exit-Status:'
# English where the environment asks for it, with the same options and statuses.
hilfe_pruefen "--help auf Englisch" en_US.UTF-8 'Usage: holdeq [--lang de|en] [--scale S]' 'Exit status:'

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
