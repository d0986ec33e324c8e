#!/usr/bin/env bash
# The real window under Xvfb, driven with xdotool as a user would: it opens with the dark chart;
# an arrow key and a mouse pick redraw; "Invertieren" turns it light; "Beenden" ends the process
# with status 0. After each step the window shows, outside the controls, exactly the pixels of
# the headless replay of the same actions.
# Usage: fenster_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
holdeq=$1
werkzeug=$2
source "$(dirname "$0")/fenster_hilfe.sh"

starten
wie_headless start
[ "$("$werkzeug" pixel ist_start.png 500 300)" = '$00000000' ] || fehler "der Start ist nicht dunkel"

# Keyboard: CB_fmax has the focus at the start; one arrow step picks the next band edge.
xdotool key Down
wie_headless taste select:CB_fmax:1

# Mouse: open the list at the top of the gain axis; it opens with the selected " 2.000" under the
# pointer and 17-pixel rows, so " 1.600" lies two rows lower.
xdotool mousemove --window "$fenster" 30 40 click 1
bis "$werkzeug" menue || fehler "die Liste von cb_max geht nicht auf"
xdotool mousemove --window "$fenster" 30 74 sleep 0.2 click 1
wie_headless maus select:CB_fmax:1 select:cb_max:3

xdotool mousemove --window "$fenster" 860 687 click 1
wie_headless hell select:CB_fmax:1 select:cb_max:3 click:B_invertieren
[ "$("$werkzeug" pixel ist_hell.png 500 300)" = '$00FFFFFF' ] || fehler "nicht hell nach Invertieren"

beenden
