// The schematic of an equalizer circuit (holdeq_circuit) on the canvas: op-amps, resistors as
// IEC boxes, capacitors, grounds, the input divider or the gain stage when present, and each
// part's name and standard value beside it.
#pragma once
#include <string>
#include <vector>

#include "circuit/schaltung.h"
#include "platform/canvas.h"

namespace holdeq {

// Fills [x, x + breite) × [y, y + hoehe) with `hintergrund` and draws s in it, lines and texts in
// `linie`, scaled to fit and centred (symbols shrink with the rectangle, texts keep the window
// font: meant for about 480 × 260 pixels or more). Without a circuit it writes `hinweise`, the
// notes' texts, instead. Leaves the pen solid, width 1, in `linie` and the brush clear.
void Schaltplan(TCanvas& c, const Schaltung& s, const std::vector<std::string>& hinweise, int x, int y, int breite,
                int hoehe, TColor linie, TColor hintergrund);

}  // namespace holdeq
