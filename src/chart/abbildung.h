// Value-to-pixel mappings of the plot and the rounding they rest on. Coordinates are client
// pixels; frequencies are f/f_s, gains magnitude ratios.
#pragma once
#include <cstdint>
#include <stdexcept>

#include "chart/ansicht.h"
#include "design/typen.h"

namespace holdeq {

// A pixel coordinate that does not fit a 32-bit signed integer; the message names it.
class KoordinatenFehler : public std::range_error {
 public:
  using std::range_error::range_error;
};

// Nearest integer, halfway cases to the even neighbour. Raises GleitkommaFehler (invalid
// operation) for a value that does not fit a 64-bit integer.
std::int64_t Round(extended v);

// Checks that a coordinate formed in 64-bit arithmetic fits an int; `name` is used in the error.
int Koordinate(std::int64_t v, const char* name);

// 64-bit sum and difference that raise std::overflow_error instead of wrapping.
std::int64_t Plus(std::int64_t a, std::int64_t b);
std::int64_t Minus(std::int64_t a, std::int64_t b);

// x0 + Round(i / 1000 · xb): x of plot sample i (0..1000).
int XProbe(const Geometrie& g, int i);
// x0 + Round(f / fo · xb): x of the normalised frequency f.
int XFrequenz(const Ansicht& v, extended f);
// yu − Round((w − gmin) / (gmax − gmin) · yh): y of gain w; not clamped to the plot.
int YVerstaerkung(const Ansicht& v, extended w);

}  // namespace holdeq
