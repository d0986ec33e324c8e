#include "chart/kurven.h"

#include <algorithm>
#include <array>
#include <string>

#include "chart/abbildung.h"
#include "text/text.h"

namespace holdeq {

namespace {

// The three legends: the formula, its blanks keeping room for the subscripts, then the words.
std::string Haltelegende() {
  return std::string("| G |         :   si ( x ) - ") + _("Verzerrung durch Sample + Hold");
}
std::string Entzerrerlegende() { return std::string("| G |             :   ") + _("Optimierter si ( x ) - Entzerrer"); }
std::string Gesamtlegende() {
  return std::string("| G |        = | G |       \u00b7 | G |               :    ") +
         _("Gesamtverst\u00e4rkung   [  Sollwert = 1  ]");
}

constexpr int kLegendenabstand = 20;  // the least room between two legends, pixels

// The legends' x: as designed, each moved right as far as its neighbour's measured text needs.
std::array<int, 3> LegendenX(const TCanvas& c) {
  std::array<int, 3> x{80, 360, 600};
  x[1] = std::max(x[1], x[0] + c.TextWidth(Haltelegende()) + kLegendenabstand);
  x[2] = std::max(x[2], x[1] + c.TextWidth(Entzerrerlegende()) + kLegendenabstand);
  return x;
}

// One step of the curve rule: a point strictly inside the plot is drawn to, any other moved to.
void Schritt(TCanvas& c, const Geometrie& g, int x, int y) {
  if (g.y0 < y && y < g.y0 + g.yh)
    c.LineTo(x, y);
  else
    c.MoveTo(x, y);
}

void Legende(TCanvas& c, const Geometrie& g, int x, const std::string& haupt, const char* index) {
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
  const std::array<int, 3> x = LegendenX(c);
  Legende(c, v.geo, x[0], Haltelegende(), "SH");
  Kurve(c, v, g_sh);

  c.Pen.Color = v.farben.entz;
  c.Font.Color = v.farben.entz;
  Legende(c, v.geo, x[1], Entzerrerlegende(), "Entz");
  Kurve(c, v, g_entz);
}

void Gesamtverstaerkung(TCanvas& c, const Ansicht& v, const Abtastwerte& g_gesamt) {
  c.Pen.Color = v.farben.ges;
  c.Font.Color = v.farben.ges;
  Legende(c, v.geo, LegendenX(c)[2], Gesamtlegende(), "ges           SH           entz");
  Kurve(c, v, g_gesamt);
}

}  // namespace holdeq
