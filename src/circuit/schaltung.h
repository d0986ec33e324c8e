// From designed coefficients to an op-amp circuit: synthesis at an impedance level, standard
// values, analysis (f0/Q or zero/pole, in-band error), op-amp bandwidth and a Monte-Carlo run of
// the tolerances. Plain values in, plain values out.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "circuit/eingabe.h"
#include "circuit/meldungen.h"
#include "circuit/normreihe.h"

namespace holdeq {

struct SchaltungsAufgabe {
  int ordnung = 1;  // 1: K·(1 + a·s)/(1 + b·s); 2: K/(1 + a·s + b·s²); s = j·f/f_s
  extended K = 1.0L, a = 0.0L, b = 0.0L;
  extended fmax = 0.5L;    // band edge f_max/f_s, 0.1 … 0.5
  extended fs = 48000.0L;  // sampling rate in hertz, 1 … 1e10
  Reihe reihe = Reihe::E24;
  Topologie topologie = Topologie::sk;  // order 2: sk or mfb; order 1 is always lead
  extended r_pegel = 10000.0L;          // impedance level in ohm, 100 … 1e6
  extended tol_r = 0.01L;               // resistor tolerance, half-width of the uniform spread, 0 … 0.5
  extended tol_c = 0.05L;               // capacitor tolerance, as tol_r
  int laeufe = 1000;                    // Monte-Carlo circuits, 1 … 100000
};

struct Bauteil {
  std::string name;       // as in netlist and schematic: Ra, Rb, R1 … R4, C1, C2
  char art = 'R';         // 'R' (value in ohm) or 'C' (value in farad)
  extended ideal = 0.0L;  // realises the design exactly
  extended wert = 0.0L;   // standard value of the series (exakt: the ideal value)
};

struct Schaltung {
  bool realisiert = false;  // false: no circuit is offered, `hinweise` says why
  Topologie topologie = Topologie::lead;
  bool teiler = false;        // divider Ra/Rb at the input (K < 1; lead and sk)
  bool verstaerker = false;   // gain stage U2, R3 to ground, R4 feedback, after the filter (K > 1)
  bool invertierend = false;  // mfb: the output is inverted, |H| is that of the design
  std::vector<Bauteil> bauteile;
  // Order 2, ideal and with standard values: f0 in hertz, Q.
  extended f0 = 0.0L, q = 0.0L, f0_norm = 0.0L, q_norm = 0.0L;
  // Order 1, in hertz: zero f_s/a and pole f_s/b (infinite when R1 is left out).
  extended f_null = 0.0L, f_pol = 0.0L, f_null_norm = 0.0L, f_pol_norm = 0.0L;
  // Largest in-band error 20·log10(1 + max |Si·|H| − 1|) in dB over 1001 frequencies 0 … f_max·f_s.
  extended db_ideal = 0.0L, db_norm = 0.0L;
  extended gbw_hz = 0.0L;                          // op-amp gain-bandwidth product needed (standard values), hertz
  GbwRegel gbw_regel = GbwRegel::abstand_40db;     // the rule behind gbw_hz
  extended mc_median_db = 0.0L, mc_p95_db = 0.0L;  // Monte-Carlo spread of db_norm
  std::vector<Hinweis> hinweise;                   // notes for the user, one line each
};

// The circuit for the task. Raises SchaltungsFehler for a task outside the documented ranges or
// with non-finite coefficients; a design without a circuit is not an error (realisiert = false).
Schaltung SchaltungEntwerfen(const SchaltungsAufgabe& aufgabe);

// The part called `name`, or nullptr.
const Bauteil* BauteilNamens(const Schaltung& s, std::string_view name);

}  // namespace holdeq
