#include "design/schnell.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "design/gleitkomma.h"
#include "design/guete.h"
#include "design/models.h"

namespace holdeq {

namespace {

// Beyond this many band samples the tables (about 150 bytes a sample) would grow too large:
// Guete does the work.
constexpr std::size_t max_abtastwerte = 250'000;

// Samples per block of the early-stop order.
constexpr std::size_t block = 32;

// Coefficients within these bounds, with 0 <= f_k <= 1e3 and f_1 >= 1e-100, keep every
// intermediate of the model and the term far from overflow (terms stay below 1e2400), and for
// order 2 with |a| >= 1e-100 the radicand is at least (f_1·a)² > 0: no sample can fault.
constexpr extended koeff_grenze = 1.0e100L;
constexpr extended a_untergrenze = 1.0e-100L;
constexpr extended f_grenze = 1.0e3L;
constexpr extended df_untergrenze = 1.0e-100L;

// A partial sum of m of the n non-negative terms, in any order, is at most (1+u)^(m−1) times
// their exact sum; the in-order sum of all n is at least (1−u)^(n−1) times the exact total
// (u = 2^-64). With n <= 2.5e5 a partial sum of at least schwelle·(1 + 1e-9) thus proves that
// the in-order sum is at least schwelle. Outside [min_schwelle, max_schwelle] the product could
// round too coarsely or overflow: no early stop there.
constexpr extended sicherheit = 1.0L + 1.0e-9L;
constexpr extended min_schwelle = 1.0e-4800L;
constexpr extended max_schwelle = 1.0e4800L;

// The model's √ piece at one sample, with the operations of BetragEntz.
template <int Ordnung>
inline extended Wurzel(extended x, extended xx, extended a, extended b) {
  if constexpr (Ordnung == 1) {
    (void)xx;
    const extended xa = x * a;
    const extended p = 1.0L + xa * xa;
    const extended xb = x * b;
    const extended q = 1.0L + xb * xb;
    return sqrtl(p / q);
  } else {
    const extended r = 1.0L - xx * b;
    const extended xa = x * a;
    return sqrtl(r * r + xa * xa);
  }
}

// (Si·BetragEntz − 1)^potenz with the operations and the order of Guete.
template <int Ordnung>
inline extended Term(extended si, extended w, extended K) {
  extended betrag;
  if constexpr (Ordnung == 1)
    betrag = w * K;
  else
    betrag = K / w;
  const extended e = si * betrag - 1.0L;
  extended p = 1.0L;
  for (int j = 0; j < potenz; ++j) p = p * e;
  return p;
}

}  // namespace

SchnellesKriterium::SchnellesKriterium(const Band& band, byte ordnung) : band_(band), ordnung_(ordnung) {
  try {
    // The sample loop of Guete without the model.
    BandAbtasten(band_, [&](extended f) {
      if (x_.size() == max_abtastwerte) throw std::length_error("zu viele Abtastwerte");
      x_.push_back(f);
      si_.push_back(Si(f));
    });
  } catch (const std::exception&) {
    woertlich_ = true;
  }
  if (!woertlich_) {
    for (extended x : x_)
      if (!(x >= 0.0L && x <= f_grenze)) woertlich_ = true;
    if (!(band_.df >= df_untergrenze)) woertlich_ = true;
  }
  if (woertlich_) {
    x_.clear();
    si_.clear();
    return;
  }
  const std::size_t n = x_.size();
  xx_.resize(n);
  for (std::size_t k = 0; k < n; ++k) xx_[k] = x_[k] * x_[k];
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

bool SchnellesKriterium::SicherOhneFehler(extended K, extended a, extended b) const {
  if (!(fabsl(K) <= koeff_grenze && fabsl(a) <= koeff_grenze && fabsl(b) <= koeff_grenze)) return false;
  if (ordnung_ == 2 && !(fabsl(a) >= a_untergrenze)) return false;
  return true;
}

SchnellesKriterium::Wurzeln& SchnellesKriterium::WurzelnFuer(extended a, extended b) {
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

void SchnellesKriterium::ReihenfolgeErneuern() {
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
extended SchnellesKriterium::Auswerten(extended K, extended a, extended b, extended schwelle) {
  Wurzeln& wz = WurzelnFuer(a, b);
  const std::size_t n = x_.size();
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
        w[k] = Wurzel<Ordnung>(x_[k], xx_[k], a, b);
        stempel[k] = gen;
      }
      const extended t = Term<Ordnung>(si_[k], w[k], K);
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

extended SchnellesKriterium::Wert(const KoeffVektor& k, extended schwelle) {
  if (woertlich_) return Guete(k, band_, ordnung_);
  if (ordnung_ != 1 && ordnung_ != 2) {
    // BetragEntz is 1 whatever k is: every evaluation has the same value.
    if (!konstant_bekannt_) {
      extended sum = 0.0L;
      for (extended s : si_) {
        const extended e = s * 1.0L - 1.0L;
        extended p = 1.0L;
        for (int j = 0; j < potenz; ++j) p = p * e;
        sum += p;
      }
      konstant_ = sum;
      konstant_bekannt_ = true;
    }
    return konstant_;
  }
  const extended K = k[1], a = k[2], b = k[3];
  if (!SicherOhneFehler(K, a, b)) return Guete(k, band_, ordnung_);
  ++auswertung_;
  return ordnung_ == 1 ? Auswerten<1>(K, a, b, schwelle) : Auswerten<2>(K, a, b, schwelle);
}

}  // namespace holdeq
