// Stage 11 of the redraw: the largest in-band magnitude errors in dB, without the equalizer (in
// farbe_sh) and with it (in farbe_ges), and the label of the band-edge control.
#pragma once
#include "app/state.h"
#include "platform/canvas.h"

namespace holdeq {

// |20·log10|Si(fmax)||: the error of the hold alone at the band edge, in dB.
extended FehlerOhneEntzerrer();
// |20·log10|1 + maxfehler||: the error with the equalizer, in dB.
extended FehlerMitEntzerrer();

// Lines at (50, 645), (50, 665), (50, 685), values as "%6.3f".
// Leaves pen solid, width 1, black; font farbe_ges.
void Fehleranzeigen(TCanvas& c);

}  // namespace holdeq
