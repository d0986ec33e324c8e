#include "circuit/opamp.h"

#include <cmath>
#include <numbers>
#include "zahl/mathe.h"

namespace holdeq {

namespace {

using Komplex = std::complex<extended>;
constexpr extended eins = 1.0L;  // real + complex takes the complex's own real type
using Polynom = std::array<extended, 6>;  // coefficients of s⁰ … s⁵

Polynom Mal(const Polynom& p, const Polynom& q) {
  Polynom r{};
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = 0; i + j < r.size(); ++j) r[i + j] += p[i] * q[j];
  return r;
}

Polynom Plus(const Polynom& p, const Polynom& q, extended f = 1.0L) {
  Polynom r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = p[i] + f * q[i];
  return r;
}

// The op-amp's time constant A0/(2π·GBW) times ω_s: A(s) = A0/(1 + s·tau) in s = j·f/f_s.
extended Tau(extended omega_s, extended gbw_hz) {
  return kA0 * omega_s / (2.0L * std::numbers::pi_v<extended> * gbw_hz);
}

// Ra ∥ Rb, the divider's source resistance, and its ratio (0 and 1 without divider).
extended Quelle(const Aufbau& au, const Teile& t) { return au.teiler ? t[kRa] * t[kRb] / (t[kRa] + t[kRb]) : 0.0L; }
extended Teilerfaktor(const Aufbau& au, const Teile& t) { return au.teiler ? t[kRb] / (t[kRa] + t[kRb]) : 1.0L; }

struct Bruch {
  Polynom n{}, d{};
};

// The filter stage: lead, Sallen-Key follower or multiple feedback, fed by the divider's source.
Bruch Filterstufe(const Aufbau& au, const Teile& t, extended omega_s, const Opamp& op) {
  const extended tau = op.ideal ? 0.0L : Tau(omega_s, op.gbw_hz);
  Bruch b;
  switch (au.topologie) {
    case Topologie::lead: {  // β = (1 + s·b1)/(1 + s·a1); H = A/(1 + A·β)
      const extended a1 = omega_s * t[kC1] * (t[kR1] + t[kR2]), b1 = omega_s * t[kC1] * t[kR1];
      if (op.ideal) return {{1.0L, a1}, {1.0L, b1}};
      return {{kA0, kA0 * a1}, {1.0L + kA0, tau + a1 + kA0 * b1, tau * a1}};
    }
    case Topologie::sk: {
      // Nodes a (R1', R2, C1) and p (R2, C2), out = A/(1 + A)·V(p): with P = (1 + s·t2)·(1 + u + s·t1) − u,
      // H = A/((1 + A)·P − A·s·t1).
      const extended r1 = t[kR1] + Quelle(au, t);
      const extended t1 = omega_s * r1 * t[kC1], t2 = omega_s * t[kR2] * t[kC2], u = r1 / t[kR2];
      const Polynom P{1.0L, t1 + t2 * (1.0L + u), t1 * t2};
      if (op.ideal) return {{1.0L}, Plus(P, {0.0L, t1}, -1.0L)};
      return {{kA0}, Plus(Mal({1.0L + kA0, tau}, P), {0.0L, t1}, -kA0)};
    }
    case Topologie::mfb: {
      // Node a (R1, R2, R3, C1), inverting input m (R3, C2), V(m) = −out/A; y = R2·Y(a).
      const extended rho = t[kR2] / t[kR3], k = t[kR2] / t[kR1];
      const Polynom y{k + 1.0L + rho, omega_s * t[kR2] * t[kC1]};
      const extended t3 = omega_s * t[kR3] * t[kC2];
      const Polynom ideal = Plus({1.0L}, Mal(y, {0.0L, t3}));
      if (op.ideal) return {{k}, ideal};
      const Polynom rest = Plus(Mal(y, {1.0L, t3}), {rho}, -1.0L);
      return {{kA0 * k}, Plus(Mal({kA0}, ideal), Mal({1.0L, tau}, rest))};
    }
  }
  return b;
}

}  // namespace

int Opamps(const Aufbau& au) { return au.verstaerker ? 2 : 1; }

Rational Uebertragung(const Aufbau& au, const Teile& t, extended omega_s, const Opamp& op) {
  Bruch h = Filterstufe(au, t, omega_s, op);
  const extended kt = Teilerfaktor(au, t);
  for (extended& k : h.n) k *= kt;
  if (au.verstaerker) {  // non-inverting, β = R3/(R3 + R4) = 1/K2
    const extended k2 = 1.0L + t[kR4] / t[kR3];
    if (op.ideal) {
      for (extended& k : h.n) k *= k2;
    } else {
      h.n = Mal(h.n, {kA0 * k2});
      h.d = Mal(h.d, {k2 + kA0, k2 * Tau(omega_s, op.gbw_hz)});
    }
  }
  Rational r;
  const extended d0 = h.d[0];
  for (std::size_t i = 0; i < r.n.size(); ++i) {
    r.n[i] = static_cast<double>(h.n[i] / d0);
    r.d[i] = static_cast<double>(h.d[i] / d0);
  }
  return r;
}

Komplex Schleifenverstaerkung(const Aufbau& au, const Teile& t, extended omega_s, extended gbw_hz, int nr, extended x) {
  const Komplex s(0.0L, x);
  const Komplex A = kA0 / (eins + s * Tau(omega_s, gbw_hz));
  if (nr == 1) return A * (t[kR3] / (t[kR3] + t[kR4]));
  switch (au.topologie) {
    case Topologie::lead: {
      const extended a1 = omega_s * t[kC1] * (t[kR1] + t[kR2]), b1 = omega_s * t[kC1] * t[kR1];
      return A * (eins + s * b1) / (eins + s * a1);
    }
    case Topologie::sk: {
      // Negative feedback straight to the inverting input, positive through C1, R2, C2 to p:
      // T = A·(1 − V(p)/V(out)) = A·(P − s·t1)/P.
      const extended r1 = t[kR1] + Quelle(au, t);
      const extended t1 = omega_s * r1 * t[kC1], t2 = omega_s * t[kR2] * t[kC2], u = r1 / t[kR2];
      const Komplex P = (eins + s * t2) * (eins + u + s * t1) - u;
      return A * (P - s * t1) / P;
    }
    case Topologie::mfb: {
      // β = V(m)/V(out) with the input at ground: through C2, and through R2 – node a – R3.
      const extended omega = omega_s * x;
      const Komplex g1 = 1.0L / t[kR1], g2 = 1.0L / t[kR2], g3 = 1.0L / t[kR3];
      const Komplex c1(0.0L, omega * t[kC1]), c2(0.0L, omega * t[kC2]);
      const Komplex y = g1 + g2 + g3 + c1;
      return A * (c2 * y + g2 * g3) / ((g3 + c2) * y - g3 * g3);
    }
  }
  return A;
}

extended Phasenrand(const Aufbau& au, const Teile& t, extended omega_s, extended gbw_hz, int nr) {
  // From a decade below the op-amp's pole, where |T| ≈ A0·β(0), to far above its unity gain.
  const extended g = gbw_hz * 2.0L * std::numbers::pi_v<extended> / omega_s;  // GBW/f_s
  const extended x0 = 0.1L * g / kA0;
  constexpr int kJeDekade = 60;
  const int schritte = static_cast<int>(ceil(log10(1e4L * g / x0) * kJeDekade));
  auto T = [&](extended x) { return Schleifenverstaerkung(au, t, omega_s, gbw_hz, nr, x); };
  auto bei = [&](int k) { return x0 * pow(10.0L, static_cast<extended>(k) / kJeDekade); };
  Komplex vorher = T(x0);
  extended phase = std::arg(vorher);  // radians, followed continuously
  extended rand = 180.0L;
  bool gefunden = false;
  for (int k = 1; k <= schritte; ++k) {
    const Komplex jetzt = T(bei(k));
    if (std::abs(vorher) >= 1.0L && std::abs(jetzt) < 1.0L) {
      extended unten = log(bei(k - 1)), oben = log(bei(k));
      for (int i = 0; i < 40; ++i) {
        const extended mitte = (unten + oben) / 2.0L;
        (std::abs(T(exp(mitte))) >= 1.0L ? unten : oben) = mitte;
      }
      const extended phi = phase + std::arg(T(exp(oben)) / vorher);
      const extended grad = 180.0L + phi * 180.0L / std::numbers::pi_v<extended>;
      rand = gefunden ? std::min(rand, grad) : grad;
      gefunden = true;
    }
    phase += std::arg(jetzt / vorher);
    vorher = jetzt;
  }
  return rand;
}

}  // namespace holdeq
