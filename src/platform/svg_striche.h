// Part of the SVG writer: the canvas's strokes as SVG paths, and the number and colour texts
// that every element of the picture uses.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq::svg {

// A coordinate or length: at most three decimals, no trailing zeros, '.' whatever the locale.
std::string Zahl(double v);
// "#rrggbb".
std::string Farbe(TColor c);

// Collects the strokes of LineTo (from (x1, y1) towards (x2, y2), the last `einheit` pixels left
// out, in the pen's width and style) and writes them to `out` as paths through the centres of the
// squares the canvas stamps: solid strokes with square caps, so that a w-pixel pen covers those
// w × w squares; dotted ones dashed `einheit` pixels on, as many off from the start pixel. Solid
// strokes that continue one another in the same pen and clip, turning by 90° at most, become one
// path (a sharper turn would not cover the stamp's square at the vertex).
class TStriche {
 public:
  TStriche(int width, int height, std::string& out) : width_(width), height_(height), out_(out) {}
  // `extra`: further attributes of the element (a clip path), empty or starting with a blank.
  void Strich(long long x1, long long y1, long long x2, long long y2, const TPen& pen, int einheit,
              const std::string& extra);
  // Writes the open path; call before anything else is written to `out`.
  void Abschliessen();

 private:
  struct Punkt {
    double x, y;
    bool operator==(const Punkt&) const = default;
  };
  void Offen(const TPen& pen, const std::string& extra, Punkt start);
  int width_, height_;
  std::string& out_;
  // The open path: its vertices, pen and further attributes, the canvas point where a stroke
  // would continue it, and the centre of its last pixel (where it ends unless continued).
  std::vector<Punkt> punkte_;
  TPen stift_;
  std::string extra_;
  long long weiterX_ = 0, weiterY_ = 0;
  long long richtungX_ = 0, richtungY_ = 0;  // of its last stroke
  Punkt ende_{0, 0};
};

}  // namespace holdeq::svg
