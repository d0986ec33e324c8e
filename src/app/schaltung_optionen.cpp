/*
 * Turns the circuit options of the command line into a task and writes its circuit as a netlist or
 * as part of the design's JSON. Options not given stay empty until Eingaben lays the given ones
 * over the defaults; AufgabeDerOptionen then joins them with the program state. The functions that
 * compute and write do not call SchaltungsOptionenPruefen themselves, so contradictory options
 * have to be refused beforehand.
 */
#include "app/schaltung_optionen.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/export_json.h"
#include "app/freies_band.h"
#include "app/zahltext.h"
#include "app/schaltung_texte.h"
#include "platform/datei.h"
#include "text/text.h"

namespace holdeq {

// These five ignore the kind of error, since one message fits whatever went wrong.
std::string UnbekannteReihe(Lesefehler) { return _("unbekannte Reihe"); }
std::string UnbekannteTopologie(Lesefehler) { return _("unbekannte Topologie"); }
std::string UnbekannterEntwurf(Lesefehler) { return _("unbekannter Entwurf"); }
std::string UnbekanntesModell(Lesefehler) { return _("unbekanntes Modell"); }
std::string WederAnNochAus(Lesefehler) { return _("weder on noch off"); }

// Matches exactly, so "On" or an empty text is unknown. "off" is a successful reading of the value
// false: the first member has to be tested before the second.
Gelesen<bool> AnAusLesen(std::string_view text) {
  if (text == "on") return {true, true, Lesefehler::keiner};
  if (text == "off") return {true, false, Lesefehler::keiner};
  return {false, false, Lesefehler::unbekannt};
}

SchaltungsEingaben SchaltungsOptionen::Eingaben() const {
  SchaltungsEingaben e;
  if (fs) e.fs = *fs;
  e.fpass_hz = fpass;
  // The common series goes first so that the single ones can override it: E96 for both with E12
  // for the capacitors gives E96 resistors and E12 capacitors.
  if (reihe) e.reihe_r = e.reihe_c = *reihe;
  if (reihe_r) e.reihe_r = *reihe_r;
  if (reihe_c) e.reihe_c = *reihe_c;
  if (topologie) e.topologie = *topologie;
  if (r_pegel) e.r_pegel = *r_pegel;
  if (opamp_ideal) e.opamp_ideal = *opamp_ideal;
  e.gbw_hz = gbw;
  if (vorverzerren) e.vorverzerren = *vorverzerren;
  if (ziel_db) e.ziel_db = *ziel_db;
  return e;
}

// `fehler` is written only when the result is false.
bool SchaltungsOptionenPruefen(const SchaltungsOptionen& o, std::string& fehler) {
  // An ideal op-amp has no GBW, and only a GBW given can be predistorted for.
  if (o.gbw && o.opamp_ideal.value_or(false)) {
    fehler = _("--gbw mit --opamp ideal (erlaubt: --gbw HZ nur mit dem Ein-Pol-Modell, --opamp single-pole)");
    return false;
  }
  if (o.vorverzerren && !o.gbw) {
    fehler = _("--predistort ohne --gbw (erlaubt: --predistort on|off nur zusammen mit --gbw HZ)");
    return false;
  }
  // Checked only when both are given. For --fs 48000 the message names 24 kHz as the limit.
  if (o.fpass && o.fs && !NutzbandAnteil(*o.fpass, *o.fs)) {
    // The reader refused 0 and below already: too large is what is left.
    fehler = "--fpass " + TextDouble(*o.fpass) + " zu groß für --fs " + TextDouble(*o.fs) +
             " (erlaubt: --fpass HZ über 0 und höchstens f_s/2 = " + FrequenzText(*o.fs / 2.0L) + ")";
    return false;
  }
  return true;
}

SchaltungsAufgabe AufgabeDerOptionen(const SchaltungsOptionen& o, const Zustand& z, Entwurfsquelle* quelle) {
  return AufgabeGewaehlt(o.Eingaben(), o.entwurf.value_or(Entwurfswahl::fenster), StandVon(z), quelle);
}

void NetzlisteSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad) {
  const SchaltungsAufgabe A = AufgabeDerOptionen(o, z);
  const Schaltung s = SchaltungBerechnen(A);
  // Thrown before the file is opened for writing, so an existing one at `pfad` keeps its content.
  if (!s.realisiert)
    throw std::runtime_error(Einsetzen(_("keine Schaltung für diesen Entwurf: {0}"),
                                       {s.hinweise.empty() ? "" : HinweisText(s.hinweise.front())}));
  WriteWholeFile(pfad, NetzlisteText(A, s, HeutigesDatum()));
}

nlohmann::ordered_json EntwurfMitSchaltung(const SchaltungsOptionen& o, const Zustand& z) {
  nlohmann::ordered_json j = EntwurfJson(z);
  // Without --fs the design is returned with no "circuit" at all. With it, a circuit that cannot
  // be realised is still included, where NetzlisteSchreiben throws.
  if (o.fs) {
    Entwurfsquelle quelle = Entwurfsquelle::fenster;
    const SchaltungsAufgabe A = AufgabeDerOptionen(o, z, &quelle);
    j["circuit"] = SchaltungJson(A, SchaltungBerechnen(A), quelle);
  }
  return j;
}

void EntwurfMitSchaltungSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad) {
  // The whole text is made before writing starts, so a failing computation leaves the file as it
  // was.
  WriteWholeFile(pfad, JsonText(EntwurfMitSchaltung(o, z)));
}

}  // namespace holdeq
