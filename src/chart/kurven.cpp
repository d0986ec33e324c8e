#include "chart/kurven.h"

#include <cmath>

#include "chart/abbildung.h"
#include "design/gleitkomma.h"
#include "design/models.h"

namespace holdeq {

void Abtasten() {
  df = GkDurch(fo, 1000.0L);
  for (int i = 0; i <= 1000; ++i) {
    f_abt = GkDurch(GkMal(i, fo), 1000.0L);
    g_sh[i] = Si(f_abt);
    g_entz[i] = BetragEntz(koeff, f_abt, ordnung);
  }
}

namespace {

// One step of the curve rule: a point strictly inside the plot is drawn to, any other moved to.
void Schritt(TCanvas& c, int x, int y) {
  if (y0 < y && y < y0 + yh)
    c.LineTo(x, y);
  else
    c.MoveTo(x, y);
}

void Legende(TCanvas& c, int x, const char* haupt, const char* index) {
  c.TextOut(x, Koordinate(Minus(y0, 25), "Y"), haupt);
  c.TextOut(x + 23, Koordinate(Minus(y0, 20), "Y"), index);
}

}  // namespace

void Kurve(TCanvas& c, const Abtastwerte& v) {
  c.MoveTo(x0, YVerstaerkung(v[0]));
  for (int i = 0; i <= 1000; ++i) Schritt(c, XProbe(i), YVerstaerkung(v[i]));
}

void HalteUndEntzerrerKurve(TCanvas& c) {
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = farbe_sh;
  c.Font.Color = farbe_sh;
  c.Pen.Width = 3;
  Legende(c, 80, "| G |         :   si ( x ) - Verzerrung durch Sample + Hold", "SH");
  Kurve(c, g_sh);

  c.Pen.Color = farbe_entz;
  c.Font.Color = farbe_entz;
  Legende(c, 360, "| G |             :   Optimierter si ( x ) - Entzerrer", "Entz");
  Kurve(c, g_entz);
}

void Gesamtverstaerkung(TCanvas& c) {
  c.Pen.Color = farbe_ges;
  c.Font.Color = farbe_ges;
  Legende(c, 600,
          "| G |        = | G |       \u00b7 | G |               :    Gesamtverst\u00e4rkung   [  Sollwert = 1  ]",
          "ges           SH           entz");
  c.MoveTo(x0, YVerstaerkung(GkMal(g_entz[0], g_sh[0])));
  maxfehler = -1.0e10L;
  for (int i = 0; i <= 1000; ++i) {
    const int x = XProbe(i);
    g_ges = GkMal(g_entz[i], g_sh[i]);
    Schritt(c, x, YVerstaerkung(g_ges));
    const extended fehler = std::fabs(GkMinus(g_ges, 1.0L));
    if (fehler > maxfehler && GkMal(i, df) <= fmax) maxfehler = fehler;
  }
}

}  // namespace holdeq
