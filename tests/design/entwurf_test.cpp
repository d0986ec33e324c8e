#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "design/entwurf.h"
#include "design/gleitkomma.h"
#include "design/schnell.h"
#include "design/schnell_bisher.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

using Lauf = void (*)(const Entwurfsaufgabe&, Entwurf&);
constexpr Lauf kSchnell = static_cast<Lauf>(&Entwerfen);
constexpr Lauf kWoertlich = &EntwerfenWoertlich;

Entwurf Ausfuehren(Lauf lauf, const Entwurfsaufgabe& aufgabe, Entwurf stand = {}) {
  lauf(aufgabe, stand);
  return stand;
}

// The first redraw after start: fmax 0.5 and df 0.005.
TEST(Entwurf, ResultsOfTheFirstRedraw) {
  struct Fall {
    byte ordnung;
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
    for (Lauf lauf : {kSchnell, kWoertlich}) {
      const Entwurf e = Ausfuehren(lauf, {f.ordnung, {0.5L, 0.005L}});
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
  // The value-returning entry is the same run.
  const Entwurf e = Entwerfen({2, {0.5L, 0.005L}});
  EXPECT_EQ(Text(e.koeff[2]), faelle[1].a);
  EXPECT_EQ(e.auswertungen, faelle[1].auswertungen);
}

// Every band edge the control offers, both orders, every step the redraw can leave; the
// program's engine with its filter, with the CPU check forced off, and with the search comparing
// from bounds forced on (the web build's setting), and the engine from before the filter, each
// against one literal run.
class EntwurfVergleich : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(EntwurfVergleich, FastRunIsBitIdenticalToTheLiteralOne) {
  const auto [kante, ordnung, schritt] = GetParam();
  const extended schritte[] = {0.005L, 0.001L, 0.0005L, 0.00025L};
  const Entwurfsaufgabe aufgabe{static_cast<byte>(ordnung), {Bandgrenze(kante), schritte[schritt]}};
  const Entwurf woertlich = Ausfuehren(kWoertlich, aufgabe);
  EXPECT_GE(woertlich.auswertungen, 79u);
  EXPECT_LE(woertlich.auswertungen, 607u);
  SchnellesKriterium mit_filter(aufgabe.band, aufgabe.ordnung);
  SchnellesKriterium ohne_filter(aufgabe.band, aufgabe.ordnung, SchnellesKriterium::Vorfilter::Aus);
  SchnellesKriterium mit_schranken(aufgabe.band, aufgabe.ordnung, SchnellesKriterium::Vorfilter::WennVorhanden,
                                   SchnellesKriterium::Schrankenwahl::Immer);
  BisherigesKriterium bisher(aufgabe.band, aufgabe.ordnung);
  const std::pair<const char*, std::function<void(Entwurf&)>> laeufe[] = {
      {"Entwerfen", [&](Entwurf& e) { Entwerfen(aufgabe, e); }},
      {"mit Vorfilter", [&](Entwurf& e) { EntwerfenMit(aufgabe, mit_filter, e); }},
      {"ohne Vorfilter", [&](Entwurf& e) { EntwerfenMit(aufgabe, ohne_filter, e); }},
      {"mit Schranken", [&](Entwurf& e) { EntwerfenMit(aufgabe, mit_schranken, e); }},
      {"bisher", [&](Entwurf& e) { EntwerfenMit(aufgabe, bisher, e); }},
  };
  for (const auto& [name, lauf] : laeufe) {
    Entwurf schnell;
    lauf(schnell);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Bits(schnell.koeff[i]), Bits(woertlich.koeff[i])) << name << " koeff " << i;
    EXPECT_EQ(Bits(schnell.restwert), Bits(woertlich.restwert)) << name;
    EXPECT_EQ(schnell.auswertungen, woertlich.auswertungen) << name;
  }
  // Where the CPU has AVX2, the filter does the rejecting in every setting.
  if (mit_filter.VorfilterAktiv()) {
    EXPECT_GT(mit_filter.VorfilterAblehnungen(), 0u);
  }
  EXPECT_FALSE(ohne_filter.VorfilterAktiv());
  EXPECT_EQ(ohne_filter.VorfilterAblehnungen(), 0u);
  EXPECT_FALSE(ohne_filter.SchrankenAktiv());
  EXPECT_EQ(ohne_filter.SchrankenAnnahmen(), 0u);
  // Forced on, the bounds decide acceptances too wherever the filter runs.
  EXPECT_EQ(mit_schranken.SchrankenAktiv(), mit_schranken.VorfilterAktiv());
  if (mit_schranken.SchrankenAktiv()) {
    EXPECT_GT(mit_schranken.SchrankenAnnahmen(), 0u);
    EXPECT_GT(mit_schranken.VorfilterAblehnungen(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(AlleEinstellungen, EntwurfVergleich,
                         ::testing::Combine(::testing::Range(0, 9), ::testing::Values(1, 2), ::testing::Range(0, 4)));

// Every run starts from the start values: nothing of an earlier run carries over.
TEST(Entwurf, RepeatedAndAlternatingRunsGiveTheSameDesign) {
  const Band band{Bandgrenze(3), 0.0005L};
  const Entwurf erstes = Entwerfen({1, band});
  const Entwurf zweite_ordnung = Ausfuehren(kSchnell, {2, band}, erstes);
  const Entwurf wieder = Ausfuehren(kSchnell, {1, band}, zweite_ordnung);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Bits(wieder.koeff[i]), Bits(erstes.koeff[i]));
  EXPECT_EQ(Bits(wieder.restwert), Bits(erstes.restwert));
  EXPECT_EQ(wieder.auswertungen, erstes.auswertungen);
  EXPECT_NE(Bits(zweite_ordnung.koeff[3]), Bits(erstes.koeff[3]));
}

// Another order: BetragEntz is 1 for every vector, nothing is accepted, koeff stays as it was.
TEST(Entwurf, OtherOrderLeavesKoeffUnchanged) {
  for (Lauf lauf : {kSchnell, kWoertlich}) {
    Entwurf vorher;
    vorher.koeff = Vektor(1.5L, 2.5L, 3.5L);
    vorher.aktiv[1] = vorher.aktiv[2] = vorher.aktiv[3] = true;
    const Entwurf e = Ausfuehren(lauf, {3, {0.5L, 0.005L}}, vorher);
    EXPECT_EQ(e.koeff, Vektor(1.5L, 2.5L, 3.5L));
    EXPECT_EQ(e.auswertungen, 1u + 13u * 6u);
    EXPECT_GT(e.restwert, 0.0L);
  }
}

// A band edge off the grid raises at the first evaluation: the start values are loaded, the
// restwert of before is kept, and the one failed evaluation is counted.
TEST(Entwurf, FaultKeepsStartValuesAndRestwert) {
  for (Lauf lauf : {kSchnell, kWoertlich}) {
    Entwurf stand;
    stand.restwert = 42.0L;
    EXPECT_THROW(lauf({2, {0.5025L, 0.005L}}, stand), std::runtime_error);
    EXPECT_EQ(stand.koeff, Vektor(1.0L, 1.0L, 2.0L));
    EXPECT_EQ(stand.restwert, 42.0L);
    EXPECT_EQ(stand.auswertungen, 1u);
  }
}

}  // namespace
}  // namespace holdeq
