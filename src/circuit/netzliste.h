// The circuit as a SPICE netlist for ngspice: input source VIN at node in, output node out,
// ground 0, each op-amp an instance of the single-pole subcircuit opamp1p with the GBW of
// `.param gbw`, or, for ideal op-amps, a voltage-controlled voltage source of gain 1e6.
#pragma once
#include <string>
#include <vector>

#include "circuit/schaltung.h"

namespace holdeq {

// Netlist text of the realised circuit s, with the standard values (exakt: the ideal ones): each
// line of `kommentar` after "* " (the first, the title, so that the file can also be .include'd),
// then the op-amp model (.param gbw = s.gbw_modell_hz and the subcircuit; none for s.opamp_ideal),
// the source, the parts and the op-amps. No .control block; ".end" is the last line. Raises
// SchaltungsFehler (keine_schaltung) when s is not realised.
std::string Netzliste(const Schaltung& s, const std::vector<std::string>& kommentar);

}  // namespace holdeq
