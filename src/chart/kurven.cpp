#include "chart/kurven.h"

#include "chart/abbildung.h"

namespace holdeq {

namespace {

// One step of the curve rule: a point strictly inside the plot is drawn to, any other moved to.
void Schritt(TCanvas& c, const Geometrie& g, int x, int y) {
  if (g.y0 < y && y < g.y0 + g.yh)
    c.LineTo(x, y);
  else
    c.MoveTo(x, y);
}

void Legende(TCanvas& c, const Geometrie& g, int x, const char* haupt, const char* index) {
  c.TextOut(x, Koordinate(Minus(g.y0, 25), "Y"), haupt);
  c.TextOut(x + 23, Koordinate(Minus(g.y0, 20), "Y"), index);
}

}  // namespace

void Kurve(TCanvas& c, const Ansicht& v, const Abtastwerte& w) {
  c.MoveTo(v.geo.x0, YVerstaerkung(v, w[0]));
  for (int i = 0; i <= 1000; ++i) Schritt(c, v.geo, XProbe(v.geo, i), YVerstaerkung(v, w[i]));
}

void HalteUndEntzerrerKurve(TCanvas& c, const Ansicht& v, const Abtastwerte& g_sh, const Abtastwerte& g_entz) {
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = v.farben.sh;
  c.Font.Color = v.farben.sh;
  c.Pen.Width = 3;
  Legende(c, v.geo, 80, "| G |         :   si ( x ) - Verzerrung durch Sample + Hold", "SH");
  Kurve(c, v, g_sh);

  c.Pen.Color = v.farben.entz;
  c.Font.Color = v.farben.entz;
  Legende(c, v.geo, 360, "| G |             :   Optimierter si ( x ) - Entzerrer", "Entz");
  Kurve(c, v, g_entz);
}

void Gesamtverstaerkung(TCanvas& c, const Ansicht& v, const Abtastwerte& g_gesamt) {
  c.Pen.Color = v.farben.ges;
  c.Font.Color = v.farben.ges;
  Legende(c, v.geo, 600,
          "| G |        = | G |       \u00b7 | G |               :    Gesamtverst\u00e4rkung   [  Sollwert = 1  ]",
          "ges           SH           entz");
  Kurve(c, v, g_gesamt);
}

}  // namespace holdeq
