// Stages 2, 3, 4 and 6 of the redraw: clearing, shading beyond the band edge, the pen for the
// frame, and the frame itself (grid, scale labels, axes, caption). Each works on the canvas it
// is given and reads the state; the canvas state each leaves is stated below.
#pragma once
#include "platform/canvas.h"

namespace holdeq {

// Rectangle(0, 0, 1023, 750) in the window colour, pen and brush solid.
// Leaves pen and brush solid in the window colour (pen width untouched).
void Loeschen(TCanvas& c, TColor fensterfarbe);

// Only when fmax <= fo: Rectangle(XFrequenz(fmax), y0, x0 + xb, yu) in farbe_band.
// Leaves pen and brush in farbe_band when it draws, the canvas untouched otherwise.
void Schattieren(TCanvas& c);

// Brush clear, pen width 1 in farbe_text.
void RahmenStift(TCanvas& c);

// Dotted grid in farbe_gitter with "%5.3f" frequency and "%6.3f" gain labels, then the solid
// axes with arrowheads and the caption "f / f s".
// Leaves pen solid, width 1, farbe_text; font farbe_text.
void Rahmen(TCanvas& c);

}  // namespace holdeq
