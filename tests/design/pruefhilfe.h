// Helpers of the design tests: bit comparison of extended values, band edges, vectors.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "design/typen.h"

namespace holdeq {

// v exactly, as a hexadecimal floating-point text: equal texts for equal values of the same sign,
// whatever the representation of long double (its padding bytes are no part of the value).
inline std::string Bits(extended v) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", v);
  return text;
}

inline std::string Text(extended v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20Le", v);
  return text;
}

// Band edge i (0..8) as the fmax control computes it: 0.5 − i·0.05.
inline extended Bandgrenze(int i) { return 0.5L - static_cast<extended>(i) * 0.05L; }

inline KoeffVektor Vektor(extended K, extended a, extended b) {
  KoeffVektor k{};
  k[1] = K;
  k[2] = a;
  k[3] = b;
  return k;
}

}  // namespace holdeq
