// The window "Schaltung": the current design, or the minimax optimum of its order and band edge,
// as an op-amp circuit with standard parts. Its inputs (f_s and the op-amp's GBW with their units,
// the series of resistors and capacitors, tolerances, impedance level, topology, which design,
// predistortion, the tolerance target) are controls; the schematic, the parts, the figures, the
// notes and the comparison of the two designs are drawn on its canvas. It follows the design it is
// handed after each redraw of the main window and changes nothing there.
#pragma once
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app/entwurfswahl.h"
#include "app/neuester_auftrag.h"
#include "app/schaltung_daten.h"
#include "platform/forms.h"

namespace holdeq {

class TFormSchaltung : public TForm {
 public:
  static constexpr int kBreite = 1110, kHoehe = 720;  // client area in pixels

  TFormSchaltung();
  ~TFormSchaltung() override;

  TEdit* E_fs;
  TComboBox* CB_einheit;
  TComboBox* CB_reihe_r;
  TComboBox* CB_reihe_c;
  TComboBox* CB_tol_r;
  TComboBox* CB_tol_c;
  TComboBox* CB_pegel;  // "automatisch" or a level
  TEdit* E_nutzband;    // "Nutzband bis": empty for the main window's band edge
  TComboBox* CB_nutzband_einheit;
  TEdit* E_gbw;         // empty: the GBW the circuit needs
  TComboBox* CB_gbw_einheit;
  TComboBox* CB_vorverzerrung;  // "für GBW vorverzerrt" or "nicht vorverzerrt"
  TComboBox* CB_ziel;           // target of the tolerance guidance
  TRadioGroup* RG_topologie;
  TComboBox* CB_entwurf;  // "Hauptfenster", "Minimax-Optimum" or "ohne Verstärkerstufe (K = 1)"
  TButton* B_netzliste;
  TButton* B_stueckliste;

  // Takes `stand` as the design it follows: the circuit of the chosen design with the valid
  // inputs, computed anew and drawn when the window is visible; stand.fehler instead: the main
  // window's redraw failed with this message. An optimum not yet known is requested off the
  // event loop; the window follows again when it is.
  void Folgen(const Entwurfsstand& stand);
  // As Folgen, for the design last handed (schaltung_wahl.cpp). The circuit is computed off the
  // event loop; until it is ready the window keeps what it shows, and a newer design replaces it.
  void Neu();
  // Computes here and now the circuit still under way, so that the window shows the latest
  // design: for an action that needs it (a file, the clipboard).
  void Nachholen();
  const Entwurfsstand& Stand() const { return stand_; }

  // What the window shows: the inputs last valid, the task and its circuit, and the reasons.
  const SchaltungsEingaben& Eingaben() const { return eingaben_; }
  const SchaltungsAufgabe& Aufgabe() const { return aufgabe_; }
  const Schaltung& Ergebnis() const { return schaltung_; }
  const std::string& FsFehler() const { return fs_fehler_; }    // empty while f_s is valid
  const std::string& GbwFehler() const { return gbw_fehler_; }  // empty while the GBW is valid
  const std::string& NutzbandFehler() const { return nutzband_fehler_; }  // empty while f_pass is valid
  Entwurfsquelle Quelle() const { return quelle_; }             // of the design the circuit realises
  const std::string& Fehler() const { return fehler_; }       // why there is no circuit to show
  Entwurfswahl Wahl() const { return wahl_; }
  // The comparison of the two designs' errors, "… wird berechnet …" or why there is no optimum.
  const std::string& Vergleich() const { return vergleich_; }

 private:
  void FormCreate();
  // Beside the main window at the current sizes (SchaltungPlatzieren), moving it left if that
  // makes room.
  void Platzieren();
  // f_s or the GBW from its field and unit, at once: a refused text marks the field, a valid one
  // is taken and the circuit follows.
  void FsGeaendert();
  void GbwGeaendert();
  // f_pass from its field and unit, with f_s as the field gives it: a band edge that does not go
  // with f_s marks the field "Nutzband bis" and takes neither.
  void NutzbandGeaendert();
  // A text typed into the field of f_s or GBW (`wert`, as read): refused, it is marked at once; a
  // valid one is taken (`nehmen`) once the user pauses for kTippPauseMs or presses Enter, so that
  // the texts on the way to a number do not set the circuit computing.
  void Getippt(int& uhr, std::string& fehler, const Feldwert& wert, void (TFormSchaltung::*nehmen)());
  void EingabenGeaendert();
  // The design followed for the band edge of the inputs (StandImBand); where that fails, stand_
  // with `fehler` set to why.
  Entwurfsstand ImBand(std::string& fehler) const;
  // The optimum of the order and band edge of `im_band` as far as it is known: sets optimum_,
  // requests it where needed and returns why there is no comparison line yet, or "" (schaltung_wahl.cpp).
  std::string OptimumAbfragen(const Entwurfsstand& im_band);
  // When a requested optimum is kept: the window, if any, follows, unless that happened within
  // the request. Throws nothing.
  static void OptimumFertig();
  void NetzlisteSpeichern();
  void StuecklisteKopieren();
  // The circuit, or the reason why none can be used; throws when there is none.
  const Schaltung& Vorhanden() const;
  // Draws the whole canvas (schaltung_blatt.cpp).
  void Zeichnen();

  // What the window shows of a design: its task, the circuit and the reasons. Computed off the
  // event loop from the task (Rechnen); only values, so that the worker shares nothing.
  struct Ansicht {
    SchaltungsAufgabe aufgabe;
    std::string fehler, vergleich;
    std::optional<std::pair<MinimaxErgebnis, Entwurfsstand>> vergleich_mit;  // the optimum, when known
    Entwurfsquelle quelle = Entwurfsquelle::fenster;
    Schaltung schaltung;
    std::exception_ptr ausnahme;  // of the computation, worded on the event loop
  };
  static Ansicht Rechnen(const Ansicht& auftrag);
  void Zeigen(Ansicht&& a);

  SchaltungsEingaben eingaben_;
  SchaltungsAufgabe aufgabe_;
  Schaltung schaltung_;
  std::string fs_fehler_, gbw_fehler_, nutzband_fehler_, fehler_;
  Entwurfsquelle quelle_ = Entwurfsquelle::fenster;
  Entwurfsstand stand_;  // the design it follows, as last handed
  Entwurfswahl wahl_ = Entwurfswahl::fenster;
  std::optional<MinimaxErgebnis> optimum_;
  std::string vergleich_;
  bool fragt_ = false;  // within OptimumAnfordern (which runs the computation at once headless)
  NeuesterAuftrag<Ansicht, Ansicht> rechnung_;
  int fs_uhr_ = 0, gbw_uhr_ = 0, nutzband_uhr_ = 0;  // the pause timers of the fields, 0 while none runs
};

// How long the user pauses in a field before its number is taken, in milliseconds.
inline constexpr int kTippPauseMs = 300;

extern TFormSchaltung* FormSchaltung;  // nullptr until first opened; again when destroyed

// Opens the window beside the main window (to its right, the main window moved left where that
// makes room; else where it covers the least of the main window's controls), or shows it again
// and brings it to the front; it follows `stand`.
void SchaltungOeffnen(const Entwurfsstand& stand);

// After each redraw of the main window: the window, when open, follows `stand`. Throws nothing.
void SchaltungFolgen(const Entwurfsstand& stand);

// Adds the object "circuit" (SchaltungJson) of the circuit the window shows to the design file
// `entwurf`; nothing while the window is closed, f_s or the GBW is refused or the main window's
// redraw failed.
void SchaltungInEntwurf(nlohmann::ordered_json& entwurf);

// The main window's menu item "Schaltung …" with its shortcut F2; it opens the window on the
// design of `zustand`.
TMenuItem SchaltungMenuepunkt(const Zustand& zustand);

}  // namespace holdeq
