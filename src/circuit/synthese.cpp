#include "circuit/synthese.h"

#include <cmath>
#include "zahl/mathe.h"

namespace holdeq {

namespace {

// Resistance of Ra ∥ Rb, the divider's source resistance (0 without divider).
extended Quellwiderstand(const Aufbau& au, const Teile& t) {
  return au.teiler ? t[kRa] * t[kRb] / (t[kRa] + t[kRb]) : 0.0L;
}

// √d of a discriminant; a negative d within rounding noise of s² counts as 0. False when d < 0.
bool Wurzel(extended d, extended s2, extended& w) {
  if (d < 0.0L) {
    if (d < -1e-12L * s2) return false;
    d = 0.0L;
  }
  w = sqrt(d);
  return true;
}

}  // namespace

void IdealeTeile(const Aufbau& au, const Koeffizienten& z, extended omega_s, extended r0, Teile& t) {
  t.fill(0.0L);
  if (au.teiler) t[kRa] = (1.0L - z.K) * r0, t[kRb] = z.K * r0;
  if (au.verstaerker) t[kR3] = r0, t[kR4] = (z.K - 1.0L) * r0;
  const extended ta = z.a / omega_s;               // seconds
  const extended tb2 = z.b / (omega_s * omega_s);  // seconds² (order 2)
  switch (au.topologie) {
    case Topologie::lead:  // R1 + R2 = r0
      t[kC1] = ta / r0;
      break;
    case Topologie::sk:  // R1 + Ra ∥ Rb = R2 = r0, C1/C2 = 4·Q²
      t[kC2] = ta / (2.0L * r0);
      t[kC1] = 2.0L * tb2 / (r0 * ta);
      break;
    case Topologie::mfb:  // R2 = r0, R3 = r0/(1 + K), R1 = r0/K, C1/C2 = 4·(1 + K)·Q²
      t[kC2] = ta / (2.0L * r0);
      t[kC1] = 2.0L * (1.0L + z.K) * tb2 / (r0 * ta);
      break;
  }
  FilterWiderstaende(au, z, omega_s, t);
}

bool FilterWiderstaende(const Aufbau& au, const Koeffizienten& z, extended omega_s, Teile& t, bool kleine_wurzel) {
  const extended ta = z.a / omega_s;
  const extended tb2 = z.b / (omega_s * omega_s);
  switch (au.topologie) {
    case Topologie::lead: {
      // (1 + s·C1·(R1 + R2))/(1 + s·C1·R1).
      t[kR1] = z.b / omega_s / t[kC1];
      t[kR2] = ta / t[kC1] - t[kR1];
      return t[kR2] > 0.0L;
    }
    case Topologie::sk: {
      // 1/(1 + s·C2·(R1' + R2) + s²·R1'·R2·C1·C2) with R1' = R1 + Ra ∥ Rb.
      const extended summe = ta / t[kC2], produkt = tb2 / (t[kC1] * t[kC2]);
      extended w;
      if (!Wurzel(summe * summe / 4.0L - produkt, summe * summe, w)) return false;
      const extended r1_gesamt = summe / 2.0L + (kleine_wurzel ? -w : w);
      t[kR2] = produkt / r1_gesamt;
      t[kR1] = r1_gesamt - Quellwiderstand(au, t);
      return t[kR1] > 0.0L && t[kR2] > 0.0L;
    }
    case Topologie::mfb: {
      // −(R2/R1)/(1 + s·C2·(R2 + R3 + R2·R3/R1) + s²·R2·R3·C1·C2) with R1 = R2/K:
      // (1 + K)·R3² − S·R3 + P = 0.
      const extended summe = ta / t[kC2], produkt = tb2 / (t[kC1] * t[kC2]);
      extended w;
      if (!Wurzel(summe * summe - 4.0L * (1.0L + z.K) * produkt, summe * summe, w)) return false;
      t[kR3] = (summe + (kleine_wurzel ? -w : w)) / (2.0L * (1.0L + z.K));
      t[kR2] = produkt / t[kR3];
      t[kR1] = t[kR2] / z.K;
      return t[kR3] > 0.0L;
    }
  }
  return false;
}

}  // namespace holdeq
