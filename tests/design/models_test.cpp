#include <cmath>

#include "design/gleitkomma.h"
#include "design/models.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

TEST(Modelle, SiAtZeroAndHalf) {
  EXPECT_EQ(Bits(Si(0.0L)), Bits(1.0L));
  EXPECT_EQ(Bits(Si(-0.0L)), Bits(1.0L));
  EXPECT_NEAR(static_cast<double>(Si(0.5L)), 2.0 / M_PI, 1e-15);
  EXPECT_NEAR(static_cast<double>(20.0L * log10l(Si(0.5L))), -3.92, 0.005);
  // sin(π·x)/(π·x) is even and vanishes at whole x.
  EXPECT_EQ(Bits(Si(0.3L)), Bits(Si(-0.3L)));
  EXPECT_NEAR(static_cast<double>(Si(1.0L)), 0.0, 1e-18);
}

TEST(Modelle, BetragEntzValues) {
  struct Fall {
    int ordnung;
    extended K, a, b, x;
    double erwartet;
  };
  const Fall faelle[] = {
      {1, 1.0L, 1.0L, 0.3L, 0.5L, std::sqrt(1.25 / 1.0225)},  // start values of order 1: ≈ 1.105664
      {2, 1.0L, 1.0L, 2.0L, 0.5L, std::sqrt(2.0)},            // start values of order 2: 1/√0.5
      {1, 0.7L, 5.0L, -3.0L, 0.0L, 0.7},                       // at x = 0 both orders give K
      {2, 0.7L, 5.0L, -3.0L, 0.0L, 0.7},
      {1, 1.3L, 2.0L, 2.0L, 0.37L, 1.3},                       // a = b: K everywhere
      {1, -2.0L, 0.0L, 0.0L, 0.4L, -2.0},                      // K keeps its sign
      {0, 5.0L, 7.0L, 9.0L, 0.25L, 1.0},                       // other orders: 1 whatever k is
      {3, 5.0L, 7.0L, 9.0L, 0.25L, 1.0},
  };
  for (const Fall& f : faelle) {
    EXPECT_NEAR(static_cast<double>(BetragEntz(Vektor(f.K, f.a, f.b), f.x, static_cast<byte>(f.ordnung))),
                f.erwartet, 1e-15)
        << "ordnung " << f.ordnung << " x " << static_cast<double>(f.x);
  }
  EXPECT_NEAR(static_cast<double>(BetragEntz(Vektor(1.0L, 1.0L, 0.3L), 0.5L, 1)), 1.105664, 1e-6);
  EXPECT_EQ(Bits(BetragEntz(Vektor(1e4000L, 0.0L, 0.0L), 1e4000L, 3)), Bits(1.0L));
}

TEST(Modelle, SignSymmetry) {
  const extended xs[] = {0.05L, 0.25L, 0.4999L};
  for (extended x : xs) {
    const extended w = BetragEntz(Vektor(1.1L, 2.3L, 0.7L), x, 1);
    EXPECT_EQ(Bits(w), Bits(BetragEntz(Vektor(1.1L, -2.3L, 0.7L), x, 1)));
    EXPECT_EQ(Bits(w), Bits(BetragEntz(Vektor(1.1L, 2.3L, -0.7L), x, 1)));
    EXPECT_EQ(Bits(w), Bits(BetragEntz(Vektor(1.1L, -2.3L, -0.7L), x, 1)));
    // In order 2, a enters squared, b with its sign.
    EXPECT_EQ(Bits(BetragEntz(Vektor(1.1L, 2.3L, 0.7L), x, 2)), Bits(BetragEntz(Vektor(1.1L, -2.3L, 0.7L), x, 2)));
    EXPECT_NE(Bits(BetragEntz(Vektor(1.1L, 2.3L, 0.7L), x, 2)), Bits(BetragEntz(Vektor(1.1L, 2.3L, -0.7L), x, 2)));
  }
}

TEST(Modelle, EveryFaultRaises) {
  struct Fall {
    int ordnung;
    extended K, a, b, x;
    GleitkommaArt art;
  };
  const Fall faelle[] = {
      // a = 0 and x²·b = 1: the radicand is 0.
      {2, 1.0L, 0.0L, 16.0L, 0.25L, GleitkommaArt::DivisionDurchNull},
      {2, 0.0L, 0.0L, 16.0L, 0.25L, GleitkommaArt::Ungueltig},
      // (x·b)² overflows although q = inf would give a finite quotient 0.
      {1, 1.0L, 1.0L, 1e4000L, 0.5L, GleitkommaArt::Ueberlauf},
      {1, 1.0L, 1e4000L, 1.0L, 0.5L, GleitkommaArt::Ueberlauf},
      {1, 1e4900L, 1e100L, 1.0L, 0.5L, GleitkommaArt::Ueberlauf},     // only the final ·K
      {2, 1e4900L, 1e-100L, 16.0L, 0.25L, GleitkommaArt::Ueberlauf},  // only the final K/√
      {2, 1.0L, 1e3000L, 1.0L, 0.5L, GleitkommaArt::Ueberlauf},
      {1, NAN, 1.0L, 1.0L, 0.5L, GleitkommaArt::Ungueltig},
  };
  for (const Fall& f : faelle) {
    try {
      const extended w = BetragEntz(Vektor(f.K, f.a, f.b), f.x, static_cast<byte>(f.ordnung));
      ADD_FAILURE() << "no fault, result " << static_cast<double>(w);
    } catch (const GleitkommaFehler& e) {
      EXPECT_EQ(e.Art(), f.art);
    }
  }
  EXPECT_THROW(Si(1e4932L), GleitkommaFehler);
  EXPECT_THROW(Si(INFINITY), GleitkommaFehler);
}

}  // namespace
}  // namespace holdeq
