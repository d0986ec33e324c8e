// Helpers of the circuit tests: the designed response, the in-band error of a magnitude curve,
// and tasks for the reference designs.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>

#include "circuit/schaltung.h"

namespace holdeq::test {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

// G_entz(j·x) of the design, x = f/f_s.
inline std::complex<long double> Entwurfsantwort(const SchaltungsAufgabe& A, long double x) {
  const std::complex<long double> s(0.0L, x);
  if (A.ordnung == 1) return A.k.K * (1.0L + A.k.a * s) / (1.0L + A.k.b * s);
  return A.k.K / (1.0L + A.k.a * s + A.k.b * s * s);
}

inline long double Si(long double x) { return x == 0.0L ? 1.0L : std::sin(kPi * x) / (kPi * x); }

// 20·log10(1 + max |Si(x_i)·betrag(x_i) − 1|) over x_i = i·f_max/1000, i = 0 … 1000.
inline long double BandfehlerDb(long double fmax, const std::function<long double(int, long double)>& betrag) {
  long double groesster = 0.0L;
  for (int i = 0; i <= 1000; ++i) {
    const long double x = static_cast<long double>(i) * fmax / 1000.0L;
    groesster = std::max(groesster, std::fabs(Si(x) * betrag(i, x) - 1.0L));
  }
  return 20.0L * std::log10(1.0L + groesster);
}

inline SchaltungsAufgabe Aufgabe(int ordnung, Topologie t, long double K, long double a, long double b,
                                 Reihe r = Reihe::exakt, long double fs = 48000.0L, long double fmax = 0.5L) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung;
  A.topologie = t;
  A.k.K = K, A.k.a = a, A.k.b = b;
  A.reihe_r = A.reihe_c = r;
  A.fs = fs;
  A.fmax = fmax;
  return A;
}

// The design as the circuit realises it: order 1's |b| at least |a|/10.
inline SchaltungsAufgabe Begrenzt(SchaltungsAufgabe A) {
  if (A.ordnung == 1 && std::fabs(A.k.a) > 10.0L * std::fabs(A.k.b)) A.k.b = std::fabs(A.k.a) / 10.0L;
  return A;
}

// The reference designs at f_max = 0.5 (band grid of the first redraw).
inline SchaltungsAufgabe Referenz1() { return Aufgabe(1, Topologie::lead, 0.9734375L, 2.382421875L, -0.00625L); }
inline SchaltungsAufgabe Referenz2(Topologie t) { return Aufgabe(2, t, 1.0001953125L, 0.6705078125L, 1.83017578125L); }

}  // namespace holdeq::test
