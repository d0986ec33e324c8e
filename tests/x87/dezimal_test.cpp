// Decimal text to Erweitert against the compiler's long double literals and glibc's strtold,
// including texts that lie exactly on, just above and just below a midpoint of two values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "x87/dezimal.h"
#include "x87/hardware.h"
#include "x87/vergleichen.h"

namespace holdeq::test {
namespace {

struct Literal {
  Erweitert weich;
  long double hart;
  const char* text;
};

#define HOLDEQ_LITERAL(x) Literal{x##_erw, x##L, #x}

TEST(X87Dezimal, LiteraleWieDerCompiler) {
  const Literal faelle[] = {
      HOLDEQ_LITERAL(1.0e-6), HOLDEQ_LITERAL(1.0e8), HOLDEQ_LITERAL(1.0e3), HOLDEQ_LITERAL(1.0e-100),
      HOLDEQ_LITERAL(1.0e100), HOLDEQ_LITERAL(0.999), HOLDEQ_LITERAL(0.05), HOLDEQ_LITERAL(0.3),
      HOLDEQ_LITERAL(1.0e300), HOLDEQ_LITERAL(0.75), HOLDEQ_LITERAL(1.0e-8), HOLDEQ_LITERAL(0.00025),
      HOLDEQ_LITERAL(3.14159265358979323846264338327950288),
      HOLDEQ_LITERAL(0.61803398874989484820458683436563812), HOLDEQ_LITERAL(0.1), HOLDEQ_LITERAL(0.0),
      HOLDEQ_LITERAL(1.18973149535723176502e+4932), HOLDEQ_LITERAL(1.189731495357231765e+4932),
      HOLDEQ_LITERAL(3.6451995318824746025e-4951), HOLDEQ_LITERAL(1.8225997659412373013e-4951),
      HOLDEQ_LITERAL(1.8225997659412373014e-4951), HOLDEQ_LITERAL(3.3621031431120935063e-4932),
      HOLDEQ_LITERAL(18446744073709551617.0), HOLDEQ_LITERAL(36893488147419103233.0),
      HOLDEQ_LITERAL(-2.75573112601362126593516899592158083E-07),
      HOLDEQ_LITERAL(1.60590438367608957516841576404938118e-10), HOLDEQ_LITERAL(0x1p-33),
      HOLDEQ_LITERAL(0xf.d2f5320e1b7902100p-4), HOLDEQ_LITERAL(-0x6.4b225d06708635580p-68),
      HOLDEQ_LITERAL(0x1.fffffffffffffffffp0), HOLDEQ_LITERAL(1.1e4932),
  };
  for (const Literal& f : faelle) {
    EXPECT_TRUE(GleicheBits(f.weich, Erweitert(f.hart))) << f.text << ": " << Hex(f.weich);
  }
}

// The exact decimal text of (2q + 1)·2^e: q's odd neighbour halfway between two values.
// `schritt` −1 or +1 changes it by one unit in a digit far below, so that it lies just below
// or just above.
std::string Mittentext(std::uint64_t q, int e, int schritt) {
  std::vector<std::uint32_t> w;  // base 10^9, least significant first
  auto mal = [&](std::uint32_t f, std::uint32_t plus) {
    std::uint64_t c = plus;
    for (auto& x : w) {
      const std::uint64_t t = static_cast<std::uint64_t>(x) * f + c;
      x = static_cast<std::uint32_t>(t % 1'000'000'000u);
      c = t / 1'000'000'000u;
    }
    while (c != 0) {
      w.push_back(static_cast<std::uint32_t>(c % 1'000'000'000u));
      c /= 1'000'000'000u;
    }
  };
  // 2q + 1 as a decimal number, then ·2^e or ·5^−e (and the point −e places left).
  mal(1, static_cast<std::uint32_t>(q >> 32));
  mal(1u << 31, 0);
  mal(2, static_cast<std::uint32_t>(q & 0xffff'ffffu) >> 31);
  mal(1u << 31, 0);
  mal(2, static_cast<std::uint32_t>(((q & 0x7fff'ffffu) << 1) | 1));
  for (int i = 0; i < e; ++i) mal(2, 0);
  for (int i = 0; i < -e; ++i) mal(5, 0);
  std::string s;
  for (std::size_t i = w.size(); i-- > 0;) {
    const std::string teil = std::to_string(w[i]);
    if (i + 1 != w.size()) s.append(9 - teil.size(), '0');
    s += teil;
  }
  if (schritt > 0) return s + "000001e" + std::to_string(e < 0 ? e - 6 : -6);
  if (schritt < 0) {
    std::size_t i = s.size();
    while (s[--i] == '0') s[i] = '9';
    --s[i];
    return s + "999999e" + std::to_string(e < 0 ? e - 6 : -6);
  }
  return s + "e" + std::to_string(e < 0 ? e : 0);
}

TEST(X87Dezimal, TexteWieStrtold) {
  Vergleichen(1005, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t) {
    std::string s;
    if (op.Bis(3) == 0) {
      // A midpoint, exact or a hair off, mostly of normal numbers, sometimes of denormals.
      const int e = op.Bis(200) == 0 ? -16446 + op.Bis(3) : op.Bis(200) - 140;
      const std::uint64_t q = e < -16000 ? op.Bits() >> op.Bis(64) : op.Bits() | x87::ganz_bit;
      s = Mittentext(q, e, op.Bis(3) - 1);
    } else {
      const int stellen = 1 + (op.Bis(4) == 0 ? op.Bis(120) : op.Bis(25));
      for (int k = 0; k < stellen; ++k) s += static_cast<char>('0' + op.Bis(10));
      if (op.Bis(2) != 0) {
        const auto punkt = static_cast<std::size_t>(op.Bis(stellen + 1));
        s = s.substr(0, punkt) + "." + s.substr(punkt);
      }
      s += 'e';
      s += std::to_string(op.Bis(2) == 0 ? op.Bis(9900) - 4960 : op.Bis(61) - 30);
    }
    if (op.Bis(4) == 0) s = std::string("-") + s;
    ab.Pruefen(x87::AusText(s), std::strtold(s.c_str(), nullptr), s.size() < 200 ? s : s.substr(0, 200));
  }, 5);
}

TEST(X87Dezimal, KeineZahlWirdAbgelehnt) {
  for (const char* s : {"", "-", ".", "e5", "1e", "1e+", "1.2.3", "1x", "0x", "0xp3", "12a"}) {
    EXPECT_THROW(x87::AusText(s), std::invalid_argument) << s;
  }
}

}  // namespace
}  // namespace holdeq::test
