// The software extended type against the x87 hardware: +, ·, ÷, √ and sinl over 1024 operands
// of the sizes the engine meets (band samples, model values near 1), per operation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "x87/erweitert.h"

namespace holdeq {
namespace {

constexpr std::size_t anzahl = 1024;

// Holds each operand pair twice, as long double and as Erweitert built from that same value, so
// both types are timed on equal inputs. The fixed seed makes repeated runs use the same operands.
struct Operanden {
  std::vector<long double> a, b;
  std::vector<Erweitert> wa, wb;
  Operanden() {
    std::mt19937_64 gen(42);
    std::uniform_real_distribution<double> verteilung(0.0, 1.0);
    for (std::size_t i = 0; i < anzahl; ++i) {
      // a: π·f for f up to 0.5 plus a little below 1 ulp, b: a model value near 1.
      a.push_back(3.14159265358979323846L * verteilung(gen) * 0.5L + std::ldexp(static_cast<long double>(i), -70));
      // b lies between 1 and about 1.1, so the division never meets a zero and the root never a
      // negative operand.
      b.push_back(1.0L + verteilung(gen) * 0.1L);
      wa.emplace_back(a.back());
      wb.emplace_back(b.back());
    }
  }
};

// Built on the first call. The benchmarks call it while forming the arguments of Lauf, so the
// construction stays outside the timed loop.
const Operanden& Werte() {
  static const Operanden o;
  return o;
}

// One iteration applies f to all 1024 pairs. The results go to memory, and DoNotOptimize with
// ClobberMemory keeps the compiler from dropping those writes or the loop.
template <class T, class F>
void Lauf(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, F f) {
  std::vector<T> r(anzahl);
  for (auto _ : state) {
    for (std::size_t i = 0; i < anzahl; ++i) r[i] = f(a[i], b[i]);
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  }
  // Counting operations instead of passes gives a rate per operation: a pass of 2048 ns means 2 ns
  // each.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * anzahl));
}

// Pastes the same expression into two lambdas, whose parameters must be called a and b. Their type
// selects the hardware or the software operators and the matching sqrtl and sinl. The void casts
// silence warnings where an expression uses one operand.
#define HOLDEQ_X87_BENCH(name, ausdruck)                                                                     \
  void BM_Hart_##name(benchmark::State& s) {                                                               \
    Lauf(s, Werte().a, Werte().b, [](long double a, long double b) { (void)a, (void)b; return ausdruck; });          \
  }                                                                                                        \
  void BM_Weich_##name(benchmark::State& s) {                                                              \
    Lauf(s, Werte().wa, Werte().wb, [](Erweitert a, Erweitert b) { (void)a, (void)b; return ausdruck; });            \
  }                                                                                                        \
  BENCHMARK(BM_Hart_##name);                                                                               \
  BENCHMARK(BM_Weich_##name)

HOLDEQ_X87_BENCH(Plus, a + b);
HOLDEQ_X87_BENCH(Mal, a * b);
HOLDEQ_X87_BENCH(Durch, a / b);
HOLDEQ_X87_BENCH(Wurzel, sqrtl(b));
HOLDEQ_X87_BENCH(Sinus, sinl(a));

}  // namespace
}  // namespace holdeq

BENCHMARK_MAIN();
