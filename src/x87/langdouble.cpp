// Erweitert back to the host's long double: the same memory image on an x87 host; elsewhere
// (binary128, or double) the value, exact in binary128. The way in is x87/langdouble.h.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "x87/erweitert.h"

namespace holdeq {

void x87::DoppeltGerundet() {
  std::fputs("holdeq: a long double constant lies halfway between two 80-bit values; "
             "write it as an _erw literal\n", stderr);
  std::abort();
}

#if LDBL_MANT_DIG == 64

long double Erweitert::AlsLongDouble() const {
  long double v = 0.0L;
  std::memcpy(&v, &mantisse, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &kopf, 2);
  return v;
}

#else

long double Erweitert::AlsLongDouble() const {
  if (isnan(*this)) return Negativ() ? -NAN : NAN;
  if (IstUnendlich()) return Negativ() ? -HUGE_VALL : HUGE_VALL;
  if (IstNull()) return Negativ() ? -0.0L : 0.0L;
  const x87::Zahl z = x87::Auspacken(*this);
  const long double b = std::ldexp(static_cast<long double>(z.sig), z.exponent - x87::bias - 63);
  return z.negativ ? -b : b;
}

#endif

}  // namespace holdeq
