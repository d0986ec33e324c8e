// Erweitert as decimal text, as std::to_chars and printf write a long double with a precision
// (%.*Le, %.*Lf, %.*Lg): from the exact decimal expansion, rounded to nearest with ties to
// even. Needed where the C++ library has no floating-point to_chars (Emscripten 3.1.6).
#pragma once
#include <string>

#include "x87/erweitert.h"

namespace holdeq::x87 {

std::string Wissenschaftlich(Erweitert v, int stellen);  // d.ddde±XX, `stellen` after the point
std::string Festkomma(Erweitert v, int stellen);         // ddd.ddd
std::string Allgemein(Erweitert v, int stellen);         // %g: the shorter form, no trailing zeros

}  // namespace holdeq::x87
