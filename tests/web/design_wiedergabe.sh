#!/bin/bash
# The headless replay of the web build (holdeq_node.js: the program compiled with em++ on the
# software extended type, run under node) writes the same bytes as the desktop's holdeq for a
# table of action sequences: --report, --trace, --csv, --svg and --json (its minimax optimum, from
# NLopt and the C library's double sin, within 1e-12: design_optimum_vergleich.js). Skipped
# (exit 77) where node or the web build's holdeq_node.js is missing, unless HOLDEQ_WEB_PFLICHT=1
# (CI), which makes that a failure.
# Usage: design_wiedergabe.sh DESKTOP_HOLDEQ WEB_BUILD_DIR
set -euo pipefail
desktop=$(realpath "$1")
knoten=$(realpath -m "$2/holdeq_node.js")
if ! command -v node >/dev/null || [ ! -f "$knoten" ]; then
  echo "node or $knoten missing (build it: cmake --build build-web --target holdeq_node)"
  [ "${HOLDEQ_WEB_PFLICHT:-0}" = 1 ] && exit 1
  exit 77
fi
ordner=$(mktemp -d "${TMPDIR:-/tmp}/holdeq-wiedergabe-web.XXXXXX")
trap 'rm -rf "$ordner"' EXIT

# Edge cases: start state, every band edge of both orders, the worst design (order 2, band edge
# 0.5, axis at f_s/4), typed axis ends, the colour scheme, the limits; then seeded random ones.
faelle=(
  ""
  "select:RG_Ordnung:1"
  "select:CB_fo:2 select:RG_Ordnung:1"
  "select:CB_fmax:8 select:RG_Ordnung:1 select:CB_fo:0"
  "select:CB_fmax:4 select:CB_fo:2 click:B_invertieren"
  "select:cb_max:8 select:cb_min:7 select:CB_fmax:3"
  "type:CB_fo:0.3 select:RG_Ordnung:1"
  "type:CB_fo:0.125"
  "type:CB_fo:2.5 select:CB_fmax:1"
  "select:CB_fmax:8 select:CB_fo:1 select:RG_Ordnung:0 select:CB_fmax:0"
)
# With the circuit (--fs): its report lines, netlist and response; standard values, topologies,
# the op-amp model, the design source, predistortion.
schaltungen=(
  "--fs 48000"
  "select:RG_Ordnung:0 --fs 44.1k --series E12 --netlist netzliste.cir --response gang.csv"
  "select:CB_fmax:2 --fs 1M --topology mfb --opamp single-pole --gbw 10M --netlist netzliste.cir"
  "select:RG_Ordnung:0 select:CB_fmax:5 --fs 96k --design optimum --series exakt --response gang.csv"
  "--fs 48k --fpass 20k --design k1 --predistort on --gbw 1M --netlist netzliste.cir --response gang.csv"
)
aktionen=("select:CB_fmax:" "select:RG_Ordnung:" "select:cb_max:" "select:cb_min:" "select:CB_fo:")
grenzen=(9 2 9 8 3)
RANDOM=23  # seeded: the same sequences every run
for _ in 1 2 3 4 5 6; do
  folge=""
  for _ in $(seq $((RANDOM % 5 + 2))); do
    k=$((RANDOM % 6))
    if [ $k -eq 5 ]; then folge+=" click:B_invertieren"; else folge+=" ${aktionen[$k]}$((RANDOM % ${grenzen[$k]}))"; fi
  done
  faelle+=("${folge# }")
done

fehler=0
# Compares the files of both sides for one call, then clears them: the main window's exactly (its
# minimax optimum within its tolerance); with `schaltung` the circuit's numeric files (response,
# netlist, design file) number by number within 1e-9 (design_zahlen_vergleich.js).
vergleichen() {
  local genau=(bericht.txt fehler.txt trace.txt kurven.csv bild.svg) naeherung=()
  if [ "${2:-}" = schaltung ]; then naeherung=(netzliste.cir gang.csv entwurf.json); fi
  for datei in "${genau[@]}"; do
    if ! cmp -s "$ordner/desktop/$datei" "$ordner/web/$datei"; then
      echo "differs: [$1]: $datei"
      diff "$ordner/desktop/$datei" "$ordner/web/$datei" | head -6 || true
      fehler=1
    fi
  done
  for datei in "${naeherung[@]}"; do
    [ -f "$ordner/desktop/$datei" ] || [ -f "$ordner/web/$datei" ] || continue
    if ! node "$(dirname "$0")/design_zahlen_vergleich.js" "$ordner/desktop/$datei" "$ordner/web/$datei"; then
      echo "differs: [$1]: $datei"
      fehler=1
    fi
  done
  if [ "${2:-}" != schaltung ] && [ -f "$ordner/desktop/entwurf.json" ] &&
    ! node "$(dirname "$0")/design_optimum_vergleich.js" "$ordner/desktop/entwurf.json" "$ordner/web/entwurf.json"; then
    echo "differs: [$1]: entwurf.json"
    fehler=1
  fi
  rm -rf "$ordner/desktop" "$ordner/web"
}
ausfuehren() {  # SIDE ARGUMENTS...
  local seite=$1
  shift
  mkdir -p "$ordner/$seite"
  if [ "$seite" = desktop ]; then programm=("$desktop"); else programm=(node --no-experimental-fetch "$knoten"); fi
  rc=0
  (cd "$ordner/$seite" && "${programm[@]}" --headless "$@" --report --trace trace.txt --csv kurven.csv \
    --svg bild.svg --json entwurf.json >bericht.txt 2>fehler.txt) || rc=$?
  echo "exit $rc" >>"$ordner/$seite/bericht.txt"
}
for fall in "${schaltungen[@]}"; do
  read -r -a argumente <<<"$fall"
  for seite in desktop web; do ausfuehren $seite "${argumente[@]}" --lang en; done
  vergleichen "$fall" schaltung
done
for fall in "${faelle[@]}"; do
  read -r -a folge <<<"$fall"
  for sprache in de en; do
    for seite in desktop web; do ausfuehren $seite "${folge[@]}" --lang $sprache; done
    vergleichen "$fall --lang $sprache"
  done
done
[ $fehler -eq 0 ] && echo "${#faelle[@]} action sequences in two languages and ${#schaltungen[@]} circuits: the web build's files equal the desktop's (the minimax optimum and the circuit's numbers within their tolerances)"
exit $fehler
