// The redraw: recomputes the design and paints the whole chart onto Form1's canvas.
#pragma once

namespace holdeq {

// Twelve stages in order: colours, clearing, shading, frame pen, design run, frame, sampling,
// hold and equalizer curves, transfer-function panel, overall gain, error readouts, release of
// the temporary texts. With a trace on the canvas it records "REDRAW n" first and, when a stage
// raises, "ERROR <message>" before the error goes on to the caller. Then the window "Schaltung",
// when open, follows the design (or shows the error); it draws nothing here and records nothing.
void Neuzeichnen();

// The same redraw with another design run in stage 5, or none (nullptr: koeff stays as it is).
// For the benchmark of the redraw's parts.
void Neuzeichnen(void (*entwurfslauf)());

// Number of Neuzeichnen calls since program start (the n of the last "REDRAW n").
int NeuzeichnenAufrufe();
// Starts the count again from 0 (between runs in one process).
void NeuzeichnenZaehlerZuruecksetzen();

}  // namespace holdeq
