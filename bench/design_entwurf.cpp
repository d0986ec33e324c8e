// A full design run as every redraw makes it: the literal criterion against the fast engine,
// on the worst case of both orders (fmax 0.5 after a redraw with fo 0.25: df 0.00025, 2001
// samples per evaluation) and on the first redraw after start (df 0.005).
#include <benchmark/benchmark.h>

#include "design/entwurf.h"

namespace holdeq {
namespace {

using Lauf = void (*)(const Entwurfsaufgabe&, Entwurf&);

void Entwurfslauf(benchmark::State& state, Lauf lauf, byte ordnung, extended df) {
  const Entwurfsaufgabe aufgabe{ordnung, {0.5L, df}};
  Entwurf e;
  for (auto _ : state) {
    e = Entwurf{};
    lauf(aufgabe, e);
    benchmark::DoNotOptimize(e.restwert);
  }
  state.counters["auswertungen"] = static_cast<double>(e.auswertungen);
}

constexpr Lauf kSchnell = static_cast<Lauf>(&Entwerfen);
constexpr Lauf kWoertlich = &EntwerfenWoertlich;

BENCHMARK_CAPTURE(Entwurfslauf, woertlich_ordnung2_df0_00025, kWoertlich, 2, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurfslauf, schnell_ordnung2_df0_00025, kSchnell, 2, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurfslauf, woertlich_ordnung1_df0_00025, kWoertlich, 1, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurfslauf, schnell_ordnung1_df0_00025, kSchnell, 1, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurfslauf, woertlich_ordnung2_df0_005, kWoertlich, 2, 0.005L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurfslauf, schnell_ordnung2_df0_005, kSchnell, 2, 0.005L)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
