#include "app/entwurfslauf.h"

#include "app/state.h"
#include "design/entwurf.h"

namespace holdeq {

namespace {

void Lauf(void (*entwerfen)(const Entwurfsaufgabe&, Entwurf&)) {
  Entwurf stand{koeff, aktiv, restwert, 0};
  // The state takes what the run reached on every way out, a fault included.
  struct Uebernehmen {
    const Entwurf& e;
    ~Uebernehmen() {
      koeff = e.koeff;
      aktiv = e.aktiv;
      restwert = e.restwert;
    }
  } uebernehmen{stand};
  entwerfen({ordnung, {fmax, df}}, stand);
}

}  // namespace

void Entwurfslauf() { Lauf(&Entwerfen); }

void EntwurfslaufWoertlich() { Lauf(&EntwerfenWoertlich); }

}  // namespace holdeq
