// The program's state as one value: the parameters the controls set, the design and the results of
// the last redraw, the plot geometry and the colour roles. `Zustand{}` is the state at program
// start, before the main window's creation handler sets order, band edge, geometry and colours.
// The handlers and the redraw take it and update it. Frequencies are f/f_s, gains magnitude
// ratios, coordinates client pixels, colours $00BBGGRR.
#pragma once
#include "chart/ansicht.h"
#include "design/typen.h"

namespace holdeq {

inline constexpr TColor band_hell = 0xE0E0E0;   // band shading, light scheme
inline constexpr TColor band_dunkel = 0x383838;  // band shading, dark scheme

struct Zustand {
  // Parameters, set by the controls.
  extended fmax = 0.0L;     // band edge f_max/f_s; 0.5 from FormCreate
  extended fo = 0.5L;       // right end of the frequency axis, f/f_s
  extended gmax = 2.0L;     // gain at the top edge of the plot
  extended gmin = 0.0L;     // gain at the bottom edge of the plot
  byte ordnung = 0;         // equalizer order, 1 or 2; 1 from FormCreate
  bool invertiert = false;  // false = dark scheme, true = light scheme

  // The design (constants: design/guete.h, design/entwurf.h).
  extended df = 0.005L;  // band step of the design; each redraw leaves its own for the next one
  extended df_entwurf = 0.005L;  // the band step the last design run used (df before that redraw)
  KoeffVektor koeff{};   // designed coefficients: [1] K, [2] a, [3] b
  AktivMaske aktiv{};    // coefficients the minimiser may vary
  extended restwert = 0.0L;  // criterion value left by the last minimisation

  // Results of the last redraw.
  Abtastwerte g_sh{};          // |G_SH| at the 1001 plot frequencies
  Abtastwerte g_entz{};        // |G_entz| at the 1001 plot frequencies
  extended f_abt = 0.0L;       // frequency of the last sample computed
  extended g_ges = 0.0L;       // overall gain of the last sample
  extended maxfehler = 0.0L;   // largest |g_ges - 1| inside the band

  // Plot geometry in client pixels, set by FormCreate.
  int x0 = 0;  // left edge of the plot area (f = 0)
  int xb = 0;  // width of the plot area
  int xt = 0;  // end of the frequency axis: x0 + xb + 50
  int y0 = 0;  // top edge of the plot area (gain gmax)
  int yh = 0;  // height of the plot area
  int yu = 0;  // bottom edge of the plot area: y0 + yh

  // Colour roles, written by FarbenSetzen.
  TColor farbe_text = 0, farbe_gitter = 0, farbe_sh = 0, farbe_entz = 0, farbe_ges = 0, farbe_band = 0;

  int neuzeichnungen = 0;  // redraws since program start: the n of the trace's "REDRAW n"

  bool operator==(const Zustand&) const = default;
};

// What the drawing stages are given of the state: parameters, plot geometry and colour roles.
Ansicht AnsichtVon(const Zustand& z);

}  // namespace holdeq
