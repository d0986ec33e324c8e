// A full design run as every redraw makes it: the literal criterion against the fast engine,
// on the worst case of both orders (fmax 0.5 after a redraw with fo 0.25: df 0.00025, 2001
// samples per evaluation) and on the first redraw after start (df 0.005).
#include <benchmark/benchmark.h>

#include "app/state.h"
#include "design/entwurf.h"
#include "design/kriterium.h"

namespace holdeq {
namespace {

void Entwurf(benchmark::State& state, void (*lauf)(), int ordnung_, extended df_) {
  ZustandZuruecksetzen();
  ordnung = static_cast<byte>(ordnung_);
  fmax = 0.5L;
  df = df_;
  std::uint64_t auswertungen = 0;
  for (auto _ : state) {
    const auto vorher = kriterium_auswertungen;
    lauf();
    auswertungen = kriterium_auswertungen - vorher;
    benchmark::DoNotOptimize(restwert);
  }
  state.counters["auswertungen"] = static_cast<double>(auswertungen);
}

BENCHMARK_CAPTURE(Entwurf, woertlich_ordnung2_df0_00025, &EntwurfslaufWoertlich, 2, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurf, schnell_ordnung2_df0_00025, &Entwurfslauf, 2, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurf, woertlich_ordnung1_df0_00025, &EntwurfslaufWoertlich, 1, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurf, schnell_ordnung1_df0_00025, &Entwurfslauf, 1, 0.00025L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurf, woertlich_ordnung2_df0_005, &EntwurfslaufWoertlich, 2, 0.005L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Entwurf, schnell_ordnung2_df0_005, &Entwurfslauf, 2, 0.005L)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
