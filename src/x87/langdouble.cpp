// Erweitert and the host's long double: the same memory image on an x87 host; elsewhere
// (binary128, or double) the value rounded once to 64 significant bits.
#include <cfloat>
#include <cmath>
#include <cstring>

#include "x87/erweitert.h"

namespace holdeq {

#if LDBL_MANT_DIG == 64

Erweitert::Erweitert(long double v) {
  std::memcpy(&mantisse, &v, 8);
  std::memcpy(&kopf, reinterpret_cast<const char*>(&v) + 8, 2);
}

long double Erweitert::AlsLongDouble() const {
  long double v = 0.0L;
  std::memcpy(&v, &mantisse, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &kopf, 2);
  return v;
}

#else

Erweitert::Erweitert(long double v) {
  const bool negativ = std::signbit(v);
  if (std::isnan(v)) {
    *this = x87::Beruhigt(x87::Unendlich(negativ));
  } else if (std::isinf(v)) {
    *this = x87::Unendlich(negativ);
  } else if (v == 0.0L) {
    *this = x87::Null(negativ);
  } else {
    int e = 0;
    const long double m = std::ldexp(std::fabs(std::frexp(v, &e)), 64);  // in [2^63, 2^64)
    const long double sig = std::floor(m);
    const long double unten = std::ldexp(m - sig, 64);
    const long double unten_ganz = std::floor(unten);
    const auto rest = static_cast<std::uint64_t>(unten_ganz) | (unten != unten_ganz ? 1u : 0u);
    *this = x87::Gerundet(negativ, e - 1 + x87::bias, static_cast<std::uint64_t>(sig), rest);
  }
}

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
