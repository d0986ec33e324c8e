#include "app/entwurfslauf.h"

#include "design/entwurf.h"

namespace holdeq {

namespace {

void Lauf(Zustand& z, void (*entwerfen)(const Entwurfsaufgabe&, Entwurf&)) {
  Entwurf stand{z.koeff, z.aktiv, z.restwert, 0};
  // The state takes what the run reached on every way out, a fault included.
  struct Uebernehmen {
    const Entwurf& e;
    Zustand& z;
    ~Uebernehmen() {
      z.koeff = e.koeff;
      z.aktiv = e.aktiv;
      z.restwert = e.restwert;
    }
  } uebernehmen{stand, z};
  z.df_entwurf = z.df;
  entwerfen({z.ordnung, {z.fmax, z.df}}, stand);
}

}  // namespace

void Entwurfslauf(Zustand& z) { Lauf(z, &Entwerfen); }

void EntwurfslaufWoertlich(Zustand& z) { Lauf(z, &EntwerfenWoertlich); }

}  // namespace holdeq
