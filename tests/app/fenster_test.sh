#!/usr/bin/env bash
# The real window under Xvfb, driven with xdotool as a user would: it opens with the dark chart;
# an arrow key and a mouse pick redraw; "Invertieren" turns it light; "Beenden" ends the process
# with status 0. After each step the window shows, outside the controls, exactly the pixels of
# the headless replay of the same actions.
# Usage: fenster_test.sh HOLDEQ FENSTER_WERKZEUG (with DISPLAY set, e.g. under xvfb-run)
set -euo pipefail
holdeq=$1
werkzeug=$2
arbeit=$(mktemp -d)
pid=""
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
cd "$arbeit"

# The seven controls at their run-time places: x,y,w,h.
steuerelemente=(220,683,57,21 920,675,75,25 680,664,121,41 824,675,75,25 7,30,57,21 7,598,57,21 918,616,50,21)

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

# Runs a command until it succeeds, for at most `frist` seconds: a loaded machine (parallel
# tests, sanitizers) may take long to draw, so the test waits for a state, never a fixed time.
frist=60
bis() {
  local ende=$((SECONDS + frist))
  until "$@"; do
    [ "$SECONDS" -lt "$ende" ] || return 1
    sleep 0.1
  done
}

# True when the window shows, outside the controls, the picture soll_NAME.png.
zeigt() {
  "$werkzeug" foto "$fenster" "ist_$1.png" && "$werkzeug" vergleich "ist_$1.png" "soll_$1.png" "${steuerelemente[@]}" >vergleich.txt
}

# Waits until the window shows what the headless replay of the given actions shows.
wie_headless() {
  local name=$1
  shift
  "$holdeq" --headless "$@" --png "soll_$name.png"
  bis zeigt "$name" || fehler "$name: $(cat vergleich.txt)"
  echo "ok: $name"
}

laeuft_nicht() { ! kill -0 "$pid" 2>/dev/null; }

"$holdeq" &
pid=$!
fenster=$(timeout "$frist" xdotool search --sync --onlyvisible --name 'holdeq' | head -1)
[ -n "$fenster" ] || fehler "kein Fenster"
# Without a window manager the keyboard goes where the pointer is.
xdotool mousemove --sync --window "$fenster" 500 300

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

xdotool mousemove --window "$fenster" 955 687 click 1
bis laeuft_nicht || fehler "Beenden: das Programm läuft nach $frist s noch"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fehler "Beenden: Status $status"
echo "ok: Beenden, Status 0"
