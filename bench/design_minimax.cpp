// One minimax optimum as the program computes it for an order and band edge: all starts (the
// window's design among them), the coarse solves and the refinement, at the widest and the
// narrowest band of both orders.
#include <benchmark/benchmark.h>

#include "design/entwurf.h"
#include "design/minimax.h"

namespace holdeq {
namespace {

void Optimum(benchmark::State& state, int ordnung, long double fmax) {
  const Entwurf e = Entwerfen({static_cast<byte>(ordnung), {fmax, 0.0005L}});
  const Koeffizienten fenster = {e.koeff[1], e.koeff[2], e.koeff[3]};
  MinimaxErgebnis ergebnis{};
  for (auto _ : state) {
    ergebnis = MinimaxOptimum(ordnung, fmax, std::span<const Koeffizienten>(&fenster, 1));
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
