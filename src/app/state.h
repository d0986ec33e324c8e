// The program-level state: one instance of each variable, read and written by the handlers and
// the redraw, which hand them to the design engine and the drawing stages and store what comes
// back. Frequencies are f/f_s, gains magnitude ratios, coordinates client pixels, colours $00BBGGRR.
#pragma once
#include <cstdint>
#include <string>

#include "chart/ansicht.h"
#include "design/entwurf.h"
#include "design/guete.h"
#include "design/typen.h"

namespace holdeq {

// Parameters, set by the controls.
extern extended fmax;     // band edge f_max/f_s; 0.5 from FormCreate
extern extended fo;       // right end of the frequency axis, f/f_s
extern extended gmax;     // gain at the top edge of the plot
extern extended gmin;     // gain at the bottom edge of the plot
extern byte ordnung;      // equalizer order, 1 or 2; 1 from FormCreate
extern bool invertiert;   // false = dark scheme, true = light scheme

// Design constants potenz, start1, start2, itmax, schritt0 and schrittmin: see design/guete.h
// and design/entwurf.h.
inline constexpr TColor band_hell = 0xE0E0E0;   // band shading, light scheme
inline constexpr TColor band_dunkel = 0x383838;  // band shading, dark scheme

// Working state of design and drawing.
extern extended df;          // band sampling step of the criterion and the in-band test; 0.005 at start
extern KoeffVektor koeff;    // designed coefficients
extern AktivMaske aktiv;     // coefficients the minimiser may vary
extern extended restwert;    // criterion value left by the last minimisation
extern Abtastwerte g_sh;     // |G_SH| at the 1001 plot frequencies
extern Abtastwerte g_entz;   // |G_entz| at the 1001 plot frequencies
extern extended f_abt;       // frequency of the sample being computed
extern extended g_ges;       // overall gain of the sample being drawn
extern extended maxfehler;   // largest |g_ges - 1| inside the band
extern std::string zeile1, zeile2;  // number texts of the transfer-function panel

// Plot geometry in client pixels, set once by FormCreate.
extern int x0;  // left edge of the plot area (f = 0)
extern int xb;  // width of the plot area
extern int xt;  // end of the frequency axis: x0 + xb + 50
extern int y0;  // top edge of the plot area (gain gmax)
extern int yh;  // height of the plot area
extern int yu;  // bottom edge of the plot area: y0 + yh

// Colour roles, written by FarbenSetzen.
extern TColor farbe_text, farbe_gitter, farbe_sh, farbe_entz, farbe_ges, farbe_band;

// The view of the next drawing: parameters, plot geometry and colour roles as they stand.
Ansicht AktuelleAnsicht();

// Puts every variable back to its value at program start (for tests and repeated runs).
void ZustandZuruecksetzen();

}  // namespace holdeq
