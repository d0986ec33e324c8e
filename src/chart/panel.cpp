#include "chart/panel.h"

#include <cmath>

#include "platform/format.h"

namespace holdeq {

std::string KoeffFeld(extended v) { return FormatFixed(v, 9, 6); }

void Uebertragungsfunktion(TCanvas& c, byte ordnung, const KoeffVektor& koeff) {
  std::string zeile1, zeile2;  // the number texts of the line being built
  c.TextOut(390, 645, "Auf  f s  normierte Entzerrer-\u00dcbertragungs-Funktion");
  if (ordnung == 1) {
    zeile1 = KoeffFeld(koeff[2]);
    c.TextOut(410, 663, "                                         1 + s \u00b7 " + zeile1);
    zeile1 = KoeffFeld(koeff[1]);
    c.TextOut(410, 675, "G entz (s) = " + zeile1 + " \u00b7 -------------------------------");
    zeile1 = KoeffFeld(std::fabs(koeff[3]));
    c.TextOut(410, 687, "                                         1 + s \u00b7 " + zeile1);
  }
  if (ordnung == 2) {
    zeile1 = KoeffFeld(koeff[1]);
    c.TextOut(390, 663, "                                   " + zeile1);
    c.TextOut(390, 675, "G entz (s) =  -----------------------------------------------------------");
    zeile1 = KoeffFeld(koeff[2]);
    zeile2 = KoeffFeld(koeff[3]);
    c.TextOut(390, 687, "                       1 + s \u00b7 " + zeile1 + " +  s\u00b2 \u00b7 " + zeile2);
  }
}

}  // namespace holdeq
