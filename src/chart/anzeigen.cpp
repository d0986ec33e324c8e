#include "chart/anzeigen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/gleitkomma.h"
#include "design/models.h"
#include "platform/format.h"
#include "text/text.h"
#include "zahl/dezibel.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

// |20·log10|betrag||; the logarithm of zero is a division by zero.
extended Dezibel(extended betrag) {
  const extended b = fabs(betrag);
  if (b == 0.0L) GleitkommaMelden(GleitkommaArt::DivisionDurchNull);
  return fabs(GkMal(log10(b), 20.0L));
}

}  // namespace

extended FehlerOhneEntzerrer(extended fmax) { return Dezibel(Si(fmax)); }

extended FehlerMitEntzerrer(extended maxfehler) { return BetragsfehlerDb(GkEingabe(maxfehler)); }

const char* NutzbandText() { return _("im Nutzband :  0 <= f max / f s <="); }

int NutzbandTextEnde(const TCanvas& c) { return 50 + c.TextWidth(NutzbandText()); }

void Fehleranzeigen(TCanvas& c, const Ansicht& v, extended db_ohne, extended db_mit) {
  c.Pen.Color = 0x000000;
  c.Pen.Width = 1;
  const std::string ohne = _("Maximaler Betragsfehler ohne Entzerrer : ");
  const std::string mit = _("Maximaler  Betragsfehler  mit  Entzerrer : ");
  const std::string wert_ohne = FormatFixed(db_ohne, 6, 3) + " dB", wert_mit = FormatFixed(db_mit, 6, 3) + " dB";
  if (Uebersetzt()) {
    // The values in one column after the longer label, as its measured width gives it.
    const int spalte = 50 + std::max(c.TextWidth(ohne), c.TextWidth(mit));
    c.Font.Color = v.farben.sh;
    c.TextOut(50, 645, ohne);
    c.TextOut(spalte, 645, wert_ohne);
    c.Font.Color = v.farben.ges;
    c.TextOut(50, 665, mit);
    c.TextOut(spalte, 665, wert_mit);
  } else {
    // The German labels line their values up by their blanks.
    c.Font.Color = v.farben.sh;
    c.TextOut(50, 645, ohne + wert_ohne);
    c.Font.Color = v.farben.ges;
    c.TextOut(50, 665, mit + wert_mit);
  }
  c.TextOut(50, 685, NutzbandText());
}

}  // namespace holdeq
