# Shared part of the tests of the window "Schaltung", sourced with the script's arguments HOLDEQ
# FENSTER_WERKZEUG SCHALTUNG_BILD: fenster_hilfe.sh, the window's controls, its opening, and the
# comparison with its headless picture, made by schaltung_bild. Sets holdeq, werkzeug, bild, and
# schaltung once the window is open.
holdeq=$1
werkzeug=$2
bild=$3
source "$(dirname "${BASH_SOURCE[0]}")/fenster_hilfe.sh"

# The controls of the window "Schaltung": x,y,w,h.
schaltung_steuer=(32,10,80,21 116,10,52,21 236,10,62,21 356,10,62,21 506,10,62,21 656,10,62,21 780,10,100,21
  974,10,70,21 1048,10,52,21
  42,40,70,21 116,40,52,21 176,40,150,21 420,40,80,21 560,40,200,21 10,68,300,41 810,76,140,25 960,76,140,25)

# True when the window "Schaltung" shows, outside its controls, the picture soll_NAME.png.
zeigt_schaltung() {
  "$werkzeug" foto "$schaltung" "ist_$1.png" 1110 720 &&
    "$werkzeug" vergleich "ist_$1.png" "soll_$1.png" "${schaltung_steuer[@]}" >vergleich.txt
}

# Waits until the window shows what the headless window shows after the given actions.
wie_headless_schaltung() {
  local name=$1
  shift
  "$bild" "soll_$name.png" "$@"
  bis zeigt_schaltung "$name" || fehler "$name: $(cat vergleich.txt)"
  echo "ok: $name"
}

# Starts the program, opens the window "Schaltung" by F2 and sets schaltung.
schaltung_oeffnen() {
  starten
  xdotool key F2
  schaltung=$(timeout "$frist" xdotool search --sync --onlyvisible --name '^Schaltung$' | head -1)
  [ -n "$schaltung" ] || fehler "F2 öffnet kein Fenster Schaltung"
}
