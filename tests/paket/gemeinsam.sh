# Shared by the shell tests of this folder (sourced): a private work folder that is removed at
# exit, the failure exit, and what the program and the installation must contain.
set -euo pipefail
# The program speaks German unless a test asks for English.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

# The actions and options of the headless replay, one a line, as its refusal of an unknown
# option lists them ("... (erlaubt: A, B FILE, ...)"), then the options of the program itself.
optionen() {
  local meldung
  meldung=$("$1" --headless --unbekannt 2>&1 >/dev/null) && fehler "--unbekannt wurde angenommen"
  meldung=${meldung##*erlaubt: }
  meldung=${meldung%)*}
  [ -n "$meldung" ] || fehler "keine Liste der Optionen in der Meldung"
  printf '%s\n' "${meldung//, /$'\n'}" --headless --version --help
}

# Every file of the installation below PREFIX (e.g. "" or "usr/"), sorted, for the application id ID.
erwartete_dateien() {
  local id=$1 p=$2
  printf '%s\n' "${p}bin/holdeq" "${p}share/applications/$id.desktop" "${p}share/doc/holdeq/README.md" \
    "${p}share/doc/holdeq/changelog.gz" "${p}share/doc/holdeq/copyright" \
    "${p}share/doc/holdeq/docs/holdeq-fenster.png" \
    "${p}share/doc/holdeq/docs/holdeq-schaltung.png" "${p}share/icons/hicolor/256x256/apps/$id.png" \
    "${p}share/icons/hicolor/48x48/apps/$id.png" "${p}share/icons/hicolor/scalable/apps/$id.svg" \
    "${p}share/locale/en/LC_MESSAGES/holdeq.mo" "${p}share/man/de/man1/holdeq.1.gz" \
    "${p}share/man/man1/holdeq.1.gz" "${p}share/metainfo/$id.metainfo.xml" | LC_ALL=C sort
}
