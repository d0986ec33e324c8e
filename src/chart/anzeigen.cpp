#include "chart/anzeigen.h"

#include <cmath>

#include "design/gleitkomma.h"
#include "design/models.h"
#include "platform/format.h"

namespace holdeq {

namespace {

// |20·log10|betrag||; the logarithm of zero is a division by zero.
extended Dezibel(extended betrag) {
  const extended b = std::fabs(betrag);
  if (b == 0.0L) GleitkommaMelden(GleitkommaArt::DivisionDurchNull);
  return std::fabs(GkMal(std::log10(b), 20.0L));
}

}  // namespace

extended FehlerOhneEntzerrer() { return Dezibel(Si(fmax)); }

extended FehlerMitEntzerrer() { return Dezibel(GkPlus(1.0L, maxfehler)); }

void Fehleranzeigen(TCanvas& c) {
  c.Pen.Color = 0x000000;
  c.Pen.Width = 1;
  c.Font.Color = farbe_sh;
  c.TextOut(50, 645, "Maximaler Betragsfehler ohne Entzerrer : " + FormatFixed(FehlerOhneEntzerrer(), 6, 3) + " dB");
  c.Font.Color = farbe_ges;
  c.TextOut(50, 665,
            "Maximaler  Betragsfehler  mit  Entzerrer : " + FormatFixed(FehlerMitEntzerrer(), 6, 3) + " dB");
  c.TextOut(50, 685, "im Nutzband :  0 <= f max / f s <=");
}

}  // namespace holdeq
