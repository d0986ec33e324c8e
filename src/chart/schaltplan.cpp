#include "chart/schaltplan.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "chart/schaltsymbole.h"

namespace holdeq {

namespace {

// The input terminal at (1, 6) and the line to (ende, 6): with the divider, Ra centred at ra and
// Rb from the node at x = knoten to ground.
void Eingang(Schaltzeichner& p, const Schaltung& s, double ra, double knoten, double ende) {
  p.Anschluss(1, 6, "in", true);
  if (!s.teiler) {
    p.Draht({{1, 6}, {ende, 6}});
    return;
  }
  p.Draht({{1, 6}, {ra - 1.5, 6}});
  p.WiderstandH(ra, 6, "Ra");
  p.Draht({{ra + 1.5, 6}, {ende, 6}});
  p.Knoten(knoten, 6);
  p.Draht({{knoten, 6}, {knoten, 8}});
  p.WiderstandV(knoten, 9.5, "Rb");
  p.Draht({{knoten, 11}, {knoten, 12.5}});
  p.Masse(knoten, 12.5);
}

// A capacitor centred at (x, mitte), wired up to (x, von) and down to ground.
void KondensatorNachMasse(Schaltzeichner& p, double x, double von, double mitte, const char* name, bool links = false) {
  p.Draht({{x, von}, {x, mitte - 0.25}});
  p.KondensatorV(x, mitte, name, links);
  p.Draht({{x, mitte + 0.25}, {x, mitte + 2}});
  p.Masse(x, mitte + 2);
}

// The gain stage U2 (K = 1 + R4/R3): input at (x, 7.5) from the filter's output.
void Verstaerker(Schaltzeichner& p, double x) {
  p.Draht({{x, 7.5}, {x + 3, 7.5}});
  p.OpAmp(x + 4, 9, true, "U2");
  p.Draht({{x + 3, 10.5}, {x + 3, 13.5}, {x + 6.5, 13.5}});
  p.WiderstandH(x + 8, 13.5, "R4");
  p.Draht({{x + 9.5, 13.5}, {x + 12, 13.5}, {x + 12, 9}});
  p.Knoten(x + 3, 13.5);
  p.WiderstandV(x + 3, 16.5, "R3");
  p.Draht({{x + 3, 13.5}, {x + 3, 15}});
  p.Draht({{x + 3, 18}, {x + 3, 19.5}});
  p.Masse(x + 3, 19.5);
  p.Draht({{x + 9, 9}, {x + 14, 9}});
  p.Knoten(x + 12, 9);
  p.Anschluss(x + 14, 9, "out", false);
}

// From the filter's output at (x, 7.5) through its junction at (knoten, 7.5) to the gain stage
// U2 one cell further on, or to the output terminal three cells further on.
void Ausgang(Schaltzeichner& p, const Schaltung& s, double x, double knoten) {
  p.Draht({{x, 7.5}, {knoten + (s.verstaerker ? 1 : 3), 7.5}});
  p.Knoten(knoten, 7.5);
  if (s.verstaerker)
    Verstaerker(p, knoten + 1);
  else
    p.Anschluss(knoten + 3, 7.5, "out", false);
}

// Order 1: non-inverting stage, R2 feedback, R1 and C1 from the inverting input to ground.
void Vorhalt(Schaltzeichner& p, const Schaltung& s) {
  Eingang(p, s, 5, 9, 14);
  p.OpAmp(15, 7.5, true, "U1");
  p.Draht({{14, 9}, {14, 12}, {17, 12}});
  p.Knoten(14, 12);
  p.WiderstandH(18.5, 12, "R2");
  p.Draht({{20, 12}, {23, 12}, {23, 7.5}});
  const bool r1 = BauteilNamens(s, "R1") != nullptr;
  if (r1) {
    p.Draht({{14, 12}, {14, 13.5}});
    p.WiderstandV(14, 15, "R1");
  }
  KondensatorNachMasse(p, 14, r1 ? 16.5 : 12, r1 ? 18.5 : 15, "C1");
  Ausgang(p, s, 20, 23);
}

// Unity-gain Sallen-Key: R1, R2 in the signal path, C1 from their junction to the output, C2 to ground.
void SallenKey(Schaltzeichner& p, const Schaltung& s) {
  Eingang(p, s, 4.5, 7.5, 9);
  p.WiderstandH(10.5, 6, "R1");
  p.Draht({{12, 6}, {15.5, 6}});
  p.WiderstandH(17, 6, "R2");
  p.Draht({{18.5, 6}, {22, 6}});
  p.Knoten(14, 6);
  p.Knoten(20.5, 6);
  KondensatorNachMasse(p, 20.5, 6, 9, "C2", true);
  p.Draht({{14, 6}, {14, 2}, {21.75, 2}});
  p.KondensatorH(22, 2, "C1");
  p.Draht({{22.25, 2}, {30, 2}, {30, 12.5}, {22, 12.5}, {22, 9}});
  p.OpAmp(23, 7.5, true, "U1");
  Ausgang(p, s, 28, 30);
}

// Multiple feedback: R1 to node A, R3 to the inverting input, C1 at A to ground, R2 from A and
// C2 from the inverting input to the output.
void Mehrfachgegenkopplung(Schaltzeichner& p) {
  p.Anschluss(1, 7, "in", true);
  p.Draht({{1, 7}, {3.5, 7}});
  p.WiderstandH(5, 7, "R1");
  p.Draht({{6.5, 7}, {11.5, 7}});
  p.WiderstandH(13, 7, "R3");
  p.Draht({{14.5, 7}, {18, 7}});
  p.Knoten(9, 7);
  p.Knoten(17, 7);
  KondensatorNachMasse(p, 9, 7, 10, "C1");
  p.OpAmp(19, 8.5, false, "U1");
  p.Draht({{18, 10}, {18, 12}});
  p.Masse(18, 12);
  p.Draht({{17, 7}, {17, 4.5}, {21.75, 4.5}});
  p.KondensatorH(22, 4.5, "C2");
  p.Draht({{22.25, 4.5}, {27, 4.5}});
  p.Draht({{9, 7}, {9, 1}, {16.5, 1}});
  p.WiderstandH(18, 1, "R2");
  p.Draht({{19.5, 1}, {27, 1}, {27, 8.5}});
  p.Knoten(27, 4.5);
  p.Draht({{24, 8.5}, {29, 8.5}});
  p.Knoten(27, 8.5);
  p.Anschluss(29, 8.5, "out", false);
}

// Without a circuit: the notes, wrapped to the width.
void Hinweise(Schaltzeichner& p, TCanvas& c, const std::vector<std::string>& hinweise, int x, int y, int breite) {
  int zeile = y + 8;
  for (const std::string& h : hinweise) {
    std::istringstream woerter(h);
    std::string text, wort;
    while (woerter >> wort) {
      if (!text.empty() && c.TextWidth(text + " " + wort) > breite - 16) {
        p.Text(x + 8, zeile, text);
        zeile += c.TextHeight(text) + 2;
        text.clear();
      }
      text += (text.empty() ? "" : " ") + wort;
    }
    p.Text(x + 8, zeile, text);
    zeile += c.TextHeight(text) + 6;
  }
}

}  // namespace

void Schaltplan(TCanvas& c, const Schaltung& s, const std::vector<std::string>& hinweise, int x, int y, int breite,
                int hoehe, TColor linie, TColor hintergrund) {
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = hintergrund;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = hintergrund;
  c.Rectangle(x, y, x + breite, y + hoehe);
  if (!s.realisiert) {
    Schaltzeichner p(c, s, x, y, 1, linie, hintergrund);
    Hinweise(p, c, hinweise, x, y, breite);
  } else {
    // Grid extents of each drawing, labels included: left, top, right, bottom.
    double g[4] = {-2.5, 3.0, 28.5, 22.0};
    if (s.topologie == Topologie::sk) g[1] = -0.8, g[2] = 35.5, g[3] = 13.5;
    if (s.topologie == Topologie::mfb) g[1] = -0.8, g[2] = 31.5, g[3] = 13.5;
    if (s.verstaerker) g[2] += 12.5, g[3] = std::max(g[3], 21.5);
    const int u = std::clamp(static_cast<int>(std::min(breite / (g[2] - g[0]), hoehe / (g[3] - g[1]))), 4, 24);
    const int ox =
        x + (breite - static_cast<int>(std::lround((g[2] - g[0]) * u))) / 2 - static_cast<int>(std::lround(g[0] * u));
    const int oy =
        y + (hoehe - static_cast<int>(std::lround((g[3] - g[1]) * u))) / 2 - static_cast<int>(std::lround(g[1] * u));
    Schaltzeichner p(c, s, ox, oy, u, linie, hintergrund);
    if (s.topologie == Topologie::lead) Vorhalt(p, s);
    if (s.topologie == Topologie::sk) SallenKey(p, s);
    if (s.topologie == Topologie::mfb) Mehrfachgegenkopplung(p);
  }
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = linie;
  c.Brush.Style = TBrushStyle::bsClear;
}

}  // namespace holdeq
