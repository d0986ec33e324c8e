// "The latest design wins", for a window that follows the main window: what it shows is computed
// off the event loop, one task at a time, so the main window never waits for it. A newer task
// replaces one still waiting; a result whose task is no longer the latest is dropped, so nothing
// is shown for a design the main window has left. Headless the work runs at once: the window
// shows the latest task's result as soon as it is asked for.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/forms.h"
#include "text/text.h"

namespace holdeq {

template <class Auftrag, class Ergebnis>
class NeuesterAuftrag {
 public:
  // `rechnen` runs off the event loop: a plain function of the task's value, so it can reach no
  // form, control or program state. `zeigen` runs on the event loop with the latest task's
  // result. What either raises goes to the error box.
  using Rechnen = Ergebnis (*)(const Auftrag&);
  NeuesterAuftrag(Rechnen rechnen, std::function<void(Ergebnis&&)> zeigen)
      : kern_(std::make_shared<Kern>()) {
    kern_->rechnen = rechnen;
    kern_->zeigen = std::move(zeigen);
  }
  // Work still under way finishes, but shows nothing.
  ~NeuesterAuftrag() { kern_->zeigen = nullptr; }
  NeuesterAuftrag(const NeuesterAuftrag&) = delete;
  NeuesterAuftrag& operator=(const NeuesterAuftrag&) = delete;

  // `auftrag` is now the one to show: computed at once when no other is under way, else after it
  // (in place of any task waiting).
  void Anfordern(Auftrag auftrag) {
    Kern& k = *kern_;
    k.letzter = auftrag;
    ++k.nummer;
    if (k.laeuft)
      k.wartet = std::move(auftrag);
    else
      Starten(kern_, std::move(auftrag));
  }

  // Nothing asked for is to be shown any more (the window was closed): a task waiting is
  // dropped, the result of one under way too.
  void Verwerfen() {
    kern_->wartet.reset();
    kern_->letzter.reset();
    kern_->gezeigt = ++kern_->nummer;
  }

  // Whether the latest task asked for has been shown (or dropped by Verwerfen).
  bool Gezeigt() const { return kern_->gezeigt == kern_->nummer; }

  // Computes the latest task here and now, on the event loop, and shows it, where that has not
  // happened yet: for an action that needs the current result at once. Raises what `rechnen`
  // raises; a result under way for it is then dropped.
  void Sofort() {
    Kern& k = *kern_;
    if (Gezeigt() || !k.letzter) return;
    const std::uint64_t nummer = k.nummer;
    Ergebnis e = k.rechnen(*k.letzter);
    k.wartet.reset();
    k.gezeigt = nummer;
    if (k.zeigen) k.zeigen(std::move(e));
  }

 private:
  struct Kern {
    Rechnen rechnen = nullptr;
    std::function<void(Ergebnis&&)> zeigen;  // empty once the owner is gone
    std::uint64_t nummer = 0;    // of the latest task asked for
    std::uint64_t gezeigt = 0;   // of the task shown last
    bool laeuft = false;         // a task is being computed
    std::optional<Auftrag> wartet;   // the task to compute when that one is done
    std::optional<Auftrag> letzter;  // the latest task, for Sofort
  };

  struct Lauf {
    std::optional<Ergebnis> ergebnis;
    std::exception_ptr fehler;
  };

  // Only `lauf` and the task's copy cross to the worker; the rest stays on the event loop.
  static void Starten(const std::shared_ptr<Kern>& kern, Auftrag auftrag) {
    kern->laeuft = true;  // before Background: headless, `fertig` runs within it
    auto lauf = std::make_shared<Lauf>();
    Application->Background(
        [rechnen = kern->rechnen, auftrag = std::move(auftrag), lauf] {
          try {
            lauf->ergebnis.emplace(rechnen(auftrag));
          } catch (...) {
            lauf->fehler = std::current_exception();
          }
        },
        [kern, nummer = kern->nummer, lauf] { Fertig(kern, nummer, *lauf); });
  }

  static void Fertig(const std::shared_ptr<Kern>& kern, std::uint64_t nummer, Lauf& lauf) {
    Kern& k = *kern;
    k.laeuft = false;
    if (k.zeigen && nummer == k.nummer && nummer != k.gezeigt) {
      k.gezeigt = nummer;
      try {
        if (lauf.fehler) std::rethrow_exception(lauf.fehler);
        k.zeigen(std::move(*lauf.ergebnis));
      } catch (const std::exception& e) {
        Application->ShowException(e);
      } catch (...) {
        Application->ShowException(std::runtime_error(_("Unbekannter Fehler")));
      }
    }
    if (k.zeigen && k.wartet) {
      Auftrag naechster = std::move(*k.wartet);
      k.wartet.reset();
      Starten(kern, std::move(naechster));
    }
  }

  std::shared_ptr<Kern> kern_;  // shared with the `fertig` of the work under way
};

}  // namespace holdeq
