// Texts of values, with "." as decimal point whatever the locale: parts in engineering notation
// ("10 kΩ", "4.7 nF"), SPICE numbers ("4.7n", "1.5meg") and plain numbers for notes.
#pragma once
#include <string>

#include "circuit/normreihe.h"

namespace holdeq {

// Value of a part of kind art ('R': ohm, 'C': farad) with `stellen` (3 … 21) significant digits,
// trailing zeros dropped: "10 kΩ", "4.7 nF", "9.76 kΩ", "26.1 Ω". Values from 1 fF to 999 GΩ get
// a prefix f p n µ m k M G, others an exponent.
std::string WertText(extended wert, char art, int stellen = 3);

// A SPICE number with 12 significant digits and the SPICE suffix (f p n u m k meg g t): "4.7n",
// "10k", "1.5meg" (SPICE reads "M" as milli).
std::string SpiceZahl(extended wert);

// Mantissa text with `stellen` significant digits (trailing zeros dropped) and the exponent, a
// multiple of 3, with 1 <= mantissa < 1000 after rounding: 999960 at 4 digits is "1" and 6. False
// for 0, negative or non-finite v.
bool Ingenieur(extended v, int stellen, std::string& mantisse, int& exponent);

// Plain text with `stellen` significant digits ("0.973", "1.2e+10"), or, for stellen = 0, the
// shortest text that reads back as v ("0.9734375").
std::string Zahl(extended v, int stellen = 0);

}  // namespace holdeq
