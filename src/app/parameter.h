// The controls of the main window as data: for each parameter control its name, item texts, the
// value of each item (or the rule for it) and the item selected at start; the two push buttons'
// names and captions. Read by the window, the headless replay, main and the tests.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "design/typen.h"

namespace holdeq {

struct Parameterliste {
  const char* name;                    // control name, e.g. "CB_fmax"
  std::vector<std::string> eintraege;  // item texts exactly as shown, leading blanks included
  std::vector<extended> werte;         // value of each item; empty where `regel` gives it
  extended (*regel)(int index);        // value for any index, or nullptr
  int start;                           // the item FormCreate selects

  // The value of item `index`; `bisher` for an index outside the table (no rule).
  extended Wert(int index, extended bisher) const;
};

extern const Parameterliste kBandkante;     // CB_fmax → fmax: 0.5 − i·0.05, each step rounded
extern const Parameterliste kOrdnungen;     // RG_Ordnung → ordnung: 1, 2
extern const Parameterliste kObereGrenze;   // cb_max → gmax
extern const Parameterliste kUntereGrenze;  // cb_min → gmin
extern const Parameterliste kFrequenzende;  // CB_fo → fo

// All five, in the order the window declares them.
extern const std::array<const Parameterliste*, 5> kParameterlisten;

struct Schaltflaeche {
  const char* name;
  const char* beschriftung;  // in German; the window shows it looked up
};
extern const Schaltflaeche kBeenden;      // Button1: ends the program
extern const Schaltflaeche kInvertieren;  // B_invertieren: switches the colour scheme

// The control of that name, or nullptr.
const Parameterliste* ParameterlisteNamens(const std::string& name);

}  // namespace holdeq
