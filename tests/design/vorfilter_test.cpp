// The lower-bound filter itself: at thresholds a hair's breadth on either side of Guete's exact
// value, the fast criterion must accept and reject exactly as Guete does, with the filter and
// with the CPU check forced off; the two-sided bounds must enclose Guete's value, and a
// comparison from them may answer only as Guete would. The design runs alone cannot show this:
// they also pass with the filter's margins removed.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "design/band_tabellen.h"
#include "design/entwurf.h"
#include "design/guete.h"
#include "design/schnell.h"
#include "design/schnell_term.h"
#include "design/vorfilter.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

// A small linear congruential generator from a fixed state: the same vectors on every run.
class Zufall {
 public:
  // Uniform in [von, bis).
  extended Zwischen(extended von, extended bis) {
    zustand_ = zustand_ * 6364136223846793005ull + 1442695040888963407ull;
    return von + (bis - von) * static_cast<extended>(zustand_ >> 11) * 0x1p-53L;
  }
  int Index(int anzahl) { return static_cast<int>(Zwischen(0.0L, static_cast<extended>(anzahl))); }

 private:
  std::uint64_t zustand_ = 20240601u;
};

// Thresholds as factors of the exact value: the three distances of the guard on either side,
// two that lie in the filter's reach, so that it has something to reject, and one above in the
// upper bound's, so that the bounds have something to accept.
constexpr extended schwellfaktoren[] = {1.0L - 1e-9L,  1.0L - 1e-12L, 1.0L - 1e-15L, 1.0L + 1e-15L, 1.0L + 1e-12L,
                                        1.0L + 1e-9L,  1.0L - 1e-6L,  0.999L,        1.0L + 1e-6L};

// Asks both criteria about k at every threshold and compares the verdict with Guete's; an
// accepted value must be Guete's to the bit. Then the bounds: directly, and as a comparison of
// `grenzen` (bounds forced on) against the same thresholds, alone and as a range around them.
// eng: the upper bound must be within 1e-6 of the value (errors per sample of 1e-12 are not).
void Urteilen(SchnellesKriterium& mit, SchnellesKriterium& ohne, SchnellesKriterium& grenzen, const KoeffVektor& k,
              const Band& band, byte ordnung, const std::string& ort, bool eng = true) {
  const extended genau = Guete(k, band, ordnung);
  for (const extended faktor : schwellfaktoren) {
    const extended schwelle = genau * faktor;
    char text[64];
    std::snprintf(text, sizeof text, " Schwelle %.15Lg·genau", faktor);
    for (SchnellesKriterium* kriterium : {&mit, &ohne}) {
      const extended wert = kriterium->Bewerten(k, schwelle);
      const std::string wo = ort + (kriterium == &mit ? " mit" : " ohne") + " Vorfilter" + text;
      EXPECT_EQ(wert < schwelle, genau < schwelle) << wo;
      if (genau < schwelle) {
        EXPECT_EQ(Bits(wert), Bits(genau)) << wo;
      }
    }
    const std::pair<extended, extended> bereiche[] = {{schwelle, schwelle}, {schwelle * (1.0L - 1e-9L), schwelle}};
    for (const auto& [unter, ueber] : bereiche) {
      Schranken wert{-1.0L, -1.0L};
      const std::string wo = ort + " Schranken" + text + (unter == ueber ? "" : " (Bereich)");
      switch (grenzen.Vergleichen(k, unter, ueber, wert)) {
        case Vergleich::Darunter:
          EXPECT_LT(genau, unter) << wo;
          EXPECT_LE(wert.unten, genau) << wo;
          EXPECT_GE(wert.oben, genau) << wo;
          break;
        case Vergleich::Darueber:
          EXPECT_GE(genau, ueber) << wo;
          break;
        case Vergleich::Offen:
          break;
      }
    }
  }
  // The bounds of a whole pass.
  if (!SicherOhneFehler(ordnung, k[1], k[2], k[3])) return;
  const std::shared_ptr<const BandTabellen> t = BandTabellenHolen(band);
  if (t->woertlich) return;
  Blockfolge folge = BlockfolgeFuer(*t);
  extended unten = -1.0L, oben = -1.0L;
  if (Einschliessen(*t, folge, ordnung, k[1], k[2], k[3], keine_schwelle, unten, oben)) {
    EXPECT_LE(unten, genau) << ort;
    EXPECT_GE(oben, genau) << ort;
    if (eng) {
      EXPECT_LE(oben, genau * (1.0L + 1e-6L)) << ort << ": the upper bound proves little";
    }
  }
}

class VorfilterWanderung : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Vectors near the design of each band (one or two coefficients moved by 1e-5 to 1e-2, as the
// search moves them) and far from it (some outside the range where the bound applies).
TEST_P(VorfilterWanderung, JudgesEveryThresholdAsGuete) {
  const auto [o, schritt] = GetParam();
  const byte ordnung = static_cast<byte>(o);
  const extended schritte[] = {0.005L, 0.001L, 0.0005L, 0.00025L};
  Zufall zufall;
  for (int kante : {0, 3, 6, 8}) {
    const Band band{Bandgrenze(kante), schritte[schritt]};
    const KoeffVektor entwurf = Entwerfen({ordnung, band}).koeff;
    SchnellesKriterium mit(band, ordnung);
    SchnellesKriterium ohne(band, ordnung, SchnellesKriterium::Vorfilter::Aus);
    SchnellesKriterium grenzen(band, ordnung, SchnellesKriterium::Vorfilter::WennVorhanden,
                               SchnellesKriterium::Schrankenwahl::Immer);
    for (int n = 0; n < 24; ++n) {
      KoeffVektor k = entwurf;
      if (n < 16) {
        for (int mal = 0; mal <= n % 2; ++mal) {
          const extended weite[] = {1e-5L, 1e-4L, 1e-3L, 1e-2L};
          k[1 + zufall.Index(3)] += weite[zufall.Index(4)] * (zufall.Index(2) == 0 ? -1.0L : 1.0L);
        }
      } else {
        k = Vektor(zufall.Zwischen(0.6L, 1.6L), zufall.Zwischen(-3.0L, 3.0L),
                   ordnung == 1 ? zufall.Zwischen(-2.0L, 2.0L) : zufall.Zwischen(-2.0L, 5.0L));
      }
      Urteilen(mit, ohne, grenzen, k, band, ordnung,
               "Kante " + std::to_string(kante) + " Vektor " + std::to_string(n));
    }
    EXPECT_EQ(mit.Auswertungen(), ohne.Auswertungen());
    if (mit.VorfilterAktiv()) {
      EXPECT_GT(mit.VorfilterAblehnungen(), 0u) << "Kante " << kante;
    }
    if (grenzen.SchrankenAktiv()) {
      EXPECT_GT(grenzen.SchrankenAnnahmen(), 0u) << "Kante " << kante;
      EXPECT_GT(grenzen.VorfilterAblehnungen(), 0u) << "Kante " << kante;
    }
    EXPECT_EQ(ohne.VorfilterAblehnungen(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(BeideOrdnungenAlleSchritte, VorfilterWanderung,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Range(0, 4)));

// Samples with errors of 1e-12 to 1e-6, where the rounding of the inputs to double alone moves
// the eighth power by far more than the margin on the sum covers: only the margin per sample
// keeps the verdicts right. At f = 0 the model is K for either order, so e = K − 1.
TEST(Vorfilter, TinyErrorsAreJudgedAsGuete) {
  Zufall zufall;
  for (byte ordnung : std::initializer_list<byte>{1, 2}) {
    for (const Band band : {Band{0.0L, 0.005L}, Band{0.001L, 0.00025L}}) {
      SchnellesKriterium mit(band, ordnung);
      SchnellesKriterium ohne(band, ordnung, SchnellesKriterium::Vorfilter::Aus);
      SchnellesKriterium grenzen(band, ordnung, SchnellesKriterium::Vorfilter::WennVorhanden,
                                 SchnellesKriterium::Schrankenwahl::Immer);
      for (int n = 0; n < 40; ++n) {
        const extended e = zufall.Zwischen(1.0L, 10.0L) * (n % 2 == 0 ? 1e-12L : 1e-7L) * (n % 4 < 2 ? 1 : -1);
        const KoeffVektor k = ordnung == 1 ? Vektor(1.0L + e, 0.5L, 0.5L) : Vektor(1.0L + e, 1e-3L, 0.0L);
        Urteilen(mit, ohne, grenzen, k, band, ordnung, "ordnung " + std::to_string(ordnung) + " Vektor " + std::to_string(n),
                 false);
      }
    }
  }
}

}  // namespace
}  // namespace holdeq
