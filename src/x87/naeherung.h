// The functions of <cmath> that the circuit and the chart call on extended and that have no port
// here (exp, log, pow, atan2, hypot, cos): computed in the host's long double (binary128 on
// WebAssembly, exact operands) and rounded once. Close to glibc's x87 results, within about an
// ulp, but not proven bit for bit: the designs do not depend on them. The rest is exact
// (copysign, floor, ceil, trunc, round, fmax, fmin, logb, scalbn). Found by argument-dependent
// lookup, as Erweitert's hidden friends, so that std::complex<Erweitert> has them too.
#pragma once
#include "x87/erweitert.h"

namespace holdeq {

Erweitert exp(Erweitert a);
Erweitert log(Erweitert a);
Erweitert pow(Erweitert a, Erweitert b);
Erweitert atan2(Erweitert y, Erweitert x);
Erweitert hypot(Erweitert a, Erweitert b);
Erweitert cos(Erweitert a);
Erweitert copysign(Erweitert a, Erweitert b);
Erweitert floor(Erweitert a);
Erweitert ceil(Erweitert a);
Erweitert trunc(Erweitert a);
Erweitert round(Erweitert a);
Erweitert fmax(Erweitert a, Erweitert b);
Erweitert fmin(Erweitert a, Erweitert b);
Erweitert logb(Erweitert a);
Erweitert scalbn(Erweitert a, int n);
inline Erweitert expl(Erweitert a) { return exp(a); }
inline Erweitert logl(Erweitert a) { return log(a); }
inline Erweitert powl(Erweitert a, Erweitert b) { return pow(a, b); }

}  // namespace holdeq
