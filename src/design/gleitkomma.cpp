/*
 * Turns a fault kind into an exception carrying both that kind and a fixed English line.
 */
#include "design/gleitkomma.h"

namespace holdeq {

namespace {

const char* Technisch(GleitkommaArt art) {
  switch (art) {
    case GleitkommaArt::DivisionDurchNull:
      return "floating-point division by zero";
    case GleitkommaArt::Ueberlauf:
      return "floating-point overflow";
    // Leaves for the shared return below, which also catches a value outside the enumerators.
    case GleitkommaArt::Ungueltig:
      break;
  }
  return "invalid floating-point operation";
}

}  // namespace

GleitkommaFehler::GleitkommaFehler(GleitkommaArt art) : std::runtime_error(Technisch(art)), art_(art) {}

void GleitkommaMelden(GleitkommaArt art) { throw GleitkommaFehler(art); }

}  // namespace holdeq
