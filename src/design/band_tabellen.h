// The band samples of the fast criterion: f_k, f_k·f_k and Si(f_k) as Guete forms them, and
// their images in double for the lower-bound filter. BandTabellenHolen keeps the tables of the
// last few bands: a cache that never changes a result, since a table is a function of the bits
// of fmax and df alone.
#pragma once
#include <cstddef>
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

// Forms the tables of `band` anew.
BandTabellen BandTabellenBilden(const Band& band);

// The tables of `band`, from the cache when fmax and df are bitwise those of a recent call.
// Safe to call from several threads at once; the tables returned never change.
std::shared_ptr<const BandTabellen> BandTabellenHolen(const Band& band);

}  // namespace holdeq
