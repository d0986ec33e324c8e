// Headless replay: start-up as in the window, then user actions given on the command line,
// optionally a report of the state, the trace of every drawing call, the client area as PNG and
// SVG, the curve data and the design file.
#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/schaltung_optionen.h"
#include "app/state.h"
#include "text/text.h"

namespace holdeq {

struct Aktion {
  enum class Art { Auswahl, Klick, Tippen } art;
  std::string steuerelement;  // control name, e.g. "CB_fo"
  int index = 0;              // Auswahl: item index from 0
  std::string text;           // Tippen: the characters, typed one at a time
};

struct Wiedergabe {
  std::vector<Aktion> aktionen;
  bool bericht = false;
  std::optional<std::string> trace;  // file for the trace
  std::optional<std::string> png;    // file for the image of the client area
  std::optional<std::string> svg;    // file for the client area as a vector picture
  std::optional<double> massstab;    // --scale: pixels per unit of the run's windows (1 without)
  std::optional<std::string> csv;    // file for the curve data
  std::optional<std::string> json;   // file for the design
  std::optional<std::string> netzliste;  // file for the circuit's netlist
  std::optional<std::string> frequenzgang;  // file for the response over frequency (CSV)
  std::optional<std::string> frequenzgang_png, frequenzgang_svg;  // the window "Frequenzgang" as pictures
  SchaltungsOptionen schaltung;      // --fs, --series, --topology
  std::optional<Sprache> sprache;    // --lang: the language of the run, else the one chosen before
};

// Parses the arguments after "--headless". On a bad argument returns nullopt and sets `fehler`
// to one line naming the argument and what is allowed. Proves that each file can be written by
// creating and removing its temporary file (see TFileWriter), and that no two name the same file.
std::optional<Wiedergabe> WiedergabeLesen(const std::vector<std::string>& argumente, std::string& fehler);

// Runs one action on the main window (Form1), as the replay runs each of its actions.
void AktionAusfuehren(const Aktion& a);

// The `name = value` lines of --report for the state `z`.
std::string Bericht(const Zustand& z);

// Runs start-up and the actions on the headless platform and writes what `w` asks for; the
// report goes to `aus`, a file that cannot be written is named on `meldungen` (one line each).
// Returns the exit status: 0, or 3 when an error was shown in the message box during the run or
// a file could not be written. Each file is written whole or not at all. `vorher`, when given,
// changes the state after start-up, before the first action (a state no control offers, in tests).
int WiedergabeAusfuehren(const Wiedergabe& w, std::ostream& aus, std::ostream& meldungen,
                         const std::function<void(Zustand&)>& vorher = {});

}  // namespace holdeq
