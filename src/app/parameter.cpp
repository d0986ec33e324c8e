/*
 * Tables that tie each item of a parameter control to its text, its number and the start
 * selection. A control is found by name through ParameterlisteNamens, and Wert turns an item index
 * into a number, asking the list's rule first and its value table second. The tables are constant,
 * so lookups share no changing state.
 */
#include "app/parameter.h"

#include "text/text.h"

namespace holdeq {

namespace {

// The index converted exactly, times the extended nearest 0.05, taken from 0.5: each step rounded.
extended Bandkante(int index) { return 0.5L - static_cast<extended>(index) * 0.05L; }

}  // namespace

extended Parameterliste::Wert(int index, extended bisher) const {
  if (regel) return regel(index);
  // Index -1, or 9 in a table of nine, gives back `bisher`, so a caller that passes its current
  // value keeps it.
  return index >= 0 && static_cast<std::size_t>(index) < werte.size() ? werte[static_cast<std::size_t>(index)]
                                                                        : bisher;
}

const Parameterliste kBandkante{
    "CB_fmax",
    {"  0.50", "  0.45", "  0.40", "  0.35", "  0.30", "  0.25", "  0.20", "  0.15", "  0.10"},
    {},
    &Bandkante,
    0};
const Parameterliste kOrdnungen{"RG_Ordnung", {" n = 1", " n = 2"}, {1.0L, 2.0L}, nullptr, 0};
const Parameterliste kObereGrenze{
    "cb_max",
    {" 2.500", " 2.000", " 1.800", " 1.600", " 1.400", " 1.200", " 1.100", " 1.050", " 1.010"},
    {2.5L, 2.0L, 1.8L, 1.6L, 1.4L, 1.2L, 1.1L, 1.05L, 1.01L},
    nullptr,
    1};
// Texts and values match by position alone; start 7 is the eighth pair, 0.000.
const Parameterliste kUntereGrenze{
    "cb_min",
    {" 0.990", " 0.950", " 0.900", " 0.800", " 0.600", " 0.400", " 0.200", " 0.000"},
    {0.99L, 0.95L, 0.9L, 0.8L, 0.6L, 0.4L, 0.2L, 0.0L},
    nullptr,
    7};
const Parameterliste kFrequenzende{"CB_fo", {" 1.000", " 0.500", " 0.250"}, {1.0L, 0.5L, 0.25L}, nullptr, 1};

const std::array<const Parameterliste*, 5> kParameterlisten = {&kBandkante, &kOrdnungen, &kObereGrenze,
                                                               &kUntereGrenze, &kFrequenzende};

const Schaltflaeche kBeenden{"Button1", N_("Beenden")};
const Schaltflaeche kInvertieren{"B_invertieren", N_("Invertieren")};

const Parameterliste* ParameterlisteNamens(const std::string& name) {
  // Compares characters, not pointers, because `name` is a std::string.
  for (const Parameterliste* p : kParameterlisten)
    if (name == p->name) return p;
  return nullptr;
}

}  // namespace holdeq
