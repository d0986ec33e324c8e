#!/usr/bin/env bash
# The real window under Xvfb with an English locale that the machine need not have generated:
# its caption is English, and after each step it shows, outside the controls, exactly the pixels
# of the headless English replay of the same actions (whose texts the unit tests check word by
# word); F2 opens the window "Circuit". --lang de overrides the locale.
# Usage: englisch_fenster_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under mit_xvfb.sh)
set -euo pipefail
holdeq=$1
werkzeug=$2
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8
source "$(dirname "$0")/fenster_hilfe.sh"

# The band-edge list stands right of its label, which is longer in English: its place from the
# headless English picture (the frame of the 57 × 21 list at y = 683) replaces the German one.
"$holdeq" --headless --svg lage.svg
links=$(grep -o '<rect x="[0-9]*" y="683" width="57" height="21"' lage.svg | head -1 | grep -o 'x="[0-9]*"' | tr -dc 0-9)
[ -n "$links" ] || fehler "no band-edge list in the headless picture"
steuerelemente[0]="$links,683,57,21"

starten
titel=$(xdotool getwindowname "$fenster")
case "$titel" in
  "Equalizing the sample-and-hold droop"*) echo "ok: caption $titel" ;;
  *) fehler "caption not English: $titel" ;;
esac
wie_headless start

# Order 2 (the fraction placed by measured widths) and the light scheme.
xdotool mousemove --window "$fenster" 760 690 click 1
wie_headless ordnung2 select:RG_Ordnung:1
xdotool mousemove --window "$fenster" 860 687 click 1
wie_headless hell select:RG_Ordnung:1 click:B_invertieren

xdotool key F2
schaltung=$(dialog "Circuit")
echo "ok: window Circuit ($schaltung)"
# Escape closes it (the keyboard goes where the pointer is), so that it covers no part of the main window.
xdotool mousemove --sync --window "$schaltung" 50 50 key Escape
zu() { ! xdotool search --onlyvisible --name '^Circuit$' >/dev/null 2>&1; }
bis zu || fehler "Escape leaves the window Circuit open"
xdotool mousemove --sync --window "$fenster" 500 300
beenden

# --lang de: the German window although the locale asks for English.
"$holdeq" --lang de &
pid=$!
fenster=$(timeout "$frist" xdotool search --sync --onlyvisible --name 'holdeq' | head -1)
[ -n "$fenster" ] || fehler "no window with --lang de"
titel=$(xdotool getwindowname "$fenster")
case "$titel" in
  "Entzerrung der Sample-and-Hold-Verzerrung"*) echo "ok: --lang de, caption $titel" ;;
  *) fehler "--lang de: caption $titel" ;;
esac
xdotool mousemove --sync --window "$fenster" 500 300
beenden
