// The window "Frequenzgang" following a change of the design: the curves of the design, of its
// circuit and of its 1000 Monte-Carlo circuits at 2001 frequencies, and the four plots drawn, on
// the headless platform (where the work off the event loop runs at once). The circuit comes from
// the window "Schaltung" (its own work is timed in holdeq_bench_circuit); the designs alternate,
// so that every step is a change. With "Schaltung" closed the window makes the circuit too. The
// curves alone, and the drawing alone, for comparison.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "app/form1.h"
#include "app/frequenzgang_blatt.h"
#include "app/frequenzgang_csv.h"
#include "app/frequenzgang_fenster.h"
#include "app/schaltung_texte.h"
#include "platform/forms.h"

namespace holdeq {
namespace {

// Two designs of the order, each with its circuit: the window's tasks.
std::array<FrequenzgangAuftrag, 2> Auftraege(int ordnung) {
  std::array<FrequenzgangAuftrag, 2> a{};
  for (std::size_t i = 0; i < 2; ++i) {
    SchaltungsAufgabe& A = a[i].aufgabe;
    A.ordnung = ordnung;
    A.topologie = ordnung == 1 ? Topologie::lead : Topologie::sk;
    if (ordnung == 1)
      A.k.K = 0.9734375L, A.k.a = 2.382421875L + 0.01L * i, A.k.b = 0.25L;
    else
      A.k.K = 1.0001953125L, A.k.a = 0.6705078125L + 0.01L * i, A.k.b = 1.83017578125L;
    a[i].schaltung = SchaltungBerechnen(A);
  }
  return a;
}

TFormFrequenzgang& Fenster() {
  Application->Finish();
  Application->Initialize(TBackendKind::Headless);
  Application->CreateForm(Form1);
  FrequenzgangOeffnen(StandVon(Form1->zustand));
  if (!FormFrequenzgang || !Application->Errors().empty()) std::abort();
  return *FormFrequenzgang;
}

// With "Schaltung" closed (mit_schaltung false) the window makes the circuit itself first.
void Folgt(benchmark::State& state, int ordnung, bool mit_schaltung) {
  auto auftraege = Auftraege(ordnung);
  if (!mit_schaltung)
    for (FrequenzgangAuftrag& a : auftraege) a.schaltung.reset();
  TFormFrequenzgang& w = Fenster();
  std::size_t i = 0;
  for (auto _ : state) w.Folgen(auftraege[i++ % 2]);
  benchmark::DoNotOptimize(w.Canvas->Pixels().data());
}

void Kurven(benchmark::State& state, int ordnung) {
  const auto auftraege = Auftraege(ordnung);
  std::size_t i = 0;
  for (auto _ : state) {
    const FrequenzgangAuftrag& a = auftraege[i++ % 2];
    benchmark::DoNotOptimize(FrequenzgangAus(a.aufgabe, &*a.schaltung).streu_p95_db.data());
  }
}

void Zeichnen(benchmark::State& state, int ordnung) {
  const auto auftraege = Auftraege(ordnung);
  TFormFrequenzgang& w = Fenster();
  w.Folgen(auftraege[0]);
  const Frequenzgang g = w.Kurven();
  for (auto _ : state) {
    w.Canvas->Fill(0);
    FrequenzgangBlatt(*w.Canvas, {&g, false, false, "", "", std::nullopt}, 110, 10, 21);
  }
  benchmark::DoNotOptimize(w.Canvas->Pixels().data());
}

BENCHMARK_CAPTURE(Folgt, ordnung1, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Folgt, ordnung2, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Folgt, ordnung1_ohne_schaltung, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Folgt, ordnung2_ohne_schaltung, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kurven, ordnung2, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zeichnen, ordnung2, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
