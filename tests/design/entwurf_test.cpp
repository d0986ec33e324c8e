#include <tuple>

#include "design/entwurf.h"
#include "design/kriterium.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

struct Ergebnis {
  KoeffVektor koeff;
  AktivMaske aktiv;
  extended restwert;
  std::uint64_t auswertungen;
};

Ergebnis Lauf(void (*entwurf)()) {
  const auto vorher = kriterium_auswertungen;
  entwurf();
  return {koeff, aktiv, restwert, kriterium_auswertungen - vorher};
}

using EntwurfTest = ZustandTest;

// The first redraw after start: fmax 0.5 and df 0.005.
TEST_F(EntwurfTest, ResultsOfTheFirstRedraw) {
  struct Fall {
    int ordnung;
    const char *K, *a, *b, *rest;
    std::uint64_t auswertungen;
  };
  const Fall faelle[] = {
      {1, "9.73437500000000000260e-01", "2.38242187500000000030e+00", "-6.24999999999999999119e-03",
       "1.32344913310333912211e-11", 279},
      {2, "1.00019531250000000007e+00", "6.70507812499999999924e-01", "1.83017578125000000095e+00",
       "6.99372296506276419216e-23", 550},
  };
  for (const Fall& f : faelle) {
    for (auto entwurf : {&Entwurfslauf, &EntwurfslaufWoertlich}) {
      ZustandZuruecksetzen();
      ordnung = static_cast<byte>(f.ordnung);
      fmax = 0.5L;
      const Ergebnis e = Lauf(entwurf);
      EXPECT_EQ(Text(e.koeff[1]), f.K);
      EXPECT_EQ(Text(e.koeff[2]), f.a);
      EXPECT_EQ(Text(e.koeff[3]), f.b);
      EXPECT_EQ(Text(e.restwert), f.rest);
      EXPECT_EQ(e.auswertungen, f.auswertungen);
      for (int i = 4; i <= 10; ++i) {
        EXPECT_EQ(Bits(e.koeff[i]), Bits(0.0L));
        EXPECT_FALSE(e.aktiv[i]);
      }
      for (int i = 1; i <= 3; ++i) EXPECT_TRUE(e.aktiv[i]);
    }
  }
}

// Every band edge the control offers, both orders, every step the redraw can leave.
class EntwurfVergleich : public ZustandTest, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(EntwurfVergleich, FastRunIsBitIdenticalToTheLiteralOne) {
  const auto [kante, ordnung_, schritt] = GetParam();
  const extended schritte[] = {0.005L, 0.001L, 0.0005L, 0.00025L};
  auto aufsetzen = [&] {
    ZustandZuruecksetzen();
    ordnung = static_cast<byte>(ordnung_);
    fmax = Bandgrenze(kante);
    df = schritte[schritt];
  };
  aufsetzen();
  const Ergebnis woertlich = Lauf(&EntwurfslaufWoertlich);
  aufsetzen();
  const Ergebnis schnell = Lauf(&Entwurfslauf);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Bits(schnell.koeff[i]), Bits(woertlich.koeff[i])) << "koeff " << i;
  EXPECT_EQ(Bits(schnell.restwert), Bits(woertlich.restwert));
  EXPECT_EQ(schnell.auswertungen, woertlich.auswertungen);
  EXPECT_GE(woertlich.auswertungen, 79u);
  EXPECT_LE(woertlich.auswertungen, 607u);
}

INSTANTIATE_TEST_SUITE_P(AlleEinstellungen, EntwurfVergleich,
                         ::testing::Combine(::testing::Range(0, 9), ::testing::Values(1, 2), ::testing::Range(0, 4)));

TEST_F(EntwurfTest, RepeatedAndAlternatingRunsGiveTheSameDesign) {
  fmax = Bandgrenze(3);
  df = 0.0005L;
  ordnung = 1;
  const Ergebnis erstes = Lauf(&Entwurfslauf);
  ordnung = 2;
  const Ergebnis zweite_ordnung = Lauf(&Entwurfslauf);
  ordnung = 1;
  const Ergebnis wieder = Lauf(&Entwurfslauf);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Bits(wieder.koeff[i]), Bits(erstes.koeff[i]));
  EXPECT_EQ(Bits(wieder.restwert), Bits(erstes.restwert));
  EXPECT_EQ(wieder.auswertungen, erstes.auswertungen);
  EXPECT_NE(Bits(zweite_ordnung.koeff[3]), Bits(erstes.koeff[3]));
}

// Another order: BetragEntz is 1 for every vector, nothing is accepted, koeff stays as it was.
TEST_F(EntwurfTest, OtherOrderLeavesKoeffUnchanged) {
  fmax = 0.5L;
  for (auto entwurf : {&Entwurfslauf, &EntwurfslaufWoertlich}) {
    ZustandZuruecksetzen();
    fmax = 0.5L;
    ordnung = 3;
    koeff = Vektor(1.5L, 2.5L, 3.5L);
    aktiv[1] = aktiv[2] = aktiv[3] = true;
    const Ergebnis e = Lauf(entwurf);
    EXPECT_EQ(e.koeff, Vektor(1.5L, 2.5L, 3.5L));
    EXPECT_EQ(e.auswertungen, 1u + 13u * 6u);
    EXPECT_GT(e.restwert, 0.0L);
  }
}

}  // namespace
}  // namespace holdeq
