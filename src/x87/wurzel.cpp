// The square root of Erweitert, rounded once like fsqrt.
#include <cmath>

#include "x87/erweitert.h"

namespace holdeq::x87 {

namespace {

// floor(√m) of m = hi·2^64 + lo in [2^126, 2^128), and the remainder m − r².
std::uint64_t GanzeWurzel(U128 m, U128& rest) {
  // From a double's estimate (about 52 good bits) one Newton step gives more than 64; the
  // exact squares below settle the last unit.
  const double schaetzung = std::sqrt(static_cast<double>(m.hi) * 18446744073709551616.0);
  std::uint64_t r = schaetzung >= 18446744073709551616.0 ? ~0ULL : static_cast<std::uint64_t>(schaetzung);
  if (m.hi < r) {
    std::uint64_t unbenutzt = 0;
    const std::uint64_t q = Durch64(m.hi, m.lo, r, unbenutzt);
    r = (r >> 1) + (q >> 1) + (r & q & 1);
  }
  auto groesser = [](U128 a, U128 b) { return a.hi != b.hi ? a.hi > b.hi : a.lo > b.lo; };
  while (groesser(Mal64(r, r), m)) --r;
  while (r != ~0ULL && !groesser(Mal64(r + 1, r + 1), m)) ++r;
  const U128 q = Mal64(r, r);
  rest = {m.hi - q.hi - (m.lo < q.lo ? 1u : 0u), m.lo - q.lo};
  return r;
}

}  // namespace

Erweitert Wurzel(Erweitert a) {
  if (a.Unzulaessig()) return Unbestimmt();
  if (a.IstNaN()) return Beruhigt(a);
  if (a.IstNull()) return a;
  if (a.Negativ()) return Unbestimmt();
  if (a.IstUnendlich()) return a;
  const Zahl z = Auspacken(a);
  const int e = z.exponent - bias;
  // m = sig·2^s with e − 63 − s even, so that √ halves the exponent exactly.
  const int s = (e & 1) != 0 ? 64 : 63;
  const U128 m = s == 64 ? U128{z.sig, 0} : U128{z.sig >> 1, z.sig << 63};
  U128 rest;
  const std::uint64_t r = GanzeWurzel(m, rest);
  // √m lies above r + 1/2 exactly when m − r² > r (it can never equal it).
  const bool ueber_halb = rest.hi != 0 || rest.lo > r;
  const bool ungleich_null = rest.hi != 0 || rest.lo != 0;
  const std::uint64_t unten = (ueber_halb ? ganz_bit : 0) | (ungleich_null ? 1u : 0u);
  return Gerundet(false, 63 + (e - 63 - s) / 2 + bias, r, unten);
}

}  // namespace holdeq::x87
