#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/gleitkomma.h"
#include "design/minimieren.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

// A criterion of k[1] alone that records every point it is asked about.
struct Protokoll {
  std::function<extended(extended)> f;
  std::vector<extended> punkte;
  FunktionsKriterium kriterium{[this](const KoeffVektor& k) {
    punkte.push_back(k[1]);
    return f(k[1]);
  }};
  explicit Protokoll(std::function<extended(extended)> fn) : f(std::move(fn)) {}
};

AktivMaske Maske(std::initializer_list<int> aktive) {
  AktivMaske m{};
  for (int i : aktive) m[i] = true;
  return m;
}

constexpr extended s = 0.0625L;  // a binary step, so that every move below is exact

// Minimum at s: the first pass accepts +s, the pattern pass overshoots and fails; then only
// failed passes with halved steps around s remain until the step limit.
TEST(Minimieren, PatternMoveFailedPassAndHalving) {
  Protokoll p([](extended x) { return (x - s) * (x - s) + 0.5L; });
  KoeffVektor koeff{};
  extended rest = -1.0L;
  Minimieren(p.kriterium, 1, koeff, Maske({1}), rest, 100, s, s / 4096);
  const std::vector<extended> anfang(p.punkte.begin(), p.punkte.begin() + 8);
  // start, +s accepted (no minus trial), pattern point 2s: 3s and s rejected, pass failed;
  // next pass from the base s (delta dropped) with s/2, then s/4.
  EXPECT_EQ(anfang, (std::vector<extended>{0, s, 3 * s, s, 1.5L * s, 0.5L * s, 1.25L * s, 0.75L * s}));
  // 13 failed passes (s down to s/4096, which is still used) after the one success.
  EXPECT_EQ(p.punkte.size(), 1u + 1u + 13u * 2u);
  EXPECT_EQ(koeff[1], s);
  EXPECT_EQ(rest, 0.5L);
}

TEST(Minimieren, PatternGrowsWhilePlusTrialsSucceed) {
  // Falling everywhere: each pass accepts its plus trial and only that.
  Protokoll p([](extended x) { return expl(-x); });
  KoeffVektor koeff{};
  extended rest = 0.0L;
  Minimieren(p.kriterium, 1, koeff, Maske({1}), rest, 2, s, 1e-5L);
  // delta s, 2s, 3s after the three passes; the base moves by 6s in all.
  EXPECT_EQ(p.punkte, (std::vector<extended>{0, s, 3 * s, 6 * s}));
  EXPECT_EQ(koeff[1], 6 * s);
  EXPECT_EQ(Bits(rest), Bits(expl(-6 * s)));

  // Rising: the plus trials of the first two passes fail and their minus trials succeed; the
  // third pass starts at the pattern point −5s, where the plus trial −4s is already better.
  Protokoll q([](extended x) { return expl(x); });
  koeff = KoeffVektor{};
  Minimieren(q.kriterium, 1, koeff, Maske({1}), rest, 2, s, 1e-5L);
  EXPECT_EQ(q.punkte, (std::vector<extended>{0, s, -s, -s, -3 * s, -4 * s}));
  EXPECT_EQ(koeff[1], -4 * s);
}

TEST(Minimieren, AtMostItmaxPlusOnePasses) {
  for (int grenze : {0, 1, 100, 255}) {
    Protokoll p([](extended x) { return expl(-x); });
    KoeffVektor koeff{};
    extended rest = 0.0L;
    Minimieren(p.kriterium, 1, koeff, Maske({1}), rest, static_cast<byte>(grenze), 0.05L, 1e-5L);
    EXPECT_EQ(p.punkte.size(), 1u + static_cast<unsigned>(grenze) + 1u) << "itmax " << grenze;
  }
}

// Nothing can be accepted: 13 failed passes of two trials per active coordinate, koeff kept.
TEST(Minimieren, StepLimitAfterThirteenFailedPasses) {
  struct Fall {
    AktivMaske aktiv;
    extended wert;
    unsigned m;
  };
  const Fall faelle[] = {
      {Maske({1, 2, 3}), 0.25L, 3}, {Maske({2}), 0.25L, 1}, {Maske({}), 0.25L, 0},
      {Maske({1, 2, 3}), 0.0L, 3},  // nothing is below 0
      {Maske({4, 5}), 0.25L, 0},    // active only above n
  };
  for (const Fall& f : faelle) {
    unsigned aufrufe = 0;
    FunktionsKriterium konstant([&](const KoeffVektor&) {
      ++aufrufe;
      return f.wert;
    });
    KoeffVektor koeff = Vektor(1.0L, 2.0L, 3.0L);
    extended rest = -1.0L;
    Minimieren(konstant, 3, koeff, f.aktiv, rest, 100, 0.05L, 1e-5L);
    EXPECT_EQ(aufrufe, 1u + 13u * 2u * f.m);
    EXPECT_EQ(koeff, Vektor(1.0L, 2.0L, 3.0L));
    EXPECT_EQ(Bits(rest), Bits(f.wert));
  }
}

// A trial must be strictly below 0.999·qbest; exactly 0.999·qbest is rejected.
TEST(Minimieren, AcceptanceIsStrictlyBelowTheFactor) {
  struct Fall {
    extended versuchswert;
    bool angenommen;
  };
  const Fall faelle[] = {
      {0.999L * 3.0L, false},
      {nextafterl(0.999L * 3.0L, 0.0L), true},
      {0.9995L * 3.0L, false},  // an improvement, but by less than 0.1 %
  };
  for (const Fall& f : faelle) {
    Protokoll p([&](extended x) { return x == 0.0L ? 3.0L : f.versuchswert; });
    KoeffVektor koeff{};
    extended rest = 0.0L;
    Minimieren(p.kriterium, 1, koeff, Maske({1}), rest, 0, s, 1e-5L);
    EXPECT_EQ(koeff[1], f.angenommen ? s : 0.0L);
    EXPECT_EQ(Bits(rest), Bits(f.angenommen ? f.versuchswert : 3.0L));
  }
}

// Each later coordinate is judged against the newest qbest of the same pass.
TEST(Minimieren, LaterCoordinatesFaceTheNewestBest) {
  std::vector<KoeffVektor> punkte;
  FunktionsKriterium kriterium([&](const KoeffVektor& k) {
    punkte.push_back(k);
    // 1 at the start; +s on k[1] gives 0.5; +s on k[2] alone would give 0.6, together 0.55.
    return 1.0L - (k[1] > 0 ? 0.5L : 0.0L) + (k[2] > 0 ? (k[1] > 0 ? 0.05L : -0.4L) : 0.0L);
  });
  KoeffVektor koeff{};
  extended rest = 0.0L;
  Minimieren(kriterium, 2, koeff, Maske({1, 2}), rest, 0, s, 1e-5L);
  ASSERT_EQ(punkte.size(), 4u);
  EXPECT_EQ(punkte[2], Vektor(s, s, 0.0L));   // 0.55 is above 0.999·0.5: rejected
  EXPECT_EQ(punkte[3], Vektor(s, -s, 0.0L));  // 0.5 again: rejected
  EXPECT_EQ(koeff, Vektor(s, 0.0L, 0.0L));
  EXPECT_EQ(rest, 0.5L);
}

TEST(Minimieren, InactiveCoordinatesAndThoseAboveNStayPut) {
  KoeffVektor koeff{};
  for (int i = 1; i <= 10; ++i) koeff[i] = 10.0L + i;
  const KoeffVektor start = koeff;
  bool unveraendert = true;
  FunktionsKriterium kriterium([&](const KoeffVektor& k) {
    unveraendert = unveraendert && k[2] == start[2] && k[4] == start[4] && k[5] == start[5];
    return (k[1] - 1.0L) * (k[1] - 1.0L) + (k[3] + 2.0L) * (k[3] + 2.0L) + k[2] * k[2] + k[5] * k[5];
  });
  extended rest = 0.0L;
  Minimieren(kriterium, 4, koeff, Maske({1, 3, 5}), rest, 100, 0.05L, 1e-5L);
  EXPECT_TRUE(unveraendert);
  EXPECT_NE(koeff[1], start[1]);
  EXPECT_NE(koeff[3], start[3]);
  for (int i : {2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(Bits(koeff[i]), Bits(start[i])) << i;
}

// A fault ends the search with koeff at the last base point and restwert untouched.
TEST(Minimieren, FaultKeepsTheLastBasePoint) {
  int aufrufe = 0;
  FunktionsKriterium kriterium([&](const KoeffVektor& k) {
    if (++aufrufe == 4) GleitkommaMelden(GleitkommaArt::DivisionDurchNull);
    return expl(-k[1]);
  });
  KoeffVektor koeff{};
  extended rest = 42.0L;
  EXPECT_THROW(Minimieren(kriterium, 1, koeff, Maske({1}), rest, 100, s, 1e-5L), GleitkommaFehler);
  // Two successful passes (s, then 2s) moved the base to 3s; the third pass faulted.
  EXPECT_EQ(koeff[1], 3 * s);
  EXPECT_EQ(rest, 42.0L);
}

// The step arithmetic itself can overflow: that is a fault as well, and koeff stays at the base.
TEST(Minimieren, OverflowOfTheMoveRaises) {
  FunktionsKriterium kriterium([](const KoeffVektor& k) { return k[1] > 0 ? 0.0L : 1.0L; });
  KoeffVektor koeff = Vektor(-1.0L, 0.0L, 0.0L);
  extended rest = 7.0L;
  try {
    Minimieren(kriterium, 1, koeff, Maske({1}), rest, 5, 1e4932L, 1e-5L);
    ADD_FAILURE() << "no fault";
  } catch (const GleitkommaFehler& e) {
    EXPECT_EQ(e.Art(), GleitkommaArt::Ueberlauf);
  }
  EXPECT_EQ(koeff[1], -1.0L + 1e4932L);
  EXPECT_EQ(rest, 7.0L);
}

// A criterion that also answers comparisons from bounds f·(1 ∓ w), where `begrenzt` allows them
// (elsewhere, as the fast criterion outside its safe range, every comparison stays open).
class BegrenztesKriterium final : public Kriterium {
 public:
  BegrenztesKriterium(std::function<extended(const KoeffVektor&)> f, extended w,
                      std::function<bool(const KoeffVektor&)> begrenzt)
      : f_(std::move(f)), w_(w), begrenzt_(std::move(begrenzt)) {}
  int exakt = 0;      // exact values formed (Bewerten and Nachrechnen)
  int darunter = 0;   // acceptances from bounds
  int darueber = 0;   // rejections from bounds

 protected:
  extended Wert(const KoeffVektor& k, extended) override {
    ++exakt;
    return f_(k);
  }
  Vergleich Eingrenzen(const KoeffVektor& k, extended unter, extended ueber, Schranken& wert) override {
    if (!begrenzt_(k)) return Vergleich::Offen;
    const extended q = f_(k);
    const Schranken g{q * (1.0L - w_), q * (1.0L + w_)};
    const Vergleich v = Einordnen(g, unter, ueber);
    if (v == Vergleich::Darueber) ++darueber;
    if (v == Vergleich::Darunter) {
      ++darunter;
      wert = g;
    }
    return v;
  }
  bool MitSchranken() const override { return true; }

 private:
  std::function<extended(const KoeffVektor&)> f_;
  extended w_;
  std::function<bool(const KoeffVektor&)> begrenzt_;
};

// Comparing from bounds changes nothing: koeff, restwert, the evaluations and a fault are the
// literal search's, whether the bounds are exact, tight, as wide as the factor's 0.1 % or wider,
// and whether they are given everywhere, in part, or where the criterion then faults.
TEST(Minimieren, ComparingFromBoundsGivesTheLiteralSearch) {
  const auto schale = [](const KoeffVektor& k) {
    return (k[1] - 0.3L) * (k[1] - 0.3L) + 2.0L * (k[2] + 0.7L) * (k[2] + 0.7L) + (k[3] - 0.1L) * (k[3] - 0.1L) +
           1e-9L;
  };
  const auto ueberall = [](const KoeffVektor&) { return true; };
  const auto teils = [](const KoeffVektor& k) { return k[1] < 0.2L; };
  // Faults beyond k[2] < -0.5, where no bounds are given.
  const auto mit_fehler = [&](const KoeffVektor& k) {
    if (k[2] < -0.5L) GleitkommaMelden(GleitkommaArt::Ueberlauf);
    return schale(k);
  };
  const auto bis_fehler = [](const KoeffVektor& k) { return k[2] >= -0.5L; };
  struct Fall {
    const char* name;
    std::function<extended(const KoeffVektor&)> f;
    extended w;
    std::function<bool(const KoeffVektor&)> begrenzt;
    bool faellt = false;
  };
  const Fall faelle[] = {
      {"genau", schale, 0.0L, ueberall},      {"eng", schale, 1e-9L, ueberall},
      {"weit", schale, 1e-3L, ueberall},      {"weiter", schale, 1e-2L, ueberall},
      {"teils", schale, 1e-9L, teils},        {"Fehler", mit_fehler, 1e-9L, bis_fehler, true},
  };
  for (const Fall& f : faelle) {
    auto laufen = [&](Kriterium& kriterium, KoeffVektor& koeff, extended& rest) -> std::string {
      try {
        Minimieren(kriterium, 3, koeff, Maske({1, 2, 3}), rest, 60, 0.05L, 1e-6L);
      } catch (const GleitkommaFehler& e) {
        return e.what();
      }
      return "";
    };
    FunktionsKriterium woertlich(f.f);
    BegrenztesKriterium begrenzt(f.f, f.w, f.begrenzt);
    KoeffVektor k1{}, k2{};
    extended r1 = 5.0L, r2 = 5.0L;
    const std::string fehler1 = laufen(woertlich, k1, r1);
    const std::string fehler2 = laufen(begrenzt, k2, r2);
    EXPECT_EQ(fehler1.empty(), !f.faellt) << f.name;
    EXPECT_EQ(fehler2, fehler1) << f.name;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Bits(k2[i]), Bits(k1[i])) << f.name << " koeff " << i;
    EXPECT_EQ(Bits(r2), Bits(r1)) << f.name;
    EXPECT_EQ(begrenzt.Auswertungen(), woertlich.Auswertungen()) << f.name;
    EXPECT_GT(begrenzt.darunter, 0) << f.name;
    EXPECT_GT(begrenzt.darueber, 0) << f.name;
    // Exact values only where a comparison stayed open: far fewer than evaluations.
    EXPECT_LT(static_cast<std::uint64_t>(begrenzt.exakt), woertlich.Auswertungen()) << f.name;
  }
}

}  // namespace
}  // namespace holdeq
