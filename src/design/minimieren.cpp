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
  // After a trial accepted from bounds, the best value is known only within `best` (its point in
  // bestpunkt); the exact value is formed when a comparison stays open, and at the end.
  Schranken best{qbest, qbest};
  bool genau = true;
  KoeffVektor bestpunkt = versuch;
  auto exakt = [&]() {
    if (genau) return;
    qbest = kriterium.Nachrechnen(bestpunkt);
    best = {qbest, qbest};
    genau = true;
  };

  // qneu must be below 0.999·qbest, the product formed anew for each comparison. The product is
  // monotone in qbest: proven below 0.999·best.unten or at least 0.999·best.oben decides it.
  // A criterion without bounds is not asked: every comparison would stay open.
  const bool mit_schranken = kriterium.MitSchranken();
  auto probe = [&]() {
    Schranken wert;
    if (mit_schranken) {
      switch (kriterium.Vergleichen(versuch, GkMal(annahme_faktor, best.unten), GkMal(annahme_faktor, best.oben), wert)) {
        case Vergleich::Darunter:
          best = wert;
          genau = false;
          bestpunkt = versuch;
          return true;
        case Vergleich::Darueber:
          return false;
        case Vergleich::Offen:
          break;
      }
      exakt();
    }
    const extended qneu = kriterium.Bewerten(versuch, GkMal(annahme_faktor, qbest));
    if (qneu < GkMal(annahme_faktor, qbest)) {
      qbest = qneu;
      best = {qbest, qbest};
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
  exakt();
  restwert = qbest;
}

}  // namespace holdeq
