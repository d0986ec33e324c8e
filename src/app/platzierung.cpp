/*
 * Computes where the second window goes, from plain rectangles and without touching a window.
 * SchaltungPlatzieren first tries both windows side by side; failing that, it rates every
 * candidate position with Ueberlappung and keeps the cheapest.
 */
#include "app/platzierung.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace holdeq {

long long Ueberlappung(const Rechteck& a, const Rechteck& b) {
  const long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  // Both signs are tested because two negative extents would multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

Platzierung SchaltungPlatzieren(const Rechteck& haupt, const std::vector<Rechteck>& steuer, int breite, int hoehe,
                                const Rechteck& flaeche) {
  Platzierung p{haupt, {0, 0, breite, hoehe}};
  const int rechts = flaeche.x + flaeche.w, unten = flaeche.y + flaeche.h;
  // The inner max keeps clamp's bounds in order when the window is taller than the work area; its
  // top then sits at the area's top.
  const int oben = std::clamp(haupt.y, flaeche.y, std::max(flaeche.y, unten - hoehe));
  if (haupt.w + breite <= flaeche.w) {
    // With an area of 0 to 1920, widths 1000 and 700 and x = 800, the main window moves to 220 and
    // the other starts at 1220.
    p.haupt.x = std::clamp(haupt.x, flaeche.x, rechts - haupt.w - breite);
    p.schaltung = {p.haupt.x + haupt.w, oben, breite, hoehe};
    return p;
  }
  // Every place on a grid of 8 pixels, and the edges of the work area and of the main window.
  std::vector<int> xs, ys;
  const int xMax = std::max(flaeche.x, rechts - breite), yMax = std::max(flaeche.y, unten - hoehe);
  for (int x = flaeche.x; x < xMax; x += 8) xs.push_back(x);
  for (int y = flaeche.y; y < yMax; y += 8) ys.push_back(y);
  xs.push_back(xMax), ys.push_back(yMax);
  xs.push_back(std::clamp(haupt.x + haupt.w, flaeche.x, xMax));
  ys.push_back(oben);
  std::tuple<long long, long long, long long> bestes{-1, 0, 0};
  for (int x : xs)
    for (int y : ys) {
      const Rechteck r{x, y, breite, hoehe};
      long long aufSteuer = 0;
      for (const Rechteck& s : steuer) aufSteuer += Ueberlappung(r, s);
      const long long abstand = std::llabs(x - (haupt.x + haupt.w)) + std::llabs(y - haupt.y);
      const std::tuple<long long, long long, long long> kosten{aufSteuer, Ueberlappung(r, haupt), abstand};
      // Tuples compare left to right, so a later criterion only breaks ties; on a full tie the
      // first place found stays.
      if (std::get<0>(bestes) < 0 || kosten < bestes) bestes = kosten, p.schaltung = r;
    }
  return p;
}

}  // namespace holdeq
