#include "design/gleitkomma.h"

namespace holdeq {

void GleitkommaMelden(GleitkommaArt art) {
  switch (art) {
    case GleitkommaArt::DivisionDurchNull:
      throw GleitkommaFehler("Gleitkomma-Division durch Null");
    case GleitkommaArt::Ueberlauf:
      throw GleitkommaFehler("Gleitkomma-Überlauf");
    case GleitkommaArt::Ungueltig:
      break;
  }
  throw GleitkommaFehler("Ungültige Gleitkomma-Operation");
}

}  // namespace holdeq
