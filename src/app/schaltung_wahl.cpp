// The window "Schaltung" and its choice of design: the circuit of the main window's design or of
// the minimax optimum, which is requested off the event loop and compared with the former.
#include <exception>

#include "app/optimum.h"
#include "app/schaltung_fenster.h"
#include "app/fehlertext.h"
#include "app/schaltung_texte.h"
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
  quelle_ = Entwurfsquelle::fenster;
  OptimumAbfragen();
  if (fehler_.empty() && wahl_ == Entwurfswahl::optimum && !optimum_)
    fehler_ = vergleich_;  // still being computed, or why there is none
  if (fehler_.empty()) {
    try {
      const Schaltungsentwurf e = EntwurfAufloesen(wahl_, stand_, optimum_ ? &*optimum_ : nullptr);
      KoeffizientenSetzen(aufgabe_, e.k);
      quelle_ = e.quelle;
      schaltung_ = SchaltungBerechnen(aufgabe_);
    } catch (const std::exception& e) {
      fehler_ = Fehlertext(e);
    }
  }
  Zeichnen();
}

}  // namespace holdeq
