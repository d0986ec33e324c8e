// Where the window "Schaltung" opens beside the main window: screen rectangles in pixels.
#pragma once
#include <vector>

namespace holdeq {

struct Rechteck {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rechteck&) const = default;
};

// Area of the overlap of two rectangles (0 when they do not meet).
long long Ueberlappung(const Rechteck& a, const Rechteck& b);

struct Platzierung {
  Rechteck haupt;      // the main window, moved left where that makes room
  Rechteck schaltung;  // the window "Schaltung"
};

// Both side by side when their widths fit into the work area `flaeche` (the main window moved
// left as far as needed, "Schaltung" right of it); else "Schaltung" inside the work area where it
// covers the least of the main window's controls `steuer`, then the least of the main window,
// then lies nearest to the main window's right edge.
Platzierung SchaltungPlatzieren(const Rechteck& haupt, const std::vector<Rechteck>& steuer, int breite, int hoehe,
                                const Rechteck& flaeche);

}  // namespace holdeq
