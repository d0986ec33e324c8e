// The floating-point rule: an invalid operation, a division by zero or an overflow raises
// GleitkommaFehler instead of producing an infinity or NaN. Underflow and inexact results pass.
#pragma once
#include <cmath>
#include <stdexcept>
#include <string>

#include "zahl/erweitert.h"

namespace holdeq {

// The three faults.
enum class GleitkommaArt { Ungueltig, DivisionDurchNull, Ueberlauf };

// A fault by its kind; the program puts it into words (what() is a technical English line).
class GleitkommaFehler : public std::runtime_error {
 public:
  explicit GleitkommaFehler(GleitkommaArt art);
  GleitkommaArt Art() const { return art_; }

 private:
  GleitkommaArt art_;
};

// Throws GleitkommaFehler of `art`.
[[noreturn]] void GleitkommaMelden(GleitkommaArt art);

// Checked extended operations, each rounded to nearest exactly like the plain operator. The
// operands are finite (nothing infinite or NaN is ever carried on); a non-finite result is the
// fault itself: NaN an invalid operation, ±inf an overflow (or x/0 a division by zero).

inline extended GkErgebnis(extended r) {
  using std::isinf, std::isnan;  // Erweitert's own by argument-dependent lookup
  if (isnan(r)) GleitkommaMelden(GleitkommaArt::Ungueltig);
  if (isinf(r)) GleitkommaMelden(GleitkommaArt::Ueberlauf);
  return r;
}

inline extended GkPlus(extended a, extended b) { return GkErgebnis(a + b); }
inline extended GkMinus(extended a, extended b) { return GkErgebnis(a - b); }
inline extended GkMal(extended a, extended b) { return GkErgebnis(a * b); }

// 0/0 is an invalid operation, x/0 for any other x a division by zero.
inline extended GkDurch(extended a, extended b) {
  using std::isnan;
  if (b == 0.0L) GleitkommaMelden(a == 0.0L || isnan(a) ? GleitkommaArt::Ungueltig : GleitkommaArt::DivisionDurchNull);
  return GkErgebnis(a / b);
}

// The root of a negative number is an invalid operation; √(−0) = −0 passes.
inline extended GkWurzel(extended a) {
  if (a < 0.0L) GleitkommaMelden(GleitkommaArt::Ungueltig);
  return GkErgebnis(sqrtl(a));
}

// An operand that is already infinite or NaN (from outside the program's own arithmetic).
inline extended GkEingabe(extended a) {
  using std::isfinite;
  if (!isfinite(a)) GleitkommaMelden(GleitkommaArt::Ungueltig);
  return a;
}

}  // namespace holdeq
