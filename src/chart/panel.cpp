#include "chart/panel.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "text/text.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

// The fraction placed by measured widths: `vorn`, then a bar of hyphens as wide as the wider of
// numerator and denominator, which stand centred above and below it.
void Bruch(TCanvas& c, int x, const std::string& vorn, const std::string& zaehler, const std::string& nenner) {
  const int xb = x + c.TextWidth(vorn);
  const int breite = std::max(c.TextWidth(zaehler), c.TextWidth(nenner));
  std::string strich = "-";
  while (c.TextWidth(strich) < breite) strich += '-';
  const int wb = c.TextWidth(strich);
  c.TextOut(xb + (wb - c.TextWidth(zaehler)) / 2, 663, zaehler);
  c.TextOut(x, 675, vorn + strich);
  c.TextOut(xb + (wb - c.TextWidth(nenner)) / 2, 687, nenner);
}

}  // namespace

std::string KoeffFeld(extended v) { return FormatFixed(v, 9, 6); }

void Uebertragungsfunktion(TCanvas& c, byte ordnung, const KoeffVektor& koeff) {
  c.TextOut(390, 645, _("Auf  f s  normierte Entzerrer-\u00dcbertragungs-Funktion"));
  if (Uebersetzt()) {
    // A translated heading comes without the German layout; the fraction follows its widths.
    if (ordnung == 1)
      Bruch(c, 410, "G entz (s) = " + KoeffFeld(koeff[1]) + " \u00b7 ", "1 + s \u00b7 " + KoeffFeld(koeff[2]),
            "1 + s \u00b7 " + KoeffFeld(fabs(koeff[3])));
    if (ordnung == 2)
      Bruch(c, 390, "G entz (s) =  ", KoeffFeld(koeff[1]),
            "1 + s \u00b7 " + KoeffFeld(koeff[2]) + " +  s\u00b2 \u00b7 " + KoeffFeld(koeff[3]));
    return;
  }
  // The German layout: the fraction made of blanks and hyphens.
  std::string zeile1, zeile2;  // the number texts of the line being built
  if (ordnung == 1) {
    zeile1 = KoeffFeld(koeff[2]);
    c.TextOut(410, 663, "                                         1 + s \u00b7 " + zeile1);
    zeile1 = KoeffFeld(koeff[1]);
    c.TextOut(410, 675, "G entz (s) = " + zeile1 + " \u00b7 -------------------------------");
    zeile1 = KoeffFeld(fabs(koeff[3]));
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
