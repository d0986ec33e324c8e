#include "circuit/normwahl.h"

#include "circuit/meldungen.h"
#include "circuit/synthese.h"

namespace holdeq {

Teile Normwahl(const Aufbau& au, const Kennwerte& z, extended omega_s, const Teile& ideal, Reihe r,
               const Nutzband& band, int ordnung) {
  if (r == Reihe::exakt) return ideal;
  Teile basis = ideal;
  for (int rolle : {kRa, kRb})
    if (au.teiler) basis[rolle] = Normwert(r, ideal[rolle]);
  if (au.verstaerker) basis[kR3] = Normwert(r, ideal[kR3]), basis[kR4] = Normwert(r, ideal[kR4]);

  const auto c1 = Nachbarwerte(r, ideal[kC1]);
  const bool mit_c2 = Vorhanden(au, kC2);
  const auto c2 = mit_c2 ? Nachbarwerte(r, ideal[kC2]) : std::pair<extended, extended>{0.0L, 0.0L};
  Teile beste{};
  extended kleinster = 0.0L;
  bool gefunden = false;
  for (extended w1 : {c1.first, c1.second}) {
    for (extended w2 : {c2.first, c2.second}) {
      Teile t = basis;
      t[kC1] = w1;
      if (mit_c2) t[kC2] = w2;
      if (!FilterWiderstaende(au, z, omega_s, t)) continue;
      for (int rolle : {kR1, kR2, kR3}) {
        const bool filter = rolle != kR3 || au.topologie == Topologie::mfb;
        if (filter && Vorhanden(au, rolle)) t[rolle] = Normwert(r, t[rolle]);
      }
      const extended fehler = band.FehlerDb(ordnung, KennwerteVon(au, t, omega_s));
      if (!gefunden || fehler < kleinster) beste = t, kleinster = fehler, gefunden = true;
    }
  }
  // Cannot happen: C1 above and C2 below its ideal value always leave C1/C2 at or above the ratio needed.
  if (!gefunden) throw SchaltungsFehler(Aufgabenfehler::keine_normwerte);
  return beste;
}

}  // namespace holdeq
