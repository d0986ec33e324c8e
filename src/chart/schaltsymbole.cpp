/*
 * Turns grid coordinates into pixels and draws circuit symbols from lines, filled boxes and texts.
 * Each symbol goes through Stift, Kasten or Text, which set the pen, brush or font they need, so
 * symbols can be drawn in any order without restoring canvas state. Order still matters for
 * overlaps, since a filled box or dot covers what lies beneath it. Labels look up their value by
 * part name in the circuit, which must outlive the drawer because only a reference is kept.
 */
#include "chart/schaltsymbole.h"

#include <algorithm>
#include <cmath>

#include "circuit/werttext.h"

namespace holdeq {

// The scaled offset is rounded before the origin is added, so equal grid coordinates meet at the
// same pixel: with u = 10, g = 1.25 gives 12.5 and so 13 pixels.
int Schaltzeichner::X(double g) const { return ox_ + static_cast<int>(std::lround(g * u_)); }
int Schaltzeichner::Y(double g) const { return oy_ + static_cast<int>(std::lround(g * u_)); }

void Schaltzeichner::Draht(std::initializer_list<std::pair<double, double>> punkte) {
  Stift(1);
  // The first point is read before the loop tests for the end, so the list must hold at least one
  // point.
  auto p = punkte.begin();
  int ax = X(p->first), ay = Y(p->second);
  c_.MoveTo(ax, ay);
  for (++p; p != punkte.end(); ++p) {
    ax = X(p->first), ay = Y(p->second);
    c_.LineTo(ax, ay);
  }
  c_.LineTo(ax + 1, ay);  // the end pixel that LineTo leaves out
  c_.MoveTo(ax, ay);
}

void Schaltzeichner::Knoten(double x, double y) {
  Stift(1);
  c_.Brush.Style = TBrushStyle::bsSolid;
  c_.Brush.Color = linie_;
  // Rectangle leaves out its right and bottom edge, so −2 and +3 give a dot of 5 × 5 pixels
  // centred on the grid point.
  c_.Rectangle(X(x) - 2, Y(y) - 2, X(x) + 3, Y(y) + 3);
}

void Schaltzeichner::Anschluss(double x, double y, const std::string& name, bool links) {
  Kasten(X(x) - 3, Y(y) - 3, X(x) + 4, Y(y) + 4);
  const int b = c_.TextWidth(name), h = c_.TextHeight(name);
  // The box reaches 3 pixels either side of the centre; both offsets leave 3 free pixels between
  // it and the name.
  Text(links ? X(x) - 6 - b : X(x) + 7, Y(y) - h / 2, name);
}

void Schaltzeichner::WiderstandH(double x, double y, const char* name) {
  Kasten(X(x - 1.5), Y(y - 0.5), X(x + 1.5) + 1, Y(y + 0.5) + 1);
  BeschriftungOben(x, y - 0.7, name);
}

void Schaltzeichner::WiderstandV(double x, double y, const char* name, bool links) {
  Kasten(X(x - 0.5), Y(y - 1.5), X(x + 0.5) + 1, Y(y + 1.5) + 1);
  BeschriftungSeite(links ? x - 0.9 : x + 0.9, y, name, links);
}

void Schaltzeichner::KondensatorH(double x, double y, const char* name) {
  // The plates are thicker than wires; the next Draht or Kasten sets the width back to 1.
  Stift(3);
  for (double p : {x - 0.25, x + 0.25}) c_.MoveTo(X(p), Y(y - 1)), c_.LineTo(X(p), Y(y + 1));
  BeschriftungOben(x, y - 1.2, name);
}

void Schaltzeichner::KondensatorV(double x, double y, const char* name, bool links) {
  Stift(3);
  for (double p : {y - 0.25, y + 0.25}) c_.MoveTo(X(x - 1), Y(p)), c_.LineTo(X(x + 1), Y(p));
  BeschriftungSeite(links ? x - 1.4 : x + 1.4, y, name, links);
}

void Schaltzeichner::Masse(double x, double y) {
  const double breiten[] = {1.0, 0.6, 0.25};
  for (int i = 0; i < 3; ++i) Draht({{x - breiten[i], y + 0.3 * i}, {x + breiten[i], y + 0.3 * i}});
}

void Schaltzeichner::OpAmp(double x, double y, bool plus_oben, const char* name) {
  // Repeating the first point closes the triangle, which stays unfilled.
  Draht({{x, y - 3}, {x + 5, y}, {x, y + 3}, {x, y - 3}});
  const int h = c_.TextHeight("+");
  Text(X(x + 0.3), Y(y - 1.5) - h / 2, plus_oben ? "+" : "−");
  Text(X(x + 0.3), Y(y + 1.5) - h / 2, plus_oben ? "−" : "+");
  Text(X(x + 1.4), Y(y) - h / 2, name);
  Draht({{x - 1, y - 1.5}, {x, y - 1.5}});
  Draht({{x - 1, y + 1.5}, {x, y + 1.5}});
}

void Schaltzeichner::Text(int x, int y, const std::string& text) {
  // With a clear brush the letters do not paint a background over lines already drawn.
  c_.Brush.Style = TBrushStyle::bsClear;
  c_.Font.Color = linie_;
  c_.TextOut(x, y, text);
}

void Schaltzeichner::Stift(int breite) {
  c_.Pen.Style = TPenStyle::psSolid;
  c_.Pen.Width = breite;
  c_.Pen.Color = linie_;
}

void Schaltzeichner::Kasten(int x1, int y1, int x2, int y2) {
  Stift(1);
  c_.Brush.Style = TBrushStyle::bsSolid;
  c_.Brush.Color = hintergrund_;
  c_.Rectangle(x1, y1, x2, y2);
}

std::string Schaltzeichner::Wert(const char* name) const {
  const Bauteil* b = BauteilNamens(s_, name);
  return b ? WertText(b->wert, b->art) : "?";
}

void Schaltzeichner::BeschriftungOben(double x, double y, const char* name) {
  const std::string text = std::string(name) + " " + Wert(name);
  Text(X(x) - c_.TextWidth(text) / 2, Y(y) - c_.TextHeight(text), text);
}

void Schaltzeichner::BeschriftungSeite(double x, double y, const char* name, bool links) {
  const std::string wert = Wert(name);
  const int h = c_.TextHeight(wert);
  // With `links` the wider of the two lines ends at x, and both start at the same left edge.
  const int bx = links ? X(x) - std::max(c_.TextWidth(name), c_.TextWidth(wert)) : X(x);
  Text(bx, Y(y) - h, name);
  Text(bx, Y(y), wert);
}

}  // namespace holdeq
