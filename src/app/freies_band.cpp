#include "app/freies_band.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "app/parameter.h"
#include "app/schaltung_daten.h"
#include "design/entwurf.h"
#include "design/guete.h"
#include "text/text.h"
#include "zahl/mathe.h"

namespace holdeq {

std::optional<extended> NutzbandAnteil(extended fpass_hz, extended fs_hz) {
  if (!(fs_hz > 0.0L)) return std::nullopt;
  const extended anteil = fpass_hz / fs_hz;
  if (!(anteil > 0.0L && anteil <= 0.5L)) return std::nullopt;
  // The main window's edges are 0.5 − i·0.05 rounded step by step, not the nearest values of 0.45
  // etc.: a ratio within rounding of one of them is that edge, so that its design is the window's.
  for (int i = 0; i < static_cast<int>(kBandkante.eintraege.size()); ++i) {
    const extended kante = kBandkante.Wert(i, 0.0L);
    if (fabs(anteil - kante) <= 1e-12L * kante) return kante;
  }
  return anteil;
}

std::string NutzbandFehler(extended fpass_hz, extended fs_hz) {
  if (NutzbandAnteil(fpass_hz, fs_hz)) return "";
  return Einsetzen(_("Nutzband muss größer als 0 und höchstens f_s/2 = {0} sein"), {FrequenzText(fs_hz / 2.0L)});
}

extended BandschrittFuer(extended fmax, extended df) {
  try {
    BandAbtasten({fmax, df}, [](extended) {});
    return df;
  } catch (const BandgrenzeFehler&) {
    return fmax / std::max<extended>(1.0L, round(fmax / df));
  }
}

Entwurfsstand StandImBand(const Entwurfsstand& stand, std::optional<extended> fmax) {
  if (!fmax || !stand.fehler.empty()) return stand;
  // The design is a function of order, edge and band step alone: the last one is kept, since the
  // window asks again for every input changed.
  struct Gemerkt {
    byte ordnung = 0;
    extended fmax = 0.0L, df = 0.0L;
    Koeffizienten k{};
  };
  static std::mutex sperre;
  static std::optional<Gemerkt> gemerkt;
  Entwurfsstand s = stand;
  s.fmax = *fmax;
  s.df = BandschrittFuer(*fmax, stand.df);
  s.frei = true;
  {
    const std::lock_guard<std::mutex> halten(sperre);
    if (gemerkt && gemerkt->ordnung == s.ordnung && gemerkt->fmax == s.fmax && gemerkt->df == s.df) {
      s.k = gemerkt->k;
      return s;
    }
  }
  const Entwurf e = Entwerfen({s.ordnung, {s.fmax, s.df}});
  s.k = KoeffizientenVon(e.koeff);
  const std::lock_guard<std::mutex> halten(sperre);
  gemerkt = Gemerkt{s.ordnung, s.fmax, s.df, s.k};
  return s;
}

}  // namespace holdeq
