// Stage 5 of the redraw: the design run on the program's state.
#pragma once
#include "app/state.h"

namespace holdeq {

// Designs for z.ordnung on the band (z.fmax, z.df) and stores koeff, aktiv and restwert in z.
// When the run ends in a fault, z holds what the run had reached (start values or the last base
// point, restwert as before) and the fault goes on to the caller.
void Entwurfslauf(Zustand& z);

// The same with the literal criterion (for the redraw benchmark).
void EntwurfslaufWoertlich(Zustand& z);

// Entwurfslauf, or for order 1 and 2 the result of one of the last runs on the same order and
// band, which z then takes as the run would: a redraw that changes neither (the axis, the limits,
// the colours) does not search again.
void EntwurfslaufGemerkt(Zustand& z);

}  // namespace holdeq
