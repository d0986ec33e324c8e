#include "design/minimieren.h"

#include "design/gleitkomma.h"

namespace holdeq {

void Minimieren(Kriterium& kriterium, int n, KoeffVektor& koeff, AktivMaske aktiv, extended& restwert,
                byte itmax, extended schritt0, extended schrittmin) {
  KoeffVektor versuch = koeff;
  Feld<extended, 1, 10> delta{};
  for (int i = 1; i <= n; ++i) delta[i] = 0.0L;

  extended qbest = kriterium.Bewerten(versuch, keine_schwelle);
  int durchlauf = 0;
  extended schritt = schritt0;

  // qneu must be below 0.999·qbest, the product formed anew for each comparison.
  auto probe = [&]() {
    const extended qneu = kriterium.Bewerten(versuch, GkMal(annahme_faktor, qbest));
    if (qneu < GkMal(annahme_faktor, qbest)) {
      qbest = qneu;
      return true;
    }
    return false;
  };

  for (;;) {
    ++durchlauf;
    bool verbessert = false;
    for (int i = 1; i <= n; ++i)
      if (aktiv[i]) versuch[i] = GkPlus(koeff[i], delta[i]);

    for (int i = 1; i <= n; ++i) {
      if (!aktiv[i]) continue;
      versuch[i] = GkPlus(versuch[i], schritt);
      if (probe()) {
        verbessert = true;
        delta[i] = GkPlus(delta[i], schritt);
        continue;
      }
      versuch[i] = GkMinus(versuch[i], GkMal(2.0L, schritt));
      if (probe()) {
        verbessert = true;
        delta[i] = GkMinus(delta[i], schritt);
      } else {
        versuch[i] = GkPlus(versuch[i], schritt);
      }
    }

    if (verbessert) {
      // All sums first, so that a fault leaves the caller's koeff at the last base point.
      KoeffVektor neu = koeff;
      for (int i = 1; i <= n; ++i) neu[i] = GkPlus(koeff[i], delta[i]);
      koeff = neu;
    } else {
      for (int i = 1; i <= n; ++i) delta[i] = 0.0L;
      schritt = schritt / 2;
    }

    if (durchlauf > itmax) break;
    if (schritt < schrittmin) break;
  }
  restwert = qbest;
}

}  // namespace holdeq
