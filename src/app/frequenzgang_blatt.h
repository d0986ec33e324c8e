// The canvas of the window "Frequenzgang": four plots over frequency in hertz made from the
// curves (circuit/frequenzgang.h) with their translated titles, legends and figures, and the line
// above them that names the design and the circuit, or why there is none.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "chart/frequenzgang_plot.h"
#include "circuit/frequenzgang.h"

namespace holdeq {

inline constexpr int kFgBreite = 1100, kFgHoehe = 800;  // the window's client area in units

// What the sheet shows: the curves, the axis, the colour scheme, the line on top (`kopf`, and
// `fehler` in the warning colour), the readout as (plot, frequency index).
struct FrequenzgangSicht {
  const Frequenzgang* g = nullptr;
  bool log = false;
  bool invertiert = false;
  std::string kopf, fehler;
  std::optional<std::pair<int, std::size_t>> zeiger;
};

// The four plots of s, in their cells: ripple, magnitude, phase, group delay. They point into *s.g.
std::array<Plot, 4> FrequenzgangPlots(const FrequenzgangSicht& s);

// Draws the sheet below the controls' row (from y = 40; the row's label left of x_achse).
void FrequenzgangBlatt(TCanvas& c, const FrequenzgangSicht& s, int x_achse, int y_achse, int h_achse);

}  // namespace holdeq
