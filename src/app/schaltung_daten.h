// The circuit of the current design as data: its task from the program state, the sampling rate
// as the window's field and unit give it, and the texts made from the result (bill of materials,
// the JSON object "circuit", value texts, the date of a netlist).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/entwurfsstand.h"
#include "circuit/schaltung.h"

namespace holdeq {

// The inputs of a circuit that are not the design's; the rest as SchaltungsAufgabe's defaults.
struct SchaltungsEingaben {
  extended fs = 48000.0L;  // hertz
  Reihe reihe_r = Reihe::E24, reihe_c = Reihe::E24;
  Topologie topologie = Topologie::sk;  // order 2
  extended tol_r = 0.01L, tol_c = 0.05L;
  std::optional<extended> r_pegel;  // ohm; none: automatic
  bool opamp_ideal = false;         // the analysis and the netlist with ideal op-amps
  std::optional<extended> gbw_hz;   // hertz; none: the GBW the circuit needs
  bool vorverzerren = true;         // with gbw_hz
  extended ziel_db = 0.05L;         // target of the tolerance guidance
  std::optional<extended> fpass_hz;  // hertz; none: the main window's band edge
};

// The task for the design of `stand` (ordnung, K, a, b, fmax) with these inputs.
SchaltungsAufgabe AufgabeVon(const SchaltungsEingaben& e, const Entwurfsstand& stand);

// Where the design a circuit realises comes from: the main window's, the minimax optimum, the
// minimax optimum with the order-1 stage's gain above the band bounded (where the design chosen
// exceeds the bound), the minimax optimum with K = 1 (no divider, no gain stage), or the main
// window's pattern search run for a band edge of the user's.
enum class Entwurfsquelle { fenster, optimum, begrenzt, k1, muster };

// "window", "optimum", "bounded", "k1", "pattern", as the design file names them.
std::string QuellenName(Entwurfsquelle q);

// The design file's code of a warning: "capacitor_below_100pF", "resistor_below_100ohm",
// "gbw_above_1GHz", "phase_margin_below_45deg".
std::string WarnungsCode(Warnungsart w);
// The design file's code of a note: "inverting", "divider", "standard_values", …
std::string HinweisCode(Hinweisart h);

// A window field's value, or why it was refused (German, one line, without the field's text,
// which the field shows).
struct Feldwert {
  bool ok = false;
  extended wert = 0.0L;
  std::string grund;  // empty when ok
};

// f_s from the window's field, a plain number in the unit `einheit` ("Hz", "kHz" or "MHz"), with
// "," or "." as its decimal separator ("4,8"). A unit letter in the field is refused, since the
// unit is chosen beside it, and so is a number with both "," and "." or a thousands separator.
Feldwert FsLesen(std::string_view feld, std::string_view einheit);

// The band edge f_pass from the window's field "Nutzband bis" in the unit `einheit` ("Hz", "kHz"
// or "MHz"), as FsLesen; an empty field gives 0: the main window's band edge.
Feldwert NutzbandFeldLesen(std::string_view feld, std::string_view einheit);

// The GBW from the window's field in the unit `einheit` ("kHz", "MHz" or "GHz"), as FsLesen; an
// empty field gives 0: the GBW the circuit needs.
Feldwert GbwFeldLesen(std::string_view feld, std::string_view einheit);

// Bill of materials, tab-separated, German header line, one line per part (name, kind, standard
// value, ideal value, the standard value as a plain number in ohm or farad), then the op-amps
// with the gain-bandwidth product they need (or the one the parts are predistorted for; as a plain
// number in hertz in the last column); '\n' after each line. For a circuit not realised just the
// header line.
std::string Stueckliste(const Schaltung& s);

// The JSON object "circuit" for task A, its circuit s and where its design comes from (see the
// README for its keys, values in SI units; "design" also with its exact K, a, b as %.21Le and its
// error in dB over the continuous band). Non-finite numbers and those of a circuit not realised
// are null.
nlohmann::ordered_json SchaltungJson(const SchaltungsAufgabe& A, const Schaltung& s, Entwurfsquelle quelle);

// A frequency in hertz with 4 significant digits in Hz, kHz, MHz, GHz or THz: "48 kHz",
// "1.234 MHz", "1.6 THz", "2500 THz"; below 1 Hz in Hz ("0.5 Hz"); "∞" for an infinite one.
std::string FrequenzText(extended hz);

// Today's date in local time as YYYY-MM-DD, for the netlist's comment line.
std::string HeutigesDatum();

}  // namespace holdeq
