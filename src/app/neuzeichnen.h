// The redraw: recomputes the design and everything the chart shows, then paints the whole chart
// onto the main window's canvas.
#pragma once
#include "app/state.h"

namespace holdeq {

class TForm1;

// Colours first (stage 1); then everything is computed as a value: the design run on the band
// step the last redraw left (stage 5), the plot samples, the overall gain with its largest
// in-band error and the readouts; and stored in z. Then drawn, in the stages' order: clearing,
// shading, frame pen, frame, hold and equalizer curves, transfer-function panel, overall gain,
// error readouts. When a computation raises, the stages that do not need its results are still
// drawn up to where it would have been, and the error goes on to the caller. With a trace on the
// canvas it records "REDRAW n" first (n counts z.neuzeichnungen up) and "ERROR <message>" at an error. Then the window
// "Schaltung", when open, follows the design (or shows the error); it draws nothing here.
void Neuzeichnen(Zustand& z, TForm1& fenster);

// The same redraw with another design run in stage 5, or none (nullptr: koeff stays as it is).
// For the benchmark of the redraw's parts.
void Neuzeichnen(Zustand& z, TForm1& fenster, void (*entwurfslauf)(Zustand&));

}  // namespace holdeq
