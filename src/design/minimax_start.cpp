// The program's minimax optimum: the optimiser started from the pattern search's design too.
#include <exception>
#include <vector>

#include "design/entwurf.h"
#include "design/minimax.h"

namespace holdeq {

MinimaxErgebnis MinimaxOptimum(int ordnung, extended fmax) { return MinimaxOptimumUnter(ordnung, fmax, {}); }

MinimaxErgebnis MinimaxOptimumUnter(int ordnung, extended fmax, const MinimaxSchranken& schranken) {
  MinimaxAufgabePruefen(ordnung, fmax);
  std::vector<Koeffizienten> starts;
  try {
    starts.push_back(KoeffizientenVon(Entwerfen({static_cast<byte>(ordnung), {fmax, minimax_start_df}}).koeff));
  } catch (const std::exception&) {
    // the grid does not reach fmax, or the search faulted: the fixed starts alone
  }
  return MinimaxOptimum(ordnung, fmax, starts, schranken);
}

}  // namespace holdeq
