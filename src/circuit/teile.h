// The parts of a circuit by role, and the shape of the circuit they sit in (which stage, which
// extras). Shared by synthesis, analysis and the standard-value choice.
#pragma once
#include <array>

#include "circuit/eingabe.h"
#include "zahl/koeffizienten.h"

namespace holdeq {

// Ra, Rb: input divider (K < 1); R3, R4: gain stage U2 (K > 1, lead and sk) or the third filter
// resistor (R3, mfb); R1, R2, C1, C2: the filter stage.
enum Rolle : int { kRa, kRb, kR1, kR2, kR3, kR4, kC1, kC2, kRollen };

inline const char* RollenName(int r) {
  static constexpr const char* namen[kRollen] = {"Ra", "Rb", "R1", "R2", "R3", "R4", "C1", "C2"};
  return namen[r];
}
inline bool IstKondensator(int r) { return r == kC1 || r == kC2; }

struct Aufbau {
  Topologie topologie = Topologie::lead;
  bool teiler = false;       // Ra/Rb at the input
  bool verstaerker = false;  // U2 with R3 (to ground) and R4 (feedback) after the filter
};

// Part values in ohm and farad; a part that the shape does not have stays 0.
using Teile = std::array<extended, kRollen>;

inline bool Vorhanden(const Aufbau& au, int r) {
  switch (au.topologie) {
    case Topologie::lead:
      return r == kR1 || r == kR2 || r == kC1 || ((r == kRa || r == kRb) && au.teiler) ||
             ((r == kR3 || r == kR4) && au.verstaerker);
    case Topologie::sk:
      return r == kR1 || r == kR2 || r == kC1 || r == kC2 || ((r == kRa || r == kRb) && au.teiler) ||
             ((r == kR3 || r == kR4) && au.verstaerker);
    case Topologie::mfb:
      return r == kR1 || r == kR2 || r == kR3 || r == kC1 || r == kC2;
  }
  return false;
}


}  // namespace holdeq
