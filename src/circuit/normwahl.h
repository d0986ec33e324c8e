// The choice of standard values: neighbouring standard capacitors, the filter resistors computed
// for them and rounded, the combination with the smallest in-band error.
#pragma once
#include "circuit/analyse.h"

namespace holdeq {

// Standard values for the ideal parts of series r (exakt: the ideal parts). Divider and gain
// resistors are rounded to the nearest standard value; each capacitor takes its standard neighbour
// below or above; for every combination that can realise z the filter resistors are computed
// (FilterWiderstaende) and rounded; the combination with the smallest FehlerDb wins (the first on
// a tie, in the order below/above, C1 before C2).
Teile Normwahl(const Aufbau& au, const Kennwerte& z, extended omega_s, const Teile& ideal, Reihe r,
               const Nutzband& band, int ordnung);

}  // namespace holdeq
