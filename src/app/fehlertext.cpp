/*
 * Finds the sentence for an exception from its dynamic type. Floating-point and minimax faults are
 * looked up by their code, the band-edge fault has one fixed sentence, and other errors keep their
 * own text.
 */
#include "app/fehlertext.h"

#include "design/gleitkomma.h"
#include "design/guete.h"
#include "design/minimax.h"
#include "text/text.h"

namespace holdeq {

namespace {

const char* Gleitkomma(GleitkommaArt art) {
  switch (art) {
    case GleitkommaArt::DivisionDurchNull:
      return _("Gleitkomma-Division durch Null");
    case GleitkommaArt::Ueberlauf:
      return _("Gleitkomma-Überlauf");
    // Leaves the switch for the sentence below, which thus also serves a value outside the
    // enumeration.
    case GleitkommaArt::Ungueltig:
      break;
  }
  return _("Ungültige Gleitkomma-Operation");
}

const char* Minimax(MinimaxAufgabeFehler::Grund grund) {
  switch (grund) {
    case MinimaxAufgabeFehler::Grund::ordnung:
      return _("Ordnung muss 1 oder 2 sein");
    case MinimaxAufgabeFehler::Grund::bandgrenze:
      return _("fmax muss zwischen 0.05 und 0.5 liegen");
    case MinimaxAufgabeFehler::Grund::schranken:
      return _("Schranken des Minimax-Optimums: K größer als 0, |a|/|b| größer als 1, beide endlich");
    case MinimaxAufgabeFehler::Grund::koeffizienten:
      break;
  }
  return _("Koeffizienten müssen endlich sein");
}

}  // namespace

std::string Fehlertext(const std::exception& e) {
  // The pointer form of dynamic_cast gives null for another type instead of throwing, so the tests
  // can run one after the other.
  if (const auto* g = dynamic_cast<const GleitkommaFehler*>(&e)) return Gleitkomma(g->Art());
  if (dynamic_cast<const BandgrenzeFehler*>(&e)) return _("Bandgrenze fmax ist im Raster df nicht erreichbar");
  if (const auto* m = dynamic_cast<const MinimaxAufgabeFehler*>(&e)) return Minimax(m->Ursache());
  return e.what();
}

}  // namespace holdeq
