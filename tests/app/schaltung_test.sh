#!/usr/bin/env bash
# The real window "Schaltung" under Xvfb, driven with xdotool: F2 in the main window opens it
# where it fits; outside its controls it shows exactly the headless picture of the same state; a
# step of the band edge in the main window draws it anew; the choice "Minimax-Optimum" shows the
# optimum's circuit once it is computed; a refused f_s typed into its field marks the field and
# names the reason; F2 again keeps the window as it was, f_s's text included; Escape closes it,
# but not the main window.
# Usage: schaltung_test.sh HOLDEQ FENSTER_WERKZEUG SCHALTUNG_BILD (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/schaltung_fenster_hilfe.sh" "$@"

schaltung_oeffnen
# Right of the main window there is no room on 1280 pixels: against the screen's right edge and
# at its top, where it covers the least of the main window's controls (only the right part of the
# two lists at the left; client areas: outer position plus the assumed frame).
eval "$(xdotool getwindowgeometry --shell "$schaltung")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "162,27,1110,720" ] || fehler "Fenster Schaltung bei $X,$Y, $WIDTH × $HEIGHT"
wie_headless_schaltung start


# The band edge one step on, by the arrow key in the main window (its list keeps the focus), the
# pointer on a part of the main window that the new window leaves free.
xdotool mousemove --sync --window "$fenster" 10 300
xdotool key Down
wie_headless_schaltung band select:CB_fmax:1
cmp -s soll_start.png soll_band.png && fehler "der Schritt der Bandgrenze ändert das Bild nicht"

# The choice of design: a click opens its list, the arrow key and Return take "Minimax-Optimum".
# The optimum is computed off the event loop; the window then shows its circuit.
xdotool mousemove --sync --window "$schaltung" 640 50 click 1
bis "$werkzeug" menue || fehler "ein Klick auf die Wahl des Entwurfs öffnet keine Liste"
xdotool key Down Return
wie_headless_schaltung optimum select:CB_fmax:1 select:CB_entwurf:1
cmp -s soll_band.png soll_optimum.png && fehler "die Wahl des Entwurfs ändert das Bild nicht"

# A click into the f_s field, its text "48" removed, "abc" typed. On the way the field held "4",
# a valid 4 kHz, but the keys came faster than the pause that takes a number: the window keeps
# the circuit of 48 kHz and marks the field.
xdotool mousemove --sync --window "$schaltung" 100 20 click 1
xdotool key End BackSpace BackSpace
xdotool type --delay 50 abc
wie_headless_schaltung falsch select:CB_fmax:1 select:CB_entwurf:1 fs:4 fs:abc
[ "$("$werkzeug" pixel ist_falsch.png 105 13)" = '$00000080' ] || fehler "das Feld f_s ist nicht markiert"
echo "ok: f_s markiert"

# F2 again and again, Escape in the main window (which stays), Escape in "Schaltung" (which
# closes) and F2 once more: each time the window, its f_s field with its whole text included,
# shows what it showed before, once Tab had taken the focus (and the cursor) from the field to
# the next control, which FLTK redraws in part.
xdotool mousemove --sync --window "$schaltung" 400 400 key Tab mousemove --sync --window "$fenster" 10 300
"$werkzeug" foto "$schaltung" ist_vorher.png 1110 720
ruhig() { "$werkzeug" foto "$schaltung" ist_vorher2.png 1110 720 && cmp -s ist_vorher.png ist_vorher2.png ||
  { mv ist_vorher2.png ist_vorher.png; false; }; }
bis ruhig || fehler "das Fenster Schaltung kommt nicht zur Ruhe"
wie_beim_start() { "$werkzeug" foto "$schaltung" ist_jetzt.png 1110 720 &&
  "$werkzeug" vergleich ist_jetzt.png ist_vorher.png "${schaltung_steuer[@]:1}" >vergleich.txt; }
# The pointer stays on the main window (xdotool's --sync would wait 15 s for a move).
for schritt in F2 F2 F2 Escape; do
  xdotool key "$schritt"
  bis wie_beim_start || fehler "nach $schritt im Hauptfenster: $(cat vergleich.txt)"
done
kill -0 "$pid" || fehler "Escape beendet das Programm"
xdotool mousemove --sync --window "$schaltung" 400 400 key Escape
bis nicht_zu_sehen Schaltung || fehler "Escape schließt Schaltung nicht"
xdotool mousemove --sync --window "$fenster" 10 300 key F2
schaltung=$(timeout "$frist" xdotool search --sync --onlyvisible --name '^Schaltung$' | head -1)
bis wie_beim_start || fehler "nach Escape und F2: $(cat vergleich.txt)"
echo "ok: F2, Escape"

# On 1280 × 1024 the window "Schaltung" covers the main window's "Beenden": the main window to the front.
xdotool windowraise "$fenster"
beenden
