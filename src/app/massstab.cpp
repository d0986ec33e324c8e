/*
 * Ties scale values to the table kMassstaebe: text must equal an entry, while free numbers are
 * moved to a neighbouring, the nearest or the next lower one. The searches rely on the table being
 * non-empty and ascending, and share no other state.
 */
#include "app/massstab.h"

#include <algorithm>
#include <cmath>

#include "app/schaltung_texte.h"
#include "text/text.h"

namespace holdeq {

Gelesen<double> MassstabLesen(std::string_view text) {
  const Gelesen<extended> zahl = ZahlLesen(text, 0.0L, 1.0e9L, false);
  if (!zahl.ok) return {false, 0.0, zahl.fehler};
  const double wert = static_cast<double>(zahl.wert);
  // Exact comparison works because the steps are multiples of 0.25, which a double holds exactly;
  // 1.3 matches none.
  if (std::find(kMassstaebe.begin(), kMassstaebe.end(), wert) == kMassstaebe.end())
    return {false, 0.0, Lesefehler::bereich};
  return {true, wert, Lesefehler::keiner};
}

std::string MassstabLesefehlerText(Lesefehler f) {
  // The refusal goes on with the list of steps (the option's explanation).
  if (f == Lesefehler::bereich || f == Lesefehler::nicht_positiv) return _("Maßstab ist keine der Stufen");
  return ZahlLesefehlerText(_("Maßstab"), "", f);
}

double MassstabSchritt(double s, int richtung) {
  if (richtung > 0) {
    // The first larger entry is the neighbour: 1.3 goes to 1.5. A `richtung` of 0 counts as down.
    for (double m : kMassstaebe)
      if (m > s) return m;
    return kMassstaebe.back();
  }
  for (auto it = kMassstaebe.rbegin(); it != kMassstaebe.rend(); ++it)
    if (*it < s) return *it;
  return kMassstaebe.front();
}

double NaechsterMassstab(double wert) {
  if (!(wert >= kMassstaebe.front())) return kMassstaebe.front();  // NaN too
  double best = kMassstaebe.front();
  // `<=` lets the later entry win a tie: 2.25 is 0.25 from both 2 and 2.5 and gives 2.5.
  for (double m : kMassstaebe)
    if (std::abs(m - wert) <= std::abs(best - wert)) best = m;
  return best;
}

double GroessterMassstabBis(double wert) {
  double best = kMassstaebe.front();
  for (double m : kMassstaebe)
    if (m <= wert) best = m;
  return best;
}

std::string MassstabText(double s) {
  // By hand, not printf: the decimal point stays a point in every locale.
  const long hundertstel = std::lround(s * 100.0);
  std::string text = std::to_string(hundertstel / 100);
  // 1.25 gives rest 25 and ".25"; 1.5 gives rest 50 and ".5", without a trailing zero.
  if (const long rest = hundertstel % 100) {
    text += '.' + std::to_string(rest / 10);
    if (rest % 10) text += std::to_string(rest % 10);
  }
  return text;
}

}  // namespace holdeq
