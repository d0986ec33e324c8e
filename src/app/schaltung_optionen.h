// The circuit's options of the headless replay: --fs HZ, --series, --series-r, --series-c,
// --topology, --design, --gbw, --opamp, --r0, --target-db, --predistort and --netlist FILE, read and
// checked before anything runs, and what they give after the last action.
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
    "--fs HZ, --series E12|E24|E48|E96|exakt, --series-r E12|E24|E48|E96|exakt, --series-c E12|E24|E48|E96|exakt, "
    "--topology sk|mfb, --design window|optimum|k1, --gbw HZ, --opamp ideal|single-pole, --r0 auto|OHM, "
    "--target-db DB, --predistort on|off, --netlist FILE";

struct SchaltungsOptionen {
  std::optional<extended> fs;  // hertz
  std::optional<Reihe> reihe, reihe_r, reihe_c;
  std::optional<Topologie> topologie;
  std::optional<Entwurfswahl> entwurf;
  std::optional<extended> gbw;                     // hertz
  std::optional<bool> opamp_ideal;                 // --opamp ideal
  std::optional<std::optional<extended>> r_pegel;  // ohm, or none for auto
  std::optional<extended> ziel_db;
  std::optional<bool> vorverzerren;

  // The circuit's inputs: the values given, the defaults (E24, sk, 1 % and 5 %, R0 automatic, the
  // single-pole op-amp with the GBW needed, target 0.05 dB) for the rest. --series sets both
  // series, --series-r and --series-c each its own over it.
  SchaltungsEingaben Eingaben() const;
};

enum class OptionGelesen { fremd, ok, abgewiesen };

// Reads one of the circuit's options with a value at arg[i] and its value, leaving i at the value.
// fremd: arg[i] is none of them; abgewiesen: `fehler` holds one line naming the argument and what is
// allowed.
OptionGelesen SchaltungsOptionLesen(const std::vector<std::string>& arg, std::size_t& i, SchaltungsOptionen& o,
                                    std::string& fehler);

// After all arguments: --netlist (`netzliste`: it was given) and every circuit option need --fs;
// --gbw does not go with --opamp ideal, --predistort needs --gbw. False with `fehler` set.
bool SchaltungsOptionenPruefen(const SchaltungsOptionen& o, bool netzliste, std::string& fehler);

// The task of the design chosen by --design (the window's by default) with the options' inputs;
// `quelle`, when given, receives where its design comes from. Raises as AufgabeGewaehlt does.
SchaltungsAufgabe AufgabeDerOptionen(const SchaltungsOptionen& o, Entwurfsquelle* quelle = nullptr);

// Writes the netlist of the chosen design to `pfad`, whole or not at all. Raises (one German
// line) when the design has no circuit or the file cannot be written.
void NetzlisteSchreiben(const SchaltungsOptionen& o, const std::string& pfad);

// The design file's object (EntwurfJson) with, when o.fs is given, the object "circuit" of the
// chosen design (SchaltungJson).
nlohmann::ordered_json EntwurfMitSchaltung(const SchaltungsOptionen& o);
// Writes EntwurfMitSchaltung(o) as a whole file (see TFileWriter). Throws std::runtime_error.
void EntwurfMitSchaltungSchreiben(const SchaltungsOptionen& o, const std::string& pfad);

}  // namespace holdeq
