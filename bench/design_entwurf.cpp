// A full design run as every redraw makes it: the literal criterion, the fast engine as it was
// before the lower-bound filter, and the program's engine (also with its CPU check forced off),
// on the worst case of both orders (fmax 0.5 after a redraw with fo 0.25: df 0.00025, 2001
// samples per evaluation) and on the first redraw after start (df 0.005).
#include <benchmark/benchmark.h>

#include "design/entwurf.h"
#include "design/kriterium.h"
#include "design/schnell.h"
#include "design/schnell_bisher.h"

namespace holdeq {
namespace {

enum class Engine { Woertlich, Bisher, Neu, NeuOhneVorfilter };

void Entwurfslauf(benchmark::State& state, Engine engine, byte ordnung, extended df) {
  const Entwurfsaufgabe aufgabe{ordnung, {0.5L, df}};
  Entwurf e;
  double abgelehnt = 0.0;
  for (auto _ : state) {
    e = Entwurf{};
    switch (engine) {
      case Engine::Woertlich:
        EntwerfenWoertlich(aufgabe, e);
        break;
      case Engine::Bisher: {
        BisherigesKriterium k(aufgabe.band, ordnung);
        EntwerfenMit(aufgabe, k, e);
        break;
      }
      case Engine::Neu:
      case Engine::NeuOhneVorfilter: {
        SchnellesKriterium k(aufgabe.band, ordnung,
                             engine == Engine::Neu ? SchnellesKriterium::Vorfilter::WennVorhanden
                                                   : SchnellesKriterium::Vorfilter::Aus);
        EntwerfenMit(aufgabe, k, e);
        abgelehnt = static_cast<double>(k.VorfilterAblehnungen());
        break;
      }
    }
    benchmark::DoNotOptimize(e.restwert);
  }
  state.counters["auswertungen"] = static_cast<double>(e.auswertungen);
  state.counters["vorfilter_abgelehnt"] = abgelehnt;
}

#define HOLDEQ_ENTWURF_BENCH(fall, ordnung, df)                                                        \
  BENCHMARK_CAPTURE(Entwurfslauf, woertlich_##fall, Engine::Woertlich, ordnung, df)                    \
      ->Unit(benchmark::kMillisecond);                                                                  \
  BENCHMARK_CAPTURE(Entwurfslauf, bisher_##fall, Engine::Bisher, ordnung, df)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(Entwurfslauf, neu_##fall, Engine::Neu, ordnung, df)->Unit(benchmark::kMillisecond);       \
  BENCHMARK_CAPTURE(Entwurfslauf, neu_ohne_vorfilter_##fall, Engine::NeuOhneVorfilter, ordnung, df)           \
      ->Unit(benchmark::kMillisecond)

HOLDEQ_ENTWURF_BENCH(ordnung2_df0_00025, 2, 0.00025L);
HOLDEQ_ENTWURF_BENCH(ordnung1_df0_00025, 1, 0.00025L);
HOLDEQ_ENTWURF_BENCH(ordnung1_df0_005, 1, 0.005L);
HOLDEQ_ENTWURF_BENCH(ordnung2_df0_005, 2, 0.005L);

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
