// The minimax optimum of each order and band edge, beside the window's pattern-search design:
// computed once off the event loop and kept for the rest of the run.
#pragma once
#include <functional>
#include <string>

#include "design/minimax.h"
#include "design/typen.h"

namespace holdeq {

struct OptimumStand {
  const MinimaxErgebnis* ergebnis = nullptr;  // the kept optimum, or nullptr
  bool laeuft = false;                        // being computed
  std::string fehler;                         // why there is none (German), else empty
};

// The optimum is MinimaxOptimum(ordnung, fmax): a function of order and band edge alone, whatever
// the user did before.

// The optimum for (ordnung, fmax) if it is known. Otherwise starts computing it once, off the
// event loop, and reports it as running;
// `bereit` then runs on the event loop's thread when the result is kept. Without a display the
// computation runs at once, so the answer already holds it. A computation under way is not
// started again (its `bereit` stays the first caller's).
OptimumStand OptimumAnfordern(byte ordnung, extended fmax, std::function<void()> bereit);

// The optimum for (ordnung, fmax) now: the kept one, else computed on this thread (up to about
// 100 ms) and kept, even while a computation off the event loop is under way (that one then keeps
// this result). Raises what MinimaxOptimum raises, or the kept reason as std::runtime_error.
MinimaxErgebnis OptimumSofort(byte ordnung, extended fmax);

// The optimum for (ordnung, fmax) under `schranken` (K held, order 1's |a|/|b| bounded),
// MinimaxOptimumUnter(ordnung, fmax, schranken): the kept one, else computed on this thread (a few
// milliseconds to about 100 ms) and kept. Raises what MinimaxOptimum raises.
MinimaxErgebnis OptimumMitSchranken(byte ordnung, extended fmax, const MinimaxSchranken& schranken);

// Forgets every kept optimum (between tests and runs in one process).
void OptimaVergessen();

}  // namespace holdeq
