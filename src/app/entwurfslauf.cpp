#include "app/entwurfslauf.h"

#include <algorithm>
#include <array>

#include "design/entwurf.h"

namespace holdeq {

namespace {

void Lauf(Zustand& z, void (*entwerfen)(const Entwurfsaufgabe&, Entwurf&)) {
  Entwurf stand{z.koeff, z.aktiv, z.restwert, 0};
  // The state takes what the run reached on every way out, a fault included.
  struct Uebernehmen {
    const Entwurf& e;
    Zustand& z;
    ~Uebernehmen() {
      z.koeff = e.koeff;
      z.aktiv = e.aktiv;
      z.restwert = e.restwert;
    }
  } uebernehmen{stand, z};
  z.df_entwurf = z.df;
  entwerfen({z.ordnung, {z.fmax, z.df}}, stand);
}

// A run of order 1 or 2 that ended without a fault. Such a run starts from fixed values, so its
// koeff and restwert are a function of (ordnung, fmax, df), and it sets aktiv[1..3] and no other.
struct Gemerkt {
  byte ordnung = 0;  // 0: empty
  extended fmax = 0.0L, df = 0.0L;
  KoeffVektor koeff{};
  extended restwert = 0.0L;
};

// The last few runs, the newest first: enough for a user going back and forth between settings
// (the axis end changes the next design's df). Per thread: each has its own.
thread_local std::array<Gemerkt, 4> gemerkt;

}  // namespace

void Entwurfslauf(Zustand& z) { Lauf(z, &Entwerfen); }

void EntwurfslaufWoertlich(Zustand& z) { Lauf(z, &EntwerfenWoertlich); }

void EntwurfslaufGemerkt(Zustand& z) {
  if (z.ordnung != 1 && z.ordnung != 2) return Entwurfslauf(z);
  auto it = gemerkt.begin();
  while (it != gemerkt.end() && !(it->ordnung == z.ordnung && it->fmax == z.fmax && it->df == z.df)) ++it;
  if (it == gemerkt.end()) {
    Entwurfslauf(z);  // a fault goes on from here, and nothing is remembered
    it = gemerkt.end() - 1;
    *it = {z.ordnung, z.fmax, z.df, z.koeff, z.restwert};
  } else {
    z.df_entwurf = z.df;
    z.koeff = it->koeff;
    for (int i = 1; i <= 3; ++i) z.aktiv[i] = true;
    z.restwert = it->restwert;
  }
  std::rotate(gemerkt.begin(), it, it + 1);  // to the front
}

}  // namespace holdeq
