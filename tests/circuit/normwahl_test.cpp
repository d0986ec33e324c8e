// The choice of standard values: brute force over the whole neighbourhood finds no combination
// with a smaller error than the one chosen, and the choice is never worse than rounding each
// resistor on its own with the larger root (the former rule).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "circuit/aufbau.h"
#include "circuit/synthese.h"
#include "design/minimax.h"
#include "fenster_entwurf.h"
#include "pruefhilfe.h"
#include "support/nahe.h"

namespace holdeq {
namespace {

struct Nachbarschaft {
  Aufbau au;
  Koeffizienten z;
  extended omega_s;
  Teile ideal;
  Opamp op;
};

// The circuit's shape, target, ideal parts and the op-amp the choice is made with.
Nachbarschaft Bilden(const SchaltungsAufgabe& A, const Schaltung& s) {
  std::vector<Hinweis> h;
  Nachbarschaft n;
  EXPECT_TRUE(ZielBilden(A, n.z, h));
  n.au = AufbauFuer(A, n.z, h);
  n.omega_s = 2.0L * std::numbers::pi_v<extended> * A.fs;
  IdealeTeile(n.au, n.z, n.omega_s, s.r_pegel, n.ideal);
  n.op = A.gbw_hz ? Opamp{false, *A.gbw_hz} : Opamp{};
  return n;
}

// Every combination of the neighbourhood, each with its error: capacitors two below and two above,
// the K resistors one below and one above, both roots, each filter resistor one below and one above.
extended BruteKraft(const SchaltungsAufgabe& A, const Nachbarschaft& n, const Nutzband& band) {
  const bool c2 = Vorhanden(n.au, kC2), k = n.au.teiler || n.au.verstaerker;
  const int k1 = n.au.teiler ? kRa : kR3, k2 = n.au.teiler ? kRb : kR4;
  auto liste = [](bool da, Reihe r, extended v, int je) { return da ? Nachbarn(r, v, je) : std::vector<extended>{0}; };
  std::vector<int> filter{kR1, kR2};
  if (n.au.topologie == Topologie::mfb) filter.push_back(kR3);
  extended kleinster = std::numeric_limits<extended>::infinity();
  for (extended w1 : Nachbarn(A.reihe_c, n.ideal[kC1], 2))
    for (extended w2 : liste(c2, A.reihe_c, n.ideal[kC2], 2))
      for (extended ka : liste(k, A.reihe_r, n.ideal[k1], 1))
        for (extended kb : liste(k, A.reihe_r, n.ideal[k2], 1))
          for (bool klein : {false, true}) {
            Teile t = n.ideal;
            t[kC1] = w1;
            if (c2) t[kC2] = w2;
            if (k) t[k1] = ka, t[k2] = kb;
            if (!FilterWiderstaende(n.au, n.z, n.omega_s, t, klein)) continue;
            const std::size_t kombinationen = std::size_t{1} << filter.size();
            for (std::size_t m = 0; m < kombinationen; ++m) {
              Teile u = t;
              for (std::size_t i = 0; i < filter.size(); ++i) {
                const std::vector<extended> w = Nachbarn(A.reihe_r, t[filter[i]], 1);
                u[filter[i]] = w[(m >> i) & 1 ? w.size() - 1 : 0];
              }
              kleinster = std::min(kleinster, band.FehlerDb(Uebertragung(n.au, u, n.omega_s, n.op)));
            }
          }
  return kleinster;
}

// The former rule: each capacitor's neighbour below or above, the divider or gain resistors and
// the filter resistors (larger root) rounded on their own; its smallest error with ideal op-amps.
extended Frueher(const SchaltungsAufgabe& A, const Nachbarschaft& n, const Nutzband& band) {
  const bool c2 = Vorhanden(n.au, kC2);
  Teile basis = n.ideal;
  for (int r : {kRa, kRb, kR3, kR4})
    if (Vorhanden(n.au, r) && (r != kR3 || n.au.verstaerker)) basis[r] = Normwert(A.reihe_r, n.ideal[r]);
  const auto [c1u, c1o] = Nachbarwerte(A.reihe_c, n.ideal[kC1]);
  const auto [c2u, c2o] = c2 ? Nachbarwerte(A.reihe_c, n.ideal[kC2]) : std::pair<extended, extended>{0, 0};
  extended kleinster = std::numeric_limits<extended>::infinity();
  for (extended w1 : {c1u, c1o})
    for (extended w2 : {c2u, c2o}) {
      Teile t = basis;
      t[kC1] = w1;
      if (c2) t[kC2] = w2;
      if (!FilterWiderstaende(n.au, n.z, n.omega_s, t)) continue;
      for (int r : {kR1, kR2, kR3})
        if (Vorhanden(n.au, r) && (r != kR3 || n.au.topologie == Topologie::mfb)) t[r] = Normwert(A.reihe_r, t[r]);
      kleinster = std::min(kleinster, band.FehlerDb(A.ordnung, KennwerteVon(n.au, t, n.omega_s)));
    }
  return kleinster;
}

struct Fall {
  const char* name;
  SchaltungsAufgabe aufgabe;
  extended hoechstens;  // db_norm at most this, where a combination that good is known
};

std::vector<Fall> Faelle() {
  std::vector<Fall> f;
  // Order 2 after the first redraw, as mfb at 1 MHz with E12: formerly 1.671 dB.
  SchaltungsAufgabe A =
      test::Aufgabe(2, Topologie::mfb, 1.0009765625L, 0.64736328125L, 1.8021484375L, Reihe::E12, 1e6L);
  A.r_pegel = 1e4L;
  f.push_back({"mfb E12 1 MHz", A, 0.0455L});
  // The minimax optimum at f_max 0.45 with E24: formerly 0.174 dB.
  const Koeffizienten opt = MinimaxOptimum(2, 0.45L).k;
  A = test::Aufgabe(2, Topologie::sk, opt.K, opt.a, opt.b, Reihe::E24, 48000.0L, 0.45L);
  A.r_pegel = 1e4L;
  f.push_back({"sk Optimum 0.45 E24", A, 0.0079L});
  A.topologie = Topologie::mfb;
  f.push_back({"mfb Optimum 0.45 E24", A, 1.0L});
  f.push_back({"lead Teiler E96", test::Aufgabe(1, Topologie::lead, 0.97L, 2.45L, 0.245L, Reihe::E96), 1.0L});
  A = test::Aufgabe(2, Topologie::sk, 0.98L, 0.9L, 2.05L, Reihe::E48, 44100.0L, 0.3L);
  A.reihe_c = Reihe::E12;
  f.push_back({"sk Teiler R E48, C E12", A, 1.0L});
  A = test::Referenz2(Topologie::sk);
  A.reihe_r = A.reihe_c = Reihe::E24;
  A.gbw_hz = 10e6L;  // chosen with the op-amp given
  A.vorverzerren = false;
  f.push_back({"sk U2 mit 10 MHz", A, 1.0L});
  A = test::Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.3L, Reihe::E12, 1e6L);
  A.gbw_hz = 50e6L;
  A.vorverzerren = false;
  f.push_back({"lead U2 mit 50 MHz", A, 1.0L});
  return f;
}

TEST(Normwahl, NoCombinationOfTheNeighbourhoodIsBetter) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(f.name);
    const SchaltungsAufgabe& A = f.aufgabe;
    const Schaltung s = SchaltungEntwerfen(A);
    const Nachbarschaft n = Bilden(A, s);
    const Nutzband band(A.fmax);
    const extended gewaehlt = A.gbw_hz ? s.db_op_norm : s.db_norm;
    EXPECT_PRED_FORMAT3(test::Nahe, gewaehlt, BruteKraft(A, n, band), 1e-9L);
    EXPECT_LE(s.db_norm, f.hoechstens);
    if (!A.gbw_hz) {
      EXPECT_LE(s.db_norm, Frueher(A, n, band) + 1e-9L);
    }
  }
}

}  // namespace
}  // namespace holdeq
