// The sinl port against the C library's sinl on this machine, bit for bit: at every band and
// plot sample the program forms, at π·x for random x in [0, 1000], and over the whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "x87/dezimal.h"
#include "x87/hardware.h"
#include "x87/vergleichen.h"

namespace holdeq::test {
namespace {

// The engine's π and its argument of sinl in Si(x): π·x.
constexpr long double pi_hart = 3.14159265358979323846264338327950288L;
constexpr Erweitert pi_weich = 3.14159265358979323846264338327950288_erw;

void SinusBeiPiMal(Abweichungen& ab, long double x) {
  const long double u = pi_hart * x;
  const Erweitert uw = pi_weich * Erweitert(x);
  ab.Pruefen(uw, u, "pi*x " + Hex(Erweitert(x)));
  ab.Pruefen(sinl(uw), sinl(u), "sinl " + Hex(uw));
}

// The band samples f = 0, df, df + df, … (accumulated as the criterion does) up to the widest
// band, 0.5, and the plot samples i·fo/1000.
TEST(X87Sinus, BandUndBildproben) {
  Abweichungen ab;
  std::vector<long double> schritte = {0.005L, 0.001L, 0.0005L, 0.00025L};
  for (long double fo : {1.0L, 0.5L, 0.25L}) {
    schritte.push_back(fo / 1000.0L);
    for (int i = 0; i <= 1000; ++i) SinusBeiPiMal(ab, i * fo / 1000.0L);
  }
  for (long double df : schritte) {
    for (long double f = 0.0L; f <= 0.5L + df; f += df) SinusBeiPiMal(ab, f);
  }
  for (int i = 0; i <= 9; ++i) SinusBeiPiMal(ab, 0.5L - i * 0.05L);
  EXPECT_EQ(ab.Anzahl(), 0u) << ab.Text();
}

TEST(X87Sinus, ZufaelligBisTausend) {
  Vergleichen(1006, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t) {
    const long double x = std::ldexp(static_cast<long double>(op.Bits() >> 1), -63) * 1000.0L;
    SinusBeiPiMal(ab, x);
  });
}

// Every exponent, the special values, and arguments near multiples of π/2, where the
// reduction cancels most.
TEST(X87Sinus, GanzerBereich) {
  const long double pi_halbe = 1.57079632679489661923132169163975144L;
  Vergleichen(1007, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t i) {
    Erweitert a = op.Naechster();
    if (i % 4 == 0) a = Erweitert(Hart(Erweitert(op.Bis(100'000))) * pi_halbe) + Erweitert(op.Bis(5) - 2);
    if (i % 4 == 1) a = Erweitert::AusBits(a.kopf, a.mantisse | x87::ganz_bit);
    if (a.Unzulaessig()) return;  // unnormals: glibc reads its table outside its bounds
    ab.Pruefen(sinl(a), sinl(Hart(a)), "sinl " + Hex(a));
  });
}

}  // namespace
}  // namespace holdeq::test
