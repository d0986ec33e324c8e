// From designed coefficients to an op-amp circuit: synthesis at an impedance level, standard
// values, analysis with an ideal and a single-pole op-amp (f0/Q or zero/pole, in-band error, the
// GBW needed, phase margins), predistortion for a given op-amp, and a Monte-Carlo run of the
// tolerances with guidance. Plain values in, plain values out.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/eingabe.h"
#include "circuit/meldungen.h"
#include "circuit/montecarlo.h"
#include "circuit/normreihe.h"
#include "zahl/koeffizienten.h"

namespace holdeq {

// The impedance levels of the automatic choice, ohm.
inline constexpr extended kPegelStufen[] = {1e3L, 2.2e3L, 4.7e3L, 1e4L, 2.2e4L, 4.7e4L, 1e5L};
inline constexpr extended kVerhaeltnisMax = 10.0L;  // order 1: |a|/|b| at most, the gain above the band

struct SchaltungsAufgabe {
  int ordnung = 1;
  Koeffizienten k;  // order 1: K·(1 + a·s)/(1 + b·s); 2: K/(1 + a·s + b·s²); s = j·f/f_s
  extended fmax = 0.5L;    // band edge f_max/f_s, 0.1 … 0.5
  extended fs = 48000.0L;  // sampling rate in hertz, 1 … 1e10
  Reihe reihe_r = Reihe::E24, reihe_c = Reihe::E24;  // series of the resistors and of the capacitors
  Topologie topologie = Topologie::sk;               // order 2: sk or mfb; order 1 is always lead
  std::optional<extended> r_pegel;                   // impedance level in ohm, kPegelMin … kPegelMax; none: automatic
  extended tol_r = 0.01L;                            // resistor tolerance, half-width of the uniform spread, 0 … 0.5
  extended tol_c = 0.05L;                            // capacitor tolerance, as tol_r
  int laeufe = 1000;                                 // Monte-Carlo circuits, 1 … 100000
  bool opamp_ideal = false;                          // analyse with ideal op-amps instead of the single-pole model
  std::optional<extended> gbw_hz;  // the op-amps' GBW in hertz, kGbwMin … kGbwMax; none: the one needed
  bool vorverzerren = true;        // with gbw_hz: parts predistorted for that op-amp
  extended ziel_db = 0.05L;        // target of the tolerance guidance for the 95th percentile, dB
};

struct Bauteil {
  std::string name;       // as in netlist and schematic: Ra, Rb, R1 … R4, C1, C2
  char art = 'R';         // 'R' (value in ohm) or 'C' (value in farad)
  extended ideal = 0.0L;  // realises the (predistorted) design exactly
  extended wert = 0.0L;   // standard value of the series (exakt: the ideal value)
};

struct Anteil {
  std::string name;  // of the part
  extended anteil;   // 0 … 1
};

struct Schaltung {
  bool realisiert = false;  // false: no circuit is offered, `hinweise` says why
  Topologie topologie = Topologie::lead;
  bool teiler = false;        // divider Ra/Rb at the input (K < 1; lead and sk)
  bool verstaerker = false;   // gain stage U2, R3 to ground, R4 feedback, after the filter (K > 1)
  bool invertierend = false;  // mfb: the output is inverted, |H| is that of the design
  extended r_pegel = 0.0L;    // impedance level used, ohm
  std::vector<Bauteil> bauteile;
  // Order 2, ideal and with standard values: f0 in hertz, Q (ideal op-amps).
  extended f0 = 0.0L, q = 0.0L, f0_norm = 0.0L, q_norm = 0.0L;
  // Order 1, in hertz: zero f_s/a and pole f_s/b (ideal op-amps).
  extended f_null = 0.0L, f_pol = 0.0L, f_null_norm = 0.0L, f_pol_norm = 0.0L;
  // Largest in-band error 20·log10(1 + max |Si·|H| − 1|) in dB over 1001 frequencies 0 … f_max·f_s,
  // with ideal op-amps.
  extended db_ideal = 0.0L, db_norm = 0.0L;
  // The GBW the standard circuit not predistorted needs (GbwBedarf, 0.01 dB), hertz; infinite when none does.
  extended gbw_hz = 0.0L;
  GbwRegel gbw_regel = GbwRegel::modell_001db;  // the rule behind gbw_hz
  // The op-amp of the analysis: ideal, or single-pole with GBW gbw_modell_hz (given, else gbw_hz).
  bool opamp_ideal = false;
  extended gbw_modell_hz = 0.0L;
  bool vorverzerrt = false;  // the parts are predistorted for gbw_modell_hz
  // In-band error with that op-amp: ideal and standard values, and the standard circuit not predistorted.
  extended db_op_ideal = 0.0L, db_op_norm = 0.0L, db_op_unverzerrt = 0.0L;
  std::vector<extended> phasenrand_grad;  // per op-amp (U1, U2) with the single-pole model; none with ideal op-amps
  // Monte-Carlo run with that op-amp: spread of db_op_norm, untrimmed and with the gain trimmed at DC.
  extended mc_median_db = 0.0L, mc_p95_db = 0.0L, mc_p95_getrimmt_db = 0.0L;
  bool trimmbar = false;             // a resistor sets K (divider, gain stage, mfb's R1)
  std::vector<Anteil> anteile;       // each part's share of the spread (Varianzanteile)
  std::optional<Toleranzen> noetig;  // tolerances that keep the 95th percentile at or below ziel_db
  std::vector<Hinweis> hinweise;     // notes for the user, one line each
  std::vector<Warnung> warnungen;    // parts and figures to look at before building
};

// How far SchaltungEntwerfen goes: `ganz` the whole analysis; `teile` stops once the parts, the
// nominal circuit's figures and the warnings are known, without the tolerance analysis (the
// Monte-Carlo runs, the tolerances needed, the variance shares), which chooses nothing.
enum class Umfang { ganz, teile };

// The circuit for the task. Raises SchaltungsFehler for a task outside the documented ranges or
// with non-finite coefficients; a design without a circuit is not an error (realisiert = false).
Schaltung SchaltungEntwerfen(const SchaltungsAufgabe& aufgabe, Umfang umfang = Umfang::ganz);

// The part called `name`, or nullptr.
const Bauteil* BauteilNamens(const Schaltung& s, std::string_view name);

}  // namespace holdeq
