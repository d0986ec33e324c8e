# Shared part of the window tests (sourced): a private working folder, the program under test
# started in it and found on screen, and waits polled with a deadline.
# Expects: holdeq=PROGRAM werkzeug=FENSTER_WERKZEUG; sets arbeit, pid, fenster.
arbeit=$(mktemp -d)
pid=""
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
cd "$arbeit"
# The program remembers its scale: in a folder of the test's own, never the user's; and the
# desktop's factor stays out (Xvfb sets no Xft.dpi).
export XDG_CONFIG_HOME="$arbeit/konfig"
unset GDK_SCALE

# The seven controls at their run-time places: x,y,w,h.
steuerelemente=(220,683,57,21 920,675,75,25 680,664,121,41 824,675,75,25 7,30,57,21 7,598,57,21 918,616,50,21)

# What the screen and the program show at a failure, in a few lines, so that a rare failure can
# be told from the end of a log: the named windows with their map state, the program's state
# and where its main thread stands (gdb, where it is installed and may attach).
lage() {
  local w zeilen=""
  for w in $(xdotool search --name . 2>/dev/null); do
    zeilen+="$(xdotool getwindowname "$w" 2>/dev/null | cut -c1-40) [$(xwininfo -id "$w" 2>/dev/null |
      sed -n 's/.*Map State: //p')]; "
  done
  echo "Fenster: $zeilen"
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    echo "Programm: $(ps -o stat= -p "$pid") $(cat "/proc/$pid/wchan" 2>/dev/null)"
    if command -v gdb >/dev/null; then
      echo "Hauptfaden: $(timeout 60 gdb -p "$pid" -batch -ex "thread 1" -ex "bt 40" 2>/dev/null |
        sed -n -e '/^#/!d' -e 's/^#[0-9]* *//' -e 's/^0x[0-9a-f]* in //' -e 's/(anonymous namespace):://g' \
          -e 's/[ (].*//' -e p | paste -sd '<')"
    fi
  else
    echo "Programm: läuft nicht"
  fi
}

fehler() {
  { lage || true; } >&2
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

# The visible window titled $1, once it is there.
dialog() {
  local id=""
  local ende=$((SECONDS + frist))
  until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ]; do
    [ "$SECONDS" -lt "$ende" ] || fehler "kein Fenster \"$1\""
    sleep 0.1
  done
  echo "$id"
}

laeuft_nicht() { ! kill -0 "$pid" 2>/dev/null; }

# True when no window titled $1 shows. For `bis`, which must look again each time: a search
# written into bis's arguments ("$(xdotool …)") runs once, before the wait.
nicht_zu_sehen() { [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }

# Starts the program and waits for its window; the pointer rests on it, since without a window
# manager the keyboard goes where the pointer is.
starten() {
  "$holdeq" &
  pid=$!
  fenster=$(timeout "$frist" xdotool search --sync --onlyvisible --name 'holdeq' | head -1)
  [ -n "$fenster" ] || fehler "kein Fenster"
  xdotool mousemove --sync --window "$fenster" 500 300
}

# Presses "Beenden" and expects the process to end with status 0.
beenden() {
  xdotool mousemove --window "$fenster" 955 687 click 1
  bis laeuft_nicht || fehler "Beenden: das Programm läuft nach $frist s noch"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fehler "Beenden: Status $status"
  echo "ok: Beenden, Status 0"
}
