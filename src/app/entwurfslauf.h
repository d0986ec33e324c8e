// Stage 5 of the redraw: the design run on the program's state.
#pragma once

namespace holdeq {

// Designs for ordnung on the band (fmax, df) and stores koeff, aktiv and restwert. When the run
// ends in a fault, the state holds what the run had reached (start values or the last base
// point, restwert as before) and the fault goes on to the caller.
void Entwurfslauf();

// The same with the literal criterion (for the redraw benchmark).
void EntwurfslaufWoertlich();

}  // namespace holdeq
