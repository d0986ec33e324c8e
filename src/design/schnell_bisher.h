// The fast criterion as it was before the lower-bound filter: √ pieces kept per (a, b), terms
// in the order of the largest block sums, early stop on a bound of the partial sum. Kept only as
// the reference that the benchmarks and tests measure the program's engine against.
#pragma once
#include <cstdint>
#include <vector>

#include "design/band_tabellen.h"
#include "design/kriterium.h"
#include "design/typen.h"

namespace holdeq {

class BisherigesKriterium final : public Kriterium {
 public:
  // Guete(·, band, ordnung); the band tables are formed anew for every object.
  BisherigesKriterium(const Band& band, byte ordnung);

 protected:
  // Bit-identical to Guete(k, band, ordnung) whenever the exact value is below `schwelle`;
  // otherwise some value >= schwelle.
  extended Wert(const KoeffVektor& k, extended schwelle) override;

 private:
  // √((1+(x·a)²)/(1+(x·b)²)) (order 1) or √((1−x²·b)²+(x·a)²) (order 2) for one (a, b), per
  // sample; stempel_[k] == generation marks the samples already formed.
  struct Wurzeln {
    extended a = 0.0L, b = 0.0L;
    std::uint32_t generation = 0;
    std::uint64_t zuletzt = 0;  // evaluation number of the last use, for replacement
    std::vector<extended> w;
    std::vector<std::uint32_t> stempel;
  };

  Wurzeln& WurzelnFuer(extended a, extended b);
  template <int Ordnung>
  extended Auswerten(extended K, extended a, extended b, extended schwelle);
  void ReihenfolgeErneuern();

  Band band_;
  byte ordnung_;
  BandTabellen t_;
  std::vector<extended> terme_;   // terms of the evaluation in progress
  std::vector<Wurzeln> wurzeln_;  // a few (a, b) pairs, least recently used replaced first
  std::uint64_t auswertung_ = 0;
  std::uint32_t naechste_generation_ = 0;
  std::vector<int> blockfolge_;   // blocks by falling sum in the last complete evaluation
  std::vector<extended> blocksumme_;
  bool konstant_bekannt_ = false;  // order neither 1 nor 2: one value for every vector
  extended konstant_ = 0.0L;
};

}  // namespace holdeq
