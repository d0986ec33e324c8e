// The worst-case redraw: order 2, fmax 0.5, after a redraw with fo 0.25 (df 0.00025, 2001 band
// samples per criterion evaluation). Measured whole (with a new design run), with the design
// remembered from the last run on the same task (a change of the axis end back and forth, the
// limits or the colours), as its design alone, as its drawing alone (every stage but the design,
// on the designed coefficients), with the literal design, and with
// the window "Schaltung" open (its circuit within the redraw, or off the event loop); the drawing
// at scale 2 and 3 too.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/entwurfslauf.h"
#include "app/form1.h"
#include "app/neuzeichnen.h"
#include "app/schaltung_fenster.h"
#include "app/entwurfsstand.h"
#include "platform/forms.h"
#include "platform/headless_backend.h"

namespace holdeq {
namespace {

// Starts the program headless at scale `massstab` and brings it to the worst case; the last
// redraw leaves df 0.00025.
Zustand& Vorbereiten(double massstab = 1.0) {
  Application->Finish();
  Application->Initialize(TBackendKind::Headless);
  Application->MassstabSetzen(massstab);
  Application->CreateForm(Form1);
  Form1->RG_Ordnung->UserSelect(1);
  Form1->CB_fo->UserSelect(2);
  Form1->CB_fmax->UserSelect(0);
  const Zustand& z = Form1->zustand;
  if (z.df != 0.00025L || z.ordnung != 2 || z.fmax != 0.5L || !Application->Errors().empty()) std::abort();
  return Form1->zustand;
}

void Ganz(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  for (auto _ : state) Neuzeichnen(z, *Form1, &Entwurfslauf);
  benchmark::DoNotOptimize(z.maxfehler);
}

void Gemerkt(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  for (auto _ : state) Neuzeichnen(z, *Form1);
  benchmark::DoNotOptimize(z.maxfehler);
}

void Entwurf(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  for (auto _ : state) Entwurfslauf(z);
  benchmark::DoNotOptimize(z.restwert);
}

void Zeichnen(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  for (auto _ : state) Neuzeichnen(z, *Form1, nullptr);
  benchmark::DoNotOptimize(z.maxfehler);
}

// The drawing alone at a scale (argument: the scale × 100), for a 4K screen or a projector.
void ZeichnenImMassstab(benchmark::State& state) {
  Zustand& z = Vorbereiten(static_cast<double>(state.range(0)) / 100.0);
  for (auto _ : state) Neuzeichnen(z, *Form1, nullptr);
  benchmark::DoNotOptimize(z.maxfehler);
}

void GanzWoertlich(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  for (auto _ : state) Neuzeichnen(z, *Form1, &EntwurfslaufWoertlich);
  benchmark::DoNotOptimize(z.maxfehler);
}

// The window "Schaltung" following the design: its circuit and its drawing, alone and with the
// main window's redraw that calls it.
void SchaltungFolgt(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  SchaltungOeffnen(StandVon(z));
  for (auto _ : state) FormSchaltung->Folgen(StandVon(z));
  benchmark::DoNotOptimize(FormSchaltung->Ergebnis().db_norm);
}

// The headless platform runs background work at once: the circuit within each redraw, as the
// event loop did before it handed the circuit to a worker.
void GanzMitSchaltung(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  SchaltungOeffnen(StandVon(z));
  for (auto _ : state) Neuzeichnen(z, *Form1, &Entwurfslauf);
  benchmark::DoNotOptimize(z.maxfehler);
}

// What the event loop does per redraw with the window open: the redraw hands the design over;
// the circuit, which a worker computes meanwhile, and the window's drawing of it run between the
// measured redraws.
void GanzMitSchaltungImHintergrund(benchmark::State& state) {
  Zustand& z = Vorbereiten();
  SchaltungOeffnen(StandVon(z));
  auto& backend = dynamic_cast<THeadlessBackend&>(Application->Backend());
  backend.Aufschieben(true);
  for (auto _ : state) {
    Neuzeichnen(z, *Form1, &Entwurfslauf);
    state.PauseTiming();
    backend.Abarbeiten();
    state.ResumeTiming();
  }
  backend.Aufschieben(false);
  if (FormSchaltung->Ergebnis().bauteile.empty() || !Application->Errors().empty()) std::abort();
  benchmark::DoNotOptimize(z.maxfehler);
}

BENCHMARK(Ganz)->Name("neuzeichnen_ganz")->Unit(benchmark::kMillisecond);
BENCHMARK(Gemerkt)->Name("neuzeichnen_entwurf_gemerkt")->Unit(benchmark::kMillisecond);
BENCHMARK(Entwurf)->Name("neuzeichnen_nur_entwurf")->Unit(benchmark::kMillisecond);
BENCHMARK(Zeichnen)->Name("neuzeichnen_nur_zeichnen")->Unit(benchmark::kMillisecond);
BENCHMARK(ZeichnenImMassstab)->Name("neuzeichnen_nur_zeichnen_massstab")->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(GanzWoertlich)->Name("neuzeichnen_ganz_woertlicher_entwurf")->Unit(benchmark::kMillisecond);
BENCHMARK(SchaltungFolgt)->Name("schaltung_folgt")->Unit(benchmark::kMillisecond);
BENCHMARK(GanzMitSchaltung)->Name("neuzeichnen_ganz_mit_schaltung")->Unit(benchmark::kMillisecond);
BENCHMARK(GanzMitSchaltungImHintergrund)
    ->Name("neuzeichnen_ganz_mit_schaltung_im_hintergrund")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
