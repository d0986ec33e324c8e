#!/usr/bin/env bash
# The main window does not wait for the window "Schaltung": with it open, a burst of 100 arrow
# keys at 100 Hz in the main window's band edge ends, in both windows, in exactly the headless
# pictures of the last state, the circuit of every design on the way being computed (or dropped)
# off the event loop.
# Usage: schaltung_last_test.sh HOLDEQ FENSTER_WERKZEUG SCHALTUNG_BILD (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/schaltung_fenster_hilfe.sh" "$@"

schaltung_oeffnen
wie_headless_schaltung start

# Each key changes the design: from index 0, "Down Down Up Up" runs to 2 and back; the burst ends
# with "Down Down Down Up", at index 2 (band edge 0.40).
tasten=()
for _ in $(seq 24); do tasten+=(Down Down Up Up); done
tasten+=(Down Down Down Up)
[ "${#tasten[@]}" -eq 100 ] || fehler "${#tasten[@]} Tasten statt 100"
xdotool mousemove --sync --window "$fenster" 10 300
xdotool key --delay 10 "${tasten[@]}"

wie_headless_schaltung ende select:CB_fmax:2
cmp -s soll_start.png soll_ende.png && fehler "der letzte Zustand zeigt dasselbe Bild wie der erste"
# The main window, raised over the window "Schaltung" that covers part of it on this screen.
xdotool windowraise "$fenster"
wie_headless ende_haupt select:CB_fmax:2
beenden
