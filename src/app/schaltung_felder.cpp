// The fields of the window "Schaltung" that the user types into, f_s and the GBW: what a text
// typed does at once (a refused one is marked) and what waits for a pause or Enter (the circuit).
#include "app/schaltung_fenster.h"
#include "platform/backend.h"

namespace holdeq {

namespace {

// A pause timer not yet run is dropped.
void Abbrechen(int& uhr) {
  if (uhr) Application->Backend().TimerAbbrechen(uhr);
  uhr = 0;
}

}  // namespace

void TFormSchaltung::Getippt(int& uhr, std::string& fehler, const Feldwert& wert,
                             void (TFormSchaltung::*nehmen)()) {
  Abbrechen(uhr);
  if (!wert.ok) {
    (this->*nehmen)();  // marks the field; the circuit stays
    return;
  }
  if (!fehler.empty()) {  // the mark goes at once, the circuit follows after the pause
    fehler.clear();
    Zeichnen();
  }
  uhr = Application->Backend().Timer(kTippPauseMs, [this, &uhr, nehmen] {
    uhr = 0;
    (this->*nehmen)();
  });
}

void TFormSchaltung::FsGeaendert() {
  Abbrechen(fs_uhr_);  // Enter or the unit: the text is taken now
  const Feldwert fs = FsLesen(E_fs->Text(), CB_einheit->Text());
  fs_fehler_ = fs.grund;
  if (!fs.ok) {
    Zeichnen();  // the field marked and the reason shown; the circuit stays
    return;
  }
  eingaben_.fs = fs.wert;
  Neu();
}

void TFormSchaltung::GbwGeaendert() {
  Abbrechen(gbw_uhr_);
  const Feldwert gbw = GbwFeldLesen(E_gbw->Text(), CB_gbw_einheit->Text());
  gbw_fehler_ = gbw.grund;
  if (!gbw.ok) {
    Zeichnen();  // as for f_s
    return;
  }
  eingaben_.gbw_hz = gbw.wert > 0.0L ? std::optional<extended>(gbw.wert) : std::nullopt;
  Neu();
}

}  // namespace holdeq
