#include "app/state.h"

namespace holdeq {

// Initial values as at program start; constant-initialised, so valid before any other code runs.
extended fmax = 0.0L;
extended fo = 0.5L;
extended gmax = 2.0L;
extended gmin = 0.0L;
byte ordnung = 0;
bool invertiert = false;

extended df = 0.005L;
KoeffVektor koeff{};
AktivMaske aktiv{};
extended restwert = 0.0L;
Abtastwerte g_sh{};
Abtastwerte g_entz{};
extended f_abt = 0.0L;
extended g_ges = 0.0L;
extended maxfehler = 0.0L;
std::string zeile1, zeile2;

int x0 = 0, xb = 0, xt = 0, y0 = 0, yh = 0, yu = 0;

TColor farbe_text = 0, farbe_gitter = 0, farbe_sh = 0, farbe_entz = 0, farbe_ges = 0, farbe_band = 0;

Ansicht AktuelleAnsicht() {
  return {fmax, fo, gmax, gmin, ordnung, {x0, xb, xt, y0, yh, yu},
          {farbe_text, farbe_gitter, farbe_sh, farbe_entz, farbe_ges, farbe_band}};
}

void ZustandZuruecksetzen() {
  fmax = 0.0L;
  fo = 0.5L;
  gmax = 2.0L;
  gmin = 0.0L;
  ordnung = 0;
  invertiert = false;
  df = 0.005L;
  koeff = KoeffVektor{};
  aktiv = AktivMaske{};
  restwert = 0.0L;
  g_sh = Abtastwerte{};
  g_entz = Abtastwerte{};
  f_abt = g_ges = maxfehler = 0.0L;
  zeile1.clear();
  zeile2.clear();
  x0 = xb = xt = y0 = yh = yu = 0;
  farbe_text = farbe_gitter = farbe_sh = farbe_entz = farbe_ges = farbe_band = 0;
}

}  // namespace holdeq
