#include "chart/anzeigen.h"

#include <cmath>

#include "design/gleitkomma.h"
#include "design/models.h"
#include "platform/format.h"
#include "zahl/dezibel.h"

namespace holdeq {

namespace {

// |20·log10|betrag||; the logarithm of zero is a division by zero.
extended Dezibel(extended betrag) {
  const extended b = std::fabs(betrag);
  if (b == 0.0L) GleitkommaMelden(GleitkommaArt::DivisionDurchNull);
  return std::fabs(GkMal(std::log10(b), 20.0L));
}

}  // namespace

extended FehlerOhneEntzerrer(extended fmax) { return Dezibel(Si(fmax)); }

extended FehlerMitEntzerrer(extended maxfehler) { return BetragsfehlerDb(GkEingabe(maxfehler)); }

void Fehleranzeigen(TCanvas& c, const Ansicht& v, extended db_ohne, extended db_mit) {
  c.Pen.Color = 0x000000;
  c.Pen.Width = 1;
  c.Font.Color = v.farben.sh;
  c.TextOut(50, 645,
            "Maximaler Betragsfehler ohne Entzerrer : " + FormatFixed(db_ohne, 6, 3) + " dB");
  c.Font.Color = v.farben.ges;
  c.TextOut(50, 665, "Maximaler  Betragsfehler  mit  Entzerrer : " +
                         FormatFixed(db_mit, 6, 3) + " dB");
  c.TextOut(50, 685, "im Nutzband :  0 <= f max / f s <=");
}

}  // namespace holdeq
