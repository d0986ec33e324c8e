#include "chart/rahmen.h"

#include "app/state.h"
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

void Schattieren(TCanvas& c) {
  if (fo < fmax) return;
  c.Brush.Color = farbe_band;
  c.Pen.Color = farbe_band;
  c.Rectangle(XFrequenz(fmax), y0, Koordinate(Plus(x0, xb), "X"), yu);
}

void RahmenStift(TCanvas& c) {
  c.Brush.Style = TBrushStyle::bsClear;
  c.Pen.Width = 1;
  c.Pen.Color = farbe_text;
}

namespace {

// Grid spacing, rounded to whole pixels before it is multiplied by the line index.
std::int64_t Raster(int laenge) { return Round(GkDurch(laenge, 10.0L)); }

void Linie(TCanvas& c, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  c.MoveTo(Koordinate(x1, "X"), Koordinate(y1, "Y"));
  c.LineTo(Koordinate(x2, "X"), Koordinate(y2, "Y"));
}

}  // namespace

void Rahmen(TCanvas& c) {
  c.Font.Color = farbe_text;
  c.Pen.Style = TPenStyle::psDot;
  c.Pen.Width = 1;
  c.Pen.Color = farbe_gitter;

  const std::int64_t dx = Raster(xb);
  for (int k = 0; k <= 10; ++k) {
    const std::int64_t x = Plus(x0, k * dx);
    Linie(c, x, Plus(yu, 5), x, y0);
    const extended wert = GkDurch(GkMal(k, fo), 10.0L);
    c.TextOut(Koordinate(Minus(x, 10), "X"), Koordinate(Plus(yu, 10), "Y"), FormatFixed(wert, 5, 3));
  }

  const std::int64_t dy = Raster(yh);
  for (int k = 0; k <= 10; ++k) {
    const std::int64_t y = Plus(y0, k * dy);
    Linie(c, Minus(x0, 5), y, Plus(x0, xb), y);
    const extended wert = GkPlus(GkDurch(GkMal(GkMinus(gmax, gmin), k), 10.0L), gmin);
    c.TextOut(Koordinate(Minus(x0, 45), "X"), Koordinate(Minus(Minus(yu, k * dy), 5), "Y"),
              FormatFixed(wert, 6, 3));
  }

  c.Pen.Color = farbe_text;
  c.Pen.Style = TPenStyle::psSolid;
  Linie(c, Minus(x0, 5), yu, xt, yu);
  Linie(c, xt, yu, Minus(xt, 6), Plus(yu, 6));
  Linie(c, xt, yu, Minus(xt, 6), Minus(yu, 6));
  c.TextOut(Koordinate(Minus(xt, 25), "X"), Koordinate(Plus(yu, 10), "Y"), "f / f s");
  Linie(c, x0, Plus(yu, 5), x0, Minus(y0, 30));
  Linie(c, x0, Minus(y0, 30), Minus(x0, 6), Minus(y0, 24));
  Linie(c, x0, Minus(y0, 30), Plus(x0, 6), Minus(y0, 24));
}

}  // namespace holdeq
