#include "app/neuzeichnen.h"

#include <exception>
#include <string>

#include "app/entwurfslauf.h"
#include "app/entwurfsstand.h"
#include "app/farben.h"
#include "app/fehlertext.h"
#include "app/form1.h"
#include "app/frequenzgang_fenster.h"
#include "app/schaltung_fenster.h"
#include "chart/anzeigen.h"
#include "chart/kurven.h"
#include "chart/panel.h"
#include "chart/rahmen.h"
#include "chart/rechnung.h"

namespace holdeq {

namespace {

// How far the computation of a redraw came: each drawing stage needs the results up to its own.
enum class Gerechnet { nichts, entwurf, abtastung, gesamt, anzeigen };

struct Rechnung {
  Kurvenwerte werte;
  Gerechnet bis = Gerechnet::nichts;
  std::exception_ptr fehler;  // why it stopped before `anzeigen`

  // Goes on with a stage that needs the results up to `noetig`, or raises what stopped them.
  void Braucht(Gerechnet noetig) const {
    if (bis < noetig) std::rethrow_exception(fehler);
  }
};

// The design run, then the chart's values; z takes what was reached.
Rechnung Rechnen(Zustand& z, const Ansicht& v, void (*entwurfslauf)(Zustand&)) {
  Rechnung r;
  r.werte.g_sh = z.g_sh;
  r.werte.g_entz = z.g_entz;
  try {
    if (entwurfslauf) entwurfslauf(z);  // on the df of the last redraw
    r.bis = Gerechnet::entwurf;
    Abtasten(v, z.koeff, r.werte);
    r.bis = Gerechnet::abtastung;
    Gesamtrechnen(v, r.werte);
    r.bis = Gerechnet::gesamt;
    Anzeigewerte(v, r.werte);
    r.bis = Gerechnet::anzeigen;
  } catch (...) {
    r.fehler = std::current_exception();
  }
  if (r.bis >= Gerechnet::entwurf) {
    // The sampling's step is this redraw's in-band test step and the NEXT redraw's design band.
    z.df = r.werte.df;
    z.f_abt = r.werte.f_abt;
    z.g_sh = r.werte.g_sh;
    z.g_entz = r.werte.g_entz;
  }
  if (r.bis >= Gerechnet::gesamt) {
    z.g_ges = r.werte.g_ges;
    z.maxfehler = r.werte.maxfehler;
  }
  return r;
}

}  // namespace

void Neuzeichnen(Zustand& z, TForm1& fenster) { Neuzeichnen(z, fenster, &EntwurfslaufGemerkt); }

void Neuzeichnen(Zustand& z, TForm1& fenster, void (*entwurfslauf)(Zustand&)) {
  ++z.neuzeichnungen;
  TCanvas& c = *fenster.Canvas;
  if (c.Trace()) c.Trace()->Add("REDRAW " + std::to_string(z.neuzeichnungen));
  try {
    FarbenSetzen(z, fenster);                                  //  1. colours
    const Ansicht v = AnsichtVon(z);
    const Rechnung r = Rechnen(z, v, entwurfslauf);            //  5, 7, 10, 11: computed
    Loeschen(c, fenster.Color);                                //  2. clearing
    Schattieren(c, v);                                         //  3. shading beyond the band edge
    RahmenStift(c, v.farben);                                  //  4. pen for the frame
    r.Braucht(Gerechnet::entwurf);
    Rahmen(c, v);                                              //  6. frame
    r.Braucht(Gerechnet::abtastung);
    HalteUndEntzerrerKurve(c, v, r.werte.g_sh, r.werte.g_entz);  //  8. hold and equalizer curves
    Uebertragungsfunktion(c, z.ordnung, z.koeff);              //  9. transfer-function panel
    r.Braucht(Gerechnet::gesamt);
    Gesamtverstaerkung(c, v, r.werte.g_gesamt);                // 10. overall gain
    r.Braucht(Gerechnet::anzeigen);
    Fehleranzeigen(c, v, r.werte.db_ohne, r.werte.db_mit);     // 11. error readouts
  } catch (const std::exception& e) {
    const std::string meldung = Fehlertext(e);
    if (c.Trace()) c.Trace()->Add("ERROR " + meldung);
    SchaltungFolgen(StandVon(z, meldung));
    FrequenzgangFolgen(StandVon(z, meldung));
    throw;
  }
  SchaltungFolgen(StandVon(z));  // the window "Schaltung", when open, follows the new design
  FrequenzgangFolgen(StandVon(z));
}

}  // namespace holdeq
