// Erweitert: the x87 80-bit extended type done in software, bit for bit what the x87 computes
// with its default control word (64-bit precision, round to nearest even, exceptions masked).
// A value type that stands in for `long double` in arithmetic code: the operators, mixed
// operations with integers, double and float, and the functions of <cmath> that the engine
// calls (found by argument-dependent lookup: call them unqualified).
#pragma once
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "x87/kern.h"

namespace holdeq {

class Erweitert;

// The operations behind the operators and functions (x87/grundrechnen.h, x87/umwandeln.h,
// x87/sinus.cpp, x87/log10.cpp).
namespace x87 {
constexpr Erweitert Plus(Erweitert a, Erweitert b);
constexpr Erweitert Minus(Erweitert a, Erweitert b);
constexpr Erweitert Mal(Erweitert a, Erweitert b);
constexpr Erweitert Durch(Erweitert a, Erweitert b);
Erweitert Wurzel(Erweitert a);
constexpr bool Gleich(Erweitert a, Erweitert b);
constexpr bool Kleiner(Erweitert a, Erweitert b);
constexpr Erweitert Ganzzahlig(Erweitert a);
constexpr Erweitert Zerlegen(Erweitert a, int* exponent);
constexpr Erweitert Skalieren(Erweitert a, int exponent);
constexpr int Exponent(Erweitert a);
Erweitert Sinus(Erweitert a);
Erweitert Log10(Erweitert a);
}  // namespace x87

class Erweitert {
 public:
  // The memory image of the x87 type: significand (bit 63 the explicit integer bit), then sign
  // (bit 15) and biased exponent (bits 0..14, bias 16383).
  std::uint64_t mantisse = 0;
  std::uint16_t kopf = 0;

  constexpr Erweitert() = default;
  static constexpr Erweitert AusBits(std::uint16_t kopf, std::uint64_t mantisse) {
    Erweitert e;
    e.kopf = kopf;
    e.mantisse = mantisse;
    return e;
  }
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  constexpr Erweitert(T v) {
    if constexpr (std::is_signed_v<T>)
      *this = AusInt64(v);
    else
      *this = AusUint64(v);
  }
  constexpr Erweitert(double v) : Erweitert(AusDouble(v)) {}
  constexpr Erweitert(float v) : Erweitert(AusFloat(v)) {}
  // From the host's long double: the same bits on an x87 host, otherwise rounded from it once
  // (x87/langdouble.h: a value exactly halfway stops; _erw literals round the text itself).
  constexpr Erweitert(long double v) : Erweitert(AusLongDouble(v)) {}

  static constexpr Erweitert AusInt64(std::int64_t v);
  static constexpr Erweitert AusUint64(std::uint64_t v);
  static constexpr Erweitert AusDouble(double v);
  static constexpr Erweitert AusFloat(float v);
  static constexpr Erweitert AusLongDouble(long double v);

  // The x87's conversions: rounded to nearest (double, float), truncated (integers; NaN and
  // values out of range give the "integer indefinite" 0x8000…, as fistp does).
  constexpr double AlsDouble() const;
  constexpr float AlsFloat() const;
  constexpr std::int64_t AlsInt64() const;
  constexpr std::uint64_t AlsUint64() const;
  long double AlsLongDouble() const;  // an x87 host's long double of the same bits

  explicit constexpr operator double() const { return AlsDouble(); }
  explicit constexpr operator float() const { return AlsFloat(); }
  explicit operator long double() const { return AlsLongDouble(); }
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  explicit constexpr operator T() const {
    if constexpr (std::is_signed_v<T>) {
      const std::int64_t v = AlsInt64();
      return static_cast<T>(v);
    } else {
      return static_cast<T>(AlsUint64());
    }
  }

  constexpr int Exponentfeld() const { return kopf & x87::exponent_maske; }
  constexpr bool Negativ() const { return (kopf & x87::vorzeichen_bit) != 0; }
  // A format the x87 refuses as an operand (an unnormal, pseudo-infinity or pseudo-NaN).
  constexpr bool Unzulaessig() const {
    const int e = Exponentfeld();
    return e != 0 && (mantisse & x87::ganz_bit) == 0;
  }
  constexpr bool IstNaN() const { return Exponentfeld() == 0x7fff && (mantisse << 1) != 0 && !Unzulaessig(); }
  constexpr bool IstSignalNaN() const { return IstNaN() && (mantisse & x87::ruhig_bit) == 0; }
  constexpr bool IstUnendlich() const { return Exponentfeld() == 0x7fff && mantisse == x87::ganz_bit; }
  constexpr bool IstNull() const { return Exponentfeld() == 0 && mantisse == 0; }

  friend constexpr Erweitert operator+(Erweitert a, Erweitert b) { return x87::Plus(a, b); }
  friend constexpr Erweitert operator-(Erweitert a, Erweitert b) { return x87::Minus(a, b); }
  friend constexpr Erweitert operator*(Erweitert a, Erweitert b) { return x87::Mal(a, b); }
  friend constexpr Erweitert operator/(Erweitert a, Erweitert b) { return x87::Durch(a, b); }
  friend constexpr Erweitert operator-(Erweitert a) { return AusBits(a.kopf ^ x87::vorzeichen_bit, a.mantisse); }
  friend constexpr Erweitert operator+(Erweitert a) { return a; }
  constexpr Erweitert& operator+=(Erweitert b) { return *this = *this + b; }
  constexpr Erweitert& operator-=(Erweitert b) { return *this = *this - b; }
  constexpr Erweitert& operator*=(Erweitert b) { return *this = *this * b; }
  constexpr Erweitert& operator/=(Erweitert b) { return *this = *this / b; }

  // Ordered comparison as fucomi: NaN and refused formats are unordered, -0 equals +0.
  friend constexpr bool operator==(Erweitert a, Erweitert b) { return x87::Gleich(a, b); }
  friend constexpr bool operator<(Erweitert a, Erweitert b) { return x87::Kleiner(a, b); }
  friend constexpr bool operator!=(Erweitert a, Erweitert b) { return !(a == b); }
  friend constexpr bool operator>(Erweitert a, Erweitert b) { return b < a; }
  friend constexpr bool operator<=(Erweitert a, Erweitert b) { return a < b || a == b; }
  friend constexpr bool operator>=(Erweitert a, Erweitert b) { return b < a || a == b; }

  // <cmath>, hidden friends for unqualified calls: a call with a double finds the C library's.
  friend constexpr Erweitert fabsl(Erweitert a) { return AusBits(a.kopf & x87::exponent_maske, a.mantisse); }
  friend constexpr Erweitert fabs(Erweitert a) { return fabsl(a); }
  friend Erweitert sqrtl(Erweitert a) { return x87::Wurzel(a); }
  friend Erweitert sqrt(Erweitert a) { return x87::Wurzel(a); }
  // To the nearest integer, ties to even, as frndint.
  friend constexpr Erweitert nearbyintl(Erweitert a) { return x87::Ganzzahlig(a); }
  friend constexpr Erweitert nearbyint(Erweitert a) { return x87::Ganzzahlig(a); }
  friend constexpr Erweitert frexpl(Erweitert a, int* e) { return x87::Zerlegen(a, e); }
  friend constexpr Erweitert frexp(Erweitert a, int* e) { return x87::Zerlegen(a, e); }
  friend constexpr Erweitert ldexpl(Erweitert a, int e) { return x87::Skalieren(a, e); }
  friend constexpr Erweitert ldexp(Erweitert a, int e) { return x87::Skalieren(a, e); }
  friend constexpr int ilogb(Erweitert a) { return x87::Exponent(a); }
  friend Erweitert sinl(Erweitert a) { return x87::Sinus(a); }  // glibc's sinl, ported
  friend Erweitert sin(Erweitert a) { return x87::Sinus(a); }
  friend Erweitert log10l(Erweitert a) { return x87::Log10(a); }  // see x87/log10.cpp
  friend Erweitert log10(Erweitert a) { return x87::Log10(a); }
  friend constexpr bool isnan(Erweitert a) { return a.IstNaN() || a.Unzulaessig(); }
  friend constexpr bool isinf(Erweitert a) { return a.IstUnendlich(); }
  friend constexpr bool isfinite(Erweitert a) { return a.Exponentfeld() != 0x7fff && !a.Unzulaessig(); }
  friend constexpr bool signbit(Erweitert a) { return a.Negativ(); }
};

}  // namespace holdeq

#include "x87/grundrechnen.h"
#include "x87/umwandeln.h"
#include "x87/grenzen.h"
#include "x87/langdouble.h"
#include "x87/naeherung.h"
#include "x87/pi.h"
