#include "chart/kurven.h"

#include <cmath>

#include "chart/abbildung.h"
#include "design/gleitkomma.h"
#include "design/models.h"

namespace holdeq {

extended Bandschritt(extended fo) { return GkDurch(fo, 1000.0L); }

extended Probenfrequenz(int i, extended fo) { return GkDurch(GkMal(i, fo), 1000.0L); }

extended Gesamtprobe(extended g_entz, extended g_sh) { return GkMal(g_entz, g_sh); }

bool ImBand(int i, extended df, extended fmax) { return GkMal(i, df) <= fmax; }

void Abtasten(const Ansicht& v, const KoeffVektor& koeff, extended& f_abt, Abtastwerte& g_sh,
              Abtastwerte& g_entz) {
  for (int i = 0; i <= 1000; ++i) {
    f_abt = Probenfrequenz(i, v.fo);
    g_sh[i] = Si(f_abt);
    g_entz[i] = BetragEntz(koeff, f_abt, v.ordnung);
  }
}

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

void Gesamtverstaerkung(TCanvas& c, const Ansicht& v, const Abtastwerte& g_sh, const Abtastwerte& g_entz,
                        extended df, extended& g_ges, extended& maxfehler) {
  c.Pen.Color = v.farben.ges;
  c.Font.Color = v.farben.ges;
  Legende(c, v.geo, 600,
          "| G |        = | G |       \u00b7 | G |               :    Gesamtverst\u00e4rkung   [  Sollwert = 1  ]",
          "ges           SH           entz");
  c.MoveTo(v.geo.x0, YVerstaerkung(v, Gesamtprobe(g_entz[0], g_sh[0])));
  maxfehler = -1.0e10L;
  for (int i = 0; i <= 1000; ++i) {
    const int x = XProbe(v.geo, i);
    g_ges = Gesamtprobe(g_entz[i], g_sh[i]);
    Schritt(c, v.geo, x, YVerstaerkung(v, g_ges));
    const extended fehler = std::fabs(GkMinus(g_ges, 1.0L));
    if (fehler > maxfehler && ImBand(i, df, v.fmax)) maxfehler = fehler;
  }
}

}  // namespace holdeq
