/*
 * Turns plot samples, frequencies and gains into pixel coordinates. Each mapping forms a fraction
 * of its axis, scales it by the plot's width or height, rounds to 64 bits, adds the offset with an
 * overflow check and narrows to int last. An unrepresentable result therefore raises an error
 * instead of wrapping.
 */
#include "chart/abbildung.h"

#include <cmath>
#include <string>

#include "design/gleitkomma.h"
#include "text/text.h"

namespace holdeq {

std::int64_t Round(extended v) {
  // 2^63 is exact in extended; anything at or beyond it has no 64-bit integer.
  constexpr extended grenze = 9223372036854775808.0L;
  const extended r = nearbyintl(GkEingabe(v));  // default rounding: to nearest, ties to even
  // The negated test also catches NaN, for which both comparisons are false.
  if (!(r < grenze && r >= -grenze)) GleitkommaMelden(GleitkommaArt::Ungueltig);
  return static_cast<std::int64_t>(r);
}

int Koordinate(std::int64_t v, const char* name) {
  if (v < INT32_MIN || v > INT32_MAX)
    throw KoordinatenFehler(
        Einsetzen(_("Koordinate {0} = {1} liegt außerhalb des 32-Bit-Integer-Bereichs"), {name, std::to_string(v)}));
  return static_cast<int>(v);
}

std::int64_t Plus(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error(_("Integer-Überlauf"));
  return r;
}

std::int64_t Minus(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw std::overflow_error(_("Integer-Überlauf"));
  return r;
}

int XProbe(const Geometrie& g, int i) {
  const extended anteil = GkDurch(i, 1000.0L);
  return Koordinate(Plus(g.x0, Round(GkMal(anteil, g.xb))), "X");
}

int XFrequenz(const Ansicht& v, extended f) {
  const extended anteil = GkDurch(f, v.fo);
  return Koordinate(Plus(v.geo.x0, Round(GkMal(anteil, v.geo.xb))), "X");
}

int YVerstaerkung(const Ansicht& v, extended w) {
  const extended anteil = GkDurch(GkMinus(w, v.gmin), GkMinus(v.gmax, v.gmin));
  // Pixel y grows downwards, hence the subtraction: w = gmin gives yu, w = gmax gives yu − yh.
  return Koordinate(Minus(v.geo.yu, Round(GkMal(anteil, v.geo.yh))), "Y");
}

}  // namespace holdeq
