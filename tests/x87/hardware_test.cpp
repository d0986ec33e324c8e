// Erweitert against the x87 hardware on random and constructed operands: the operations, the
// comparisons and the conversions, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "x87/hardware.h"
#include "x87/vergleichen.h"

namespace holdeq::test {
namespace {

// b close to a (same exponent or one apart, a few significand bits changed): sums that cancel.
Erweitert Nachbar(Operanden& op, Erweitert a) {
  // Half the draws flip the sign, so a + b cancels when the signs differ and a - b when they
  // agree.
  const std::uint16_t k = static_cast<std::uint16_t>(a.kopf ^ (op.Bis(2) != 0 ? x87::vorzeichen_bit : 0));
  // Two shifts move the random bits down by 1 to 64 places, where a single shift by 64 would be
  // undefined. Bit 63, the integer bit, therefore stays as in a, and a shift of 64 leaves the
  // significand unchanged.
  const std::uint64_t m = a.mantisse ^ (op.Bits() >> op.Bis(64) >> 1);
  // In a quarter of the draws the exponent field goes up by one, e.g. 3fff to 4000. A field of
  // 7fff carries into the sign bit and becomes 0.
  return Erweitert::AusBits(op.Bis(4) == 0 ? static_cast<std::uint16_t>(k + 1) : k, m);
}

TEST(X87Hardware, GrundrechenartenUndWurzel) {
  Vergleichen(1001, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t i) {
    const Erweitert a = op.Naechster();
    const Erweitert b = i % 4 == 0 ? Nachbar(op, a) : op.Naechster();
    const long double x = Hart(a), y = Hart(b);
    const std::string ops = Hex(a) + " , " + Hex(b);
    // This overload of Pruefen compares bits, not values: a zero of the wrong sign or a NaN with
    // another payload counts as a mismatch, though == could not tell the first and would reject
    // every NaN.
    ab.Pruefen(a + b, x + y, "+ " + ops);
    ab.Pruefen(a - b, x - y, "- " + ops);
    ab.Pruefen(a * b, x * y, "* " + ops);
    ab.Pruefen(a / b, x / y, "/ " + ops);
    ab.Pruefen(sqrtl(a), sqrtl(x), "sqrt " + Hex(a));
    ab.Pruefen(-a, -x, "neg " + Hex(a));
    ab.Pruefen(fabsl(a), fabsl(x), "fabs " + Hex(a));
  });
}

TEST(X87Hardware, Vergleiche) {
  Vergleichen(1002, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t i) {
    const Erweitert a = op.Naechster();
    // Equal values in other encodings too: −0 and +0, a pseudo-denormal and its normal twin.
    const Erweitert b = i % 3 == 0 ? Nachbar(op, a) : i % 3 == 1 ? op.Naechster() : a + Erweitert(0);
    const long double x = Hart(a), y = Hart(b);
    const std::string ops = Hex(a) + " , " + Hex(b);
    // Each relation is checked on its own, because with a NaN none follows from another: a < b and
    // a >= b are then both false, and only != holds.
    ab.Pruefen((a == b) == (x == y), "== " + ops);
    ab.Pruefen((a != b) == (x != y), "!= " + ops);
    ab.Pruefen((a < b) == (x < y), "< " + ops);
    ab.Pruefen((a <= b) == (x <= y), "<= " + ops);
    ab.Pruefen((a > b) == (x > y), "> " + ops);
    ab.Pruefen((a >= b) == (x >= y), ">= " + ops);
    ab.Pruefen(isnan(a) == std::isnan(x), "isnan " + Hex(a));
    ab.Pruefen(isinf(a) == std::isinf(x), "isinf " + Hex(a));
    ab.Pruefen(isfinite(a) == std::isfinite(x), "isfinite " + Hex(a));
    ab.Pruefen(signbit(a) == std::signbit(x), "signbit " + Hex(a));
  });
}

TEST(X87Hardware, UmwandlungenNachAussen) {
  Vergleichen(1003, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t) {
    const Erweitert a = op.Naechster();
    const long double x = Hart(a);
    const double d = static_cast<double>(x);
    const float f = static_cast<float>(x);
    const double dw = static_cast<double>(a);
    const float fw = static_cast<float>(a);
    // Compared by memcmp so that equal NaNs match and −0 differs from +0, the reverse of what ==
    // would say.
    ab.Pruefen(std::memcmp(&d, &dw, sizeof d) == 0, "double " + Hex(a));
    ab.Pruefen(std::memcmp(&f, &fw, sizeof f) == 0, "float " + Hex(a));
    ab.Pruefen(static_cast<std::int64_t>(a) == static_cast<std::int64_t>(x), "int64 " + Hex(a));
    ab.Pruefen(static_cast<std::uint64_t>(a) == static_cast<std::uint64_t>(x), "uint64 " + Hex(a));
    ab.Pruefen(nearbyintl(a), nearbyintl(x), "nearbyintl " + Hex(a));
    int ew = 0, eh = 0;
    ab.Pruefen(frexpl(a, &ew), frexpl(x, &eh), "frexpl " + Hex(a));
    // A separate statement, since both frexpl calls must have stored their exponents first. C
    // leaves the exponent unspecified for NaN and infinity, so there only the returned value
    // counts.
    ab.Pruefen(ew == eh || isnan(a) || isinf(a), "frexpl exponent " + Hex(a));
    // A third of the steps scale by −20000 to 20000, enough to drive a value near 1 to overflow or
    // zero; the others stay within −70 to 70.
    const int k = op.Bis(3) == 0 ? op.Bis(40001) - 20000 : op.Bis(141) - 70;
    ab.Pruefen(ldexpl(a, k), ldexpl(x, k), "ldexpl " + Hex(a) + " " + std::to_string(k));
    ab.Pruefen(ilogb(a) == std::ilogb(x), "ilogb " + Hex(a));
  });
}

TEST(X87Hardware, UmwandlungenNachInnen) {
  Vergleichen(1004, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t) {
    // Half the patterns are shifted down by 0 to 63 places, which yields small integers. From 12
    // places on, the sign and exponent of the double are zero, so it is a denormal or zero.
    const std::uint64_t bits = op.Bits() >> (op.Bis(2) == 0 ? op.Bis(64) : 0);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    float f;
    const auto bits32 = static_cast<std::uint32_t>(bits >> (op.Bis(2) == 0 ? 32 : 0));
    std::memcpy(&f, &bits32, sizeof f);
    volatile double vd = d;
    volatile float vf = f;
    volatile std::uint64_t vu = bits;
    // Widening a finite double is exact, but a denormal must be normalised: 2^-1074 becomes
    // 3bcd:8000000000000000.
    ab.Pruefen(Erweitert(d), static_cast<long double>(vd), "aus double " + std::to_string(bits));
    ab.Pruefen(Erweitert(f), static_cast<long double>(vf), "aus float " + std::to_string(bits32));
    ab.Pruefen(Erweitert(bits), static_cast<long double>(vu), "aus uint64 " + std::to_string(bits));
    const auto s = static_cast<std::int64_t>(bits);
    ab.Pruefen(Erweitert(s), static_cast<long double>(static_cast<std::int64_t>(vu)), "aus int64 " + std::to_string(s));
  });
}

}  // namespace
}  // namespace holdeq::test
