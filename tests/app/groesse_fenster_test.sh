#!/usr/bin/env bash
# Both windows at a scale on a 4K screen under Xvfb (3840 × 2160) whose desktop asks for 192 dpi
# (Xft.dpi by xrdb): the main window opens at scale 2 with a client area of 2014 × 1410 and
# shows, outside its controls, the headless picture of --scale 2; Ctrl+Plus grows it one step,
# Ctrl+0 brings it back; the window "Schaltung" opens at the same scale without covering the
# main window's controls, and Ctrl+Plus there grows both; dragged larger, the main window takes
# the largest step that fits and centres its picture. The step chosen is remembered in the
# test's own settings folder.
# Usage: groesse_fenster_test.sh HOLDEQ FENSTER_WERKZEUG (under mit_xvfb.sh with a 3840x2160 screen)
set -euo pipefail
holdeq=$1
werkzeug=$2
source "$(dirname "$0")/fenster_hilfe.sh"

# The server keeps the resource after xrdb disconnects: mit_xvfb.sh starts it with -noreset.
xrdb -nocpp -merge <<<"Xft.dpi: 192"

# The client area's size, polled until it is $1 × $2.
hat_groesse() { eval "$(xdotool getwindowgeometry --shell "$1")" && [ "$WIDTH,$HEIGHT" = "$2,$3" ]; }

# The controls' rectangles at scale 2, left out of the comparison.
steuer2=()
for r in "${steuerelemente[@]}"; do
  IFS=, read -r x y w h <<<"$r"
  steuer2+=("$((2 * x)),$((2 * y)),$((2 * w)),$((2 * h))")
done

starten
bis hat_groesse "$fenster" 2014 1410 || fehler "Hauptfenster nicht 2014 × 1410: ${WIDTH} × ${HEIGHT}"
echo "ok: Maßstab 2 aus Xft.dpi, 2014 × 1410"
"$holdeq" --headless --scale 2 --png soll_start.png
zeigt2() { "$werkzeug" foto "$fenster" ist_start.png 2014 1410 && "$werkzeug" vergleich ist_start.png soll_start.png "${steuer2[@]}" >vergleich.txt; }
bis zeigt2 || fehler "nicht das Bild von --headless --scale 2: $(cat vergleich.txt)"
echo "ok: wie --headless --scale 2"

# The pointer rests on the window since the start; xdotool's --sync would wait 15 s for a move.
xdotool key ctrl+plus
bis hat_groesse "$fenster" 2518 1763 || fehler "Strg+Plus: nicht 2518 × 1763, sondern ${WIDTH} × ${HEIGHT}"
echo "ok: Strg+Plus, Maßstab 2.5"
bis test -s konfig/holdeq/einstellungen || fehler "der Maßstab wird nicht gemerkt"
grep -qx "massstab = 2.5" konfig/holdeq/einstellungen || fehler "gemerkt: $(cat konfig/holdeq/einstellungen)"
xdotool key ctrl+0
bis hat_groesse "$fenster" 2014 1410 || fehler "Strg+0: nicht 2014 × 1410, sondern ${WIDTH} × ${HEIGHT}"
bis zeigt2 || fehler "nach Strg+0 nicht das Bild von --scale 2: $(cat vergleich.txt)"
echo "ok: Strg+0 zurück auf 2"

# The main window dragged larger, as a window manager would: the largest step that fits (2.5
# needs 2518 × 1763), the picture centred in the dark window colour.
xdotool windowsize "$fenster" 2600 1780
bis hat_groesse "$fenster" 2600 1780 || fehler "die Größe 2600 × 1780 kommt nicht an"
"$holdeq" --headless --scale 2.5 --png soll_gross.png
# A control beside its label sits where the label's measured width ends: at 2.5 up to a few
# pixels right of 2.5 times its place at scale 1.
steuer25=()
for r in "${steuerelemente[@]}"; do
  IFS=, read -r x y w h <<<"$r"
  steuer25+=("$((x * 5 / 2 - 2)),$((y * 5 / 2 - 2)),$((w * 5 / 2 + 10)),$((h * 5 / 2 + 4))")
done
zeigt_gross() { "$werkzeug" foto "$fenster" ist_gross.png 2600 1780 &&
  "$werkzeug" vergleich ist_gross.png soll_gross.png --rest '$00000000' --bei 41,8 "${steuer25[@]}" >vergleich.txt; }
bis zeigt_gross || fehler "2600 × 1780: $(cat vergleich.txt)"
echo "ok: größer gezogen, Maßstab 2.5 mittig"
xdotool key ctrl+0
bis hat_groesse "$fenster" 2014 1410 || fehler "Strg+0 nach dem Ziehen: ${WIDTH} × ${HEIGHT}"

xdotool key F2
schaltung=$(timeout "$frist" xdotool search --sync --onlyvisible --name '^Schaltung$' | head -1)
[ -n "$schaltung" ] || fehler "kein Fenster Schaltung"
bis hat_groesse "$schaltung" 2220 1440 || fehler "Schaltung nicht 2220 × 1440: ${WIDTH} × ${HEIGHT}"
eval "$(xdotool getwindowgeometry --shell "$fenster")"
hx=$X hy=$Y
eval "$(xdotool getwindowgeometry --shell "$schaltung")"
for r in "${steuer2[@]}"; do
  IFS=, read -r x y w h <<<"$r"
  x=$((hx + x)) y=$((hy + y))
  if [ "$X" -lt $((x + w)) ] && [ $((X + WIDTH)) -gt "$x" ] && [ "$Y" -lt $((y + h)) ] && [ $((Y + HEIGHT)) -gt "$y" ]; then
    fehler "Schaltung bei $X,$Y verdeckt das Steuerelement bei $x,$y"
  fi
done
echo "ok: Schaltung verdeckt keines der Steuerelemente"

xdotool mousemove --sync --window "$schaltung" 1500 1200 key ctrl+plus
bis hat_groesse "$schaltung" 2775 1800 || fehler "Strg+Plus in Schaltung: ${WIDTH} × ${HEIGHT}"
bis hat_groesse "$fenster" 2518 1763 || fehler "Strg+Plus in Schaltung: Hauptfenster ${WIDTH} × ${HEIGHT}"
echo "ok: Strg+Plus in Schaltung vergrößert beide"
xdotool key ctrl+0
bis hat_groesse "$fenster" 2014 1410 || fehler "Strg+0 in Schaltung: Hauptfenster ${WIDTH} × ${HEIGHT}"
