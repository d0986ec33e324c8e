#!/usr/bin/env bash
# The save dialogs in the real windows under Xvfb, with FLTK's own file chooser and with the
# desktop's (GTK), driven with xdotool: the first opens in the working directory and Enter saves
# the proposed name there; after a file saved in another folder, every save dialog (the picture's
# and the netlist's) opens in that folder, where Enter saves.
# Usage: speichern_fenster_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
holdeq=$1
werkzeug=$2
source "$(dirname "$0")/fenster_hilfe.sh"

# Waits for the dialog titled $1, gives it the keyboard (it goes where the pointer is) and sends keys.
im_dialog() {
  local titel=$1
  shift
  xdotool mousemove --sync --window "$(dialog "$titel")" 200 100
  sleep 0.5  # the chooser takes the keyboard once it has laid out its field
  xdotool "$@"
}
bild=holdeq-n1-fmax0.50.png

# Waits until no window titled $1 shows: keys sent to the spot of a closing dialog would be lost.
weg() {
  bis nicht_zu_sehen "$1" || fehler "\"$1\" schließt nicht"
}

# True when the topmost named window is the one titled $1 (xwininfo lists the top first): without
# a window manager, a window raised after its dialog would take the dialog's keys.
zuoberst() {
  xwininfo -root -children | grep -m1 -o '^ *0x[0-9a-f]* "[^"]*"' | grep -q "\"$1\"\$"
}

# Enter in the dialog titled $1 until file $2 exists, then waits for the dialog to close: on a
# loaded machine the chooser may not yet take the keyboard after the pause above, and the key is
# lost. Enter goes only to the dialog.
mit_enter_gespeichert() {
  local ende=$((SECONDS + frist)) id
  until [ -s "$2" ]; do
    [ "$SECONDS" -lt "$ende" ] || return 1
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then
      xdotool mousemove --sync --window "$id" 200 100
      sleep 0.5
      xdotool key Return
    fi
    for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$2" ] && break; sleep 0.3; done
  done
  weg "$1"
}

# FNFCUsesGTK: 0 FLTK's own chooser, 1 the desktop's (GTK 2, which scripts/install-deps.sh installs).
for gtk in 0 1; do
  export HOME="$arbeit/heim$gtk"
  mkdir -p "$HOME/.fltk/fltk.org" "$HOME/.local/share"
  printf '; FLTK preferences file format 1.0\n; vendor: fltk.org\n; application: fltk\n\n[.]\n\n\n[./options]\n\nFNFCUsesGTK:%s\n' \
    "$gtk" >"$HOME/.fltk/fltk.org/fltk.prefs"
  ordner="$arbeit/lauf$gtk"
  mkdir -p "$ordner/anders"
  cd "$ordner"
  starten

  xdotool key ctrl+s
  dialog "Bild speichern" >/dev/null
  mit_enter_gespeichert "Bild speichern" "$ordner/$bild" || fehler "GTK $gtk: Strg+S, Enter schreibt nicht in den Arbeitsordner"
  echo "ok: GTK $gtk, erster Dialog im Arbeitsordner"

  # A name with a path into another folder; from then on the dialogs open there.
  xdotool mousemove --sync --window "$fenster" 500 300 key ctrl+s
  # Pasted whole: FLTK's chooser completes each typed character.
  printf %s "$ordner/anders/erst.png" | xclip -selection clipboard
  im_dialog "Bild speichern" key ctrl+a ctrl+v Return
  bis test -s "$ordner/anders/erst.png" || fehler "GTK $gtk: kein anders/erst.png"
  weg "Bild speichern"
  xdotool mousemove --sync --window "$fenster" 500 300 key ctrl+s
  dialog "Bild speichern" >/dev/null
  mit_enter_gespeichert "Bild speichern" "$ordner/anders/$bild" || fehler "GTK $gtk: Strg+S, Enter schreibt nicht in den Ordner der letzten Datei"
  echo "ok: GTK $gtk, Bild im Ordner der letzten Datei"

  xdotool mousemove --sync --window "$fenster" 500 300 key F2
  schaltung=$(dialog Schaltung)
  xdotool mousemove --sync --window "$schaltung" 880 88 click 1  # "Netzliste speichern …"
  dialog "Netzliste speichern" >/dev/null
  sleep 1  # what the window still sends after the click has arrived by now
  zuoberst "Netzliste speichern" || fehler "GTK $gtk: der Dialog liegt unter seinem Fenster: $(xwininfo -root -children | grep '"')"
  mit_enter_gespeichert "Netzliste speichern" "$ordner/anders/holdeq-n1-lead-E24.cir" || fehler "GTK $gtk: die Netzliste landet nicht im Ordner der letzten Datei: $(ls "$ordner" "$ordner/anders"; find "$arbeit" "$HOME" /tmp -maxdepth 4 -name "*.cir" -newer "$ordner/anders/erst.png" 2>/dev/null)"
  echo "ok: GTK $gtk, Netzliste im Ordner der letzten Datei"

  xdotool mousemove --sync --window "$schaltung" 400 400 key Escape  # Schaltung closes, "Beenden" free
  bis nicht_zu_sehen Schaltung || fehler "Escape schließt Schaltung nicht"
  beenden
done
