// Stages 8 and 10 of the redraw: the hold and equalizer curves with their legends, and the
// overall-gain curve with its legend, drawn from the samples the redraw computed (rechnung.h).
#pragma once
#include "chart/ansicht.h"
#include "platform/canvas.h"

namespace holdeq {

// Draws w_0..w_1000 over the plot samples: a point strictly inside y0 < Y < y0 + yh is drawn to,
// any other point only moved to (so a curve re-entering the plot starts outside it).
void Kurve(TCanvas& c, const Ansicht& v, const Abtastwerte& w);

// Hold legend and curve in the hold colour, then equalizer legend and curve in the equalizer
// colour, pen width 3. Leaves pen solid, width 3, equalizer colour; font equalizer colour.
void HalteUndEntzerrerKurve(TCanvas& c, const Ansicht& v, const Abtastwerte& g_sh, const Abtastwerte& g_entz);

// Overall-gain legend and curve of g_gesamt in the overall colour.
// Leaves pen solid, width 3, overall colour; font overall colour.
void Gesamtverstaerkung(TCanvas& c, const Ansicht& v, const Abtastwerte& g_gesamt);

}  // namespace holdeq
