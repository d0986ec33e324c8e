// The response curves a change of the design asks for (circuit/frequenzgang.h): 2000 steps up to
// 2·f_s of the design, its circuit and the 5th to 95th percentile of 1000 Monte-Carlo circuits,
// from the circuit already computed (that is the "Schaltung" window's work, timed in
// holdeq_bench_circuit). The drawing of the curves is not part of it.
#include <benchmark/benchmark.h>

#include "circuit/frequenzgang.h"
#include "circuit/schaltung.h"

namespace holdeq {
namespace {

void Frequenzgang_(benchmark::State& state, int ordnung) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung;
  A.topologie = ordnung == 1 ? Topologie::lead : Topologie::sk;
  if (ordnung == 1)
    A.k.K = 0.9734375L, A.k.a = 2.382421875L, A.k.b = 0.25L;
  else
    A.k.K = 1.0001953125L, A.k.a = 0.6705078125L, A.k.b = 1.83017578125L;
  const Schaltung s = SchaltungEntwerfen(A);
  const Rational h = EntwurfsUebertragung(ordnung, {A.k.K, A.k.a, A.k.b});
  for (auto _ : state) {
    const Frequenzgang g = FrequenzgangRechnen(double(A.fs), double(A.fmax), h, SchaltungsUebertragung(A, s),
                                               StreuUebertragungen(A, s), 2000);
    benchmark::DoNotOptimize(g.streu_p95_db.data());
  }
}

// The parts of the 1000 Monte-Carlo circuits and their transfer functions alone.
void Streuung_(benchmark::State& state) {
  SchaltungsAufgabe A;
  A.ordnung = 2;
  A.k.K = 1.0001953125L, A.k.a = 0.6705078125L, A.k.b = 1.83017578125L;
  const Schaltung s = SchaltungEntwerfen(A);
  for (auto _ : state) benchmark::DoNotOptimize(StreuUebertragungen(A, s).data());
}

BENCHMARK(Streuung_)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frequenzgang_, ordnung1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frequenzgang_, ordnung2, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
