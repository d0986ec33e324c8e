#!/usr/bin/env bash
# The context menu in the real window under Xvfb, driven with xdotool as a user would: a right
# click outside the controls opens it and Escape closes it; Ctrl+Shift+C puts the coefficients
# on the clipboard; Shift+F10 opens it from the keyboard and "Bild speichern …" writes, through
# the file chooser, the PNG of the headless replay; Ctrl+S writes the SVG; a file is replaced
# only after the question is answered with OK.
# Usage: kontextmenue_fenster_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
holdeq=$1
werkzeug=$2
source "$(dirname "$0")/fenster_hilfe.sh"

# FLTK's own file chooser even where GTK is installed (as on a desktop): the test drives that one.
export HOME="$arbeit/heim"
mkdir -p "$HOME/.fltk/fltk.org"
printf '; FLTK preferences file format 1.0\n; vendor: fltk.org\n; application: fltk\n\n[.]\n\n\n[./options]\n\nFNFCUsesGTK:0\n' \
  >"$HOME/.fltk/fltk.org/fltk.prefs"

menue_offen() { "$werkzeug" menue; }
menue_zu() { ! "$werkzeug" menue; }
frage_zu() { [ -z "$(xdotool search --onlyvisible --name '^holdeq$' 2>/dev/null)" ]; }
zwischenablage() { [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

starten
xdotool key Down  # CB_fmax has the focus: band edge 0.45
wie_headless fmax select:CB_fmax:1

xdotool mousemove --window "$fenster" 500 300 click 3
bis menue_offen || fehler "ein Rechtsklick neben die Steuerelemente öffnet kein Menü"
xdotool key Escape
bis menue_zu || fehler "Escape schließt das Menü nicht"
echo "ok: Rechtsklick öffnet das Menü"

"$holdeq" --headless select:CB_fmax:1 --report >bericht.txt
wert() { sed -n "s/^$1 = //p" bericht.txt; }
zeile=$(printf 'K = %.21g; a = %.21g; b = %.21g' "$(wert 'koeff\[1\]')" "$(wert 'koeff\[2\]')" "$(wert 'koeff\[3\]')")
xdotool key ctrl+shift+c
bis zwischenablage "$zeile" || fehler "Zwischenablage: \"$(timeout 5 xclip -o -selection clipboard)\" statt \"$zeile\""
echo "ok: Strg+Umschalt+C: $zeile"

# From the keyboard: the menu, its first item, and the proposed name accepted with Return.
xdotool key shift+F10
bis menue_offen || fehler "Umschalt+F10 öffnet kein Menü"
xdotool key Down Return
waehler=$(dialog "Bild speichern")
xdotool mousemove --window "$waehler" 200 100  # the keyboard goes where the pointer is
xdotool key Return
bis test -s holdeq-n1-fmax0.45.png || fehler "\"Bild speichern …\" schreibt keine Datei"
"$holdeq" --headless select:CB_fmax:1 --png soll.png --svg soll.svg
cmp holdeq-n1-fmax0.45.png soll.png || fehler "das Bild aus dem Menü ist nicht das von --png"
echo "ok: Bild speichern, PNG wie --png"

# Ctrl+S, the name's extension changed to .svg.
xdotool mousemove --window "$fenster" 500 300
xdotool key ctrl+s
waehler=$(dialog "Bild speichern")
xdotool mousemove --window "$waehler" 200 100
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 50 svg
xdotool key Return
bis test -s holdeq-n1-fmax0.45.svg || fehler "Strg+S schreibt kein SVG"
cmp holdeq-n1-fmax0.45.svg soll.svg || fehler "das SVG aus dem Menü ist nicht das von --svg"
echo "ok: Strg+S, SVG wie --svg"

# The existing PNG again, in the light scheme: kept when the question is cancelled, replaced
# after OK. The question (titled "holdeq") opens with its OK button under the pointer.
invertieren() {
  xdotool mousemove --window "$fenster" 860 687 click 1
  wie_headless "$@"
}
ersetzen() {
  xdotool mousemove --window "$fenster" 500 300
  xdotool key ctrl+s
  waehler=$(dialog "Bild speichern")
  xdotool mousemove --window "$waehler" 200 100
  xdotool key Return
  xdotool mousemove --window "$(dialog holdeq)" 10 10
  xdotool key "$1"
  bis frage_zu || fehler "die Frage bleibt offen"
}
invertieren hell select:CB_fmax:1 click:B_invertieren
ersetzen Escape
invertieren dunkel select:CB_fmax:1 click:B_invertieren click:B_invertieren  # the save has ended
cmp holdeq-n1-fmax0.45.png soll.png || fehler "nach Abbrechen ist das Bild ersetzt"
invertieren hell2 select:CB_fmax:1 click:B_invertieren click:B_invertieren click:B_invertieren
ersetzen Return
bis cmp -s holdeq-n1-fmax0.45.png soll_hell2.png || fehler "nach OK ist das Bild nicht ersetzt"
echo "ok: Ersetzen erst nach der Frage"

beenden
