// The band samples of the fast criterion: f_k, f_k·f_k and Si(f_k) as Guete forms them, and
// their images in double for the lower-bound filter. BandTabellenHolen keeps the tables of the
// last few bands: a cache that never changes a result, since a table is a function of the values
// of fmax and df alone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "design/typen.h"

namespace holdeq {

struct BandTabellen {
  // The samples could not be formed without a fault, the edge is unreachable, or the band is
  // too large or lies outside 0 <= f <= 1e3: every evaluation goes to Guete. All tables empty.
  bool woertlich = false;
  std::vector<extended> x;   // f_k, accumulated as Guete does
  std::vector<extended> xx;  // f_k·f_k
  std::vector<extended> si;  // Si(f_k)
  extended xx_max = 0.0L;    // the largest f_k·f_k
  // The three rounded to double, padded with zeros to a multiple of 4 entries.
  std::vector<double> x_d, xx_d, si_d;
};

// The cache's key of a band: fmax and df taken apart into sign, exponent and significand, so that
// two keys are equal exactly when the values are equal and have the same sign (NaNs of one sign
// alike), whatever the representation of extended and whatever its padding bytes hold.
struct BandSchluessel {
  struct Wert {
    enum class Art : std::uint8_t { Null, Endlich, Unendlich, Nan };
    Art art = Art::Null;
    bool negativ = false;
    int exponent = 0;                   // |v| = m·2^exponent, 0.5 <= m < 1
    std::uint64_t oben = 0, unten = 0;  // m·2^128 in two halves, high first
    bool operator==(const Wert&) const = default;
  };
  Wert fmax, df;
  bool operator==(const BandSchluessel&) const = default;
};

BandSchluessel BandSchluesselVon(const Band& band);

// Forms the tables of `band` anew.
BandTabellen BandTabellenBilden(const Band& band);

// The tables of `band`, from the cache when its key is that of a recent call.
// Safe to call from several threads at once; the tables returned never change.
std::shared_ptr<const BandTabellen> BandTabellenHolen(const Band& band);

}  // namespace holdeq
