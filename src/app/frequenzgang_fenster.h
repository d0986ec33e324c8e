// The window "Frequenzgang": the response over frequency in hertz of the design and of its
// circuit in four plots (frequenzgang_blatt.h), on a linear or logarithmic axis. It follows the
// circuit the window "Schaltung" shows while that is open, else the main window's design with the
// circuit's default inputs; the curves are computed off the event loop, the latest task wins.
// Moving the mouse over a plot reads the curves out at that frequency.
#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/entwurfsstand.h"
#include "app/frequenzgang_blatt.h"
#include "app/neuester_auftrag.h"
#include "app/schaltung_optionen.h"
#include "circuit/schaltung.h"
#include "platform/forms.h"

namespace holdeq {

// What the window is to show: the task (its design, f_s, band edge, parts), its circuit when the
// window "Schaltung" computed it (else computed here), or why there is no circuit.
struct FrequenzgangAuftrag {
  SchaltungsAufgabe aufgabe;
  std::optional<Schaltung> schaltung;
  std::string fehler;  // no circuit: only the design's curves are shown, with this reason
  bool invertiert = false;
};

class TFormFrequenzgang : public TForm {
 public:
  TFormFrequenzgang();
  ~TFormFrequenzgang() override;

  TComboBox* CB_achse;  // "linear" or "logarithmisch"

  // Takes `a` as what to show: computed off the event loop when the window is visible.
  void Folgen(FrequenzgangAuftrag a);
  // Computes here and now what is still under way (for a file, a picture).
  void Nachholen();
  const Frequenzgang& Kurven() const { return g_; }
  const FrequenzgangAuftrag& Auftrag() const { return auftrag_; }
  // The readout: plot 0 … 3 and the frequency index, while the mouse is over a plot.
  const std::optional<std::pair<int, std::size_t>>& Zeiger() const { return zeiger_; }

 private:
  struct Ergebnis {
    FrequenzgangAuftrag auftrag;
    Frequenzgang g;
    std::exception_ptr ausnahme;  // of the circuit, worded on the event loop
  };
  static Ergebnis Rechnen(const FrequenzgangAuftrag& a);
  void Zeigen(Ergebnis&& e);
  void Zeichnen();
  void MausBewegt(int x, int y);
  void Platzieren();

  FrequenzgangAuftrag auftrag_;  // as last handed
  FrequenzgangAuftrag gezeigt_;  // the task of the curves shown
  Frequenzgang g_;
  std::string kopf_, fehler_;
  std::optional<std::pair<int, std::size_t>> zeiger_;
  NeuesterAuftrag<FrequenzgangAuftrag, Ergebnis> rechnung_;
};

extern TFormFrequenzgang* FormFrequenzgang;  // nullptr until first opened

// The task for the main window's design `stand` with the circuit's default inputs; or, while the
// window "Schaltung" shows, the circuit it shows.
FrequenzgangAuftrag FrequenzgangAuftragVon(const Entwurfsstand& stand);

// Opens the window (or shows it again, in front); it follows FrequenzgangAuftragVon(stand).
void FrequenzgangOeffnen(const Entwurfsstand& stand);

// After each redraw of the main window: the window, when open and "Schaltung" is not, follows
// `stand`. Throws nothing.
void FrequenzgangFolgen(const Entwurfsstand& stand);

// After the window "Schaltung" has shown a new circuit: the window, when open, follows it.
// Throws nothing.
void FrequenzgangFolgtSchaltung(FrequenzgangAuftrag a);

// The headless twin of the window's picture (--response-png, --response-svg): the window, opened
// where it is not, shows the design and circuit the options choose after the last action (as
// --response) and its client area is written as PNG (`svg` false) or SVG, whole or not at all.
// Raises as AufgabeDerOptionen does, std::runtime_error when the file cannot be written.
void FrequenzgangBildSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad, bool svg);

// The menu item "Frequenzgang …" with its shortcut F3; it opens the window on `stand()`.
TMenuItem FrequenzgangMenuepunkt(std::function<Entwurfsstand()> stand);

}  // namespace holdeq
