#include "app/neuzeichnen.h"

#include <exception>
#include <string>

#include "app/entwurfslauf.h"
#include "app/farben.h"
#include "app/form1.h"
#include "app/schaltung_fenster.h"
#include "app/state.h"
#include "chart/anzeigen.h"
#include "chart/kurven.h"
#include "chart/panel.h"
#include "chart/rahmen.h"

namespace holdeq {

namespace {

int aufrufe = 0;

// Stage 12: the panel's working texts are released on every way out of the redraw.
struct TexteFreigeben {
  ~TexteFreigeben() {
    std::string().swap(zeile1);
    std::string().swap(zeile2);
  }
};

}  // namespace

void Neuzeichnen() { Neuzeichnen(&Entwurfslauf); }

void Neuzeichnen(void (*entwurfslauf)()) {
  ++aufrufe;
  TCanvas& c = *Form1->Canvas;
  if (c.Trace()) c.Trace()->Add("REDRAW " + std::to_string(aufrufe));
  TexteFreigeben freigabe;
  try {
    FarbenSetzen();                                                //  1. colours
    const Ansicht v = AktuelleAnsicht();
    Loeschen(c, Form1->Color);                                     //  2. clearing
    Schattieren(c, v);                                             //  3. shading beyond the band edge
    RahmenStift(c, v.farben);                                      //  4. pen for the frame
    if (entwurfslauf) entwurfslauf();                              //  5. design run, on the df of the last redraw
    Rahmen(c, v);                                                  //  6. frame
    // 7. sampling. The step is this redraw's in-band test step and the NEXT redraw's design band.
    df = Bandschritt(fo);
    Abtasten(v, koeff, f_abt, g_sh, g_entz);
    HalteUndEntzerrerKurve(c, v, g_sh, g_entz);                    //  8. hold and equalizer curves
    Uebertragungsfunktion(c, ordnung, koeff, zeile1, zeile2);      //  9. transfer-function panel
    Gesamtverstaerkung(c, v, g_sh, g_entz, df, g_ges, maxfehler);  // 10. overall gain
    Fehleranzeigen(c, v, maxfehler);                               // 11. error readouts
  } catch (const std::exception& e) {
    if (c.Trace()) c.Trace()->Add(std::string("ERROR ") + e.what());
    SchaltungFolgen(e.what());
    throw;
  }
  SchaltungFolgen();  // the window "Schaltung", when open, follows the new design
}                                                                  // 12. end: `freigabe` releases the texts

int NeuzeichnenAufrufe() { return aufrufe; }

void NeuzeichnenZaehlerZuruecksetzen() { aufrufe = 0; }

}  // namespace holdeq
