#include "design/band_tabellen.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// The 80 significant bits of fmax and of df.
using Schluessel = std::array<unsigned char, 20>;

Schluessel SchluesselVon(const Band& band) {
  Schluessel s{};
  std::memcpy(s.data(), &band.fmax, 10);
  std::memcpy(s.data() + 10, &band.df, 10);
  return s;
}

std::vector<double> AlsDouble(const std::vector<extended>& v) {
  std::vector<double> d((v.size() + 3) / 4 * 4, 0.0);
  std::copy(v.begin(), v.end(), d.begin());
  return d;
}

}  // namespace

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
    Schluessel schluessel;
    std::shared_ptr<const BandTabellen> tabellen;
  };
  static std::mutex sperre;
  static std::vector<Eintrag> zuletzt;  // most recently used first
  const Schluessel s = SchluesselVon(band);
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
