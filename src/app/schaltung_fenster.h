// The window "Schaltung": the current design as an op-amp circuit with standard parts. Its inputs
// (f_s with unit, series, topology, tolerances, impedance level) are controls; the schematic, the
// parts, the figures and the notes are drawn on its canvas. It follows the main window's design
// after each of its redraws and changes nothing there.
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/schaltung_daten.h"
#include "platform/forms.h"

namespace holdeq {

class TFormSchaltung : public TForm {
 public:
  static constexpr int kBreite = 820, kHoehe = 650;  // client area in pixels

  TFormSchaltung();
  ~TFormSchaltung() override;

  TEdit* E_fs;
  TComboBox* CB_einheit;
  TComboBox* CB_reihe;
  TComboBox* CB_tol_r;
  TComboBox* CB_tol_c;
  TComboBox* CB_pegel;
  TRadioGroup* RG_topologie;
  TButton* B_netzliste;
  TButton* B_stueckliste;

  // The circuit of the current design with the valid inputs, computed anew and drawn when the
  // window is visible; `fehler` instead: the main window's redraw failed with this message.
  void Folgen(const std::string& fehler = "");

  // What the window shows: the inputs last valid, the task and its circuit, and the reasons.
  const SchaltungsEingaben& Eingaben() const { return eingaben_; }
  const SchaltungsAufgabe& Aufgabe() const { return aufgabe_; }
  const Schaltung& Ergebnis() const { return schaltung_; }
  const std::string& FsFehler() const { return fs_fehler_; }  // empty while f_s is valid
  const std::string& Fehler() const { return fehler_; }       // why there is no circuit to show

 private:
  void FormCreate();
  void FsGeaendert();
  void EingabenGeaendert();
  void NetzlisteSpeichern();
  void StuecklisteKopieren();
  // The circuit, or the reason why none can be used; throws when there is none.
  const Schaltung& Vorhanden() const;
  // Draws the whole canvas (schaltung_blatt.cpp).
  void Zeichnen();

  SchaltungsEingaben eingaben_;
  SchaltungsAufgabe aufgabe_;
  Schaltung schaltung_;
  std::string fs_fehler_, fehler_;
};

extern TFormSchaltung* FormSchaltung;  // nullptr until first opened; again when destroyed

// Opens the window beside the main window (to its right where the screen allows, else at the
// screen's right edge), or shows it again and brings it to the front.
void SchaltungOeffnen();

// After each redraw of the main window: the window, when open, follows the design. `fehler`: the
// redraw failed with this message. Throws nothing.
void SchaltungFolgen(const std::string& fehler = "");

// Adds the object "circuit" (SchaltungJson) of the circuit the window shows to the design file
// `entwurf`; nothing while the window is closed, f_s is refused or the main window's redraw failed.
void SchaltungInEntwurf(nlohmann::ordered_json& entwurf);

// The main window's menu item "Schaltung …" with its shortcut F2.
TMenuItem SchaltungMenuepunkt();

}  // namespace holdeq
