// Stages 7, 8 and 10 of the redraw: sampling both models at the 1001 plot frequencies, the hold
// and equalizer curves with their legends, and the overall-gain curve with the largest in-band
// error.
#pragma once
#include "app/state.h"
#include "platform/canvas.h"

namespace holdeq {

// df := fo / 1000; for i = 0..1000: f_abt := (i · fo) / 1000, g_sh[i] := Si(f_abt),
// g_entz[i] := BetragEntz(koeff, f_abt). Draws nothing.
void Abtasten();

// Draws values v_0..v_1000 over the plot samples: a point strictly inside y0 < Y < y0 + yh is
// drawn to, any other point only moved to (so a curve re-entering the plot starts outside it).
void Kurve(TCanvas& c, const Abtastwerte& v);

// Hold legend and curve in farbe_sh, then equalizer legend and curve in farbe_entz, pen width 3.
// Leaves pen solid, width 3, farbe_entz; font farbe_entz.
void HalteUndEntzerrerKurve(TCanvas& c);

// Overall-gain legend and curve g_entz[i] · g_sh[i] in farbe_ges, and maxfehler: the largest
// |g_ges − 1| over the samples with i · df <= fmax.
// Leaves pen solid, width 3, farbe_ges; font farbe_ges.
void Gesamtverstaerkung(TCanvas& c);

}  // namespace holdeq
