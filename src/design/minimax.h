// The best equalizer of an order and band edge in the minimax sense (smallest largest error over
// the continuous band), and a check of any design that does not trust the optimiser: the
// extremes of its error curve. Pure, reentrant functions: no program state is read or written.
// Frequencies are f/f_s; the error is e(f) = Si(f)·|G_entz(f)| − 1 with Si(x) = sin(πx)/(πx),
// order 1 |G_entz| = K·√((1 + (x·a)²)/(1 + (x·b)²)), order 2 |G_entz| = K/√((1 − x²·b)² + (x·a)²).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "zahl/koeffizienten.h"

namespace holdeq {

// A local extreme of the error curve: its frequency f/f_s and the signed error e(f) there.
struct Extremum {
  extended f, fehler;
};

struct MinimaxErgebnis {
  Koeffizienten k;                // in the form of Realisierbar: a, b >= 0
  extended db;                    // 20·log10(1 + max |e|) over 0 <= f <= fmax, from `extrema`
  std::vector<Extremum> extrema;  // FehlerExtrema of k
  std::uint64_t auswertungen;     // optimiser calls, each evaluating e at every constraint frequency
};

// The band edges accepted: the window's 0.1 … 0.5 with room to spare. Above 0.5 the band nears
// the first zero of Si at 1; below 0.05 the optimum's error falls under 1e-8, where the
// rounding of the optimiser's double-precision model keeps it from equioscillating.
inline constexpr extended minimax_fmax_min = 0.05L;
inline constexpr extended minimax_fmax_max = 0.5L;

// A task the optimiser refuses, by its reason; the program puts it into words.
class MinimaxAufgabeFehler : public std::invalid_argument {
 public:
  enum class Grund { ordnung, bandgrenze, koeffizienten, schranken };
  explicit MinimaxAufgabeFehler(Grund grund);
  Grund Ursache() const { return grund_; }

 private:
  Grund grund_;
};

// Raises MinimaxAufgabeFehler for an order other than 1 or 2 or an fmax outside
// [minimax_fmax_min, minimax_fmax_max] (NaN included).
void MinimaxAufgabePruefen(int ordnung, extended fmax);

// The extremes of e over 0 <= f <= fmax in rising f, in extended: both band ends, and every
// interior local maximum and minimum (found on a grid of 2000 steps, then located by a golden-
// section search: the error to its rounding, the frequency to about 1e-9).
// Raises std::invalid_argument as MinimaxAufgabePruefen does and for a non-finite coefficient,
// and GleitkommaFehler where e is not finite (a pole on a frequency it evaluates).
std::vector<Extremum> FehlerExtrema(int ordnung, extended fmax, const Koeffizienten& k);

// 20·log10(1 + the largest |fehler|): the window's readout formula over the given extremes.
extended FehlerDb(std::span<const Extremum> extrema);

// How many extremes, taken in rising f, can alternate in sign while each reaches at least
// (1 − toleranz) times the largest |fehler| (0 when that is 0 or the list is empty).
int Alternanzen(std::span<const Extremum> extrema, extended toleranz);

// The same magnitude with stable, minimum-phase signs: order 1 K, |a|, |b|; order 2 with b < 0
// K, √(a² + 4·|b|), |b| (since (1 + |b|·x²)² + (x·a)² = (1 − |b|·x²)² + x²·(a² + 4·|b|)),
// otherwise K, |a|, b.
Koeffizienten Realisierbar(int ordnung, const Koeffizienten& k);

// The minimax optimum of the order over 0 <= f <= fmax, searched from each start in
// `zusatzstarts` (e.g. the window's design), the order's start values and a few more. Never
// worse than any usable start: if the optimiser beats none, the best start comes back (in the
// form of Realisierbar). A start that is not finite or has a pole in the band is skipped.
// Order 1 ends on b = 0 at every band edge 0.1 … 0.5 (its optimum would want b² < 0): the lead
// K·(1 + a·s). Raises std::invalid_argument as MinimaxAufgabePruefen does.
MinimaxErgebnis MinimaxOptimum(int ordnung, extended fmax, std::span<const Koeffizienten> zusatzstarts);

// The optimum as the program shows it, a function of (ordnung, fmax) alone: started from the fixed
// starts above and the pattern search's design of the order and band edge on the band step
// minimax_start_df (where that grid reaches fmax), which leads it into the best valley where the
// fixed starts fall a little short (order 2 at 0.1).
inline constexpr extended minimax_start_df = 0.0005L;  // the window's band step at its start range
MinimaxErgebnis MinimaxOptimum(int ordnung, extended fmax);

// What a design may not do: K held at a value; for order 1, |a| at most `a_durch_b_max` times |b|
// (the lead stage's gain above the band, |a|/|b|, bounded).
struct MinimaxSchranken {
  std::optional<extended> K;
  std::optional<extended> a_durch_b_max;  // > 1
};

// Raises MinimaxAufgabeFehler (schranken) for a K <= 0, an a_durch_b_max <= 1 or a bound that is
// not finite.
void MinimaxSchrankenPruefen(const MinimaxSchranken& schranken);

// The given design within the bounds: K set to its value, order 1's |b| raised to |a|/a_durch_b_max
// where it is below (in the form of Realisierbar).
Koeffizienten Eingeschraenkt(int ordnung, const Koeffizienten& k, const MinimaxSchranken& schranken);

// The minimax optimum under the bounds, as MinimaxOptimum: from the starts, each brought within
// the bounds (Eingeschraenkt), never worse than the best of them; the result within the bounds.
// Raises MinimaxAufgabeFehler as MinimaxAufgabePruefen and MinimaxSchrankenPruefen do.
MinimaxErgebnis MinimaxOptimum(int ordnung, extended fmax, std::span<const Koeffizienten> zusatzstarts,
                               const MinimaxSchranken& schranken);

// The program's optimum under the bounds, a function of (ordnung, fmax, schranken) alone, started
// as MinimaxOptimum(ordnung, fmax) is.
MinimaxErgebnis MinimaxOptimumUnter(int ordnung, extended fmax, const MinimaxSchranken& schranken);

}  // namespace holdeq
