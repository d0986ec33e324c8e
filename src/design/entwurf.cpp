/*
 * Runs the coefficient search. Both criteria go through EntwerfenMit, which sets the start values
 * and lets Minimieren work directly on the fields of the caller's result, so what was reached
 * stays readable there if the run throws.
 */
#include "design/entwurf.h"

#include "design/kriterium.h"
#include "design/minimieren.h"
#include "design/schnell.h"

namespace holdeq {

void EntwerfenMit(const Entwurfsaufgabe& a, Kriterium& kriterium, Entwurf& stand) {
  // For another order, the coefficients and flags stay as the caller passed them.
  if (a.ordnung == 1 || a.ordnung == 2) {
    stand.koeff = KoeffVektorVon(a.ordnung == 1 ? start1 : start2);
    for (int i = 1; i <= 3; ++i) stand.aktiv[i] = true;
  }
  // The count is taken on every way out, so a run that faults still reports its evaluations.
  struct Zaehlen {
    const Kriterium& k;
    Entwurf& e;
    ~Zaehlen() { e.auswertungen = k.Auswertungen(); }
  } zaehlen{kriterium, stand};
  Minimieren(kriterium, 3, stand.koeff, stand.aktiv, stand.restwert, a.itmax, a.schritt0, a.schrittmin);
}

Entwurf Entwerfen(const Entwurfsaufgabe& aufgabe) {
  Entwurf e;
  // If this throws, e is lost; the overload taking a reference keeps the partial state.
  Entwerfen(aufgabe, e);
  return e;
}

void Entwerfen(const Entwurfsaufgabe& aufgabe, Entwurf& stand) {
  SchnellesKriterium kriterium(aufgabe.band, aufgabe.ordnung);
  EntwerfenMit(aufgabe, kriterium, stand);
}

void EntwerfenWoertlich(const Entwurfsaufgabe& aufgabe, Entwurf& stand) {
  GueteKriterium kriterium(aufgabe.band, aufgabe.ordnung);
  EntwerfenMit(aufgabe, kriterium, stand);
}

}  // namespace holdeq
