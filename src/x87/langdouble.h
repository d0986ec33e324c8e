// Erweitert from the host's long double, usable in constant expressions: the same memory image
// on an x87 host; from binary128 (WebAssembly) rounded once to 64 significant bits. A literal
// such as 0.1L is then rounded twice (decimal → binary128 → 80 bit), which differs from the
// x87's single rounding only when the binary128 value lies exactly halfway between two 80-bit
// values: that case stops the build (in a constant expression) or the program, never a silent
// different bit. Write such a constant as an _erw literal.
#pragma once
#include <cfloat>
#include <cstdint>

#include "x87/grundrechnen.h"

namespace holdeq {

namespace x87 {

// Reports a long double that rounds to 80 bits from exactly halfway, and aborts (x87/langdouble.cpp).
[[noreturn]] void DoppeltGerundet();

// The fields of a little-endian binary128, sign and exponent in the top 16 bits of hi.
struct Binaer128 {
  std::uint64_t lo, hi;
};

// With `halb_pruefen`, a value exactly halfway stops (a constant); without, it rounds to even (a result).
constexpr Erweitert AusBinaer128(Binaer128 b, bool halb_pruefen) {
  const bool negativ = (b.hi >> 63) != 0;
  const int feld = static_cast<int>((b.hi >> 48) & 0x7fff);
  const std::uint64_t bruch_hi = b.hi & 0xffff'ffff'ffffULL;
  if (feld == 0x7fff) {
    if (bruch_hi == 0 && b.lo == 0) return Unendlich(negativ);
    return Beruhigt(Unendlich(negativ));  // any NaN: the quiet one without payload
  }
  if (feld == 0 && bruch_hi == 0 && b.lo == 0) return Null(negativ);
  // The 113-bit significand moved up to bit 127: sig.rest·2^(exponent − 16383 − 63) as Runden takes it.
  U128 s{(feld != 0 ? 1ULL << 48 : 0) | bruch_hi, b.lo};
  const int n = FuehrendeNullen(s);
  s = LinksSchieben(s, n);
  const int exponent = (feld != 0 ? feld : 1) + 15 - n;
  // Runden's rest at the precision it rounds to (denormals keep fewer bits): exactly half an
  // ulp is the one case where rounding twice can differ from rounding the decimal text once.
  const U128 gerundet = exponent < 1 ? RechtsSchieben(s, 1 - exponent) : s;
  if (halb_pruefen && gerundet.lo == ganz_bit) DoppeltGerundet();
  return Gerundet(negativ, exponent, s.hi, s.lo);
}

// A result computed in the host's long double, rounded once to nearest even (no stop).
inline Erweitert AusErgebnis(long double v) {
#if LDBL_MANT_DIG == 113
  return AusBinaer128(__builtin_bit_cast(Binaer128, v), false);
#else
  return Erweitert(v);
#endif
}

}  // namespace x87

constexpr Erweitert Erweitert::AusLongDouble(long double v) {
#if LDBL_MANT_DIG == 64
  struct Bild {
    std::uint64_t mantisse;
    std::uint16_t kopf;
    unsigned char rest[sizeof(long double) - 10];
  };
  const Bild b = __builtin_bit_cast(Bild, v);
  return AusBits(b.kopf, b.mantisse);
#elif LDBL_MANT_DIG == 113
  return x87::AusBinaer128(__builtin_bit_cast(x87::Binaer128, v), true);
#elif LDBL_MANT_DIG == 53
  return AusDouble(static_cast<double>(v));
#else
#error "long double of an unknown format"
#endif
}

}  // namespace holdeq
