#include "circuit/frequenzgang.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string_view>
#include <utility>

#include "circuit/aufbau.h"
#include "circuit/opamp.h"
#include "zahl/mathe.h"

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

double Db(double betrag) { return 20.0 * log10(betrag); }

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
  for (std::size_t i = 1; i < grad.size(); ++i) grad[i] -= 360.0 * round((grad[i] - grad[i - 1]) / 360.0);
}

using V2 = double __attribute__((vector_size(16)));  // two circuits per instruction

// NaN (0/0) ranks as the largest, so that the order of the circuits stays strict.
constexpr double kUnendlich = std::numeric_limits<double>::infinity();
double OhneNaN(double q) { return q == q ? q : kUnendlich; }
V2 OhneNaN(V2 q) { return q == q ? q : V2{kUnendlich, kUnendlich}; }

// Of m circuits the `anzahl` smallest values (largest unless `kleinste`), kept from one grid
// frequency to the next; Neu returns the last of them for the new values: the value of rank
// `anzahl` − 1 counted from that end. Neighbouring frequencies keep nearly the same circuits, so
// the pass over the others, two at a time, rarely finds one to take in.
template <bool kleinste>
class Rangplatz {
 public:
  Rangplatz(std::size_t m, std::size_t anzahl) : drin_(m, 0) {
    for (std::size_t k = 0; k < anzahl; ++k) halde_.push_back({0.0, static_cast<std::uint32_t>(k)}), drin_[k] = 1;
  }
  double Neu(const std::vector<double>& werte) {
    for (Eintrag& e : halde_) e.first = werte[e.second];
    std::make_heap(halde_.begin(), halde_.end(), Vor);
    const std::size_t m = werte.size();
    std::size_t k = 0;
    for (; k + 2 <= m; k += 2) {
      V2 v;
      std::memcpy(&v, werte.data() + k, sizeof v);
      const double t = halde_.front().first;
      const auto vorn = kleinste ? v < V2{t, t} : v > V2{t, t};
      if ((vorn[0] | vorn[1]) == 0) continue;
      Nehmen(werte, k), Nehmen(werte, k + 1);
    }
    for (; k < m; ++k) Nehmen(werte, k);
    return halde_.front().first;
  }

 private:
  using Eintrag = std::pair<double, std::uint32_t>;  // value, circuit
  // The heap's order: its top is the last of the kept ones.
  static bool Vor(const Eintrag& a, const Eintrag& b) { return kleinste ? a.first < b.first : a.first > b.first; }
  void Nehmen(const std::vector<double>& werte, std::size_t k) {
    const Eintrag neu{werte[k], static_cast<std::uint32_t>(k)};
    if (drin_[k] || !Vor(neu, halde_.front())) return;
    std::pop_heap(halde_.begin(), halde_.end(), Vor);
    drin_[halde_.back().second] = 0;
    halde_.back() = neu;
    drin_[k] = 1;
    std::push_heap(halde_.begin(), halde_.end(), Vor);
  }
  std::vector<Eintrag> halde_;
  std::vector<std::uint8_t> drin_;  // per circuit: among the kept ones
};

// The Monte-Carlo circuits' 5th and 95th percentile of |G_SH|·|H| in dB at the in-band
// frequencies x (sh: |G_SH| there), by nearest rank: the ceil(0.05·m)-th and ceil(0.95·m)-th
// smallest of the m circuits. Ranked by |H|², which orders as the dB do.
void Streuband(Frequenzgang& g, const std::vector<double>& x, const std::vector<double>& sh, double fmax,
               const std::vector<Rational>& streuung) {
  const std::size_t m = streuung.size(), r5 = (5 * m + 99) / 100 - 1, r95 = (95 * m + 99) / 100 - 1;
  // The coefficients side by side in one block (numerator's s^j at j·m, denominator's at (6 + j)·m),
  // so that one frequency runs down all circuits, two at a time.
  std::vector<double> koeff(12 * m), werte(m);
  Rangplatz<true> unten(m, r5 + 1);   // the r5 + 1 smallest
  Rangplatz<false> oben(m, m - r95);  // the m − r95 largest
  g.streu_p5_db.reserve(x.size()), g.streu_p95_db.reserve(x.size());
  for (std::size_t j = 0; j < 6; ++j)
    for (std::size_t k = 0; k < m; ++k) koeff[j * m + k] = streuung[k].n[j], koeff[(6 + j) * m + k] = streuung[k].d[j];
  for (std::size_t i = 0; i < x.size() && x[i] <= fmax; ++i) {
    const double xi = x[i], x2 = xi * xi;
    const double* c = koeff.data();
    double* w = werte.data();
    std::size_t k = 0;
    // As Betrag2: |p(j·x)|² of numerator over denominator, the same operations in the same order.
    auto betrag2 = [&](auto n0, auto n1, auto n2, auto n3, auto n4, auto n5, auto d0, auto d1, auto d2, auto d3,
                       auto d4, auto d5) {
      const auto nr = n0 - x2 * (n2 - x2 * n4), ni = xi * (n1 - x2 * (n3 - x2 * n5));
      const auto dr = d0 - x2 * (d2 - x2 * d4), di = xi * (d1 - x2 * (d3 - x2 * d5));
      return OhneNaN((nr * nr + ni * ni) / (dr * dr + di * di));
    };
    for (; k + 2 <= m; k += 2) {
      V2 v[12];
      for (std::size_t j = 0; j < 12; ++j) std::memcpy(&v[j], c + j * m + k, sizeof(V2));
      const V2 r = betrag2(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
      std::memcpy(w + k, &r, sizeof(V2));
    }
    for (; k < m; ++k)
      w[k] = betrag2(c[k], c[m + k], c[2 * m + k], c[3 * m + k], c[4 * m + k], c[5 * m + k], c[6 * m + k],
                     c[7 * m + k], c[8 * m + k], c[9 * m + k], c[10 * m + k], c[11 * m + k]);
    g.streu_p5_db.push_back(Db(sh[i] * sqrt(unten.Neu(werte))));
    g.streu_p95_db.push_back(Db(sh[i] * sqrt(oben.Neu(werte))));
  }
}

// What does not change with the design: the grid x = f/f_s of `punkte` steps up to 2, the hold's
// magnitude there (and in dB), and its phase beyond H: −180° above f_s, where sin(π·x) turns
// negative, the half-sample delay e^{−jπx} removed.
struct Raster {
  int punkte = -1;
  std::vector<double> x, sh, sh_db, halt_phase;
};

// Kept per thread for the last grid asked for: the window asks for the same one each time.
const Raster& RasterVon(int punkte) {
  thread_local Raster r;
  if (r.punkte == punkte) return r;
  const auto n = static_cast<std::size_t>(punkte) + 1;
  r.x.resize(n), r.sh.resize(n), r.sh_db.resize(n), r.halt_phase.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    r.x[i] = 2.0 * static_cast<double>(i) / punkte;
    r.sh[i] = HalteBetrag(r.x[i]);
    r.sh_db[i] = Db(r.sh[i]);
    r.halt_phase[i] = sin(kPi * r.x[i]) < 0.0 ? -180.0 : 0.0;
  }
  r.punkte = punkte;
  return r;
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

double HalteBetrag(double x) { return x == 0.0 ? 1.0 : fabs(sin(kPi * x) / (kPi * x)); }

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
  const Raster& r = RasterVon(punkte);
  const std::vector<double>&x = r.x, &sh = r.sh;
  g.f_hz.resize(n);
  for (std::size_t i = 0; i < n; ++i) g.f_hz[i] = x[i] * fs_hz;
  g.sh_db = r.sh_db;
  for (auto* v : {&g.h_db, &g.gesamt_db, &g.h_phase_grad, &g.gesamt_phase_grad, &g.h_laufzeit, &g.gesamt_laufzeit})
    v->reserve(n);
  double tmin = 0.0, tmax = 0.0;
  bool im_band = false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::complex<double> v = Wert(h, x[i]);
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
  for (std::size_t i = 0; i < n; ++i) g.gesamt_phase_grad.push_back(g.h_phase_grad[i] + r.halt_phase[i]);
  if (schaltung) {
    g.schaltung_db.reserve(n), g.schaltung_phase_grad.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::complex<double> v = Wert(*schaltung, x[i]);
      g.schaltung_db.push_back(Db(sh[i] * std::abs(v)));
      g.schaltung_phase_grad.push_back(std::arg(v) * 180.0 / kPi);
    }
    Abwickeln(g.schaltung_phase_grad);
    for (std::size_t i = 0; i < n; ++i) g.schaltung_phase_grad[i] += r.halt_phase[i];
  }
  if (!streuung.empty()) Streuband(g, x, sh, fmax, streuung);
  return g;
}

}  // namespace holdeq
