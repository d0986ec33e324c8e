// Erweitert from a binary128 long double (the web build's): rounded once to nearest even as
// GCC's own conversion of __float128 to the x87 type does it, on random and edge-case fields
// (a NaN becomes the default quiet NaN);
// exactly halfway stops where a constant is converted; and the constants of x87/pi.h.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "x87/vergleichen.h"

namespace holdeq::test {
namespace {

x87::Binaer128 Felder(__float128 q) {
  x87::Binaer128 b;
  std::memcpy(&b, &q, sizeof b);
  return b;
}

__float128 AusFeldern(x87::Binaer128 b) {
  __float128 q;
  std::memcpy(&q, &b, sizeof q);
  return q;
}

TEST(X87LangDouble, Binaer128WieGcc) {
  Vergleichen(1280, 1'000'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t i) {
    x87::Binaer128 b{op.Bits(), op.Bits()};
    // Exponent fields across the range, near the x87's denormals and overflow, and the specials.
    const int feld = i % 4 == 0 ? op.Bis(0x8000) : i % 4 == 1 ? op.Bis(80) : i % 4 == 2 ? 0x7ffe - op.Bis(3) : 0x3fff;
    b.hi = (b.hi & 0x8000'ffff'ffff'ffffULL) | (static_cast<std::uint64_t>(feld) << 48);
    if (i % 7 == 0) b.lo &= ~((1ULL << 49) - 1);                       // exact in 64 bits
    if (i % 11 == 0) b.lo = (b.lo & ~((1ULL << 49) - 1)) | (1ULL << 48);  // exactly halfway
    const long double gcc = static_cast<long double>(AusFeldern(b));
    if (std::isnan(gcc)) {  // any NaN becomes the quiet one without payload
      ab.Pruefen(isnan(x87::AusBinaer128(b, false)), "NaN " + std::to_string(b.hi));
      return;
    }
    ab.Pruefen(x87::AusBinaer128(b, false), gcc, "binary128 " + std::to_string(b.hi) + ":" + std::to_string(b.lo));
  });
}

TEST(X87LangDouble, HalbwegsHaeltAn) {
  // 1 + 2^-64: half the x87's unit in the last place at 1.
  const x87::Binaer128 halb = Felder(static_cast<__float128>(1.0L) + __float128(1) / 18446744073709551616.0L);
  EXPECT_DEATH(x87::AusBinaer128(halb, true), "halfway");
  const x87::Binaer128 zehntel = Felder(__float128(1) / 10);
  EXPECT_TRUE(GleicheBits(x87::AusBinaer128(zehntel, true), Erweitert(0.1L)));
}

TEST(X87LangDouble, PiWieLongDouble) {
  EXPECT_TRUE(GleicheBits(std::numbers::pi_v<Erweitert>, Erweitert(std::numbers::pi_v<long double>)));
}

}  // namespace
}  // namespace holdeq::test
