// Stage 11 of the redraw: the largest in-band magnitude errors in dB, without the equalizer (in
// the hold colour) and with it (in the overall colour), and the label of the band-edge control.
#pragma once
#include "chart/ansicht.h"
#include "platform/canvas.h"

namespace holdeq {

// |20·log10|Si(fmax)||: the error of the hold alone at the band edge, in dB.
extended FehlerOhneEntzerrer(extended fmax);
// |20·log10|1 + maxfehler||: the error with the equalizer, in dB.
extended FehlerMitEntzerrer(extended maxfehler);

// Lines at (50, 645), (50, 665), (50, 685) with the two errors in dB (as the two functions above
// give them) as "%6.3f", and the band-edge control's label. The German labels align the values
// by their blanks; translated ones have the values in a column after the wider label. Leaves pen
// solid, width 1, black; font overall colour.
void Fehleranzeigen(TCanvas& c, const Ansicht& v, extended db_ohne, extended db_mit);

// The label before the band-edge control, and where it ends on canvas `c`: the control stands right
// of that.
const char* NutzbandText();
int NutzbandTextEnde(const TCanvas& c);

}  // namespace holdeq
