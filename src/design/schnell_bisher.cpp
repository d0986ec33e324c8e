#include "design/schnell_bisher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/guete.h"
#include "design/schnell_term.h"

namespace holdeq {

namespace {

// Samples per block of the early-stop order.
constexpr std::size_t block = 32;

// A partial sum of m of the n non-negative terms, in any order, is at most (1+u)^(m−1) times
// their exact sum; the in-order sum of all n is at least (1−u)^(n−1) times the exact total
// (u = 2^-64). With n <= 2.5e5 a partial sum of at least schwelle·(1 + 1e-9) thus proves that
// the in-order sum is at least schwelle. Outside [min_schwelle, max_schwelle] the product could
// round too coarsely or overflow: no early stop there.
static_assert(std::numeric_limits<extended>::digits >= 64 && std::numeric_limits<extended>::max_exponent10 >= 4932 &&
                  std::numeric_limits<extended>::min_exponent10 <= -4931,
              "the early stop's margins assume at least the x87 format");
constexpr extended sicherheit = extended(1.0L) + 1.0e-9L;  // the sum rounded in extended
constexpr extended min_schwelle = 1.0e-4800L;
constexpr extended max_schwelle = 1.0e4800L;

}  // namespace

BisherigesKriterium::BisherigesKriterium(const Band& band, byte ordnung)
    : band_(band), ordnung_(ordnung), t_(BandTabellenBilden(band)) {
  if (t_.woertlich) return;
  const std::size_t n = t_.x.size();
  terme_.resize(n);
  const std::size_t bloecke = (n + block - 1) / block;
  blocksumme_.assign(bloecke, 0.0L);
  blockfolge_.resize(bloecke);
  for (std::size_t i = 0; i < bloecke; ++i) blockfolge_[i] = static_cast<int>(i);
  wurzeln_.resize(4);
  for (Wurzeln& wz : wurzeln_) {
    wz.w.resize(n);
    wz.stempel.assign(n, 0);
  }
}

BisherigesKriterium::Wurzeln& BisherigesKriterium::WurzelnFuer(extended a, extended b) {
  Wurzeln* alt = &wurzeln_.front();
  for (Wurzeln& wz : wurzeln_) {
    // == suffices as key: ±0 give the same pieces, and NaN never gets here.
    if (wz.generation != 0 && wz.a == a && wz.b == b) {
      wz.zuletzt = auswertung_;
      return wz;
    }
    if (wz.zuletzt < alt->zuletzt) alt = &wz;
  }
  if (++naechste_generation_ == 0) {
    // After 2^32 new keys old stamps could match again: start afresh.
    for (Wurzeln& wz : wurzeln_) {
      std::fill(wz.stempel.begin(), wz.stempel.end(), 0);
      wz.generation = 0;
    }
    naechste_generation_ = 1;
  }
  alt->a = a;
  alt->b = b;
  alt->generation = naechste_generation_;
  alt->zuletzt = auswertung_;
  return *alt;
}

void BisherigesKriterium::ReihenfolgeErneuern() {
  const std::size_t n = terme_.size();
  for (std::size_t i = 0; i < blocksumme_.size(); ++i) {
    extended s = 0.0L;
    for (std::size_t k = i * block; k < std::min(n, (i + 1) * block); ++k) s += terme_[k];
    blocksumme_[i] = s;
  }
  std::stable_sort(blockfolge_.begin(), blockfolge_.end(),
                   [this](int l, int r) { return blocksumme_[l] > blocksumme_[r]; });
}

template <int Ordnung>
extended BisherigesKriterium::Auswerten(extended K, extended a, extended b, extended schwelle) {
  Wurzeln& wz = WurzelnFuer(a, b);
  const std::size_t n = t_.x.size();
  const bool abbruch = schwelle >= min_schwelle && schwelle <= max_schwelle;
  const extended grenze = abbruch ? schwelle * sicherheit : 0.0L;
  const std::uint32_t gen = wz.generation;
  extended* const w = wz.w.data();
  std::uint32_t* const stempel = wz.stempel.data();
  extended* const terme = terme_.data();
  extended teilsumme = 0.0L;
  for (int blk : blockfolge_) {
    const std::size_t von = static_cast<std::size_t>(blk) * block;
    const std::size_t bis = std::min(n, von + block);
    for (std::size_t k = von; k < bis; ++k) {
      if (stempel[k] != gen) {
        w[k] = Wurzel<Ordnung>(t_.x[k], t_.xx[k], a, b);
        stempel[k] = gen;
      }
      const extended t = Term<Ordnung>(t_.si[k], w[k], K);
      terme[k] = t;
      teilsumme += t;
    }
    if (abbruch && teilsumme >= grenze) return teilsumme;
  }
  extended sum = 0.0L;
  for (std::size_t k = 0; k < n; ++k) sum += terme[k];
  ReihenfolgeErneuern();
  return sum;
}

extended BisherigesKriterium::Wert(const KoeffVektor& k, extended schwelle) {
  if (t_.woertlich) return Guete(k, band_, ordnung_);
  if (ordnung_ != 1 && ordnung_ != 2) {
    if (!konstant_bekannt_) {
      konstant_ = SummeOhneEntzerrer(t_.si);
      konstant_bekannt_ = true;
    }
    return konstant_;
  }
  const extended K = k[1], a = k[2], b = k[3];
  if (!SicherOhneFehler(ordnung_, K, a, b)) return Guete(k, band_, ordnung_);
  ++auswertung_;
  return ordnung_ == 1 ? Auswerten<1>(K, a, b, schwelle) : Auswerten<2>(K, a, b, schwelle);
}

}  // namespace holdeq
