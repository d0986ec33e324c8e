#!/usr/bin/env bash
# The real window given sizes other than its own, as a window manager's maximise button or a
# dragged border would give them: the window tells the window manager its size at scale 1 as
# the least and a quarter of it as the step; at a size where no larger step fits it stays at
# scale 1 and shows the chart and the controls centred (at the top left when it is smaller),
# the rest of the client area in the window colour; the program runs on and its controls work;
# back at its size, the window shows the picture it showed before.
# Usage: fenster_groesse_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
holdeq=$1
werkzeug=$2
source "$(dirname "$0")/fenster_hilfe.sh"

starten
wie_headless start
"$werkzeug" foto "$fenster" vorher.png

hinweise=$(xprop -id "$fenster" WM_NORMAL_HINTS)
grep -q "minimum size: 1007 by 705" <<<"$hinweise" || fehler "kleinste Größe nicht 1007 × 705: $hinweise"
grep -q "resize increment: 252 by 176" <<<"$hinweise" || fehler "Schritt nicht 252 × 176: $hinweise"
echo "ok: kleinste Größe und Schritte für den Fenstermanager"
# The window class ties the window to the menu entry (StartupWMClass) and its icon.
klasse=$(xprop -id "$fenster" WM_CLASS)
grep -q '"io.github.holdeq.holdeq"' <<<"$klasse" || fehler "Fensterklasse nicht die Anwendungskennung: $klasse"
echo "ok: Fensterklasse"

# Sets the size and waits until the X server has it; leaves the window's place in X and Y and the
# part of it on the screen (only that can be photographed) in SW × SH.
groesse() {
  xdotool windowsize "$fenster" "$1" "$2"
  local ende=$((SECONDS + frist))
  until eval "$(xdotool getwindowgeometry --shell "$fenster")" && [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]; do
    [ "$SECONDS" -lt "$ende" ] || fehler "die Größe $1 × $2 kommt nicht an"
    sleep 0.1
  done
  SW=$(( $1 < 1280 - X ? $1 : 1280 - X ))
  SH=$(( $2 < 1024 - Y ? $2 : 1024 - Y ))
}

# True when the window, SW × SH, shows soll.png centred where that has pixels and the colour $1
# elsewhere (further arguments: rectangles left out).
zeigt_erweitert() {
  local soll=$1 rest=$2
  shift 2
  local bx=$(( WIDTH > 1007 ? (WIDTH - 1007) / 2 : 0 )) by=$(( HEIGHT > 705 ? (HEIGHT - 705) / 2 : 0 ))
  "$werkzeug" foto "$fenster" ist.png "$SW" "$SH" &&
    "$werkzeug" vergleich ist.png "$soll" --rest "$rest" --bei "$bx,$by" "$@" >vergleich.txt
}

for g in "3000 705" "1007 2000" "600 400" "1040 720"; do
  groesse $g
  bis zeigt_erweitert vorher.png '$00000000' || fehler "$g: $(cat vergleich.txt)"
  laeuft_nicht && fehler "$g: das Programm ist beendet"
  echo "ok: $g"
done

groesse 1007 705
bis zeigt_erweitert vorher.png '$00000000' || fehler "zurück: $(cat vergleich.txt)"
echo "ok: zurück auf 1007 × 705, das Bild wie vorher"

# Larger again: the button is in the middle with the picture and works; the margin takes the
# light window colour.
groesse 1040 720
xdotool mousemove --window "$fenster" $((860 + 16)) $((687 + 7)) click 1
"$holdeq" --headless click:B_invertieren --png soll_hell.png
bis zeigt_erweitert soll_hell.png '$00FFFFFF' "${steuerelemente[@]}" || fehler "hell: $(cat vergleich.txt)"
echo "ok: Invertieren im größeren Fenster"

beenden
