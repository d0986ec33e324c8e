// What a window that follows the main window is handed after each of its redraws: the design
// (order, band edge, coefficients), the colour scheme, and whether that redraw failed. It never
// reads the main window's state itself.
#pragma once
#include <string>

#include "app/state.h"
#include "zahl/koeffizienten.h"

namespace holdeq {

struct Entwurfsstand {
  byte ordnung = 1;
  extended fmax = 0.5L;  // band edge f_max/f_s
  Koeffizienten k{};     // the main window's design
  extended df = 0.0005L;  // the band step that design was run with
  bool frei = false;      // fmax is a band edge of the user's and k the pattern search's design for it
  bool invertiert = false;  // light scheme
  std::string fehler;       // the redraw failed with this message: the design is not to be trusted
};

inline Entwurfsstand StandVon(const Zustand& z, std::string fehler = "") {
  return {z.ordnung, z.fmax, KoeffizientenVon(z.koeff), z.df_entwurf, false, z.invertiert, std::move(fehler)};
}

}  // namespace holdeq
