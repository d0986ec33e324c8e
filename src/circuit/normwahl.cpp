#include "circuit/normwahl.h"

#include <limits>
#include <vector>

#include "circuit/meldungen.h"
#include "circuit/synthese.h"

namespace holdeq {

namespace {

// The filter resistors that the stage computes from the capacitors and the divider.
std::vector<int> Filterwiderstaende(Topologie t) {
  if (t == Topologie::mfb) return {kR1, kR2, kR3};
  return {kR1, kR2};
}

class Suche {
 public:
  Suche(const Aufbau& au, extended omega_s, Reihe reihe_r, const Nutzband& band, const Opamp& op)
      : au_(au),
        omega_s_(omega_s),
        reihe_r_(reihe_r),
        band_(band),
        op_(op),
        filter_(Filterwiderstaende(au.topologie)) {}

  // Every neighbour combination of the filter resistors of t, from the k-th on.
  void Widerstaende(Teile t, std::size_t k) {
    if (k == filter_.size()) {
      const extended fehler = band_.FehlerDb(Uebertragung(au_, t, omega_s_, op_), kleinster_);
      if (fehler < kleinster_) beste_ = t, kleinster_ = fehler, gefunden_ = true;
      return;
    }
    for (extended w : Nachbarn(reihe_r_, t[filter_[k]], 1)) {
      t[filter_[k]] = w;
      Widerstaende(t, k + 1);
    }
  }

  const Teile& Beste() const {
    // Cannot happen: C1 above and C2 below its ideal value leave C1/C2 at or above the ratio needed.
    if (!gefunden_) throw SchaltungsFehler(Aufgabenfehler::keine_normwerte);
    return beste_;
  }

 private:
  const Aufbau& au_;
  extended omega_s_;
  Reihe reihe_r_;
  const Nutzband& band_;
  const Opamp& op_;
  std::vector<int> filter_;
  Teile beste_{};
  extended kleinster_ = std::numeric_limits<extended>::infinity();
  bool gefunden_ = false;
};

}  // namespace

Teile Normwahl(const Aufbau& au, const Koeffizienten& z, extended omega_s, const Teile& ideal, Reihe reihe_r, Reihe reihe_c,
               const Nutzband& band, const Opamp& op) {
  const bool mit_c2 = Vorhanden(au, kC2), k_stufe = au.teiler || au.verstaerker;
  const int k1 = au.teiler ? kRa : kR3, k2 = au.teiler ? kRb : kR4;  // the resistors that set K
  const std::vector<extended> c1 = Nachbarn(reihe_c, ideal[kC1], 2);
  const std::vector<extended> c2 = mit_c2 ? Nachbarn(reihe_c, ideal[kC2], 2) : std::vector<extended>{0.0L};
  const std::vector<extended> r1 = k_stufe ? Nachbarn(reihe_r, ideal[k1], 1) : std::vector<extended>{0.0L};
  const std::vector<extended> r2 = k_stufe ? Nachbarn(reihe_r, ideal[k2], 1) : std::vector<extended>{0.0L};
  Suche suche(au, omega_s, reihe_r, band, op);
  for (extended w1 : c1)
    for (extended w2 : c2)
      for (extended ka : r1)
        for (extended kb : r2) {
          Teile t = ideal;
          t[kC1] = w1;
          if (mit_c2) t[kC2] = w2;
          if (k_stufe) t[k1] = ka, t[k2] = kb;
          Teile gross = t;
          if (FilterWiderstaende(au, z, omega_s, gross)) suche.Widerstaende(gross, 0);
          if (au.topologie == Topologie::lead) continue;  // one solution only
          Teile klein = t;
          if (FilterWiderstaende(au, z, omega_s, klein, true) && klein != gross) suche.Widerstaende(klein, 0);
        }
  return suche.Beste();
}

}  // namespace holdeq
