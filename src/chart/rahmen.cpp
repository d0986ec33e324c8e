/*
 * Paints the backdrop of the frequency plot in stages that hand on only the canvas state of pen,
 * brush and font. Loeschen makes pen and brush solid, and Schattieren relies on that because it
 * sets colours alone. Rahmen sets its own pen and font colour but not the brush, so its labels are
 * written with the brush it finds, which RahmenStift makes clear. Grid and axis positions are
 * 64-bit values that pass through Koordinate on their way to the canvas.
 */
#include "chart/rahmen.h"

#include "chart/abbildung.h"
#include "design/gleitkomma.h"
#include "platform/format.h"

namespace holdeq {

void Loeschen(TCanvas& c, TColor fensterfarbe) {
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Pen.Style = TPenStyle::psSolid;
  c.Brush.Color = fensterfarbe;
  c.Pen.Color = fensterfarbe;
  c.Rectangle(0, 0, 1023, 750);
}

void Schattieren(TCanvas& c, const Ansicht& v) {
  // Equal fo and fmax still draw, so pen and brush are left in the band colour in that case too.
  if (v.fo < v.fmax) return;
  c.Brush.Color = v.farben.band;
  c.Pen.Color = v.farben.band;
  c.Rectangle(XFrequenz(v, v.fmax), v.geo.y0, Koordinate(Plus(v.geo.x0, v.geo.xb), "X"), v.geo.yu);
}

void RahmenStift(TCanvas& c, const Farbrollen& farben) {
  c.Brush.Style = TBrushStyle::bsClear;
  c.Pen.Width = 1;
  c.Pen.Color = farben.text;
}

namespace {

// Grid spacing, rounded to whole pixels before it is multiplied by the line index.
std::int64_t Raster(int laenge) { return Round(GkDurch(laenge, 10.0L)); }

void Linie(TCanvas& c, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  c.MoveTo(Koordinate(x1, "X"), Koordinate(y1, "Y"));
  c.LineTo(Koordinate(x2, "X"), Koordinate(y2, "Y"));
}

}  // namespace

void Rahmen(TCanvas& c, const Ansicht& v) {
  const Geometrie& g = v.geo;
  c.Font.Color = v.farben.text;
  c.Pen.Style = TPenStyle::psDot;
  c.Pen.Width = 1;
  c.Pen.Color = v.farben.gitter;

  // A width of 404 gives a spacing of 40, so the last line stands 400 pixels from x0, not 404.
  const std::int64_t dx = Raster(g.xb);
  for (int k = 0; k <= 10; ++k) {
    const std::int64_t x = Plus(g.x0, k * dx);
    Linie(c, x, Plus(g.yu, 5), x, g.y0);
    const extended wert = GkDurch(GkMal(k, v.fo), 10.0L);
    c.TextOut(Koordinate(Minus(x, 10), "X"), Koordinate(Plus(g.yu, 10), "Y"), FormatFixed(wert, 5, 3));
  }

  const std::int64_t dy = Raster(g.yh);
  for (int k = 0; k <= 10; ++k) {
    const std::int64_t y = Plus(g.y0, k * dy);
    // Grid lines count down from y0 while the labels count up from yu, so k = 0 gives the top line
    // but the gmin label.
    Linie(c, Minus(g.x0, 5), y, Plus(g.x0, g.xb), y);
    const extended wert = GkPlus(GkDurch(GkMal(GkMinus(v.gmax, v.gmin), k), 10.0L), v.gmin);
    c.TextOut(Koordinate(Minus(g.x0, 45), "X"), Koordinate(Minus(Minus(g.yu, k * dy), 5), "Y"),
              FormatFixed(wert, 6, 3));
  }

  c.Pen.Color = v.farben.text;
  c.Pen.Style = TPenStyle::psSolid;
  Linie(c, Minus(g.x0, 5), g.yu, g.xt, g.yu);
  Linie(c, g.xt, g.yu, Minus(g.xt, 6), Plus(g.yu, 6));
  Linie(c, g.xt, g.yu, Minus(g.xt, 6), Minus(g.yu, 6));
  c.TextOut(Koordinate(Minus(g.xt, 25), "X"), Koordinate(Plus(g.yu, 10), "Y"), "f / f s");
  Linie(c, g.x0, Plus(g.yu, 5), g.x0, Minus(g.y0, 30));
  Linie(c, g.x0, Minus(g.y0, 30), Minus(g.x0, 6), Minus(g.y0, 24));
  Linie(c, g.x0, Minus(g.y0, 30), Plus(g.x0, 6), Minus(g.y0, 24));
}

}  // namespace holdeq
