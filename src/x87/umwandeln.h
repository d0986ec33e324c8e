// Conversions of Erweitert from and to the integer and binary floating-point types, and the
// functions that take a value apart or round it to an integer, each as the x87 does it.
#pragma once
#include <climits>

#include "x87/grundrechnen.h"

namespace holdeq {

namespace x87 {

// sig·2^(exponent − 63) rounded to a binary format of `stellen` fraction bits and exponent
// bias `b` (denormals rounded once, overflow to ∞): the format's bits without the sign.
constexpr std::uint64_t Schmaler(int exponent, std::uint64_t sig, int stellen, int b) {
  int feld = exponent + b;
  int schub = 63 - stellen;
  if (feld < 1) {
    schub += 1 - feld;
    feld = 0;
  }
  std::uint64_t q = 0;
  if (schub < 64) {
    q = sig >> schub;
    const std::uint64_t halb = 1ULL << (schub - 1), rest = sig & ((halb << 1) - 1);
    if (rest > halb || (rest == halb && (q & 1) != 0)) ++q;
  } else if (schub == 64 && sig > ganz_bit) {
    q = 1;
  }
  const std::uint64_t eins = 1ULL << stellen;
  if (feld == 0) return q;  // q == eins is the smallest normal number, field 1
  if (q == eins << 1) {
    q >>= 1;
    ++feld;
  }
  if (feld >= 2 * b + 1) return static_cast<std::uint64_t>(2 * b + 1) << stellen;
  return (static_cast<std::uint64_t>(feld) << stellen) | (q & (eins - 1));
}

// A binary format's fields as an Erweitert: exact; a signalling NaN comes back quiet (as fld).
constexpr Erweitert Breiter(bool negativ, int feld, std::uint64_t bruch, int stellen, int b) {
  const std::uint16_t v = negativ ? vorzeichen_bit : 0;
  if (feld == 2 * b + 1) {
    if (bruch == 0) return Unendlich(negativ);
    return Erweitert::AusBits(v | 0x7fff, ganz_bit | ruhig_bit | (bruch << (63 - stellen)));
  }
  if (feld == 0) {
    if (bruch == 0) return Null(negativ);
    const int n = std::countl_zero(bruch);
    return Erweitert::AusBits(static_cast<std::uint16_t>(v | (1 - b - stellen - n + bias + 63)),
                              bruch << n);
  }
  return Erweitert::AusBits(static_cast<std::uint16_t>(v | (feld - b + bias)), ganz_bit | (bruch << (63 - stellen)));
}

constexpr Erweitert Ganzzahlig(Erweitert a) {
  if (a.Unzulaessig()) return Unbestimmt();
  if (a.IstNaN()) return Beruhigt(a);
  if (a.IstNull() || a.IstUnendlich()) return a;
  const Zahl z = Auspacken(a);
  const int e = z.exponent - bias;
  if (e >= 63) return Kanonisch(z.negativ, a);
  if (e < -1) return Null(z.negativ);
  const U128 t = RechtsSchieben({z.sig, 0}, 63 - e);  // integer part in hi, fraction in lo
  std::uint64_t n = t.hi;
  if (t.lo > ganz_bit || (t.lo == ganz_bit && (n & 1) != 0)) ++n;
  if (n == 0) return Null(z.negativ);
  const Erweitert r = Erweitert::AusUint64(n);
  return z.negativ ? -r : r;
}

constexpr Erweitert Zerlegen(Erweitert a, int* exponent) {
  *exponent = 0;
  // glibc's frexpl: an unnormal keeps its significand, only its exponent field is replaced.
  if (a.Unzulaessig() && a.Exponentfeld() != 0x7fff) {
    *exponent = a.Exponentfeld() - (bias - 1);
    return Erweitert::AusBits(static_cast<std::uint16_t>((a.kopf & vorzeichen_bit) | (bias - 1)), a.mantisse);
  }
  if (a.Unzulaessig()) return Unbestimmt();
  if (a.IstNaN()) return Beruhigt(a);
  if (a.IstNull() || a.IstUnendlich()) return a;
  const Zahl z = Auspacken(a);
  *exponent = z.exponent - bias + 1;
  return Erweitert::AusBits(static_cast<std::uint16_t>((z.negativ ? vorzeichen_bit : 0) | (bias - 1)), z.sig);
}

constexpr Erweitert Skalieren(Erweitert a, int exponent) {
  if (a.Unzulaessig()) return Unbestimmt();
  if (a.IstNaN()) return Beruhigt(a);
  if (a.IstNull() || a.IstUnendlich()) return a;
  const Zahl z = Auspacken(a);
  const int n = exponent > 100'000 ? 100'000 : exponent < -100'000 ? -100'000 : exponent;
  return Gerundet(z.negativ, z.exponent + n, z.sig, 0);
}

constexpr int Exponent(Erweitert a) {
  if (a.IstNull() || a.IstNaN() || a.Unzulaessig()) return INT_MIN;
  if (a.IstUnendlich()) return INT_MAX;
  return Auspacken(a).exponent - bias;
}

}  // namespace x87

constexpr Erweitert Erweitert::AusUint64(std::uint64_t v) {
  if (v == 0) return Erweitert{};
  const int n = std::countl_zero(v);
  return AusBits(static_cast<std::uint16_t>(x87::bias + 63 - n), v << n);
}

constexpr Erweitert Erweitert::AusInt64(std::int64_t v) {
  const Erweitert b = AusUint64(v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
  return v < 0 ? -b : b;
}

constexpr Erweitert Erweitert::AusDouble(double v) {
  const auto b = __builtin_bit_cast(std::uint64_t, v);
  return x87::Breiter((b >> 63) != 0, static_cast<int>((b >> 52) & 0x7ff), b & ((1ULL << 52) - 1), 52, 1023);
}

constexpr Erweitert Erweitert::AusFloat(float v) {
  const auto b = __builtin_bit_cast(std::uint32_t, v);
  return x87::Breiter((b >> 31) != 0, static_cast<int>((b >> 23) & 0xff), b & ((1U << 23) - 1), 23, 127);
}

constexpr double Erweitert::AlsDouble() const {
  std::uint64_t b;
  if (Unzulaessig())
    b = 0xfff8'0000'0000'0000ULL;  // the default NaN of double
  else if (IstNaN())
    b = 0x7ff8'0000'0000'0000ULL | ((mantisse >> 11) & ((1ULL << 52) - 1));
  else if (IstNull())
    b = 0;
  else if (IstUnendlich())
    b = 0x7ffULL << 52;
  else {
    const x87::Zahl z = x87::Auspacken(*this);
    b = x87::Schmaler(z.exponent - x87::bias, z.sig, 52, 1023);
  }
  if (Negativ() && !Unzulaessig()) b |= 1ULL << 63;
  return __builtin_bit_cast(double, b);
}

constexpr float Erweitert::AlsFloat() const {
  std::uint32_t b;
  if (Unzulaessig())
    b = 0xffc0'0000U;
  else if (IstNaN())
    b = 0x7fc0'0000U | static_cast<std::uint32_t>((mantisse >> 40) & ((1U << 23) - 1));
  else if (IstNull())
    b = 0;
  else if (IstUnendlich())
    b = 0xffU << 23;
  else {
    const x87::Zahl z = x87::Auspacken(*this);
    b = static_cast<std::uint32_t>(x87::Schmaler(z.exponent - x87::bias, z.sig, 23, 127));
  }
  if (Negativ() && !Unzulaessig()) b |= 1U << 31;
  return __builtin_bit_cast(float, b);
}

constexpr std::int64_t Erweitert::AlsInt64() const {
  constexpr std::int64_t unbestimmt = INT64_MIN;
  if (Unzulaessig() || Exponentfeld() == 0x7fff) return unbestimmt;
  if (IstNull()) return 0;
  const x87::Zahl z = x87::Auspacken(*this);
  const int e = z.exponent - x87::bias;
  if (e < 0) return 0;
  if (e >= 63) return unbestimmt;  // also −2^63 itself, which has the same bits
  const std::uint64_t b = z.sig >> (63 - e);
  return z.negativ ? -static_cast<std::int64_t>(b) : static_cast<std::int64_t>(b);
}

// As the compiler's sequence: below 2^63 (NaN included) the signed conversion, else the signed
// conversion of x − 2^63 with the top bit turned over.
constexpr std::uint64_t Erweitert::AlsUint64() const {
  const Erweitert grenze = AusUint64(x87::ganz_bit);
  if (!(*this >= grenze)) return static_cast<std::uint64_t>(AlsInt64());
  return static_cast<std::uint64_t>((*this - grenze).AlsInt64()) ^ x87::ganz_bit;
}

}  // namespace holdeq
