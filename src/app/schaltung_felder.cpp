// The fields of the window "Schaltung" that the user types into, f_s and the GBW: what a text
// typed does at once (a refused one is marked) and what waits for a pause or Enter (the circuit).
#include "app/freies_band.h"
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
  // The band edge is in hertz: its field is read again against the new f_s (a text it refused
  // for the old one may fit now); while its text is not a number, the edge last taken counts.
  const Feldwert fpass = NutzbandFeldLesen(E_nutzband->Text(), CB_nutzband_einheit->Text());
  std::optional<extended> band = eingaben_.fpass_hz;
  if (fpass.ok) band = fpass.wert > 0.0L ? std::optional<extended>(fpass.wert) : std::nullopt;
  if (band && !NutzbandAnteil(*band, fs.wert)) {
    nutzband_fehler_ = holdeq::NutzbandFehler(*band, fs.wert);
    Zeichnen();
    return;
  }
  if (fpass.ok) nutzband_fehler_.clear(), eingaben_.fpass_hz = band;
  eingaben_.fs = fs.wert;
  Neu();
}

void TFormSchaltung::NutzbandGeaendert() {
  Abbrechen(nutzband_uhr_);
  const Feldwert fpass = NutzbandFeldLesen(E_nutzband->Text(), CB_nutzband_einheit->Text());
  nutzband_fehler_ = fpass.grund;
  if (fpass.ok && fpass.wert > 0.0L) {
    // Against f_s as its field gives it; while f_s is refused, the one shown.
    const Feldwert fs = FsLesen(E_fs->Text(), CB_einheit->Text());
    nutzband_fehler_ = holdeq::NutzbandFehler(fpass.wert, fs.ok ? fs.wert : eingaben_.fs);
  }
  if (!nutzband_fehler_.empty()) {
    Zeichnen();  // as for f_s
    return;
  }
  eingaben_.fpass_hz = fpass.wert > 0.0L ? std::optional<extended>(fpass.wert) : std::nullopt;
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
