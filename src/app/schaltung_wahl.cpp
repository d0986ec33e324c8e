// The window "Schaltung" and its choice of design: the circuit of the main window's design or of
// the minimax optimum, which is requested off the event loop and compared with the former; the
// circuit itself is computed off the event loop too, for the latest design only.
#include <exception>
#include <utility>

#include "app/freies_band.h"
#include "app/frequenzgang_fenster.h"
#include "app/optimum.h"
#include "app/schaltung_fenster.h"
#include "app/fehlertext.h"
#include "app/schaltung_texte.h"
#include "circuit/werttext.h"
#include "text/text.h"

namespace holdeq {

Entwurfsstand TFormSchaltung::ImBand(std::string& fehler) const {
  try {
    return StandImBand(stand_, FreiesFmax(eingaben_));
  } catch (const std::exception& e) {
    fehler = Fehlertext(e);
    return stand_;
  }
}

std::string TFormSchaltung::OptimumAbfragen(const Entwurfsstand& im_band) {
  optimum_.reset();
  if (!im_band.fehler.empty()) return "";  // the main window's design is not to be trusted
  fragt_ = true;
  const OptimumStand stand = OptimumAnfordern(im_band.ordnung, im_band.fmax, [] { OptimumFertig(); });
  fragt_ = false;
  if (stand.laeuft) return _("Minimax-Optimum wird berechnet …");
  if (!stand.ergebnis) return Einsetzen(_("kein Minimax-Optimum: {0}"), {stand.fehler});
  optimum_ = *stand.ergebnis;
  return "";  // the comparison takes a pass over the band: computed with the circuit (Rechnen)
}

void TFormSchaltung::Neu() {
  if (!Visible()) return;
  // The task on the event loop (the optimum's cache lives here), its circuit off it.
  Ansicht a;
  const Entwurfsstand stand = ImBand(a.fehler);
  a.aufgabe = AufgabeVon(eingaben_, stand);
  if (a.fehler.empty()) a.fehler = stand.fehler;
  a.vergleich = OptimumAbfragen(stand);
  if (optimum_) a.vergleich_mit = std::pair(*optimum_, stand);
  if (a.fehler.empty() && wahl_ == Entwurfswahl::optimum && !optimum_)
    a.fehler = a.vergleich;  // still being computed, or why there is none
  if (a.fehler.empty()) {
    try {
      const Schaltungsentwurf e = EntwurfAufloesen(wahl_, stand, optimum_ ? &*optimum_ : nullptr);
      KoeffizientenSetzen(a.aufgabe, e.k);
      a.quelle = e.quelle;
    } catch (const std::exception& e) {
      a.fehler = Fehlertext(e);
    }
  }
  rechnung_.Anfordern(std::move(a));
}

TFormSchaltung::Ansicht TFormSchaltung::Rechnen(const Ansicht& auftrag) {
  Ansicht a = auftrag;
  if (a.vergleich_mit) {
    const auto& [optimum, stand] = *a.vergleich_mit;
    try {
      a.vergleich = Vergleichszeile(optimum, stand);
    } catch (const std::exception& e) {
      a.vergleich = Einsetzen(_("Minimax-Optimum {0} dB; Hauptfenster: {1}"), {Zahl(optimum.db, 3), e.what()});
    }
  }
  if (!a.fehler.empty()) return a;
  try {
    a.schaltung = SchaltungBerechnen(a.aufgabe);
  } catch (...) {
    a.ausnahme = std::current_exception();
  }
  return a;
}

void TFormSchaltung::Zeigen(Ansicht&& a) {
  if (a.ausnahme) {
    try {
      std::rethrow_exception(a.ausnahme);
    } catch (const std::exception& e) {
      a.fehler = Fehlertext(e);
    } catch (...) {
      a.fehler = _("Unbekannter Fehler");
    }
  }
  aufgabe_ = std::move(a.aufgabe);
  schaltung_ = std::move(a.schaltung);
  fehler_ = std::move(a.fehler);
  vergleich_ = std::move(a.vergleich);
  quelle_ = a.quelle;
  Zeichnen();
  FrequenzgangFolgtSchaltung(FrequenzgangAuftragVon(stand_));  // the window "Frequenzgang" follows this circuit
}

void TFormSchaltung::Nachholen() { rechnung_.Sofort(); }

}  // namespace holdeq
