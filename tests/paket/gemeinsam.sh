# Shared by the shell tests of this folder (sourced): a private work folder that is removed at
# exit, the failure exit, and the options the program must document.
set -euo pipefail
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

