#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "design/gleitkomma.h"
#include "design/guete.h"
#include "design/kriterium.h"
#include "design/models.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

// With K = 0 the model is 0 at every sample, so each term is (−1)^8 = 1 and Guete counts samples.
TEST(Guete, TakesEverySampleFromZeroToTheEdge) {
  struct Fall {
    extended df, fmax;
    int anzahl;
  };
  const Fall faelle[] = {
      {0.005L, 0.5L, 101},     {0.001L, 0.5L, 501},           {0.0005L, 0.5L, 1001},
      {0.00025L, 0.5L, 2001},  {0.005L, Bandgrenze(8), 21},   {0.00025L, Bandgrenze(8), 401},
      {0.0005L, Bandgrenze(6), 401}, {0.001L, Bandgrenze(1), 451},
      {0.005L, 0.5L + 5e-7L, 101},  // within the tolerance of the sample at 0.5
      {0.25L, 0.0L, 1},             // the sample at 0 alone
  };
  for (byte o = 1; o <= 2; ++o) {
    for (const Fall& f : faelle) {
      EXPECT_EQ(Bits(Guete(Vektor(0.0L, 1.0L, 2.0L), {f.fmax, f.df}, o)), Bits(static_cast<extended>(f.anzahl)))
          << "ordnung " << o << " df " << static_cast<double>(f.df) << " fmax " << static_cast<double>(f.fmax);
    }
  }
}

// The sum runs over the accumulated f = 0, df, df+df, … up to fmax, in this order.
TEST(Guete, SumsTheEighthPowersInOrder) {
  const struct {
    extended df;
    int anzahl;
  } schritte[] = {{0.005L, 101}, {0.00025L, 2001}};
  for (const auto& schritt : schritte) {
    const extended df = schritt.df;
    for (byte o : std::initializer_list<byte>{0, 1, 2}) {
      const KoeffVektor k = Vektor(1.01L, 0.9L, o == 1 ? 0.2L : 1.9L);
      extended sum = 0.0L, f = -df, letztes_f = 0.0L;
      for (int i = 0; i < schritt.anzahl; ++i) {
        f = f + df;
        const extended e = Si(f) * BetragEntz(k, f, o) - 1.0L;
        sum = sum + e * e * e * e * e * e * e * e;
        letztes_f = f;
      }
      EXPECT_LT(fabsl(letztes_f - 0.5L), 1e-17L);
      EXPECT_EQ(Bits(Guete(k, {0.5L, df}, o)), Bits(sum)) << "ordnung " << int{o};
    }
  }
  // K = 1 and a = b in order 1: the criterion of the hold alone, which order 0 gives too.
  const Band band{0.5L, 0.0005L};
  const extended ohne_entzerrer = Guete(Vektor(1.0L, 0.4L, 0.4L), band, 1);
  EXPECT_EQ(Bits(ohne_entzerrer), Bits(Guete(Vektor(9.0L, 9.0L, 9.0L), band, 0)));
  EXPECT_GT(ohne_entzerrer, 0.0L);
}

TEST(Guete, UnreachableEdgeRaisesInsteadOfLooping) {
  struct Fall {
    extended df, fmax;
  };
  const Fall faelle[] = {
      {0.005L, 0.5025L},   // half-way between two samples
      {0.005L, 0.500002L}, // just beyond the tolerance
      {0.005L, -0.1L},     // below the first sample
      {0.0L, 0.5L},        // no step at all
      {-0.005L, 0.5L},
      {1e-30L, 0.5L},      // f + df would round to f long before the edge
      {1e-9L, 0.5L},       // 5e8 steps
  };
  for (const Fall& f : faelle) {
    try {
      Guete(Vektor(1.0L, 1.0L, 0.3L), {f.fmax, f.df}, 1);
      ADD_FAILURE() << "df " << static_cast<double>(f.df) << " fmax " << static_cast<double>(f.fmax);
    } catch (const GleitkommaFehler&) {
      ADD_FAILURE() << "a floating-point fault instead of the unreachable edge";
    } catch (const BandgrenzeFehler&) {
    }
  }
}

TEST(Guete, FaultAtOneSampleRaises) {
  // Samples 0, 0.25, 0.5: at 0.25, a = 0 and x²·b = 1 make the radicand 0.
  try {
    Guete(Vektor(1.0L, 0.0L, 16.0L), {0.5L, 0.25L}, 2);
    ADD_FAILURE() << "no fault";
  } catch (const GleitkommaFehler& e) {
    EXPECT_EQ(e.Art(), GleitkommaArt::DivisionDurchNull);
  }
  // A term whose eighth power overflows.
  try {
    Guete(Vektor(1e700L, 1.0L, 1.0L), {0.5L, 0.25L}, 1);
    ADD_FAILURE() << "no fault";
  } catch (const GleitkommaFehler& e) {
    EXPECT_EQ(e.Art(), GleitkommaArt::Ueberlauf);
  }
}

// Each call of a criterion object counts, also one that faults.
TEST(Guete, CriterionObjectsCountTheirEvaluations) {
  GueteKriterium guete({0.5L, 0.005L}, 1);
  for (int i = 0; i < 3; ++i) guete.Bewerten(Vektor(1.0L, 1.0L, 0.3L), keine_schwelle);
  EXPECT_EQ(guete.Auswertungen(), 3u);
  GueteKriterium fehler({0.5L, 0.25L}, 2);
  EXPECT_THROW(fehler.Bewerten(Vektor(1.0L, 0.0L, 16.0L), keine_schwelle), GleitkommaFehler);
  EXPECT_EQ(fehler.Auswertungen(), 1u);
}

}  // namespace
}  // namespace holdeq
