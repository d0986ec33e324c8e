/*
 * Judges a circuit by how far its gain, multiplied by the sinc of the hold stage, strays from 1
 * within the band. An ideal op-amp goes through the closed-form coefficients of KennwerteVon, any
 * other through a transfer function evaluated as polynomials. Nutzband tabulates the squared
 * frequencies and sinc values once, so the many error passes work on squared magnitudes and take
 * roots only at the end. GbwBedarf searches over the same band for the op-amp speed at which the
 * response stays close enough to the ideal one.
 */
#include "circuit/analyse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "zahl/dezibel.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

// DC gain of the divider or the gain stage (1 without them).
extended KFaktor(const Aufbau& au, const Teile& t) {
  // The divider takes precedence over the gain stage if both are set. Ra = 10k with Rb = 30k gives
  // 0.75; R3 = R4 gives a gain of 2.
  if (au.teiler) return t[kRb] / (t[kRa] + t[kRb]);
  if (au.verstaerker) return 1.0L + t[kR4] / t[kR3];
  return 1.0L;
}

}  // namespace

// Frequencies are normalised to f_s, which is why each time constant is multiplied by omega_s. For
// the lead circuit a belongs to the numerator and b to the denominator; for the other two both
// belong to the denominator, b with s². With omega_s = 1e6, C1 = 1 nF, R1 = 100 and R2 = 900, the
// lead circuit has a = 1 and b = 0.1.
Koeffizienten KennwerteVon(const Aufbau& au, const Teile& t, extended omega_s) {
  Koeffizienten k;
  switch (au.topologie) {
    case Topologie::lead:
      k.K = KFaktor(au, t);
      k.a = omega_s * t[kC1] * (t[kR1] + t[kR2]);
      k.b = omega_s * t[kC1] * t[kR1];
      break;
    case Topologie::sk: {
      k.K = KFaktor(au, t);
      // Seen from the filter, the divider is a source with the resistance of Ra parallel to Rb,
      // which adds to R1: two 2k resistors add 1k.
      const extended r1 = t[kR1] + (au.teiler ? t[kRa] * t[kRb] / (t[kRa] + t[kRb]) : 0.0L);
      k.a = omega_s * t[kC2] * (r1 + t[kR2]);
      k.b = omega_s * omega_s * r1 * t[kR2] * t[kC1] * t[kC2];
      break;
    }
    case Topologie::mfb:
      // K is the magnitude of the gain; the inverting sign is dropped, as the error uses only
      // squares.
      k.K = t[kR2] / t[kR1];
      k.a = omega_s * t[kC2] * (t[kR2] + t[kR3] + t[kR2] * t[kR3] / t[kR1]);
      k.b = omega_s * omega_s * t[kR2] * t[kR3] * t[kC1] * t[kC2];
      break;
  }
  return k;
}

Nutzband::Nutzband(extended fmax) {
  for (int i = 0; i <= 1000; ++i) x_.push_back(static_cast<extended>(i) * fmax / 1000.0L);
  // The band edge first, then steps of 619 (prime to 1001) through the band.
  for (int k = 0; k <= 1000; ++k) {
    // The remainder is taken before the subtraction, so k = 0, 1, 2, 3 pick the indices 1000, 381,
    // 763, 144, and each index occurs once. x_ itself stays ascending, which Fmax relies on.
    const extended x = x_[static_cast<std::size_t>(1000 - k * 619 % 1001)];
    const extended u = std::numbers::pi_v<extended> * x;
    // The limit value 1 replaces 0/0 at x = 0.
    const extended si = x == 0.0L ? 1.0L : sin(u) / u;
    x2_.push_back(static_cast<double>(x * x));
    si2_.push_back(static_cast<double>(si * si));
    kehr_si2_.push_back(static_cast<double>(1.0L / (si * si)));
  }
}

extended Nutzband::FehlerDb(int ordnung, const Koeffizienten& k) const {
  // |G|² is monotonic in |G|: track the extremes of |G|² (order 2: of 1/|G|², no division), take
  // the roots once at the end.
  const double K2 = static_cast<double>(k.K * k.K), a2 = static_cast<double>(k.a * k.a), b = static_cast<double>(k.b),
               b2 = b * b;
  double hoch = 0.0, tief = std::numeric_limits<double>::infinity();
  const std::size_t n = x2_.size();
  if (ordnung == 1) {
    for (std::size_t i = 0; i < n; ++i) {
      const double g2 = si2_[i] * K2 * (1.0 + a2 * x2_[i]) / (1.0 + b2 * x2_[i]);
      hoch = std::max(hoch, g2), tief = std::min(tief, g2);
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const double r = 1.0 - b * x2_[i];
      const double kehr = (r * r + a2 * x2_[i]) * kehr_si2_[i];  // 1/|G|² · K²
      hoch = std::max(hoch, kehr), tief = std::min(tief, kehr);
    }
    // The extremes swap roles, as the smallest reciprocal belongs to the largest gain: K² = 1 and
    // tief = 0.25 give a largest |G|² of 4.
    const double groesster = K2 / tief, kleinster = K2 / hoch;
    hoch = groesster, tief = kleinster;
  }
  // The error is the larger of the overshoot and the shortfall: hoch = 1.21 and tief = 0.64 give
  // max(0.1, 0.2) = 0.2.
  const extended fehler =
      std::max(sqrt(static_cast<extended>(hoch)) - 1.0L, 1.0L - sqrt(static_cast<extended>(tief)));
  return BetragsfehlerDb(fehler);
}

namespace {

// |p(j·x)|² for x² = x2.
double Betrag2(const std::array<double, 6>& p, double x2) {
  // Even powers form the real part and odd powers the imaginary part, with signs alternating
  // because j² = −1. For p = {1, 2, 0, 0, 0, 0} and x2 = 4 this gives 1 + 4 · 2² = 17.
  const double re = p[0] - x2 * (p[2] - x2 * p[4]);
  const double im = p[1] - x2 * (p[3] - x2 * p[5]);  // divided by x
  return re * re + x2 * im * im;
}

}  // namespace

extended Nutzband::FehlerDb(const Rational& h, extended schranke) const {
  // An error above `schranke` shows as |G|² outside [(1 − e)², (1 + e)²].
  const double e = isinf(schranke) ? HUGE_VAL : static_cast<double>(pow(10.0L, schranke / 20.0L) - 1.0L);
  // From e = 1 on, no shortfall can exceed the limit, so the lower bound is 0 and never triggers.
  // An infinite `schranke` makes the upper bound infinite as well, and every frequency is visited.
  const double ober = (1.0 + e) * (1.0 + e), unter = e >= 1.0 ? 0.0 : (1.0 - e) * (1.0 - e);
  double hoch = 0.0, tief = std::numeric_limits<double>::infinity();
  const std::size_t n = x2_.size();
  // The loop values are n2/|G|², so the limits are turned over and scaled by n2 too: a gain that
  // is too high shows as a value below kehr_ober.
  if (h.n[1] == 0.0 && h.n[2] == 0.0 && h.n[3] == 0.0 && h.n[4] == 0.0 && h.n[5] == 0.0) {
    // A constant numerator, as in every order-2 circuit: the extremes of 1/|G|², no division.
    const double n2 = h.n[0] * h.n[0], kehr_ober = n2 / ober, kehr_unter = unter > 0.0 ? n2 / unter : HUGE_VAL;
    double klein = std::numeric_limits<double>::infinity(), gross = 0.0;
    // In blocks: the values of a block in one loop the compiler can vectorise, then their extremes.
    constexpr std::size_t kBlock = 16;
    double kehr[kBlock];
    for (std::size_t anfang = 0; anfang < n; anfang += kBlock) {
      // 1001 frequencies make 62 full blocks and a last one of 9.
      const std::size_t m = std::min(kBlock, n - anfang);
      for (std::size_t k = 0; k < m; ++k) kehr[k] = Betrag2(h.d, x2_[anfang + k]) * kehr_si2_[anfang + k];
      for (std::size_t k = 0; k < m; ++k) klein = std::min(klein, kehr[k]), gross = std::max(gross, kehr[k]);
      // After a stop the extremes cover only the blocks visited: enough to show the limit is
      // exceeded, but not the band's full error.
      if (klein < kehr_ober || gross > kehr_unter) break;
    }
    hoch = n2 / klein, tief = n2 / gross;
  } else {
    constexpr std::size_t kBlock = 16;
    double g2[kBlock];
    for (std::size_t anfang = 0; anfang < n; anfang += kBlock) {
      const std::size_t m = std::min(kBlock, n - anfang);
      for (std::size_t k = 0; k < m; ++k) {
        const double x2 = x2_[anfang + k];
        g2[k] = si2_[anfang + k] * Betrag2(h.n, x2) / Betrag2(h.d, x2);
      }
      for (std::size_t k = 0; k < m; ++k) hoch = std::max(hoch, g2[k]), tief = std::min(tief, g2[k]);
      if (hoch > ober || tief < unter) break;
    }
  }
  const extended fehler =
      std::max(sqrt(static_cast<extended>(hoch)) - 1.0L, 1.0L - sqrt(static_cast<extended>(tief)));
  return 20.0L * log10(1.0L + fehler);
}

extended Nutzband::AbweichungDb(const Rational& h, const Rational& bezug) const {
  // Starting both at 1 keeps the result from going below 0 dB.
  double hoch = 1.0, tief = 1.0;  // of |h|²/|bezug|²
  for (std::size_t i = 0; i < x2_.size(); ++i) {
    const double x2 = x2_[i];
    // Cross-multiplying the two quotients needs one division instead of three.
    const double q = Betrag2(h.n, x2) * Betrag2(bezug.d, x2) / (Betrag2(h.d, x2) * Betrag2(bezug.n, x2));
    hoch = std::max(hoch, q), tief = std::min(tief, q);
  }
  return 10.0L * std::max(log10(static_cast<extended>(hoch)), -log10(static_cast<extended>(tief)));
}

std::vector<double> Nutzband::Betraege2(const Rational& h) const {
  std::vector<double> b;
  // The results follow the scattered order of x2_, so entry i does not belong to X()[i].
  for (double x2 : x2_) b.push_back(Betrag2(h.n, x2) / Betrag2(h.d, x2));
  return b;
}

extended FehlerDb(const Aufbau& au, const Teile& t, extended omega_s, const Opamp& op, const Nutzband& band,
                  int ordnung, extended schranke) {
  // This path ignores `schranke` and always runs through the whole band.
  if (op.ideal) return band.FehlerDb(ordnung, KennwerteVon(au, t, omega_s));
  return band.FehlerDb(Uebertragung(au, t, omega_s, op), schranke);
}

extended GbwBedarf(const Aufbau& au, const Teile& t, extended omega_s, const Nutzband& band, extended grenze_db) {
  const Rational ideal = Uebertragung(au, t, omega_s, Opamp{});
  const extended fs = omega_s / (2.0L * std::numbers::pi_v<extended>);
  auto passt = [&](extended gbw) {
    return band.AbweichungDb(Uebertragung(au, t, omega_s, Opamp{false, gbw}), ideal) <= grenze_db;
  };
  // Halving down from far above finds the highest GBW that fails; below it the search stops.
  extended oben = 1e7L * fs;
  if (!passt(oben)) return std::numeric_limits<extended>::infinity();
  extended unten = oben / 2.0L;
  // From here on oben meets the limit; when the loop ends, unten does not.
  while (passt(unten)) {
    oben = unten, unten /= 2.0L;
    if (unten < 1e-6L * fs) return oben;  // no op-amp effect to speak of
  }
  while (oben / unten > extended(1.0L) + 1e-9L) {
    // The geometric mean halves the bracket on a logarithmic scale, so going from a ratio of 2 to
    // 1 + 1e-9 takes about 30 rounds.
    const extended mitte = sqrt(oben * unten);
    (passt(mitte) ? oben : unten) = mitte;
  }
  // oben is the side that passed its test, so the result meets the limit.
  return oben;
}

}  // namespace holdeq
