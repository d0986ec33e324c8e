// Stages 2, 3, 4 and 6 of the redraw: clearing, shading beyond the band edge, the pen for the
// frame, and the frame itself (grid, scale labels, axes, caption). The canvas state each stage
// leaves is stated below.
#pragma once
#include "chart/ansicht.h"
#include "platform/canvas.h"

namespace holdeq {

// Rectangle(0, 0, 1023, 750) in the window colour, pen and brush solid.
// Leaves pen and brush solid in the window colour (pen width untouched).
void Loeschen(TCanvas& c, TColor fensterfarbe);

// Only when fmax <= fo: Rectangle(XFrequenz(fmax), y0, x0 + xb, yu) in the band colour.
// Leaves pen and brush in the band colour when it draws, the canvas untouched otherwise.
void Schattieren(TCanvas& c, const Ansicht& v);

// Brush clear, pen width 1 in the text colour.
void RahmenStift(TCanvas& c, const Farbrollen& farben);

// Dotted grid in the grid colour with "%5.3f" frequency and "%6.3f" gain labels, then the solid
// axes with arrowheads and the caption "f / f s".
// Leaves pen solid, width 1, text colour; font text colour.
void Rahmen(TCanvas& c, const Ansicht& v);

}  // namespace holdeq
