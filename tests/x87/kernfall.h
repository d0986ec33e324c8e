// One case of the core check: an operation, its operands' bits and the x87's result bits
// (kernfaelle.h, written on x86-64 by holdeq_x87_kernfaelle).
#pragma once
#include <cstdint>

namespace holdeq::test {

enum class Op : int {
  Plus, Minus, Mal, Durch, Wurzel,
  Vergleich,   // result: bits 0..5 = ==, !=, <, <=, >, >=
  AlsDouble,   // result: the double's bits in r_mantisse
  AlsFloat,
  AlsInt64,
  AlsUint64,
  AusDouble,   // operand: the double's bits in a_mantisse
  Ganzzahlig,  // nearbyintl
  Skalieren,   // ldexpl(a, b_mantisse as int)
  Sinus,
};

struct Kernfall {
  Op op;
  std::uint16_t a_kopf;
  std::uint64_t a_mantisse;
  std::uint16_t b_kopf;
  std::uint64_t b_mantisse;
  std::uint16_t r_kopf;
  std::uint64_t r_mantisse;
};

// Decimal text and the bits strtold gives it.
struct Textfall {
  const char* text;
  std::uint16_t kopf;
  std::uint64_t mantisse;
};

// An extended value and printf's text of it: %.*Le, %.*Lf or %.*Lg (art 'e', 'f', 'g').
struct Ausgabefall {
  char art;
  int stellen;
  std::uint16_t kopf;
  std::uint64_t mantisse;
  const char* text;
};

}  // namespace holdeq::test
