#include "circuit/vorverzerrung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "circuit/aufbau.h"
#include "circuit/synthese.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

using Punkt = std::array<extended, 3>;  // ln K, ln a, and ln b (order 2) or w (order 1)

class Ziel {
 public:
  Ziel(const Aufbau& au, extended omega_s, extended r0, const Nutzband& band, const Opamp& op)
      : au_(au), omega_s_(omega_s), r0_(r0), band_(band), op_(op) {}

  // Order 1 keeps the ratio a/b = min(10, 1 + e^w) within the bound.
  Koeffizienten Zielwerte(const Punkt& p) const {
    Koeffizienten k{exp(p[0]), exp(p[1]), 0.0L};
    k.b = au_.topologie == Topologie::lead ? k.a / std::min(kVerhaeltnisMax, 1.0L + exp(p[2])) : exp(p[2]);
    return k;
  }
  Punkt PunktVon(const Koeffizienten& k) const {
    const extended w = au_.topologie == Topologie::lead ? log(k.a / k.b - 1.0L) : log(k.b);
    return {log(k.K), log(k.a), w};
  }
  // The in-band error with the op-amp; infinite where K leaves its side of 1 or the synthesis fails.
  extended operator()(const Punkt& p) const {
    const Koeffizienten k = Zielwerte(p);
    if ((au_.teiler && !(k.K < 1.0L)) || (au_.verstaerker && !(k.K > 1.0L)) || !isfinite(k.b))
      return std::numeric_limits<extended>::infinity();
    Teile t;
    IdealeTeile(au_, k, omega_s_, r0_, t);
    for (int r = 0; r < kRollen; ++r)
      if (Vorhanden(au_, r) && !(t[r] > 0.0L && isfinite(t[r]))) return std::numeric_limits<extended>::infinity();
    return band_.FehlerDb(Uebertragung(au_, t, omega_s_, op_));
  }

 private:
  const Aufbau& au_;
  extended omega_s_, r0_;
  const Nutzband& band_;
  const Opamp& op_;
};

// Nelder–Mead over the coordinates `frei` from p with steps `schritt`; p and its value become the
// best point found.
void NelderMead(const Ziel& f, Punkt& p, extended& wert, const std::array<bool, 3>& frei, extended schritt) {
  std::array<Punkt, 4> ecke;
  std::array<extended, 4> w;
  int n = 0;
  ecke[0] = p, w[0] = wert;
  for (int i = 0; i < 3; ++i) {
    if (!frei[i]) continue;
    ++n;
    ecke[n] = p;
    ecke[n][i] += schritt;
    w[n] = f(ecke[n]);
  }
  auto linear = [](const Punkt& a, const Punkt& b, extended t) {  // a + t·(b − a)
    Punkt r;
    for (int i = 0; i < 3; ++i) r[i] = a[i] + t * (b[i] - a[i]);
    return r;
  };
  for (int schritte = 0; schritte < 200; ++schritte) {
    // The best, the worst and the second worst corner.
    int best = 0, schlecht = 0;
    for (int k = 1; k <= n; ++k) {
      if (w[k] < w[best]) best = k;
      if (w[k] >= w[schlecht]) schlecht = k;
    }
    int zweit = best;
    for (int k = 0; k <= n; ++k)
      if (k != schlecht && w[k] >= w[zweit]) zweit = k;
    if (!(w[schlecht] - w[best] > 1e-12L * w[best])) break;
    Punkt mitte{};
    for (int k = 0; k <= n; ++k)
      if (k != schlecht)
        for (int i = 0; i < 3; ++i) mitte[i] += ecke[k][i] / n;
    const Punkt spiegel = linear(mitte, ecke[schlecht], -1.0L);
    const extended ws = f(spiegel);
    if (ws < w[best]) {
      const Punkt weiter = linear(mitte, ecke[schlecht], -2.0L);
      const extended ww = f(weiter);
      ecke[schlecht] = ww < ws ? weiter : spiegel, w[schlecht] = std::min(ww, ws);
    } else if (ws < w[zweit]) {
      ecke[schlecht] = spiegel, w[schlecht] = ws;
    } else {
      const Punkt innen = linear(mitte, ecke[schlecht], 0.5L);
      const extended wi = f(innen);
      if (wi < w[schlecht]) {
        ecke[schlecht] = innen, w[schlecht] = wi;
      } else {
        for (int k = 0; k <= n; ++k)
          if (k != best) ecke[k] = linear(ecke[best], ecke[k], 0.5L), w[k] = f(ecke[k]);
      }
    }
  }
  for (int k = 0; k <= n; ++k)
    if (w[k] < wert) p = ecke[k], wert = w[k];
}

}  // namespace

Koeffizienten Vorverzerren(const Aufbau& au, const Koeffizienten& z, extended omega_s, extended r0, const Nutzband& band,
                       const Opamp& op) {
  const Ziel f(au, omega_s, r0, band, op);
  Punkt p = f.PunktVon(z);
  extended wert = f(p);
  if (!isfinite(wert)) return z;
  // K = 1 without divider or gain stage has no part that could change it (mfb sets it by R2/R1).
  const std::array<bool, 3> frei{au.teiler || au.verstaerker || au.topologie == Topologie::mfb, true, true};
  const extended start = wert;
  for (extended schritt : {0.02L, 0.005L, 0.001L, 0.0002L}) NelderMead(f, p, wert, frei, schritt);
  return wert < start ? f.Zielwerte(p) : z;
}

}  // namespace holdeq
