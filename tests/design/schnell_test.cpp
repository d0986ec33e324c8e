#include <initializer_list>
#include <stdexcept>
#include <string>

#include "design/gleitkomma.h"
#include "design/guete.h"
#include "design/schnell.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

// Walk as the pattern search does: one coordinate at a time, sometimes back to an earlier
// value, and ask with thresholds just above and below the exact value.
TEST(Schnell, AgreesWithGueteOnAWalk) {
  struct Fall {
    int ordnung;
    extended df, fmax, K, a, b;
  };
  const Fall faelle[] = {
      {1, 0.00025L, 0.5L, 0.97L, 2.37L, -0.0125L}, {2, 0.00025L, 0.5L, 0.997L, 0.787L, 1.986L},
      {1, 0.005L, Bandgrenze(8), 1.0L, 1.0L, 0.3L}, {2, 0.001L, Bandgrenze(6), 1.0L, 1.0L, 2.0L},
      {0, 0.0005L, 0.5L, 1.0L, 1.0L, 2.0L},
  };
  for (const Fall& f : faelle) {
    const Band band{f.fmax, f.df};
    const byte ordnung = static_cast<byte>(f.ordnung);
    SchnellesKriterium schnell(band, ordnung);
    KoeffVektor k = Vektor(f.K, f.a, f.b);
    const KoeffVektor start = k;
    unsigned zufall = 12345;
    for (int schritt = 0; schritt < 120; ++schritt) {
      zufall = zufall * 1103515245u + 12345u;
      const int i = 1 + static_cast<int>((zufall >> 8) % 3);
      const extended weite = static_cast<extended>((zufall >> 12) % 200) * 1e-4L - 0.01L;
      k[i] = (zufall >> 20) % 5 == 0 ? start[i] : k[i] + weite;
      const extended genau = Guete(k, band, ordnung);
      const std::string ort = "ordnung " + std::to_string(f.ordnung) + " schritt " + std::to_string(schritt);
      const extended faktoren[] = {0.0L, 0.5L, 0.999L, 1.0L, 1.0001L, 2.0L};
      const int welcher = static_cast<int>((zufall >> 4) % 7);
      if (welcher == 6) {
        EXPECT_EQ(Bits(schnell.Bewerten(k, keine_schwelle)), Bits(genau)) << ort;
        continue;
      }
      const extended schwelle = genau * faktoren[welcher];
      const extended wert = schnell.Bewerten(k, schwelle);
      if (genau < schwelle)
        EXPECT_EQ(Bits(wert), Bits(genau)) << ort;
      else
        EXPECT_GE(wert, schwelle) << ort;
    }
  }
}

// Vectors that could fault, or that lie outside the range the fast path covers, give exactly
// Guete's value or Guete's fault.
TEST(Schnell, FaultsAndUnusualVectorsAsGuete) {
  struct Fall {
    int ordnung;
    extended df, fmax, K, a, b;
  };
  const Fall faelle[] = {
      {2, 0.25L, 0.5L, 1.0L, 0.0L, 16.0L},     // radicand 0 at 0.25
      {2, 0.25L, 0.5L, 0.0L, 0.0L, 16.0L},     // 0/0
      {2, 0.005L, 0.5L, 1.0L, 0.0L, 2.0L},     // a = 0 without a fault
      {2, 0.005L, 0.5L, 1.0L, 1e-200L, 2.0L},
      {1, 0.005L, 0.5L, 1e700L, 1.0L, 1.0L},   // the eighth power overflows
      {1, 0.005L, 0.5L, 1e200L, 1.0L, 1.0L},   // large but finite
      {1, 0.005L, 0.5L, 1.0L, 1.0L, 1e4000L},  // (x·b)² overflows
      {2, 0.005L, 0.5025L, 1.0L, 1.0L, 2.0L},  // edge not on the grid
      {1, 0.0L, 0.5L, 1.0L, 1.0L, 0.3L},       // no step
  };
  auto ergebnis = [](auto&& rechnen) -> std::string {
    try {
      return "Wert " + Bits(rechnen());
    } catch (const GleitkommaFehler& e) {
      return std::string("GleitkommaFehler ") + e.what();
    } catch (const std::runtime_error& e) {
      return std::string("runtime_error ") + e.what();
    }
  };
  for (const Fall& f : faelle) {
    const Band band{f.fmax, f.df};
    const byte ordnung = static_cast<byte>(f.ordnung);
    const KoeffVektor k = Vektor(f.K, f.a, f.b);
    const std::string erwartet = ergebnis([&] { return Guete(k, band, ordnung); });
    SchnellesKriterium schnell(band, ordnung);
    // Twice: the second call meets whatever the first one left behind.
    for (int mal = 0; mal < 2; ++mal) {
      EXPECT_EQ(ergebnis([&] { return schnell.Bewerten(k, keine_schwelle); }), erwartet)
          << "ordnung " << f.ordnung << " K " << static_cast<double>(f.K);
    }
  }
}

// Far more samples than the program ever uses: no tables, every value from Guete itself.
TEST(Schnell, HugeBandFallsBackToGuete) {
  const Band fein{0.5L, 0.000001L};
  SchnellesKriterium schnell(fein, 2);
  EXPECT_EQ(schnell.Abtastwerte(), 0u);
  const KoeffVektor k = Vektor(1.0L, 0.8L, 1.9L);
  EXPECT_EQ(Bits(schnell.Bewerten(k, 0.0L)), Bits(Guete(k, fein, 2)));
  EXPECT_EQ(SchnellesKriterium({0.5L, 0.00025L}, 2).Abtastwerte(), 2001u);
}

TEST(Schnell, CountsEveryEvaluationOnce) {
  for (byte o : std::initializer_list<byte>{0, 1, 2}) {
    SchnellesKriterium schnell({0.5L, 0.005L}, o);
    schnell.Bewerten(Vektor(1.0L, 1.0L, 0.3L), keine_schwelle);
    schnell.Bewerten(Vektor(1.0L, 1.0L, 0.3L), 0.0L);
    schnell.Bewerten(Vektor(1.0L, 0.0L, 0.0L), keine_schwelle);  // order 2: through Guete
    EXPECT_EQ(schnell.Auswertungen(), 3u) << "ordnung " << int{o};
  }
}

}  // namespace
}  // namespace holdeq
