// Stages 7, 8 and 10 of the redraw: sampling both models at the 1001 plot frequencies, the hold
// and equalizer curves with their legends, and the overall-gain curve with the largest in-band
// error. What a stage writes is passed by reference and written as it goes, so a stage that
// raises leaves what it had reached.
#pragma once
#include "chart/ansicht.h"
#include "platform/canvas.h"

namespace holdeq {

// fo / 1000: the spacing of the plot samples, which the in-band test and the criterion of the
// next design run use as their band step.
extended Bandschritt(extended fo);

// The frequency of plot sample i: (i · fo) / 1000.
extended Probenfrequenz(int i, extended fo);
// The overall gain of a sample as curve and error form it: g_entz · g_sh.
extended Gesamtprobe(extended g_entz, extended g_sh);
// Whether plot sample i counts for the in-band error: i · df <= fmax.
bool ImBand(int i, extended df, extended fmax);

// For i = 0..1000: f_abt := (i · fo) / 1000, g_sh[i] := Si(f_abt), g_entz[i] :=
// BetragEntz(koeff, f_abt, ordnung). Draws nothing.
void Abtasten(const Ansicht& v, const KoeffVektor& koeff, extended& f_abt, Abtastwerte& g_sh,
              Abtastwerte& g_entz);

// Draws w_0..w_1000 over the plot samples: a point strictly inside y0 < Y < y0 + yh is drawn to,
// any other point only moved to (so a curve re-entering the plot starts outside it).
void Kurve(TCanvas& c, const Ansicht& v, const Abtastwerte& w);

// Hold legend and curve in the hold colour, then equalizer legend and curve in the equalizer
// colour, pen width 3. Leaves pen solid, width 3, equalizer colour; font equalizer colour.
void HalteUndEntzerrerKurve(TCanvas& c, const Ansicht& v, const Abtastwerte& g_sh, const Abtastwerte& g_entz);

// Overall-gain legend and curve g_ges = g_entz[i] · g_sh[i] in the overall colour, and maxfehler:
// the largest |g_ges − 1| over the samples with i · df <= fmax.
// Leaves pen solid, width 3, overall colour; font overall colour.
void Gesamtverstaerkung(TCanvas& c, const Ansicht& v, const Abtastwerte& g_sh, const Abtastwerte& g_entz,
                        extended df, extended& g_ges, extended& maxfehler);

}  // namespace holdeq
