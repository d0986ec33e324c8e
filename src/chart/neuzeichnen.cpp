#include "chart/neuzeichnen.h"

#include <exception>
#include <string>

#include "app/farben.h"
#include "app/form1.h"
#include "app/state.h"
#include "chart/anzeigen.h"
#include "chart/kurven.h"
#include "chart/panel.h"
#include "chart/rahmen.h"
#include "app/entwurfslauf.h"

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

void Neuzeichnen() {
  ++aufrufe;
  TCanvas& c = *Form1->Canvas;
  if (c.Trace()) c.Trace()->Add("REDRAW " + std::to_string(aufrufe));
  TexteFreigeben freigabe;
  try {
    FarbenSetzen();              //  1. colours
    Loeschen(c, Form1->Color);   //  2. clearing
    Schattieren(c);              //  3. shading beyond the band edge
    RahmenStift(c);              //  4. pen for the frame
    Entwurfslauf();              //  5. design run
    Rahmen(c);                   //  6. frame
    Abtasten();                  //  7. sampling
    HalteUndEntzerrerKurve(c);   //  8. hold and equalizer curves
    Uebertragungsfunktion(c);    //  9. transfer-function panel
    Gesamtverstaerkung(c);       // 10. overall gain
    Fehleranzeigen(c);           // 11. error readouts
  } catch (const std::exception& e) {
    if (c.Trace()) c.Trace()->Add(std::string("ERROR ") + e.what());
    throw;
  }
}                                // 12. end: `freigabe` releases the temporary texts

int NeuzeichnenAufrufe() { return aufrufe; }

void NeuzeichnenZaehlerZuruecksetzen() { aufrufe = 0; }

}  // namespace holdeq
