// The minimax optimum: NLopt's SLSQP on the epigraph form (minimise t subject to
// ±e(f) <= t at a set of band frequencies), from several starts on a coarse grid, then, as an
// exchange step, on the coarse grid plus the interior extremes of the error curve of the last
// solution, until the continuous band's error stops falling.
#include "design/minimax.h"

#include <nlopt.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "design/entwurf.h"
#include "design/gleitkomma.h"

namespace holdeq {
namespace {

// What the optimiser varies. Order 1: K, a², b² (the magnitude knows a and b only squared, so
// the signs stay free and come back as a, b >= 0). Order 2: K, a², b; b < 0 is left out, since
// every magnitude with b < 0 is also reached with b > 0 (see Realisierbar).
using Parameter = std::array<double, 3>;

constexpr int grob_schritte = 64;      // intervals of the coarse grid of the first solve
constexpr int verfeinerungen = 8;      // most rounds of adding the extremes and solving again
constexpr unsigned max_schritte = 400;  // most NLopt evaluations per solve
constexpr Parameter untergrenze = {1e-3, 0.0, 0.0};
constexpr Parameter obergrenze = {1e3, 1e4, 1e4};

// One constraint frequency: x² and Si(x), in double.
struct Punkt {
  double x2, si;
};

struct Aufgabe {
  int ordnung;
  std::vector<Punkt> punkte;
  double skala = 1.0;  // the optimiser's fourth variable is t/skala, about 1 at the start
  std::uint64_t auswertungen = 0;
  // The evaluated point with the smallest largest |e| on the frequencies: SLSQP's iterates lie
  // a little outside the constraints, so its own "best feasible point" may lag behind.
  double bestes = HUGE_VAL;
  Parameter beste_parameter{};
  std::optional<double> k_fest = std::nullopt;  // K held at this value
  std::optional<double> q2 = std::nullopt;      // order 1: a² <= q2·b²
};

Punkt PunktBei(double x) {
  const double u = std::numbers::pi * x;
  return {x * x, x == 0.0 ? 1.0 : std::sin(u) / u};
}

// e at one frequency and, when grad is given, its derivatives by the three parameters.
double Fehler(int ordnung, const double* p, const Punkt& q, double* grad) {
  if (ordnung == 1) {
    const double P = 1.0 + p[1] * q.x2, Q = 1.0 + p[2] * q.x2;
    const double r = std::sqrt(P / Q), sg = q.si * p[0] * r;
    if (grad) {
      grad[0] = q.si * r;
      grad[1] = sg * q.x2 / (2.0 * P);
      grad[2] = -sg * q.x2 / (2.0 * Q);
    }
    return sg - 1.0;
  }
  const double w = 1.0 - p[2] * q.x2;
  // Kept off zero, so that a trial step onto a pole meets a huge but finite error.
  const double D = std::max(w * w + p[1] * q.x2, 1e-30);
  const double r = 1.0 / std::sqrt(D), sg = q.si * p[0] * r;
  if (grad) {
    grad[0] = q.si * r;
    grad[1] = -sg * q.x2 / (2.0 * D);
    grad[2] = sg * w * q.x2 / D;
  }
  return sg - 1.0;
}

double GitterMaximum(const Aufgabe& a, const double* p) {
  double m = 0.0;
  for (const Punkt& q : a.punkte) m = std::max(m, std::fabs(Fehler(a.ordnung, p, q, nullptr)));
  return m;
}

double Ziel(unsigned, const double* v, double* grad, void*) {
  if (grad) {
    grad[0] = grad[1] = grad[2] = 0.0;
    grad[3] = 1.0;
  }
  return v[3];
}

// Constraints 2i and 2i + 1: e_i/skala − τ <= 0 and −e_i/skala − τ <= 0, gradients row by row.
void Schranken(unsigned, double* ergebnis, unsigned n, const double* v, double* grad, void* daten) {
  Aufgabe& a = *static_cast<Aufgabe*>(daten);
  ++a.auswertungen;
  double g[3];
  double groesster = 0.0;
  // A K held fixed is no variable: its value in, no derivative by it out.
  const double p[3] = {a.k_fest.value_or(v[0]), v[1], v[2]};
  for (std::size_t i = 0; i < a.punkte.size(); ++i) {
    const double e = Fehler(a.ordnung, p, a.punkte[i], grad ? g : nullptr) / a.skala;
    if (a.k_fest) g[0] = 0.0;
    groesster = std::isfinite(e) ? std::max(groesster, std::fabs(e)) : HUGE_VAL;
    ergebnis[2 * i] = e - v[3];
    ergebnis[2 * i + 1] = -e - v[3];
    if (!grad) continue;
    double* plus = grad + 2 * i * n;
    double* minus = plus + n;
    for (int j = 0; j < 3; ++j) {
      plus[j] = g[j] / a.skala;
      minus[j] = -g[j] / a.skala;
    }
    plus[3] = minus[3] = -1.0;
  }
  if (groesster < a.bestes) {
    a.bestes = groesster;
    a.beste_parameter = {p[0], p[1], p[2]};
  }
}

// Order 1's bound a² − q2·b² <= 0, linear in the parameters.
double Verhaeltnis(unsigned, const double* v, double* grad, void* daten) {
  const double q2 = *static_cast<const Aufgabe*>(daten)->q2;
  if (grad) grad[0] = 0.0, grad[1] = 1.0, grad[2] = -q2, grad[3] = 0.0;
  return v[1] - q2 * v[2];
}

// SLSQP from p on the frequencies of a; p becomes the result when it is better on them.
void Loesen(Aufgabe& a, Parameter& p) {
  for (int j = 0; j < 3; ++j) p[j] = std::clamp(p[j], untergrenze[j], obergrenze[j]);
  if (a.k_fest) p[0] = *a.k_fest;
  const double start = GitterMaximum(a, p.data());
  a.skala = std::max(start, 1e-300);
  a.bestes = HUGE_VAL;
  std::unique_ptr<nlopt_opt_s, decltype(&nlopt_destroy)> opt(nlopt_create(NLOPT_LD_SLSQP, 4), &nlopt_destroy);
  if (!opt) throw std::bad_alloc();
  const double k_unten = a.k_fest.value_or(untergrenze[0]), k_oben = a.k_fest.value_or(obergrenze[0]);
  const double lb[4] = {k_unten, untergrenze[1], untergrenze[2], 0.0};
  const double ub[4] = {k_oben, obergrenze[1], obergrenze[2], HUGE_VAL};
  nlopt_set_lower_bounds(opt.get(), lb);
  nlopt_set_upper_bounds(opt.get(), ub);
  nlopt_set_min_objective(opt.get(), Ziel, nullptr);
  const std::vector<double> toleranz(2 * a.punkte.size(), 1e-10);
  nlopt_add_inequality_mconstraint(opt.get(), static_cast<unsigned>(toleranz.size()), Schranken, &a, toleranz.data());
  if (a.q2) nlopt_add_inequality_constraint(opt.get(), Verhaeltnis, &a, 1e-12);
  nlopt_set_ftol_rel(opt.get(), 1e-13);
  nlopt_set_maxeval(opt.get(), max_schritte);
  double v[4] = {p[0], p[1], p[2], 1.0};
  double minf = 0.0;
  nlopt_optimize(opt.get(), v, &minf);
  if (a.bestes * a.skala < start) p = a.beste_parameter;
}

Parameter AlsParameter(int ordnung, const Koeffizienten& k) {
  const Koeffizienten r = Realisierbar(ordnung, k);
  const double a = static_cast<double>(r.a), b = static_cast<double>(r.b);
  return {static_cast<double>(r.K), a * a, ordnung == 1 ? b * b : b};
}

Koeffizienten AlsKoeffizienten(int ordnung, const Parameter& p) {
  if (ordnung == 2) return {p[0], sqrtl(static_cast<extended>(p[1])), p[2]};
  // The order-1 optimum wants b² < 0 at every band edge and stops on the bound b² = 0, which
  // SLSQP reaches up to rounding; b² below 1e-12 (a pole beyond 10⁶·f_s) is that bound.
  const extended b2 = p[2] < 1e-12 ? 0.0L : p[2];
  return {p[0], sqrtl(static_cast<extended>(p[1])), sqrtl(b2)};
}

struct Kandidat {
  Koeffizienten k;
  std::vector<Extremum> extrema;
  extended db;
};

// The continuous band's error of k; nothing for coefficients that are not finite or put a pole
// into the band (order and fmax are checked before).
std::optional<Kandidat> Bewerten(int ordnung, extended fmax, const Koeffizienten& k) {
  try {
    std::vector<Extremum> extrema = FehlerExtrema(ordnung, fmax, k);
    const extended db = FehlerDb(extrema);
    return Kandidat{k, std::move(extrema), db};
  } catch (const GleitkommaFehler&) {
    return std::nullopt;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

void Behalten(std::optional<Kandidat>& bester, std::optional<Kandidat> k) {
  if (k && (!bester || k->db < bester->db)) bester = std::move(k);
}

}  // namespace

MinimaxErgebnis MinimaxOptimum(int ordnung, extended fmax, std::span<const Koeffizienten> zusatzstarts) {
  return MinimaxOptimum(ordnung, fmax, zusatzstarts, MinimaxSchranken{});
}

MinimaxErgebnis MinimaxOptimum(int ordnung, extended fmax, std::span<const Koeffizienten> zusatzstarts,
                               const MinimaxSchranken& schranken) {
  MinimaxAufgabePruefen(ordnung, fmax);
  MinimaxSchrankenPruefen(schranken);
  std::vector<Koeffizienten> starts;
  if (ordnung == 1) {
    starts = {start1, {1.0L, 2.0L, 0.5L}, {1.0L, 3.0L, 1.5L}, {1.0L, 1.5L, 0.0L}};
  } else {
    starts = {start2, {1.0L, 0.5L, 1.0L}, {1.0L, 1.5L, 3.0L}, {1.0L, 0.2L, 2.5L}};
  }
  starts.insert(starts.end(), zusatzstarts.begin(), zusatzstarts.end());

  Aufgabe grob{ordnung, {}};
  if (schranken.K) grob.k_fest = static_cast<double>(*schranken.K);
  if (ordnung == 1 && schranken.a_durch_b_max) {
    const double q = static_cast<double>(*schranken.a_durch_b_max);
    grob.q2 = q * q;
  }
  // Within the bounds exactly: SLSQP's iterates may lie a little outside.
  auto innen = [&](const Parameter& p) { return Eingeschraenkt(ordnung, AlsKoeffizienten(ordnung, p), schranken); };
  for (int i = 0; i <= grob_schritte; ++i) {
    grob.punkte.push_back(PunktBei(static_cast<double>(fmax) * i / grob_schritte));
  }
  std::optional<Kandidat> bester, geloest;
  for (const Koeffizienten& s : starts) {
    const Koeffizienten r = Eingeschraenkt(ordnung, s, schranken);
    std::optional<Kandidat> start = Bewerten(ordnung, fmax, r);
    if (!start) continue;  // no error to compare with or go from
    Behalten(bester, std::move(start));
    Parameter p = AlsParameter(ordnung, r);
    Loesen(grob, p);
    Behalten(geloest, Bewerten(ordnung, fmax, innen(p)));
  }

  // The best coarse solution, refined until the continuous error stops falling.
  std::uint64_t auswertungen = grob.auswertungen;
  for (int runde = 0; geloest && runde < verfeinerungen; ++runde) {
    // The band ends are on the coarse grid already; a constraint twice over would make the
    // active set degenerate.
    Aufgabe fein = grob;
    fein.auswertungen = 0;
    for (std::size_t i = 1; i + 1 < geloest->extrema.size(); ++i) {
      fein.punkte.push_back(PunktBei(static_cast<double>(geloest->extrema[i].f)));
    }
    Parameter p = AlsParameter(ordnung, geloest->k);
    Loesen(fein, p);
    auswertungen += fein.auswertungen;
    std::optional<Kandidat> neu = Bewerten(ordnung, fmax, innen(p));
    if (!neu || !(neu->db < geloest->db)) break;
    geloest = std::move(neu);
  }
  Behalten(bester, std::move(geloest));
  // The order's first start value has no pole in any band, within any bounds, so there is always a design.
  return {bester->k, bester->db, std::move(bester->extrema), auswertungen};
}

}  // namespace holdeq
