// The criterion as the minimiser sees it, so that the literal Guete and the fast engine (or a
// small synthetic function in a test) can be swapped without touching the search.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "app/state.h"

namespace holdeq {

// Criterion evaluations made since program start, by Guete and by every other criterion.
extern std::uint64_t kriterium_auswertungen;

// Passed as `schwelle` when the exact value is needed whatever it is (the start point).
inline constexpr extended keine_schwelle = std::numeric_limits<extended>::infinity();

class Kriterium {
 public:
  virtual ~Kriterium() = default;
  // Criterion value of k, never negative. The caller only asks whether it is below `schwelle`:
  // when the exact value is at least `schwelle`, any value >= schwelle may come back instead.
  // Raises GleitkommaFehler exactly where Guete(k) would.
  virtual extended Bewerten(const KoeffVektor& k, extended schwelle) = 0;
};

// The literal criterion: Guete(k) for every call.
class GueteKriterium final : public Kriterium {
 public:
  extended Bewerten(const KoeffVektor& k, extended schwelle) override;
};

// Any function of the coefficient vector as a criterion (always the exact value); counts itself.
class FunktionsKriterium final : public Kriterium {
 public:
  explicit FunktionsKriterium(std::function<extended(const KoeffVektor&)> f) : f_(std::move(f)) {}
  extended Bewerten(const KoeffVektor& k, extended schwelle) override;

 private:
  std::function<extended(const KoeffVektor&)> f_;
};

}  // namespace holdeq
