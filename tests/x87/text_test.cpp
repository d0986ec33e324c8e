// Erweitert as text against the C library's printf of the same long double: %.*Le, %.*Lf and
// %.*Lg over the whole range, with the precisions the program uses and others.
#include <gtest/gtest.h>

#include <cstdio>

#include "x87/hardware.h"
#include "x87/text.h"
#include "x87/vergleichen.h"

namespace holdeq::test {
namespace {

std::string Printf(const char* format, int stellen, long double v) {
  char t[6000];
  std::snprintf(t, sizeof t, format, stellen, v);
  return t;
}

// A fiftieth of the count: the smallest values take 11,000 digits.
TEST(X87Text, WiePrintf) {
  Vergleichen(1010, 100'000, [&](Operanden& op, Abweichungen& ab, std::uint64_t i) {
    Erweitert a = op.Naechster();
    // printf reads unnormals and pseudo-denormals by its own rule, not as the x87 does.
    if (a.Unzulaessig() || (a.Exponentfeld() == 0 && (a.mantisse & x87::ganz_bit) != 0)) return;
    if (i % 3 == 0) a = Erweitert(op.Bis(2'000'001) - 1'000'000) / Erweitert(1 << op.Bis(12));  // short fractions: ties
    const long double x = Hart(a);
    const int s = i % 4 == 0 ? 21 : op.Bis(30);
    ab.Pruefen(x87::Wissenschaftlich(a, s) == Printf("%.*Le", s, x), "e " + std::to_string(s) + " " + Hex(a));
    ab.Pruefen(x87::Allgemein(a, s) == Printf("%.*Lg", s, x), "g " + std::to_string(s) + " " + Hex(a));
    if (a.Exponentfeld() < 0x3fff + 200) {  // the fixed form of the largest values is long
      const int f = i % 4 == 0 ? 3 : op.Bis(25);
      ab.Pruefen(x87::Festkomma(a, f) == Printf("%.*Lf", f, x), "f " + std::to_string(f) + " " + Hex(a));
    }
  }, 50);
}

}  // namespace
}  // namespace holdeq::test
