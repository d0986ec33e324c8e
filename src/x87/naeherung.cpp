// x87/naeherung.h: each function on the host's long double, the result rounded once.
#include "x87/naeherung.h"

#include <cmath>

namespace holdeq {

namespace {

long double L(Erweitert a) { return a.AlsLongDouble(); }
Erweitert E(long double v) { return x87::AusErgebnis(v); }

}  // namespace

// The std:: is needed: a bare exp here would find this function itself, not the host's long double
// overload.
Erweitert exp(Erweitert a) { return E(std::exp(L(a))); }
Erweitert log(Erweitert a) { return E(std::log(L(a))); }
Erweitert pow(Erweitert a, Erweitert b) { return E(std::pow(L(a), L(b))); }
Erweitert atan2(Erweitert y, Erweitert x) { return E(std::atan2(L(y), L(x))); }
Erweitert hypot(Erweitert a, Erweitert b) { return E(std::hypot(L(a), L(b))); }
Erweitert cos(Erweitert a) { return E(std::cos(L(a))); }
// Reads only the sign of b, so a negative zero counts: 3 and −0 give −3.
Erweitert copysign(Erweitert a, Erweitert b) { return E(std::copysign(L(a), L(b))); }
Erweitert floor(Erweitert a) { return E(std::floor(L(a))); }
Erweitert ceil(Erweitert a) { return E(std::ceil(L(a))); }
Erweitert trunc(Erweitert a) { return E(std::trunc(L(a))); }
// Halves go away from zero, so 2.5 gives 3, where Ganzzahlig, with ties to even, gives 2.
Erweitert round(Erweitert a) { return E(std::round(L(a))); }
// If just one operand is a quiet NaN the other is returned, likewise in fmin.
Erweitert fmax(Erweitert a, Erweitert b) { return E(std::fmax(L(a), L(b))); }
Erweitert fmin(Erweitert a, Erweitert b) { return E(std::fmin(L(a), L(b))); }
// Zero gives −∞, not INT_MIN as Exponent does.
Erweitert logb(Erweitert a) { return E(std::logb(L(a))); }
// Skips L and E: ldexp is found through the type of a.
Erweitert scalbn(Erweitert a, int n) { return ldexp(a, n); }

}  // namespace holdeq
