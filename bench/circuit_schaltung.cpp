// The whole circuit computation the "Schaltung" window makes at every change of the design:
// synthesis, choice of standard values, analysis with the single-pole op-amp, the GBW needed,
// phase margins, 1000 Monte-Carlo circuits (and 1000 more with the gain trimmed) on 1001
// frequencies, the tolerances needed and the shares of the spread, for the reference designs at
// f_max = 0.5 (the largest circuits: divider or gain stage present); with a GBW given, the
// predistortion too. And the choice of standard values alone, over its largest neighbourhoods.
#include <benchmark/benchmark.h>

#include <numbers>
#include <vector>

#include "circuit/aufbau.h"
#include "circuit/normwahl.h"
#include "circuit/schaltung.h"
#include "circuit/synthese.h"

namespace holdeq {
namespace {

SchaltungsAufgabe Referenz(int ordnung, Topologie t) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung;
  A.topologie = t;
  if (ordnung == 1)
    A.k.K = 0.9734375L, A.k.a = 2.382421875L, A.k.b = -0.00625L;
  else
    A.k.K = 1.0001953125L, A.k.a = 0.6705078125L, A.k.b = 1.83017578125L;
  return A;
}

void Schaltung_(benchmark::State& state, int ordnung, Topologie t, bool gbw) {
  SchaltungsAufgabe A = Referenz(ordnung, t);
  if (gbw) A.gbw_hz = 10e6L;  // a fifth of what the circuits need or less: predistorted
  for (auto _ : state) {
    const Schaltung s = SchaltungEntwerfen(A);
    benchmark::DoNotOptimize(s.mc_p95_db);
  }
}

// Normwahl alone, E96, with the single-pole op-amp of 10 MHz: sk with a divider (K < 1) tries
// 4·4 capacitors × 2·2 divider resistors × 2 roots × 2·2 filter resistors = 512 combinations.
void Normwahl_(benchmark::State& state, Topologie t, extended K) {
  SchaltungsAufgabe A = Referenz(2, t);
  A.k.K = K;
  std::vector<Hinweis> h;
  Koeffizienten z;
  ZielBilden(A, z, h);
  const Aufbau au = AufbauFuer(A, z, h);
  const extended omega_s = 2.0L * std::numbers::pi_v<extended> * A.fs;
  Teile ideal;
  IdealeTeile(au, z, omega_s, 1e4L, ideal);
  const Nutzband band(A.fmax);
  const Opamp op{false, 10e6L};
  for (auto _ : state) {
    const Teile teile = Normwahl(au, z, omega_s, ideal, Reihe::E96, Reihe::E96, band, op);
    benchmark::DoNotOptimize(teile[kC1]);
  }
}

BENCHMARK_CAPTURE(Schaltung_, ordnung1_lead, 1, Topologie::lead, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Schaltung_, ordnung2_sk, 2, Topologie::sk, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Schaltung_, ordnung2_mfb, 2, Topologie::mfb, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Schaltung_, ordnung2_sk_gbw_vorverzerrt, 2, Topologie::sk, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Normwahl_, sk_teiler_e96, Topologie::sk, 0.98L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Normwahl_, sk_verstaerker_e96, Topologie::sk, 1.02L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Normwahl_, mfb_e96, Topologie::mfb, 1.02L)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
