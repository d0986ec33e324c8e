// What the circuit library reports, as codes with the values a sentence needs: the notes of a
// circuit, the rule behind its op-amp figure, and why a task or a part value is refused. The
// program forms the sentences (src/app/schaltung_texte.h).
#pragma once
#include <stdexcept>
#include <string>

#include "circuit/normreihe.h"

namespace holdeq {

enum class Hinweisart {
  // No circuit offered:
  k_nicht_positiv,        // K <= 0
  hebt_nicht_an,          // order 1 with |a| <= |b|: the lead stage cannot lower the gain
  nenner_erster_ordnung,  // order 2 with b = 0
  guete_unendlich,        // order 2 with a = 0 and b > 0
  // What is realised instead of the design's coefficients:
  a_negativ_lead,  // 1 + |a|·s
  b_negativ_lead,  // 1 + |b|·s
  b_negativ,       // order 2: 1 + α·s + |b|·s²; wert: α
  a_negativ,       // order 2: 1 + |a|·s + b·s²
  b_angehoben,     // order 1: |b| raised to |a|/10, the stage's gain above the band bounded; wert: |a|/|b| before
  // The shape of the circuit:
  invertierend,             // mfb: inverted output, K = R2/R1
  teiler,                   // K < 1: divider Ra/Rb at the input
  verstaerker,              // K > 1: gain stage U2 at the output
  teiler_entbehrlich,       // K within 0.01 dB of 1; wert: K in dB
  verstaerker_entbehrlich,  // as teiler_entbehrlich, for the gain stage
  r_pegel_auto,             // impedance level chosen; wert: ohm
  r_pegel_auto_klein,       // no level of kPegelStufen gives capacitors >= 100 pF: the smallest; wert: ohm
  normwerte,                // standard values of reihe_r and reihe_c chosen
  // The op-amp:
  vorverzerrt,              // parts predistorted for the GBW wert (hertz)
  vorverzerrung_verworfen,  // predistorted, the standard values did worse: the parts not predistorted kept
};

struct Hinweis {
  Hinweisart art;
  extended wert = 0.0L;
  Reihe reihe_r = Reihe::exakt, reihe_c = Reihe::exakt;
  bool operator==(const Hinweis&) const = default;
};

// The rule behind Schaltung::gbw_hz.
enum class GbwRegel {
  modell_001db,  // the smallest GBW at which the single-pole op-amp moves the response by at most 0.01 dB
};

// What to look at before building a circuit.
enum class Warnungsart {
  kondensator_unter_100pF,  // wert: the smallest capacitor, farad
  widerstand_unter_100ohm,  // wert: the smallest resistor, ohm
  gbw_ueber_1GHz,           // wert: the GBW needed, hertz
  phasenrand_unter_45,      // wert: the smallest phase margin, degrees
};

struct Warnung {
  Warnungsart art;
  extended wert = 0.0L;
  std::string teil;  // the part or op-amp it concerns: "C2", "U1"
  bool operator==(const Warnung&) const = default;
};

enum class Aufgabenfehler {
  ordnung,          // not 1 or 2
  nicht_endlich,    // K, a or b not finite
  fmax,             // f_max/f_s outside 0.1 … 0.5
  fs,               // f_s outside 1 Hz … 10 GHz
  topologie,        // order 2 with the lead stage
  r_pegel,          // impedance level outside 100 Ω … 1 MΩ
  toleranz,         // a tolerance outside 0 … 50 %
  laeufe,           // Monte-Carlo runs outside 1 … 100000
  gbw,              // a given GBW outside kGbwMin … kGbwMax
  ziel,             // the tolerance target outside kZielMin … kZielMax
  bauteilwert,      // a part value not positive and finite
  keine_normwerte,  // no combination of standard values found (cannot happen)
  keine_schaltung,  // a netlist asked of a design without a circuit
  bauteil_fehlt,    // the netlist misses a part of its circuit (cannot happen); teil names it
};

// What the circuit library raises. what() gives the code's name, for logs; the program forms the
// sentence from `fehler` and `teil`.
class SchaltungsFehler : public std::invalid_argument {
 public:
  explicit SchaltungsFehler(Aufgabenfehler f, std::string teil_ = "");
  Aufgabenfehler fehler;
  std::string teil;  // bauteil_fehlt: the part's name
};

}  // namespace holdeq
