// The functions of <cmath> for unqualified calls on extended: sqrt(x), not std::sqrt(x). On the
// desktop these are std's own overloads (the same ones as before); on the software type
// argument-dependent lookup adds Erweitert's (x87/erweitert.h, x87/naeherung.h).
#pragma once
#include <cmath>

#include "zahl/erweitert.h"

namespace holdeq {

using std::ceil, std::copysign, std::cos, std::exp, std::fabs, std::floor, std::frexp, std::hypot, std::ilogb, std::isfinite,
    std::isinf, std::isnan, std::ldexp, std::log, std::log10, std::pow, std::round, std::signbit, std::sin,
    std::sqrt, std::trunc, std::atan2;

}  // namespace holdeq
