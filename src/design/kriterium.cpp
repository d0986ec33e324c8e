#include "design/kriterium.h"

#include "design/guete.h"

namespace holdeq {

std::uint64_t kriterium_auswertungen = 0;

extended GueteKriterium::Bewerten(const KoeffVektor& k, extended) { return Guete(k); }

extended FunktionsKriterium::Bewerten(const KoeffVektor& k, extended) {
  ++kriterium_auswertungen;
  return f_(k);
}

}  // namespace holdeq
