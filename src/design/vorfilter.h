// The lower-bound filter of the fast criterion: from double arithmetic (AVX2 on x86, f64x2 on
// WebAssembly, plain double elsewhere) it proves, for most rejected trials, that Guete's in-order
// sum reaches the acceptance threshold, so that the trial is rejected without forming a single x87
// term.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "design/band_tabellen.h"
#include "design/typen.h"

namespace holdeq {

// Whether the filter runs here: on x86 when the CPU (and its operating system) runs AVX2 code,
// elsewhere always.
bool VorfilterVerfuegbar();

// The order in which the filter takes the band's blocks of samples: the largest bound of the
// last pass that went through the whole band first (natural order at the start). It only
// decides how soon a rejection is found, never whether.
struct Blockfolge {
  std::vector<std::uint32_t> bloecke;  // block numbers in the order to take them
  std::vector<double> summen;          // each block's bound sum in the last whole pass
};

// The natural order of the blocks of `t`.
Blockfolge BlockfolgeFuer(const BandTabellen& t);

// True only when Guete(k, band, ordnung) >= schwelle is proven for k = (K, a, b); `wert` is then
// set to a value >= schwelle. False where the bound does not apply (see the conditions in
// vorfilter.cpp), where it falls short of schwelle, and on an x86 CPU without AVX2.
// Requires usable tables of the band, order 1 or 2, and SicherOhneFehler(ordnung, K, a, b).
bool Vorfiltern(const BandTabellen& t, Blockfolge& folge, byte ordnung, extended K, extended a, extended b,
                extended schwelle, extended& wert);

// Both bounds of Guete(k, band, ordnung) for k = (K, a, b): true with unten <= Guete <= oben.
// The pass stops once unten reaches `genug`, oben then +inf (as it may be on an overflow). False
// where the bounds do not apply (the filter's conditions less the threshold's). Requires what
// Vorfiltern requires.
bool Einschliessen(const BandTabellen& t, Blockfolge& folge, byte ordnung, extended K, extended a, extended b,
                   extended genug, extended& unten, extended& oben);

}  // namespace holdeq
