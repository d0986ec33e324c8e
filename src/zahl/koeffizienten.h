// The coefficients of an equalizer, as every layer passes them: order 1 K·(1 + a·s)/(1 + b·s),
// order 2 K/(1 + a·s + b·s²), s = j·f/f_s.
#pragma once
#include "zahl/erweitert.h"

namespace holdeq {

struct Koeffizienten {
  extended K = 1.0L, a = 0.0L, b = 0.0L;
  bool operator==(const Koeffizienten&) const = default;
};

}  // namespace holdeq
