// The circuit's options of the headless replay (--fs, --series, --topology, --design, --netlist;
// rows of the table in optionen.cpp): what they keep, the readers of two of them, and what they
// give after the last action.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/entwurfswahl.h"
#include "app/schaltung_daten.h"

namespace holdeq {

struct SchaltungsOptionen {
  std::optional<extended> fs;  // hertz
  std::optional<Reihe> reihe;
  std::optional<Topologie> topologie;
  std::optional<Entwurfswahl> entwurf;

  // The circuit's inputs: the values given, the defaults (E24, sk, 1 % and 5 %, 10 kΩ) for the rest.
  SchaltungsEingaben Eingaben() const;
};

// The values of --series and --topology as ReiheLesen and TopologieLesen read them, with the
// reason of a refusal as the command line gives it ("unbekannte Reihe").
Gelesen<Reihe> ReiheOptionLesen(std::string_view text);
Gelesen<Topologie> TopologieOptionLesen(std::string_view text);

// The task of the design chosen by --design (the window's design of `z` by default) with the
// options' inputs; raises as AufgabeGewaehlt does.
SchaltungsAufgabe AufgabeDerOptionen(const SchaltungsOptionen& o, const Zustand& z);

// Writes the netlist of the chosen design to `pfad`, whole or not at all. Raises (one German
// line) when the design has no circuit or the file cannot be written.
void NetzlisteSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad);

// The design file's object (EntwurfJson) with, when o.fs is given, the object "circuit" of the
// chosen design (SchaltungJson).
nlohmann::ordered_json EntwurfMitSchaltung(const SchaltungsOptionen& o, const Zustand& z);
// Writes EntwurfMitSchaltung(o, z) as a whole file (see TFileWriter). Throws std::runtime_error.
void EntwurfMitSchaltungSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad);

}  // namespace holdeq
