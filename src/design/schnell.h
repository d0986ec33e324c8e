// The fast criterion of the design run: the same values as Guete, bit for bit, for far less work.
// The band samples f_k and Si(f_k) are formed once per design run; √ pieces that depend only on
// a and b are kept for the vectors seen last; a trial is abandoned as soon as a provable lower
// bound of its in-order sum reaches the acceptance threshold.
#pragma once
#include <cstdint>
#include <vector>

#include "design/kriterium.h"
#include "design/typen.h"

namespace holdeq {

class SchnellesKriterium final : public Kriterium {
 public:
  // The criterion Guete(·, band, ordnung). When the band samples cannot be formed without a
  // fault (or the edge is unreachable), every evaluation is the literal Guete, which then raises
  // exactly that fault.
  SchnellesKriterium(const Band& band, byte ordnung);

  // Band samples, 0 when every evaluation falls back to Guete.
  std::size_t Abtastwerte() const { return x_.size(); }

 protected:
  // Bit-identical to Guete(k, band, ordnung) whenever the exact value is below `schwelle`;
  // otherwise some value >= schwelle. Vectors for which a fault cannot be ruled out up front go
  // to Guete itself.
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
  bool SicherOhneFehler(extended K, extended a, extended b) const;
  template <int Ordnung>
  extended Auswerten(extended K, extended a, extended b, extended schwelle);
  void ReihenfolgeErneuern();

  Band band_;
  byte ordnung_;
  bool woertlich_ = false;        // every evaluation goes to Guete
  std::vector<extended> x_;       // f_k, accumulated as Guete does
  std::vector<extended> xx_;      // f_k·f_k (order 2)
  std::vector<extended> si_;      // Si(f_k)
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
