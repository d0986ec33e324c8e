// One plot of the window "Frequenzgang": curves over frequency in hertz on a linear or
// logarithmic axis, shaded areas between two curves, the pass band shaded, a band marked, the
// legend laid out by measured widths, and the readout at one frequency. A function of a canvas
// and plain values; every text comes in already translated.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq {

struct PlotKurve {
  std::string name;                       // legend and readout
  const std::vector<double>* y = nullptr;  // one value per frequency; a non-finite one is a gap
  TColor farbe = 0;
  bool gepunktet = false;
};

// The area between `unten` and `oben` at the first unten->size() frequencies.
struct PlotFlaeche {
  std::string name;
  const std::vector<double>* unten = nullptr;
  const std::vector<double>* oben = nullptr;
  TColor farbe = 0;
};

struct PlotFarben {
  TColor text, gitter, durchlass, markiert;
};

struct Plot {
  int x = 0, y = 0, w = 0, h = 0;  // the cell in units; title, legend, readout and labels inside
  std::string titel, y_name;       // y_name: the left axis's caption, e.g. "dB"
  const std::vector<double>* f = nullptr;  // hertz, ascending
  double f_von = 0.0, f_bis = 1.0;         // the axis; with `log` f_von > 0
  bool log = false;
  double durchlass_bis = 0.0;  // the pass band [0, durchlass_bis] is shaded and named
  std::string durchlass_name;
  double markiert_ab = -1.0;   // the band [markiert_ab, f_bis] is marked and named; < 0: none
  std::string markiert_name;
  double y_boden = -1e300;     // values below are drawn at it (a hold's zero gives −∞ dB)
  double y_mindestspanne = 1e-3;
  std::vector<PlotKurve> kurven;
  std::vector<PlotFlaeche> flaechen;
  // A right axis: the left one's values times rechts_faktor, captioned rechts_name; 0: none.
  double rechts_faktor = 0.0;
  std::string rechts_name;
  std::string zusatz;          // a figure shown beside the title
  std::string y_einheit;       // after each value of the readout, e.g. " dB"
  std::optional<std::size_t> zeiger;  // the frequency index of the readout
  PlotFarben farben{};
};

// The drawing area of p in units: [x1, x2) × [y1, y2).
TBox PlotInnen(const Plot& p);

// The frequency index whose point lies nearest to (mx, my) in units, when that lies inside the
// drawing area of p and within its axis; none otherwise.
std::optional<std::size_t> PlotIndex(const Plot& p, int mx, int my);

// "12.3 kHz": a frequency with 4 significant digits in Hz, kHz or MHz.
std::string PlotFrequenz(double hz);

// A value with 4 significant digits, '.' as the separator.
std::string PlotZahl(double v);

// Draws p: shading, grid with labels, curves, legend, readout. Leaves the clip reset, brush clear.
void PlotZeichnen(TCanvas& c, const Plot& p);

}  // namespace holdeq
