// The criterion as the minimiser sees it, so that the literal Guete and the fast engine (or a
// small synthetic function in a test) can be swapped without touching the search.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "design/typen.h"

namespace holdeq {

// Passed as `schwelle` when the exact value is needed whatever it is (the start point).
inline constexpr extended keine_schwelle = std::numeric_limits<extended>::infinity();

// The answer of a comparison from bounds.
enum class Vergleich { Darunter, Darueber, Offen };

// A criterion value known by its bounds: unten <= value <= oben.
struct Schranken {
  extended unten;
  extended oben;
};

// What bounds `s` prove for a comparison with `unter` and `ueber` (unter <= ueber).
inline Vergleich Einordnen(const Schranken& s, extended unter, extended ueber) {
  if (s.unten >= ueber) return Vergleich::Darueber;
  if (s.oben < unter) return Vergleich::Darunter;
  return Vergleich::Offen;
}

class Kriterium {
 public:
  virtual ~Kriterium() = default;
  // Criterion value of k, never negative. The caller only asks whether it is below `schwelle`:
  // when the exact value is at least `schwelle`, any value >= schwelle may come back instead.
  // Raises GleitkommaFehler exactly where Guete(k) would. Every call counts, a failing one too.
  extended Bewerten(const KoeffVektor& k, extended schwelle) {
    ++auswertungen_;
    return Wert(k, schwelle);
  }
  // Darunter when the value of k is proven below `unter`, with its bounds in `wert`; Darueber
  // when it is proven at least `ueber`; Offen otherwise (unter <= ueber). Bounds are given only
  // where no fault can arise. A proven answer counts as an evaluation, Offen counts nothing: the
  // caller then asks Bewerten.
  Vergleich Vergleichen(const KoeffVektor& k, extended unter, extended ueber, Schranken& wert) {
    const Vergleich v = Eingrenzen(k, unter, ueber, wert);
    if (v != Vergleich::Offen) ++auswertungen_;
    return v;
  }
  // The exact value of a point already counted (one known by its bounds), not counted again.
  extended Nachrechnen(const KoeffVektor& k) { return Wert(k, keine_schwelle); }
  // Whether Vergleichen may answer anything but Offen on this object (else the search need not ask).
  virtual bool MitSchranken() const { return false; }
  // Calls of Bewerten on this object so far, and the proven answers of Vergleichen.
  std::uint64_t Auswertungen() const { return auswertungen_; }

 protected:
  virtual extended Wert(const KoeffVektor& k, extended schwelle) = 0;
  // Without bounds every comparison stays open.
  virtual Vergleich Eingrenzen(const KoeffVektor&, extended, extended, Schranken&) { return Vergleich::Offen; }

 private:
  std::uint64_t auswertungen_ = 0;
};

// The literal criterion: Guete(k, band, ordnung) for every call.
class GueteKriterium final : public Kriterium {
 public:
  GueteKriterium(const Band& band, byte ordnung) : band_(band), ordnung_(ordnung) {}

 protected:
  extended Wert(const KoeffVektor& k, extended schwelle) override;

 private:
  Band band_;
  byte ordnung_;
};

// Any function of the coefficient vector as a criterion (always the exact value).
class FunktionsKriterium final : public Kriterium {
 public:
  explicit FunktionsKriterium(std::function<extended(const KoeffVektor&)> f) : f_(std::move(f)) {}

 protected:
  extended Wert(const KoeffVektor& k, extended) override { return f_(k); }

 private:
  std::function<extended(const KoeffVektor&)> f_;
};

}  // namespace holdeq
