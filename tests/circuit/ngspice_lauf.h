// Test helper: runs ngspice in batch mode on a netlist, in a private temporary folder, with an AC
// analysis of node out, and returns the simulated magnitudes.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace holdeq::test {

struct AcPunkt {
  long double f;       // hertz
  long double betrag;  // |V(out)|
};

// Writes `netzliste` to netz.cir and a control deck that .includes it and runs
// "ac lin <punkte> 0 <f_bis>", then reads |V(out)| back. Throws std::runtime_error with ngspice's
// output when ngspice is missing, fails or takes longer than a minute.
std::vector<AcPunkt> NgspiceAc(const std::string& netzliste, int punkte, long double f_bis);

}  // namespace holdeq::test
