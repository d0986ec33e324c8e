#include "design/band_tabellen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "design/guete.h"
#include "design/models.h"

namespace holdeq {

namespace {

// Beyond this many band samples the tables (about 70 bytes a sample) would grow too large:
// Guete does the work.
constexpr std::size_t max_abtastwerte = 250'000;

// The fast criteria's bounds rest on 0 <= f_k <= 1e3 and df >= 1e-100.
constexpr extended f_grenze = 1.0e3L;
constexpr extended df_untergrenze = 1.0e-100L;

// Bands kept: the last few, for a user who switches back and forth between settings.
constexpr std::size_t cache_plaetze = 4;

// m·2^128 below is an integer only for a significand of at most 128 bits.
static_assert(std::numeric_limits<extended>::radix == 2 && std::numeric_limits<extended>::digits <= 128,
              "the band key takes the significand apart into two 64-bit halves");

BandSchluessel::Wert Zerlegt(extended v) {
  using std::fabs, std::frexp, std::isinf, std::isnan, std::ldexp, std::signbit;  // and Erweitert's
  BandSchluessel::Wert w;
  w.negativ = signbit(v);
  if (isnan(v)) {
    w.art = BandSchluessel::Wert::Art::Nan;
  } else if (isinf(v)) {
    w.art = BandSchluessel::Wert::Art::Unendlich;
  } else if (v != 0.0L) {
    w.art = BandSchluessel::Wert::Art::Endlich;
    const extended m = frexp(fabs(v), &w.exponent);
    const extended oben = ldexp(m, 64);  // below 2^64; the rest below 1, scaled exactly
    w.oben = static_cast<std::uint64_t>(oben);
    w.unten = static_cast<std::uint64_t>(ldexp(oben - static_cast<extended>(w.oben), 64));
  }
  return w;
}

std::vector<double> AlsDouble(const std::vector<extended>& v) {
  std::vector<double> d((v.size() + 3) / 4 * 4, 0.0);
  std::transform(v.begin(), v.end(), d.begin(), [](extended x) { return static_cast<double>(x); });
  return d;
}

}  // namespace

BandSchluessel BandSchluesselVon(const Band& band) { return {Zerlegt(band.fmax), Zerlegt(band.df)}; }

BandTabellen BandTabellenBilden(const Band& band) {
  BandTabellen t;
  try {
    // The sample loop of Guete without the model.
    BandAbtasten(band, [&](extended f) {
      if (t.x.size() == max_abtastwerte) throw std::length_error("too many band samples");
      t.x.push_back(f);
      t.si.push_back(Si(f));
    });
  } catch (const std::exception&) {
    t.woertlich = true;
  }
  if (!t.woertlich) {
    for (extended x : t.x)
      if (!(x >= 0.0L && x <= f_grenze)) t.woertlich = true;
    if (!(band.df >= df_untergrenze)) t.woertlich = true;
  }
  if (t.woertlich) {
    BandTabellen leer;
    leer.woertlich = true;
    return leer;
  }
  for (extended x : t.x) {
    t.xx.push_back(x * x);
    t.xx_max = std::max(t.xx_max, t.xx.back());
  }
  t.x_d = AlsDouble(t.x);
  t.xx_d = AlsDouble(t.xx);
  t.si_d = AlsDouble(t.si);
  return t;
}

std::shared_ptr<const BandTabellen> BandTabellenHolen(const Band& band) {
  struct Eintrag {
    BandSchluessel schluessel;
    std::shared_ptr<const BandTabellen> tabellen;
  };
  static std::mutex sperre;
  static std::vector<Eintrag> zuletzt;  // most recently used first
  const BandSchluessel s = BandSchluesselVon(band);
  {
    const std::lock_guard<std::mutex> halten(sperre);
    for (auto it = zuletzt.begin(); it != zuletzt.end(); ++it) {
      if (it->schluessel != s) continue;
      std::rotate(zuletzt.begin(), it, it + 1);
      return zuletzt.front().tabellen;
    }
  }
  // Formed outside the lock; a second thread on the same band forms an identical copy.
  auto neu = std::make_shared<const BandTabellen>(BandTabellenBilden(band));
  const std::lock_guard<std::mutex> halten(sperre);
  zuletzt.insert(zuletzt.begin(), Eintrag{s, neu});
  if (zuletzt.size() > cache_plaetze) zuletzt.pop_back();
  return neu;
}

}  // namespace holdeq
