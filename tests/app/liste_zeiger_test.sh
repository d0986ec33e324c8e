#!/usr/bin/env bash
# An open list or menu and the pointer off it, under Xvfb, driven with xdotool: each key that
# steps through the items leaves the program running (FLTK once read through a lost item there
# and crashed), the list keeps the item the keys chose, and Escape still closes it.
# Usage: liste_zeiger_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
holdeq=$1
werkzeug=$2
source "$(dirname "$0")/fenster_hilfe.sh"

menue_offen() { "$werkzeug" menue; }
menue_zu() { ! "$werkzeug" menue; }
lebt() { kill -0 "$pid" 2>/dev/null || fehler "das Programm ist beendet: $*"; }

starten
# How each kind opens from the keyboard, the pointer resting on the main window: the band edge's
# drop-down list (it has the focus) with the space bar, the pop-up menu with Shift+F10. The
# pointer goes back at the end of each case: xdotool's --sync waits 15 s when it is already there.
for oeffnen in space shift+F10; do
  for taste in BackSpace shift+Tab Tab Down Up; do
    xdotool key "$oeffnen"
    bis menue_offen || fehler "$oeffnen öffnet nichts"
    xdotool mousemove --sync --window "$fenster" 650 450  # off the list, in the same window
    xdotool key "$taste" key Escape
    bis menue_zu || { lebt "$oeffnen, Zeiger weg, $taste"; fehler "$oeffnen, $taste: Escape schließt nicht"; }
    lebt "$oeffnen, Zeiger weg, $taste"
    echo "ok: $oeffnen, Zeiger weg, $taste"
    xdotool mousemove --sync --window "$fenster" 500 300
  done
done

# With the pointer off the list the keys step from the item it opened on: Down, Down, BackSpace
# (back one) and Return take the second band edge.
xdotool key space
bis menue_offen || fehler "die Liste öffnet nicht"
xdotool mousemove --sync --window "$fenster" 650 450
xdotool key Down Down BackSpace Return
bis menue_zu || fehler "Return schließt die Liste nicht"
wie_headless zweite select:CB_fmax:1

beenden
