// The circuit's options of the headless replay (--fs, --series, --series-r, --series-c,
// --topology, --design, --gbw, --opamp, --predistort, --r0, --target-db, --netlist; rows of the
// table in optionen.cpp): what they keep, how their refusals are worded, the checks among them,
// and what they give after the last action.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/entwurfswahl.h"
#include "app/schaltung_daten.h"

namespace holdeq {

struct SchaltungsOptionen {
  std::optional<extended> fs;     // hertz
  std::optional<extended> fpass;  // hertz: the band edge of the design, else the window's
  std::optional<Reihe> reihe, reihe_r, reihe_c;
  std::optional<Topologie> topologie;
  std::optional<Entwurfswahl> entwurf;
  std::optional<extended> gbw;                     // hertz
  std::optional<bool> opamp_ideal;                 // --opamp ideal
  std::optional<bool> vorverzerren;                // --predistort on
  std::optional<std::optional<extended>> r_pegel;  // ohm, or none for auto
  std::optional<extended> ziel_db;

  // The circuit's inputs: the values given, the defaults (E24, sk, 1 % and 5 %, R0 automatic, the
  // single-pole op-amp with the GBW needed, target 0.05 dB) for the rest. --series sets both
  // series, --series-r and --series-c each its own over it.
  SchaltungsEingaben Eingaben() const;
};

// The reasons of a refused --series, --series-r, --series-c ("unbekannte Reihe"), --topology,
// --design, --opamp and --predistort value, as the command line words them.
std::string UnbekannteReihe(Lesefehler);
std::string UnbekannteTopologie(Lesefehler);
std::string UnbekannterEntwurf(Lesefehler);
std::string UnbekanntesModell(Lesefehler);
std::string WederAnNochAus(Lesefehler);

// "on" (true) or "off" (false), exactly, as --predistort takes them.
Gelesen<bool> AnAusLesen(std::string_view text);

// After all arguments, beside what each option needs: --gbw does not go with --opamp ideal, and
// --predistort needs --gbw, and --fpass lies in 0 < f_pass/f_s <= 0.5. False with `fehler` set to one line.
bool SchaltungsOptionenPruefen(const SchaltungsOptionen& o, std::string& fehler);

// The task of the design chosen by --design (the window's design of `z` by default) with the
// options' inputs; `quelle`, when given, receives where its design comes from. Raises as
// AufgabeGewaehlt does.
SchaltungsAufgabe AufgabeDerOptionen(const SchaltungsOptionen& o, const Zustand& z, Entwurfsquelle* quelle = nullptr);

// Writes the netlist of the chosen design to `pfad`, whole or not at all. Raises (one German
// line) when the design has no circuit or the file cannot be written.
void NetzlisteSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad);

// The design file's object (EntwurfJson) with, when o.fs is given, the object "circuit" of the
// chosen design (SchaltungJson).
nlohmann::ordered_json EntwurfMitSchaltung(const SchaltungsOptionen& o, const Zustand& z);
// Writes EntwurfMitSchaltung(o, z) as a whole file (see TFileWriter). Throws std::runtime_error.
void EntwurfMitSchaltungSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad);

}  // namespace holdeq
