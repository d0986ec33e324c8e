// Stage 9 of the redraw: the designed transfer function as a header and a three-line fraction,
// drawn in the font colour the canvas brings (the equalizer colour, from its legend).
#pragma once
#include <string>

#include "design/typen.h"
#include "platform/canvas.h"

namespace holdeq {

// Text of one coefficient: 6 decimals, right-aligned in 9 characters (wider numbers in full);
// the sign follows the value, so a small negative value reads "-0.000000".
std::string KoeffFeld(extended v);

// Header at (390, 645); order 1: K·(1 + a·s)/(1 + |b|·s) at x = 410, order 2:
// K/(1 + a·s + b·s²) at x = 390; lines at y = 663, 675, 687. The German texts lay the fraction
// out in blanks and hyphens; with translated texts it is placed by measured widths.
void Uebertragungsfunktion(TCanvas& c, byte ordnung, const KoeffVektor& koeff);

}  // namespace holdeq
