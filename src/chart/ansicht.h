// What the drawing stages are given: the parameters of the view, the plot geometry and the
// colour roles, as plain values. Frequencies are f/f_s, gains magnitude ratios, coordinates
// client pixels, colours $00BBGGRR.
#pragma once
#include "design/typen.h"
#include "platform/canvas.h"

namespace holdeq {

// One value per plot sample i = 0 … 1000.
using Abtastwerte = Feld<extended, 0, 1000>;

// The plot area: x0 … x0 + xb across, y0 … yu = y0 + yh down; the frequency axis runs to xt.
struct Geometrie {
  int x0, xb, xt, y0, yh, yu;
};

struct Farbrollen {
  TColor text;    // axes, scale labels
  TColor gitter;  // grid lines
  TColor sh;      // hold response: curve, legend, readout
  TColor entz;    // equalizer: curve, legend, transfer-function panel
  TColor ges;     // overall gain: curve, legend, readout
  TColor band;    // shading beyond the band edge
};

struct Ansicht {
  extended fmax;   // band edge
  extended fo;     // frequency at the right edge of the plot
  extended gmax;   // gain at the top edge
  extended gmin;   // gain at the bottom edge
  byte ordnung;    // equalizer order, 1 or 2
  Geometrie geo;
  Farbrollen farben;
};

}  // namespace holdeq
