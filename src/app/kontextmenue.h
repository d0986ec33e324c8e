// The main window's context menu: save the picture, the curves or the design, copy the
// coefficients. Nothing in it changes what the window shows.
#pragma once
#include <string>

#include "app/state.h"
#include "platform/forms.h"

namespace holdeq {

// Sets the menu's items: "Bild speichern …" (Ctrl+S, at the window's scale), "Kurven speichern
// (CSV) …", "Entwurf speichern (JSON) …" (with the circuit of the window "Schaltung" while it
// shows one),
// "Koeffizienten kopieren" (Ctrl+Shift+C, then a status text for kMeldungMs), "Bild speichern
// (Maßstab 2) …" and "(Maßstab 3) …" (a larger picture for slides). Each save asks for
// a file name in the save dialog; a failed write goes to the error box and the window goes on.
class TForm1;
void KontextmenueEinrichten(TForm1& fenster);

// "K = <K>; a = <a>; b = <b>" with the designed coefficients as TextAllgemein: a line that runs
// in Python, Octave, MATLAB and Julia.
std::string Koeffizientenzeile(const Zustand& z);

// The dialog's proposal: "holdeq-n<order>-fmax<band edge, two decimals><endung>", e.g.
// "holdeq-n2-fmax0.45.png".
std::string Vorschlagsname(const Zustand& z, const std::string& endung);

}  // namespace holdeq
