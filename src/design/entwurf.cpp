#include "design/entwurf.h"

#include "app/state.h"
#include "design/minimieren.h"
#include "design/schnell.h"

namespace holdeq {

namespace {

void StartwerteLaden() {
  const extended* start = nullptr;
  if (ordnung == 1) start = start1;
  if (ordnung == 2) start = start2;
  if (start == nullptr) return;
  for (int i = 1; i <= 3; ++i) {
    koeff[i] = start[i - 1];
    aktiv[i] = true;
  }
}

}  // namespace

void Entwurfslauf() {
  StartwerteLaden();
  SchnellesKriterium kriterium;
  Minimieren(kriterium, 3, koeff, aktiv, restwert, itmax, schritt0, schrittmin);
}

void EntwurfslaufWoertlich() {
  StartwerteLaden();
  Minimieren(3, koeff, aktiv, restwert, itmax, schritt0, schrittmin);
}

}  // namespace holdeq
