// Helpers of the design tests: bit comparison of extended values, band edges, vectors.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "design/typen.h"

namespace holdeq {

// The 80 significant bits of v (the padding bytes of long double are not part of the value).
inline std::string Bits(extended v) {
  unsigned char b[10];
  std::memcpy(b, &v, sizeof b);
  char text[32];
  char* p = text;
  for (int i = 9; i >= 0; --i) p += std::snprintf(p, 3, "%02x", b[i]);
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
