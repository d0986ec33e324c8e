// The four basic operations and the comparisons of Erweitert, with the x87's rules for special
// values: a refused format or an invalid operation gives the "real indefinite" (−, quiet NaN
// 0xC000…); a NaN operand comes back quiet, of two NaNs the quiet one, else the one with the
// larger significand (equal significands: the positive one).
#pragma once
#include <bit>

#include "x87/erweitert.h"

namespace holdeq::x87 {

// A finite non-zero value sig·2^(exponent − 16383 − 63), sig's top bit set (denormals and
// pseudo-denormals normalised, so exponent may lie below 1).
struct Zahl {
  bool negativ;
  int exponent;
  std::uint64_t sig;
};

constexpr Zahl Auspacken(Erweitert a) {
  const int e = a.Exponentfeld() == 0 ? 1 : a.Exponentfeld();
  const int n = std::countl_zero(a.mantisse);
  return {a.Negativ(), e - n, a.mantisse << n};
}

constexpr Erweitert Gerundet(bool negativ, int exponent, std::uint64_t sig, std::uint64_t rest) {
  const Bits b = Runden(negativ, exponent, sig, rest);
  return Erweitert::AusBits(b.kopf, b.mantisse);
}

// a itself in canonical form (a pseudo-denormal becomes the normal number of its value).
constexpr Erweitert Kanonisch(bool negativ, Erweitert a) {
  const Zahl z = Auspacken(a);
  return Gerundet(negativ, z.exponent, z.sig, 0);
}

constexpr Erweitert Unbestimmt() { return Erweitert::AusBits(0xffff, ganz_bit | ruhig_bit); }
constexpr Erweitert Null(bool negativ) { return Erweitert::AusBits(negativ ? vorzeichen_bit : 0, 0); }
constexpr Erweitert Unendlich(bool negativ) { return Erweitert::AusBits(negativ ? 0xffff : 0x7fff, ganz_bit); }
constexpr Erweitert Beruhigt(Erweitert a) { return Erweitert::AusBits(a.kopf, a.mantisse | ruhig_bit); }

// The NaN an operation with at least one NaN operand returns.
constexpr Erweitert NaNWahl(Erweitert a, Erweitert b) {
  if (!b.IstNaN()) return Beruhigt(a);
  if (!a.IstNaN()) return Beruhigt(b);
  if (a.IstSignalNaN() != b.IstSignalNaN()) return Beruhigt(a.IstSignalNaN() ? b : a);
  if (a.mantisse != b.mantisse) return Beruhigt(a.mantisse > b.mantisse ? a : b);
  return Beruhigt(a.kopf < b.kopf ? a : b);
}

// a + b, with b's sign turned over when `minus` (a NaN b keeps its sign, as in fsub).
constexpr Erweitert Summe(Erweitert a, Erweitert b, bool minus) {
  if (a.Unzulaessig() || b.Unzulaessig()) return Unbestimmt();
  if (a.IstNaN() || b.IstNaN()) return NaNWahl(a, b);
  const bool sa = a.Negativ(), sb = b.Negativ() != minus;
  if (a.IstUnendlich()) return b.IstUnendlich() && sa != sb ? Unbestimmt() : a;
  if (b.IstUnendlich()) return Unendlich(sb);
  if (a.IstNull()) return b.IstNull() ? Null(sa && sb) : Kanonisch(sb, b);
  if (b.IstNull()) return Kanonisch(sa, a);
  Zahl x = Auspacken(a), y = Auspacken(b);
  y.negativ = sb;
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.sig < y.sig)) {
    const Zahl t = x;
    x = y;
    y = t;
  }
  const U128 klein = RechtsSchieben({y.sig, 0}, x.exponent - y.exponent);
  if (x.negativ == y.negativ) {
    U128 s{x.sig + klein.hi, klein.lo};
    int e = x.exponent;
    if (s.hi < x.sig) {  // carry out of 64 bits
      s = RechtsSchieben(s, 1);
      s.hi |= ganz_bit;
      ++e;
    }
    return Gerundet(x.negativ, e, s.hi, s.lo);
  }
  U128 d{x.sig - klein.hi - (klein.lo != 0 ? 1u : 0u), 0 - klein.lo};
  if (d.hi == 0 && d.lo == 0) return Null(false);
  const int n = FuehrendeNullen(d);
  d = LinksSchieben(d, n);
  return Gerundet(x.negativ, x.exponent - n, d.hi, d.lo);
}

constexpr Erweitert Plus(Erweitert a, Erweitert b) { return Summe(a, b, false); }
constexpr Erweitert Minus(Erweitert a, Erweitert b) { return Summe(a, b, true); }

constexpr Erweitert Mal(Erweitert a, Erweitert b) {
  if (a.Unzulaessig() || b.Unzulaessig()) return Unbestimmt();
  if (a.IstNaN() || b.IstNaN()) return NaNWahl(a, b);
  const bool s = a.Negativ() != b.Negativ();
  if (a.IstUnendlich() || b.IstUnendlich()) return a.IstNull() || b.IstNull() ? Unbestimmt() : Unendlich(s);
  if (a.IstNull() || b.IstNull()) return Null(s);
  const Zahl x = Auspacken(a), y = Auspacken(b);
  U128 p = Mal64(x.sig, y.sig);
  int e = x.exponent + y.exponent - bias + 1;
  if ((p.hi & ganz_bit) == 0) {
    p = LinksSchieben(p, 1);
    --e;
  }
  return Gerundet(s, e, p.hi, p.lo);
}

constexpr Erweitert Durch(Erweitert a, Erweitert b) {
  if (a.Unzulaessig() || b.Unzulaessig()) return Unbestimmt();
  if (a.IstNaN() || b.IstNaN()) return NaNWahl(a, b);
  const bool s = a.Negativ() != b.Negativ();
  if (a.IstUnendlich()) return b.IstUnendlich() ? Unbestimmt() : Unendlich(s);
  if (b.IstUnendlich()) return Null(s);
  if (b.IstNull()) return a.IstNull() ? Unbestimmt() : Unendlich(s);
  if (a.IstNull()) return Null(s);
  const Zahl x = Auspacken(a), y = Auspacken(b);
  // The quotient as 1.q: its leading 1, then 64 bits from r/y.sig with r < y.sig.
  int e = x.exponent - y.exponent + bias;
  std::uint64_t r = x.sig - y.sig;
  if (x.sig < y.sig) {
    r = x.sig - (y.sig - x.sig);  // 2·x.sig − y.sig without overflow
    --e;
  }
  std::uint64_t rest = 0;
  const std::uint64_t q = Durch64(r, 0, y.sig, rest);
  return Gerundet(s, e, ganz_bit | (q >> 1), (q << 63) | (rest != 0 ? 1u : 0u));
}

// |a| against |b| for values that are not NaN: −1, 0 or 1.
constexpr int BetragVergleich(Erweitert a, Erweitert b) {
  auto rang = [](Erweitert x) -> Zahl {
    if (x.IstNull()) return {false, -1'000'000, 0};
    if (x.IstUnendlich()) return {false, 1'000'000, 0};
    return Auspacken(x);
  };
  const Zahl x = rang(a), y = rang(b);
  if (x.exponent != y.exponent) return x.exponent < y.exponent ? -1 : 1;
  if (x.sig != y.sig) return x.sig < y.sig ? -1 : 1;
  return 0;
}

constexpr bool Ungeordnet(Erweitert a) { return a.IstNaN() || a.Unzulaessig(); }

constexpr bool Gleich(Erweitert a, Erweitert b) {
  if (Ungeordnet(a) || Ungeordnet(b)) return false;
  if (a.IstNull() && b.IstNull()) return true;
  return a.Negativ() == b.Negativ() && BetragVergleich(a, b) == 0;
}

constexpr bool Kleiner(Erweitert a, Erweitert b) {
  if (Ungeordnet(a) || Ungeordnet(b)) return false;
  const bool sa = a.Negativ() && !a.IstNull(), sb = b.Negativ() && !b.IstNull();
  if (sa != sb) return sa;
  const int v = BetragVergleich(a, b);
  return sa ? v > 0 : v < 0;
}

}  // namespace holdeq::x87
