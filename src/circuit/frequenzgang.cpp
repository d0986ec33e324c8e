#include "circuit/frequenzgang.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "circuit/aufbau.h"
#include "circuit/opamp.h"

namespace holdeq {

namespace {

constexpr double kPi = std::numbers::pi;

// p(j·x) and p'(j·x) for the coefficients from s⁰ up.
std::complex<double> Polynom(const std::array<double, 6>& p, std::complex<double> s) {
  // On the imaginary axis: even powers give the real part, odd ones the imaginary part.
  const double x = s.imag(), x2 = x * x;
  return {p[0] - x2 * (p[2] - x2 * p[4]), x * (p[1] - x2 * (p[3] - x2 * p[5]))};
}
std::complex<double> Ableitung(const std::array<double, 6>& p, std::complex<double> s) {
  std::complex<double> v = 0.0;
  for (std::size_t k = p.size(); k-- > 1;) v = v * s + static_cast<double>(k) * p[k];
  return v;
}

double Db(double betrag) { return 20.0 * std::log10(betrag); }

// The shape, parts and op-amp of circuit s as its analysis had them.
struct Nachbau {
  Aufbau au;
  Teile t{};
  extended omega_s;
  Opamp op;
};

Nachbau NachbauVon(const SchaltungsAufgabe& A, const Schaltung& s) {
  Nachbau n{{s.topologie, s.teiler, s.verstaerker}, {}, 2.0L * std::numbers::pi_v<extended> * A.fs, {}};
  for (const Bauteil& b : s.bauteile)
    for (int r = 0; r < kRollen; ++r)
      if (b.name == RollenName(r)) n.t[static_cast<std::size_t>(r)] = b.wert;
  n.op = s.opamp_ideal ? Opamp{} : Opamp{false, s.gbw_modell_hz};
  return n;
}

// Phase in degrees along the grid, each step taken as the one within ±180° of the last.
void Abwickeln(std::vector<double>& grad) {
  for (std::size_t i = 1; i < grad.size(); ++i) grad[i] -= 360.0 * std::round((grad[i] - grad[i - 1]) / 360.0);
}

}  // namespace

Rational EntwurfsUebertragung(int ordnung, const Koeffizienten& k) {
  Rational h;
  if (ordnung == 1) {
    h.n = {double(k.K), double(k.K * k.a)};
    h.d = {1.0, double(k.b)};
  } else {
    h.n = {double(k.K)};
    h.d = {1.0, double(k.a), double(k.b)};
  }
  return h;
}

std::optional<Rational> SchaltungsUebertragung(const SchaltungsAufgabe& A, const Schaltung& s) {
  if (!s.realisiert) return std::nullopt;
  const Nachbau n = NachbauVon(A, s);
  return Uebertragung(n.au, n.t, n.omega_s, n.op);
}

std::vector<Rational> StreuUebertragungen(const SchaltungsAufgabe& A, const Schaltung& s) {
  std::vector<Rational> h;
  if (!s.realisiert) return h;
  const Nachbau n = NachbauVon(A, s);
  const Nutzband band(A.fmax);
  const Streulauf L{n.au, n.t, n.omega_s, n.op, band, A.ordnung};
  for (const Teile& t : Streuteile(L, A.tol_r, A.tol_c, A.laeufe)) h.push_back(Uebertragung(n.au, t, n.omega_s, n.op));
  return h;
}

double HalteBetrag(double x) { return x == 0.0 ? 1.0 : std::fabs(std::sin(kPi * x) / (kPi * x)); }

double Betrag2(const Rational& h, double x) {
  const std::complex<double> s(0.0, x);
  return std::norm(Polynom(h.n, s)) / std::norm(Polynom(h.d, s));
}

std::complex<double> Wert(const Rational& h, double x) {
  const std::complex<double> s(0.0, x);
  return Polynom(h.n, s) / Polynom(h.d, s);
}

double Laufzeit(const Rational& h, double x) {
  const std::complex<double> s(0.0, x);
  // d arg p(j·x)/dx = Re(p'(j·x)/p(j·x))
  const double n = std::real(Ableitung(h.n, s) / Polynom(h.n, s));
  const double d = std::real(Ableitung(h.d, s) / Polynom(h.d, s));
  return -(n - d) / (2.0 * kPi);
}

Frequenzgang FrequenzgangRechnen(double fs_hz, double fmax, const Rational& h, const std::optional<Rational>& schaltung,
                                 const std::vector<Rational>& streuung, int punkte) {
  Frequenzgang g;
  g.fs_hz = fs_hz, g.fmax = fmax;
  const auto n = static_cast<std::size_t>(punkte) + 1;
  std::vector<double> x(n), sh(n);
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = 2.0 * static_cast<double>(i) / punkte;
    g.f_hz.push_back(x[i] * fs_hz);
    sh[i] = HalteBetrag(x[i]);
  }
  // Above f_s the hold's sign turns: −180° on top of H, the half-sample delay e^{−jπx} removed.
  auto halt_phase = [&](std::size_t i) { return std::sin(kPi * x[i]) < 0.0 ? -180.0 : 0.0; };
  double tmin = 0.0, tmax = 0.0;
  bool im_band = false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::complex<double> v = Wert(h, x[i]);
    g.sh_db.push_back(Db(sh[i]));
    g.h_db.push_back(Db(std::abs(v)));
    g.gesamt_db.push_back(Db(sh[i] * std::abs(v)));
    g.h_phase_grad.push_back(std::arg(v) * 180.0 / kPi);
    const double t = Laufzeit(h, x[i]);
    g.h_laufzeit.push_back(t);
    g.gesamt_laufzeit.push_back(t + 0.5);
    if (x[i] <= fmax) {
      tmin = im_band ? std::min(tmin, t) : t;
      tmax = im_band ? std::max(tmax, t) : t;
      im_band = true;
    }
  }
  g.laufzeit_schwankung = tmax - tmin;
  Abwickeln(g.h_phase_grad);
  for (std::size_t i = 0; i < n; ++i) g.gesamt_phase_grad.push_back(g.h_phase_grad[i] + halt_phase(i));
  if (schaltung) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::complex<double> v = Wert(*schaltung, x[i]);
      g.schaltung_db.push_back(Db(sh[i] * std::abs(v)));
      g.schaltung_phase_grad.push_back(std::arg(v) * 180.0 / kPi);
    }
    Abwickeln(g.schaltung_phase_grad);
    for (std::size_t i = 0; i < n; ++i) g.schaltung_phase_grad[i] += halt_phase(i);
  }
  if (!streuung.empty()) {
    // Nearest ranks: the ceil(0.05·m)-th and ceil(0.95·m)-th smallest of the m circuits.
    const std::size_t m = streuung.size(), r5 = (5 * m + 99) / 100 - 1, r95 = (95 * m + 99) / 100 - 1;
    // Ranked by |H|², which orders as the dB do: two logarithms per frequency instead of m.
    // In the band only, where the spread is drawn over the ripple: a quarter of the work at most.
    std::vector<double> werte(m);
    for (std::size_t i = 0; i < n && x[i] <= fmax; ++i) {
      for (std::size_t k = 0; k < m; ++k) werte[k] = Betrag2(streuung[k], x[i]);
      std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(r5), werte.end());
      g.streu_p5_db.push_back(Db(sh[i] * std::sqrt(werte[r5])));
      // Everything above rank r5 is at least werte[r5]: the second rank is among those.
      std::nth_element(werte.begin() + static_cast<std::ptrdiff_t>(r5) + 1, werte.begin() + static_cast<std::ptrdiff_t>(r95),
                       werte.end());
      g.streu_p95_db.push_back(Db(sh[i] * std::sqrt(werte[r95])));
    }
  }
  return g;
}

}  // namespace holdeq
