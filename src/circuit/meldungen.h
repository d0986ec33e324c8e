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
  // What is realised instead of a negative coefficient:
  a_negativ_lead,  // 1 + |a|·s
  b_negativ_lead,  // 1 + |b|·s
  b_negativ,       // order 2: 1 + α·s + |b|·s²; wert: α
  a_negativ,       // order 2: 1 + |a|·s + b·s²
  // The shape of the circuit:
  invertierend,             // mfb: inverted output, K = R2/R1
  teiler,                   // K < 1: divider Ra/Rb at the input
  verstaerker,              // K > 1: gain stage U2 at the output
  teiler_entbehrlich,       // K within 0.01 dB of 1; wert: K in dB
  verstaerker_entbehrlich,  // as teiler_entbehrlich, for the gain stage
  r1_entfaellt,             // lead: R1 left out; wert: its ideal value in ohm
  verstaerkung_oberhalb,    // lead: gain above the band up to wert = |a|/|b| (> 10)
  normwerte,                // standard values of `reihe` chosen
};

struct Hinweis {
  Hinweisart art;
  extended wert = 0.0L;
  Reihe reihe = Reihe::exakt;
  bool operator==(const Hinweis&) const = default;
};

// The rule behind Schaltung::gbw_hz.
enum class GbwRegel {
  abstand_40db,  // open-loop gain GBW/f at least 40 dB above the noise gain and the stage's gain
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
