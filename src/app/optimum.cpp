#include "app/optimum.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/forms.h"

namespace holdeq {

namespace {

struct Eintrag {
  std::optional<MinimaxErgebnis> ergebnis;
  std::string fehler;
};

struct Rechnung {
  MinimaxErgebnis ergebnis;
  std::string fehler;
};

// Keyed by order and band edge (the control's band edges are told apart exactly). Read and
// written on the event loop's thread only; the worker fills its own Rechnung.
std::map<std::pair<int, extended>, Eintrag>& Optima() {
  static std::map<std::pair<int, extended>, Eintrag> optima;
  return optima;
}

MinimaxErgebnis Rechnen(byte ordnung, extended fmax) { return MinimaxOptimum(ordnung, fmax); }

// The optima under bounds: by order, band edge, the K held and the bound on |a|/|b| (0: none).
using Schrankenschluessel = std::tuple<int, extended, extended, extended>;
std::map<Schrankenschluessel, MinimaxErgebnis>& OptimaMitSchranken() {
  static std::map<Schrankenschluessel, MinimaxErgebnis> optima;
  return optima;
}

OptimumStand Stand(const Eintrag& e) {
  if (e.ergebnis) return {&*e.ergebnis, false, ""};
  return {nullptr, e.fehler.empty(), e.fehler};
}

}  // namespace

OptimumStand OptimumAnfordern(byte ordnung, extended fmax, std::function<void()> bereit) {
  const std::pair<int, extended> schluessel{ordnung, fmax};
  const auto [eintrag, neu] = Optima().try_emplace(schluessel);
  if (!neu) return Stand(eintrag->second);
  auto rechnung = std::make_shared<Rechnung>();
  Application->Background(
      [rechnung, ordnung, fmax] {
        try {
          rechnung->ergebnis = Rechnen(ordnung, fmax);
        } catch (const std::exception& e) {
          rechnung->fehler = e.what();
        }
      },
      [rechnung, schluessel, bereit = std::move(bereit)] {
        Eintrag& e = Optima()[schluessel];
        // Where OptimumSofort was quicker its result stays: pointers to it may be held.
        if (!e.ergebnis) {
          if (rechnung->fehler.empty())
            e.ergebnis = std::move(rechnung->ergebnis);
          else
            e.fehler = rechnung->fehler;
        }
        if (bereit) bereit();
      });
  return Stand(eintrag->second);
}

MinimaxErgebnis OptimumSofort(byte ordnung, extended fmax) {
  Eintrag& e = Optima()[{ordnung, fmax}];
  if (e.ergebnis) return *e.ergebnis;
  if (!e.fehler.empty()) throw std::runtime_error(e.fehler);
  try {
    e.ergebnis = Rechnen(ordnung, fmax);
  } catch (const std::exception& x) {
    e.fehler = x.what();  // else the entry would read as under way for good
    throw;
  }
  return *e.ergebnis;
}

MinimaxErgebnis OptimumMitSchranken(byte ordnung, extended fmax, const MinimaxSchranken& schranken) {
  const Schrankenschluessel schluessel{ordnung, fmax, schranken.K.value_or(0.0L),
                                       schranken.a_durch_b_max.value_or(0.0L)};
  const auto gefunden = OptimaMitSchranken().find(schluessel);
  if (gefunden != OptimaMitSchranken().end()) return gefunden->second;
  MinimaxErgebnis m = MinimaxOptimumUnter(ordnung, fmax, schranken);
  return OptimaMitSchranken().emplace(schluessel, std::move(m)).first->second;
}

void OptimaVergessen() {
  Optima().clear();
  OptimaMitSchranken().clear();
}

}  // namespace holdeq
