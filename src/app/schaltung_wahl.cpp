// The window "Schaltung" and its choice of design: the circuit of the main window's design or of
// the minimax optimum, which is requested off the event loop and compared with the former.
#include <exception>

#include "app/optimum.h"
#include "app/schaltung_fenster.h"
#include "circuit/werttext.h"

namespace holdeq {

void TFormSchaltung::OptimumAbfragen() {
  optimum_.reset();
  vergleich_.clear();
  if (!stand_.fehler.empty()) return;  // the main window's design is not to be trusted
  fragt_ = true;
  const OptimumStand stand = OptimumAnfordern(stand_.ordnung, stand_.fmax, [] { OptimumFertig(); });
  fragt_ = false;
  if (stand.laeuft) {
    vergleich_ = "Minimax-Optimum wird berechnet …";
  } else if (!stand.ergebnis) {
    vergleich_ = "kein Minimax-Optimum: " + stand.fehler;
  } else {
    optimum_ = *stand.ergebnis;
    try {
      vergleich_ = Vergleichszeile(*optimum_, stand_);
    } catch (const std::exception& e) {
      vergleich_ = "Minimax-Optimum " + Zahl(optimum_->db, 3) + " dB; Hauptfenster: " + e.what();
    }
  }
}

void TFormSchaltung::Neu() {
  if (!Visible()) return;
  aufgabe_ = AufgabeVon(eingaben_, stand_);
  fehler_ = stand_.fehler;
  schaltung_ = Schaltung{};
  OptimumAbfragen();
  if (fehler_.empty() && wahl_ == Entwurfswahl::optimum) {
    if (optimum_)
      KoeffizientenSetzen(aufgabe_, optimum_->k);
    else
      fehler_ = vergleich_;  // still being computed, or why there is none
  }
  if (fehler_.empty()) {
    try {
      schaltung_ = SchaltungEntwerfen(aufgabe_);
    } catch (const std::exception& e) {
      fehler_ = e.what();
    }
  }
  Zeichnen();
}

}  // namespace holdeq
