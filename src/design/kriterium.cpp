/*
 * Answers each evaluation with the full band sum, whatever the threshold.
 */
#include "design/kriterium.h"

#include "design/guete.h"

namespace holdeq {

extended GueteKriterium::Wert(const KoeffVektor& k, extended) { return Guete(k, band_, ordnung_); }

}  // namespace holdeq
