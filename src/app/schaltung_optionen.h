// The circuit's options of the headless replay: --fs HZ, --series, --topology, --design and
// --netlist FILE, read and checked before anything runs, and what they give after the last action.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/entwurfswahl.h"
#include "app/schaltung_daten.h"

namespace holdeq {

// As the replay's refusals list them after "erlaubt:".
inline constexpr const char* kSchaltungsOptionenErlaubt =
    "--fs HZ, --series E12|E24|E48|E96|exakt, --topology sk|mfb, --design window|optimum, --netlist FILE";

struct SchaltungsOptionen {
  std::optional<extended> fs;  // hertz
  std::optional<Reihe> reihe;
  std::optional<Topologie> topologie;
  std::optional<Entwurfswahl> entwurf;

  // The circuit's inputs: the values given, the defaults (E24, sk, 1 % and 5 %, 10 kΩ) for the rest.
  SchaltungsEingaben Eingaben() const;
};

enum class OptionGelesen { fremd, ok, abgewiesen };

// Reads --fs, --series, --topology or --design at arg[i] and its value, leaving i at the value. fremd: arg[i]
// is none of them; abgewiesen: `fehler` holds one line naming the argument and what is allowed.
OptionGelesen SchaltungsOptionLesen(const std::vector<std::string>& arg, std::size_t& i, SchaltungsOptionen& o,
                                    std::string& fehler);

// After all arguments: --netlist (`netzliste`: it was given), --series, --topology and --design
// need --fs.
// False with `fehler` set.
bool SchaltungsOptionenPruefen(const SchaltungsOptionen& o, bool netzliste, std::string& fehler);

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
