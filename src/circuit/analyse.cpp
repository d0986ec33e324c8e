#include "circuit/analyse.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace holdeq {

namespace {

using Komplex = std::complex<extended>;

// DC gain of the divider or the gain stage (1 without them).
extended KFaktor(const Aufbau& au, const Teile& t) {
  if (au.teiler) return t[kRb] / (t[kRa] + t[kRb]);
  if (au.verstaerker) return 1.0L + t[kR4] / t[kR3];
  return 1.0L;
}

// Noise gain 1/β of the mfb op-amp at ω (rad/s): feedback from the output to the inverting
// input through C2 and through R2 – node A – R3, node A loaded by R1 and C1 to ground.
extended MfbRauschverstaerkung(const Teile& t, extended omega) {
  const Komplex y1 = 1.0L / t[kR1], y2 = 1.0L / t[kR2], y3 = 1.0L / t[kR3];
  const Komplex yc1(0.0L, omega * t[kC1]), yc2(0.0L, omega * t[kC2]);
  const Komplex knoten_a = y1 + y2 + y3 + yc1;
  const Komplex beta = (yc2 * knoten_a + y2 * y3) / ((yc2 + y3) * knoten_a - y3 * y3);
  return 1.0L / std::abs(beta);
}

}  // namespace

Kennwerte KennwerteVon(const Aufbau& au, const Teile& t, extended omega_s) {
  Kennwerte k;
  switch (au.topologie) {
    case Topologie::lead:
      k.K = KFaktor(au, t);
      k.a = omega_s * t[kC1] * (t[kR1] + t[kR2]);
      k.b = omega_s * t[kC1] * t[kR1];
      break;
    case Topologie::sk: {
      k.K = KFaktor(au, t);
      const extended r1 = t[kR1] + (au.teiler ? t[kRa] * t[kRb] / (t[kRa] + t[kRb]) : 0.0L);
      k.a = omega_s * t[kC2] * (r1 + t[kR2]);
      k.b = omega_s * omega_s * r1 * t[kR2] * t[kC1] * t[kC2];
      break;
    }
    case Topologie::mfb:
      k.K = t[kR2] / t[kR1];
      k.a = omega_s * t[kC2] * (t[kR2] + t[kR3] + t[kR2] * t[kR3] / t[kR1]);
      k.b = omega_s * omega_s * t[kR2] * t[kR3] * t[kC1] * t[kC2];
      break;
  }
  return k;
}

Nutzband::Nutzband(extended fmax) {
  for (int i = 0; i <= 1000; ++i) {
    const extended x = static_cast<extended>(i) * fmax / 1000.0L;
    const extended u = std::numbers::pi_v<extended> * x;
    const extended si = i == 0 ? 1.0L : std::sin(u) / u;
    x_.push_back(x);
    x2_.push_back(static_cast<double>(x * x));
    si2_.push_back(static_cast<double>(si * si));
    kehr_si2_.push_back(static_cast<double>(1.0L / (si * si)));
  }
}

extended Nutzband::FehlerDb(int ordnung, const Kennwerte& k) const {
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
    const double groesster = K2 / tief, kleinster = K2 / hoch;
    hoch = groesster, tief = kleinster;
  }
  const extended fehler =
      std::max(std::sqrt(static_cast<extended>(hoch)) - 1.0L, 1.0L - std::sqrt(static_cast<extended>(tief)));
  return 20.0L * std::log10(1.0L + fehler);
}

extended Gbw(const Aufbau& au, const Teile& t, extended fs, const Nutzband& band) {
  const extended omega_s = 2.0L * std::numbers::pi_v<extended> * fs;
  const Kennwerte k = KennwerteVon(au, t, omega_s);
  const extended k_u2 = au.verstaerker ? 1.0L + t[kR4] / t[kR3] : 0.0L;
  extended bedarf = 0.0L;  // max of x · gain over the band and the op-amps
  for (extended x : band.X()) {
    extended g = k_u2;  // U2: non-inverting, noise gain = gain = 1 + R4/R3
    const extended x2 = x * x;
    switch (au.topologie) {
      case Topologie::lead:  // non-inverting: noise gain = gain of the stage
        g = std::max(g, std::sqrt((1.0L + k.a * k.a * x2) / (1.0L + k.b * k.b * x2)));
        break;
      case Topologie::sk: {  // follower (noise gain 1) with the low-pass response at its output
        const extended r = 1.0L - k.b * x2;
        g = std::max({g, 1.0L, 1.0L / std::sqrt(r * r + k.a * k.a * x2)});
        break;
      }
      case Topologie::mfb: {
        const extended r = 1.0L - k.b * x2;
        g = std::max({g, k.K / std::sqrt(r * r + k.a * k.a * x2), MfbRauschverstaerkung(t, omega_s * x)});
        break;
      }
    }
    bedarf = std::max(bedarf, x * g);
  }
  return 100.0L * fs * bedarf;
}

}  // namespace holdeq
