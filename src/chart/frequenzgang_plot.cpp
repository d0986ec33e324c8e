/*
 * Draws one frequency plot and finds the sample under the mouse. PlotInnen fixes the drawing area
 * from the cell alone, and both PlotZeichnen and PlotIndex build their Achsen on it, so pointer
 * and picture use the same frequency mapping. When drawing, the value range must be known before
 * anything is placed vertically; then come shading, grid, areas, curves and the pointer line, each
 * over the one before, and finally the texts above the plot. The clip is narrowed and widened
 * between these steps and reset at the end.
 */
#include "chart/frequenzgang_plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include "zahl/mathe.h"
#include "zahl/dezimaltext.h"

namespace holdeq {

namespace {

constexpr int kLinks = 58, kRechtsAchse = 58, kRechtsRand = 10;

// From one line of text to the next, in units: fixed, so that the layout is the same at every scale.
constexpr int kZeile = 16;
int Zeile(const TCanvas&) { return kZeile; }

// Coordinates far outside the canvas stay integers.
int Runden(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); }

// Maps frequency and value to canvas units. The ends land on the first and last pixel inside: with
// X1 = 58 and X2 = 558, f_von gives 58 and f_bis gives 557. On a logarithmic axis from 100 to
// 10000, f = 1000 gives t = 0.5. Both spans must be non-zero, and f_von positive with `log`.
struct Achsen {
  TBox innen;
  double f_von, f_bis, y_von, y_bis;
  bool log;
  double X(double f) const {
    const double t = log ? (log10(f) - log10(f_von)) / (log10(f_bis) - log10(f_von))
                         : (f - f_von) / (f_bis - f_von);
    return innen.X1 + t * (innen.X2 - 1 - innen.X1);
  }
  double Y(double v) const { return innen.Y2 - 1 - (v - y_von) / (y_bis - y_von) * (innen.Y2 - 1 - innen.Y1); }
  bool Sichtbar(double f) const { return f >= f_von && f <= f_bis && (!log || f > 0.0); }
};

// 1, 2 or 5 times a power of ten, at least `roh`.
double RundeSchrittweite(double roh) {
  // p is the power of ten at or below roh: 0.03 gives p = 0.01, and the first multiple that
  // reaches it is 0.05.
  const double p = pow(10.0, floor(log10(roh)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= roh) return m * p;
  return 10.0 * p;
}

// The value range of the curves and areas within the axis, widened by a twentieth and to the
// plot's least span.
void Wertebereich(const Plot& p, Achsen& a) {
  double lo = INFINITY, hi = -INFINITY;
  auto nehmen = [&](const std::vector<double>& y) {
    for (std::size_t i = 0; i < y.size() && i < p.f->size(); ++i) {
      if (!a.Sichtbar((*p.f)[i])) continue;
      // The floor is applied before the finite test, so −∞ counts as y_boden, while NaN and +∞ are
      // left out of the range.
      const double v = std::max(y[i], p.y_boden);
      if (!isfinite(v)) continue;
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
  };
  for (const PlotKurve& k : p.kurven) nehmen(*k.y);
  for (const PlotFlaeche& fl : p.flaechen) nehmen(*fl.unten), nehmen(*fl.oben);
  // lo is still infinite when no visible finite value was found; the axis then falls back to 0 … 1
  // before widening.
  if (!isfinite(lo)) lo = 0.0, hi = 1.0;
  // A flat curve would otherwise make Y divide by zero. With the default span of 0.001, a constant
  // 2 gives 1.9995 … 2.0005.
  if (hi - lo < p.y_mindestspanne) {
    const double m = 0.5 * (lo + hi);
    lo = m - 0.5 * p.y_mindestspanne, hi = m + 0.5 * p.y_mindestspanne;
  }
  const double rand = 0.05 * (hi - lo);
  a.y_von = lo - rand, a.y_bis = hi + rand;
}

// The unit of the frequency axis and hertz per unit.
std::pair<const char*, double> Einheit(double f_bis) {
  // The switch comes at twice the unit, so an axis ending at 1500 stays in Hz and one ending at
  // 2000 is labelled in kHz.
  if (f_bis >= 2e6) return {"MHz", 1e6};
  if (f_bis >= 2e3) return {"kHz", 1e3};
  return {"Hz", 1.0};
}

void Linie(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void Gitter(TCanvas& c, const Plot& p, const Achsen& a) {
  const TBox& in = a.innen;
  const int zeile = Zeile(c);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = p.farben.text;
  auto senkrecht = [&](double f, bool beschriftet, double je_einheit) {
    const int x = Runden(a.X(f));
    c.Pen = {p.farben.gitter, TPenStyle::psDot, 1};
    Linie(c, x, in.Y1, x, in.Y2);
    if (!beschriftet) return;
    const std::string t = PlotZahl(f / je_einheit);
    c.TextOut(x - c.TextWidth(t) / 2, in.Y2 + 2, t);
  };
  const auto [einheit, je] = Einheit(a.f_bis);
  if (a.log) {
    // Starts at the decade at or below f_von and lets Sichtbar drop the lines before the axis:
    // from 20 Hz, dek begins at 10 and the first line is at 20. Only whole decades are labelled.
    // f_von must be above zero, as dek would otherwise start at 0 and never grow.
    for (double dek = pow(10.0, floor(log10(a.f_von))); dek <= a.f_bis; dek *= 10.0)
      for (int m = 1; m <= 9; ++m)
        if (a.Sichtbar(m * dek)) senkrecht(m * dek, m == 1, je);
  } else {
    // The step is rounded in the displayed unit, then converted back to hertz: 0 … 20000 Hz gives
    // 20 / 6 = 3.33, rounded up to 5 kHz. The small tolerance below keeps the last line when k * s
    // rounds slightly above f_bis.
    const double s = RundeSchrittweite((a.f_bis - a.f_von) / je / 6.0) * je;
    for (double k = ceil(a.f_von / s); k * s <= a.f_bis * (1.0 + 1e-12); k += 1.0) senkrecht(k * s, true, je);
  }
  const double s = RundeSchrittweite((a.y_bis - a.y_von) / 5.0);
  for (double k = ceil(a.y_von / s); k * s <= a.y_bis; k += 1.0) {
    // ceil of a value between −1 and 0 gives negative zero; this makes it a plain 0 before it
    // becomes a label.
    const double v = fabs(k) < 0.5 ? 0.0 : k * s;
    const int y = Runden(a.Y(v));
    c.Pen = {p.farben.gitter, TPenStyle::psDot, 1};
    Linie(c, in.X1, y, in.X2, y);
    const std::string t = PlotZahl(v);
    c.TextOut(in.X1 - 4 - c.TextWidth(t), y - zeile / 2, t);
    // The right axis has no grid of its own: it relabels the left one's lines, so its figures need
    // not be round.
    if (p.rechts_faktor != 0.0) c.TextOut(in.X2 + 4, y - zeile / 2, PlotZahl(v * p.rechts_faktor));
  }
  c.Pen = {p.farben.text, TPenStyle::psSolid, 1};
  c.Brush.Style = TBrushStyle::bsClear;
  c.Rectangle(in.X1, in.Y1, in.X2, in.Y2);
  const std::string achse = std::string("f / ") + einheit;
  const int unten = in.Y2 + 2 + zeile;
  c.TextOut((in.X1 + in.X2 - c.TextWidth(achse)) / 2, unten, achse);
  c.TextOut(p.x + 2, unten, p.y_name);
  if (p.rechts_faktor != 0.0) c.TextOut(p.x + p.w - 2 - c.TextWidth(p.rechts_name), unten, p.rechts_name);
}

// Fills the area as one upright rectangle for each pair of neighbouring frequencies; the shortest
// of the three vectors sets how far it goes.
void Flaeche(TCanvas& c, const Plot& p, const Achsen& a, const PlotFlaeche& fl) {
  c.Pen = {fl.farbe, TPenStyle::psSolid, 1};
  c.Brush = {fl.farbe, TBrushStyle::bsSolid};
  const std::vector<double>& f = *p.f;
  const std::size_t n = std::min({fl.unten->size(), fl.oben->size(), f.size()});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!a.Sichtbar(f[i]) || !a.Sichtbar(f[i + 1])) continue;
    // At least one unit wide, even where two frequencies fall on the same column.
    const int xa = Runden(a.X(f[i])), xb = std::max(Runden(a.X(f[i + 1])), xa + 1);
    // The higher top and the lower bottom of the two ends, so the strip covers the area at both.
    const double o = std::max((*fl.oben)[i], (*fl.oben)[i + 1]), u = std::min((*fl.unten)[i], (*fl.unten)[i + 1]);
    if (!isfinite(o) || !isfinite(u)) continue;
    c.Rectangle(xa, Runden(a.Y(o)), xb, Runden(a.Y(u)) + 1);
  }
  c.Brush.Style = TBrushStyle::bsClear;
}

void Kurve(TCanvas& c, const Plot& p, const Achsen& a, const PlotKurve& k) {
  c.Pen = {k.farbe, k.gepunktet ? TPenStyle::psDot : TPenStyle::psSolid, 1};
  // False while no stroke is open: after a gap the next point is moved to, so no line bridges
  // missing values.
  bool zug = false;
  int letzt_x = 0, letzt_y = 0;
  for (std::size_t i = 0; i < k.y->size() && i < p.f->size(); ++i) {
    const double f = (*p.f)[i], v = std::max((*k.y)[i], p.y_boden);
    if (!a.Sichtbar(f) || !isfinite(v)) {
      zug = false;
      continue;
    }
    const int x = Runden(a.X(f)), y = Runden(a.Y(v));
    if (!zug) {
      c.MoveTo(x, y);
      zug = true;
    } else if (x != letzt_x || y != letzt_y) {
      // Closely spaced frequencies often share a pixel; repeats of the last point are skipped.
      c.LineTo(x, y);
    }
    letzt_x = x, letzt_y = y;
  }
}

// Texts with a mark in front, one after another, on from x; a new line where one would overflow.
struct Reihe {
  TCanvas& c;
  int x0, x, y, rechts;
  TColor schrift;  // of the texts beside a box, whose colour is a shade
  void Eintrag(const std::string& text, TColor farbe, int marke) {  // marke: 0 none, 1 line, 2 box, 3 dots
    const int breite = (marke ? 20 : 0) + c.TextWidth(text) + 14;
    // The first entry of a line never wraps, however wide it is, since a new line would give it no
    // more room.
    if (x > x0 && x + breite > rechts) x = x0, y += Zeile(c);
    const int mitte = y + Zeile(c) / 2 - 1;
    if (marke == 2) {
      c.Pen = {farbe, TPenStyle::psSolid, 1};
      c.Brush = {farbe, TBrushStyle::bsSolid};
      c.Rectangle(x, mitte - 5, x + 16, mitte + 5);
      c.Brush.Style = TBrushStyle::bsClear;
    } else if (marke) {
      c.Pen = {farbe, marke == 3 ? TPenStyle::psDot : TPenStyle::psSolid, 1};
      Linie(c, x, mitte, x + 16, mitte);
    }
    c.Font.Color = marke == 2 ? schrift : farbe;
    c.TextOut(x + (marke ? 20 : 0), y, text);
    x += breite;
  }
};

}  // namespace

std::string PlotZahl(double v) {
  return DezimalText(v, Dezimalform::allgemein, 4);
}

std::string PlotFrequenz(double hz) {
  // Doubling moves the switch down to the unit itself: 999 Hz stays in Hz, 1000 Hz reads as 1 kHz.
  const auto [einheit, je] = Einheit(2.0 * fabs(hz));
  return PlotZahl(hz / je) + " " + einheit;
}

// Leaves three text lines above for the title and two lines of legend or readout, and two below
// for the axis labels and captions. A cell at y = 0 with h = 300 gets an area from 54 to 264.
TBox PlotInnen(const Plot& p) {
  const int zeile = kZeile;
  return {p.x + kLinks, p.y + 3 * zeile + 6, p.x + p.w - (p.rechts_faktor != 0.0 ? kRechtsAchse : kRechtsRand),
          p.y + p.h - 2 * zeile - 4};
}

std::optional<std::size_t> PlotIndex(const Plot& p, int mx, int my) {
  const TBox in = PlotInnen(p);
  if (!p.f || p.f->empty() || mx < in.X1 || mx >= in.X2 || my < in.Y1 || my >= in.Y2) return std::nullopt;
  // Only X and Sichtbar are used here, so the value range 0 … 1 has no effect.
  const Achsen a{in, p.f_von, p.f_bis, 0.0, 1.0, p.log};
  std::optional<std::size_t> best;
  double abstand = INFINITY;
  for (std::size_t i = 0; i < p.f->size(); ++i) {
    if (!a.Sichtbar((*p.f)[i])) continue;
    const double d = fabs(a.X((*p.f)[i]) - mx);
    // Distance is measured across only, and the strict comparison keeps the lower index on a tie.
    if (d < abstand) abstand = d, best = i;
  }
  return best;
}

void PlotZeichnen(TCanvas& c, const Plot& p) {
  Achsen a{PlotInnen(p), p.f_von, p.f_bis, 0.0, 1.0, p.log};
  // Needs the frequency range already set in `a`, because only values at visible frequencies
  // count.
  Wertebereich(p, a);
  const TBox& in = a.innen;
  c.Brush.Style = TBrushStyle::bsSolid;
  auto band = [&](double von, double bis, TColor farbe) {
    // Cut to the axis first, so a band wholly outside it vanishes and a logarithmic X never sees
    // 0.
    von = std::max(von, a.f_von), bis = std::min(bis, a.f_bis);
    if (bis <= von) return;
    c.Pen = {farbe, TPenStyle::psSolid, 1};
    c.Brush = {farbe, TBrushStyle::bsSolid};
    c.Rectangle(Runden(a.X(von)), in.Y1, Runden(a.X(bis)) + 1, in.Y2);
  };
  band(a.f_von, p.durchlass_bis, p.farben.durchlass);
  if (p.markiert_ab >= 0.0) band(p.markiert_ab, a.f_bis, p.farben.markiert);
  Gitter(c, p, a);
  c.SetClip(in);
  for (const PlotFlaeche& fl : p.flaechen) Flaeche(c, p, a, fl);
  for (const PlotKurve& k : p.kurven) Kurve(c, p, a, k);
  if (p.zeiger && *p.zeiger < p.f->size() && a.Sichtbar((*p.f)[*p.zeiger])) {
    c.Pen = {p.farben.text, TPenStyle::psDot, 1};
    const int x = Runden(a.X((*p.f)[*p.zeiger]));
    Linie(c, x, in.Y1, x, in.Y2);
  }
  c.SetClip({p.x, p.y, p.x + p.w, p.y + p.h});
  const int zeile = Zeile(c);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = p.farben.text;
  c.TextOut(p.x + 2, p.y, p.titel);
  if (!p.zusatz.empty()) c.TextOut(p.x + p.w - 2 - c.TextWidth(p.zusatz), p.y, p.zusatz);
  // Two lines below the title: the legend, or while the mouse points at a frequency the readout.
  c.SetClip({p.x, p.y, p.x + p.w, in.Y1 - 2});
  // Visibility is not asked for here, unlike for the pointer line: a frequency off the axis still
  // gets its readout.
  if (p.zeiger && *p.zeiger < p.f->size()) {
    const std::size_t i = *p.zeiger;
    Reihe wert{c, p.x + 2, p.x + 2, p.y + zeile, p.x + p.w, p.farben.text};
    wert.Eintrag("f = " + PlotFrequenz((*p.f)[i]), p.farben.text, 0);
    for (const PlotFlaeche& fl : p.flaechen)
      if (i < fl.unten->size() && i < fl.oben->size())
        wert.Eintrag(fl.name + ": " + PlotZahl((*fl.unten)[i]) + " … " + PlotZahl((*fl.oben)[i]) + p.y_einheit,
                     p.farben.text, 0);
    for (const PlotKurve& k : p.kurven)
      if (i < k.y->size()) wert.Eintrag(k.name + ": " + PlotZahl((*k.y)[i]) + p.y_einheit, k.farbe, 0);
  } else {
    Reihe legende{c, p.x + 2, p.x + 2, p.y + zeile, p.x + p.w, p.farben.text};
    legende.Eintrag(p.durchlass_name, p.farben.durchlass, 2);
    if (p.markiert_ab >= 0.0) legende.Eintrag(p.markiert_name, p.farben.markiert, 2);
    for (const PlotFlaeche& fl : p.flaechen) legende.Eintrag(fl.name, fl.farbe, 2);
    for (const PlotKurve& k : p.kurven) legende.Eintrag(k.name, k.farbe, k.gepunktet ? 3 : 1);
  }
  c.ResetClip();
}

}  // namespace holdeq
