// Test helper: runs ngspice in batch mode on a netlist, in a private temporary folder, with an AC
// analysis, and returns the simulated magnitudes of node out or the complex values of a vector.
#pragma once
#include <complex>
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

struct AcWert {
  long double f;                // hertz
  std::complex<long double> v;  // the vector's value
};

// As NgspiceAc with the analysis line `analyse` (".ac dec 100 1 1e9" as "ac dec 100 1 1e9") and the
// complex value of the vector `vektor` ("v(m1)").
std::vector<AcWert> NgspiceAcVektor(const std::string& netzliste, const std::string& analyse,
                                    const std::string& vektor);

}  // namespace holdeq::test
