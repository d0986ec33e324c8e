// The circuit of the current design as data: its task from the program state, the sampling rate
// as the window's field and unit give it, and the texts made from the result (bill of materials,
// the JSON object "circuit", value texts, the date of a netlist).
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "circuit/schaltung.h"

namespace holdeq {

// The inputs of a circuit that are not the design's; the rest as SchaltungsAufgabe's defaults.
struct SchaltungsEingaben {
  extended fs = 48000.0L;  // hertz
  Reihe reihe = Reihe::E24;
  Topologie topologie = Topologie::sk;  // order 2
  extended tol_r = 0.01L, tol_c = 0.05L;
  extended r_pegel = 10000.0L;  // ohm
};

// The task for the current design (ordnung, koeff[1..3] as K, a, b, fmax) with these inputs.
SchaltungsAufgabe AufgabeJetzt(const SchaltungsEingaben& e);

// A window field's value, or why it was refused (German, one line, without the field's text,
// which the field shows).
struct Feldwert {
  bool ok = false;
  extended wert = 0.0L;
  std::string grund;  // empty when ok
};

// f_s from the window's field, a plain number in the unit `einheit` ("Hz", "kHz" or "MHz"). A
// unit letter in the field is refused, since the unit is chosen beside it.
Feldwert FsLesen(std::string_view feld, std::string_view einheit);

// Bill of materials, tab-separated, German header line, one line per part (name, kind, standard
// value, ideal value), then the op-amps with the gain-bandwidth product they need; '\n' after
// each line. For a circuit not realised just the header line.
std::string Stueckliste(const Schaltung& s);

// The JSON object "circuit" for task A and its circuit s: fs, series, topology, parts (SI units),
// f0/q or f_zero/f_pole (ideal and standard), db_ideal, db_standard, gbw_hz, monte_carlo, and the
// notes. Non-finite numbers and those of a circuit not realised are null.
nlohmann::ordered_json SchaltungJson(const SchaltungsAufgabe& A, const Schaltung& s);

// A frequency in hertz with 4 significant digits and an SI prefix: "48 kHz", "1.234 MHz"; "∞" for
// an infinite one.
std::string FrequenzText(extended hz);

// Today's date in local time as YYYY-MM-DD, for the netlist's comment line.
std::string HeutigesDatum();

}  // namespace holdeq
