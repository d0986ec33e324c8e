// The circuit as a SPICE netlist for ngspice: input source VIN at node in, output node out,
// ground 0, each op-amp a voltage-controlled voltage source of gain 1e6.
#pragma once
#include <string>

#include "circuit/schaltung.h"

namespace holdeq {

// Netlist text of the realised circuit s for task A, with the standard values (exakt: the ideal
// ones). The title line starts with "*" so that the file can also be .include'd; a comment line
// carries the design and `datum` (as the caller writes it), further comment lines the notes.
// No .control block; ".end" is the last line. Raises std::invalid_argument when s is not realised.
std::string Netzliste(const SchaltungsAufgabe& A, const Schaltung& s, const std::string& datum);

}  // namespace holdeq
