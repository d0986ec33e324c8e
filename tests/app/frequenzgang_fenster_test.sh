#!/usr/bin/env bash
# The real window "Frequenzgang" under Xvfb, driven with xdotool: F3 in the main window opens it;
# outside its one control it shows exactly the headless picture (--response-png) of the same
# state; a step of the band edge in the main window draws it anew; the pointer over a plot reads
# the curves out, and off it the picture is the headless one again; Escape closes it, but not the
# main window.
# Usage: frequenzgang_fenster_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
holdeq=$1
werkzeug=$2
source "$(dirname "$0")/fenster_hilfe.sh"

achse=(110,10,130,21)  # the window's control: x,y,w,h
zeigt_fg() {
  "$werkzeug" foto "$fg" "ist_$1.png" 1100 800 && "$werkzeug" vergleich "ist_$1.png" "soll_$1.png" "${achse[@]}" >vergleich.txt
}
wie_headless_fg() {
  local name=$1
  shift
  "$holdeq" --headless "$@" --fs 48k --response-png "soll_$name.png"
  bis zeigt_fg "$name" || fehler "$name: $(cat vergleich.txt)"
  echo "ok: $name"
}

starten
xdotool key F3
fg=$(timeout "$frist" xdotool search --sync --onlyvisible --name '^Frequenzgang$' | head -1)
[ -n "$fg" ] || fehler "F3 öffnet kein Fenster Frequenzgang"
wie_headless_fg start

# The band edge one step on, by the arrow key in the main window, the pointer on a part of it
# that the new window leaves free.
xdotool mousemove --sync --window "$fenster" 10 300
xdotool key Down
wie_headless_fg band select:CB_fmax:1
cmp -s soll_start.png soll_band.png && fehler "der Schritt der Bandgrenze ändert das Bild nicht"

# The pointer in the middle of the magnitude plot: the readout instead of the legend, and a
# dotted line at its frequency.
xdotool mousemove --sync --window "$fg" 840 230
anders() { "$werkzeug" foto "$fg" ist_zeiger.png 1100 800 && ! "$werkzeug" vergleich ist_zeiger.png soll_band.png "${achse[@]}" >/dev/null; }
bis anders || fehler "der Zeiger über dem Betrag zeigt keine Werte"
"$werkzeug" vergleich ist_zeiger.png soll_band.png "${achse[@]}" 550,40,540,50 836,40,9,340 >vergleich.txt ||
  fehler "der Zeiger ändert mehr als die Zeilen über dem Betrag: $(cat vergleich.txt)"
echo "ok: Zeiger"
xdotool mousemove --sync --window "$fenster" 10 300
bis zeigt_fg band || fehler "ohne Zeiger: $(cat vergleich.txt)"
echo "ok: Zeiger weg"

# Escape in the window closes it; the main window stays.
xdotool mousemove --sync --window "$fg" 840 230 key Escape
geschlossen() { [ -z "$(xdotool search --onlyvisible --name '^Frequenzgang$' 2>/dev/null)" ]; }
bis geschlossen || fehler "Escape schließt das Fenster Frequenzgang nicht"
kill -0 "$pid" || fehler "Escape im Fenster Frequenzgang beendet das Programm"
xdotool mousemove --sync --window "$fenster" 500 300
beenden
echo "ok: Escape"
