// One minimax optimum as the program computes it for an order and band edge: all starts (the
// window's design among them), the coarse solves and the refinement, at the widest and the
// narrowest band of both orders.
#include <benchmark/benchmark.h>

#include "app/state.h"
#include "design/entwurf.h"
#include "design/minimax.h"

namespace holdeq {
namespace {

void Optimum(benchmark::State& state, int ordnung_, long double fmax_) {
  ZustandZuruecksetzen();
  ordnung = static_cast<byte>(ordnung_);
  fmax = fmax_;
  df = 0.0005L;
  Entwurfslauf();
  const Koeffizienten fenster = {koeff[1], koeff[2], koeff[3]};
  MinimaxErgebnis ergebnis{};
  for (auto _ : state) {
    ergebnis = MinimaxOptimum(ordnung_, fmax_, std::span<const Koeffizienten>(&fenster, 1));
    benchmark::DoNotOptimize(ergebnis.db);
  }
  state.counters["auswertungen"] = static_cast<double>(ergebnis.auswertungen);
  state.counters["db"] = static_cast<double>(ergebnis.db);
}

BENCHMARK_CAPTURE(Optimum, ordnung1_fmax0_5, 1, 0.5L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimum, ordnung1_fmax0_1, 1, 0.1L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimum, ordnung2_fmax0_5, 2, 0.5L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimum, ordnung2_fmax0_1, 2, 0.1L)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
