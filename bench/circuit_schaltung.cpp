// The whole circuit computation the "Schaltung" window makes at every change of the design:
// synthesis, choice of standard values, analysis, GBW and 1000 Monte-Carlo circuits on 1001
// frequencies, for the reference designs at f_max = 0.5 (the largest circuits: divider or gain
// stage present).
#include <benchmark/benchmark.h>

#include "circuit/schaltung.h"

namespace holdeq {
namespace {

void Schaltung_(benchmark::State& state, int ordnung, Topologie t) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung;
  A.topologie = t;
  if (ordnung == 1)
    A.K = 0.9734375L, A.a = 2.382421875L, A.b = -0.00625L;
  else
    A.K = 1.0001953125L, A.a = 0.6705078125L, A.b = 1.83017578125L;
  for (auto _ : state) {
    const Schaltung s = SchaltungEntwerfen(A);
    benchmark::DoNotOptimize(s.mc_p95_db);
  }
}

BENCHMARK_CAPTURE(Schaltung_, ordnung1_lead, 1, Topologie::lead)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Schaltung_, ordnung2_sk, 2, Topologie::sk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Schaltung_, ordnung2_mfb, 2, Topologie::mfb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
