// The choice of standard values: every combination of standard neighbours of the parts, with the
// filter resistors computed for the capacitors and the divider chosen, searched exhaustively for
// the smallest in-band error.
#pragma once
#include "circuit/analyse.h"

namespace holdeq {

// Standard values for the ideal parts `ideal` realising z: resistors from series reihe_r,
// capacitors from reihe_c (exakt: the ideal value). Tried are every capacitor's two standard
// neighbours below and two above; the divider's (Ra, Rb) or the gain stage's (R3, R4) neighbour
// below and above each; for each such choice the filter resistors computed for exactly those
// parts (FilterWiderstaende, both roots for sk and mfb), each with its neighbour below and above
// (mfb: K = R2/R1 as a ratio of two of them). The combination with the smallest in-band error with
// the op-amp `op` wins, the first on a tie (values rising, the larger root first). Exhaustive:
// a combination is dropped once part of the band shows an error above the best so far.
Teile Normwahl(const Aufbau& au, const Koeffizienten& z, extended omega_s, const Teile& ideal, Reihe reihe_r, Reihe reihe_c,
               const Nutzband& band, const Opamp& op);

}  // namespace holdeq
