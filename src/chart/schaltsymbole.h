// Symbols of the schematic on a grid of square cells: wires, junctions, terminals, resistors
// (IEC boxes), capacitors, grounds and op-amps, with part names and standard values as labels.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "circuit/schaltung.h"
#include "platform/canvas.h"

namespace holdeq {

// Draws on a grid of cells of u pixels, grid point (0, 0) at pixel (ox, oy), lines and texts in
// `linie`, boxes filled with `hintergrund`. Labels read the parts' standard values from s.
class Schaltzeichner {
 public:
  Schaltzeichner(TCanvas& c, const Schaltung& s, int ox, int oy, int u, TColor linie, TColor hintergrund)
      : c_(c), s_(s), ox_(ox), oy_(oy), u_(u), linie_(linie), hintergrund_(hintergrund) {}

  int X(double g) const;  // pixel of grid coordinate g
  int Y(double g) const;

  // A wire through the grid points, its end pixel included.
  void Draht(std::initializer_list<std::pair<double, double>> punkte);
  void Knoten(double x, double y);  // junction dot
  // Open terminal with its name to the left or right.
  void Anschluss(double x, double y, const std::string& name, bool links);
  // Parts centred at (x, y), leads not included: resistors 3 × 1 cells, capacitors 2 cells wide
  // with plates half a cell apart. Horizontal parts are labelled "name value" above, vertical ones
  // with name and value in two lines beside (to the right, or to the left with `links`).
  void WiderstandH(double x, double y, const char* name);
  void WiderstandV(double x, double y, const char* name, bool links = false);
  void KondensatorH(double x, double y, const char* name);
  void KondensatorV(double x, double y, const char* name, bool links = false);
  void Masse(double x, double y);  // ground symbol hanging from (x, y)
  // Op-amp with its left edge at x, inputs at y ± 1.5 (the upper one + with `plus_oben`) with
  // one-cell stubs to the left, output at (x + 5, y).
  void OpAmp(double x, double y, bool plus_oben, const char* name);
  void Text(int x, int y, const std::string& text);  // pixel position, top-left corner

 private:
  void Stift(int breite);
  void Kasten(int x1, int y1, int x2, int y2);
  std::string Wert(const char* name) const;
  void BeschriftungOben(double x, double y, const char* name);
  void BeschriftungSeite(double x, double y, const char* name, bool links);

  TCanvas& c_;
  const Schaltung& s_;
  int ox_, oy_, u_;
  TColor linie_, hintergrund_;
};

}  // namespace holdeq
