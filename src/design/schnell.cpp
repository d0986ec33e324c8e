/*
 * Evaluates the design criterion for one band at reduced cost. Wert tries the cheapest valid route
 * first and ends at the full sum in Genau, while Eingrenzen settles comparisons from two-sided
 * bounds or leaves them open. Both rework the block order in folge_ and the counters, so one
 * object must not be used concurrently.
 */
#include "design/schnell.h"

#include "design/guete.h"
#include "design/schnell_term.h"
#include "design/vorfilter.h"

namespace holdeq {

namespace {

// Samples between two looks at the partial sum.
constexpr std::size_t abschnitt = 64;

// Where the bounds answer by default.
#if defined(HOLDEQ_ERWEITERT_SOFTWARE)
constexpr bool schranken_ueblich = true;
#else
constexpr bool schranken_ueblich = false;
#endif

}  // namespace

// Members initialise in the header's declaration order: schranken_ reads vorfilter_ and folge_
// reads *t_, so those must stay declared first.
SchnellesKriterium::SchnellesKriterium(const Band& band, byte ordnung, Vorfilter vorfilter, Schrankenwahl schranken)
    : band_(band),
      ordnung_(ordnung),
      t_(BandTabellenHolen(band)),
      vorfilter_(vorfilter == Vorfilter::WennVorhanden && VorfilterVerfuegbar()),
      schranken_(vorfilter_ && (schranken == Schrankenwahl::Immer || schranken_ueblich)),
      folge_(BlockfolgeFuer(*t_)) {}

template <int Ordnung>
extended SchnellesKriterium::Genau(extended K, extended a, extended b, extended schwelle) const {
  const extended* const x = t_->x.data();
  const extended* const xx = t_->xx.data();
  const extended* const si = t_->si.data();
  const std::size_t n = t_->x.size();
  extended sum = 0.0L;
  for (std::size_t von = 0; von < n; von += abschnitt) {
    // The last section is cut at n: 130 samples give 0–63, 64–127 and 128–129.
    const std::size_t bis = von + abschnitt < n ? von + abschnitt : n;
    for (std::size_t k = von; k < bis; ++k) sum += Term<Ordnung>(si[k], Wurzel<Ordnung>(x[k], xx[k], a, b), K);
    // Adding terms (never negative) cannot lower a sum rounded to nearest: Guete's value is at
    // least this partial sum.
    if (sum >= schwelle) return sum;
  }
  return sum;
}

extended SchnellesKriterium::Wert(const KoeffVektor& k, extended schwelle) {
  if (t_->woertlich) return Guete(k, band_, ordnung_);
  if (ordnung_ != 1 && ordnung_ != 2) {
    // BetragEntz is 1 whatever k is: every evaluation has the same value.
    if (!konstant_bekannt_) {
      konstant_ = SummeOhneEntzerrer(t_->si);
      konstant_bekannt_ = true;
    }
    return konstant_;
  }
  const extended K = k[1], a = k[2], b = k[3];
  // Must precede the filter and Genau, whose operations are unchecked; a NaN coefficient fails the
  // test too and goes to Guete.
  if (!SicherOhneFehler(ordnung_, K, a, b)) return Guete(k, band_, ordnung_);
  extended untergrenze;
  // True means the bound itself reaches schwelle, so it can stand in for the value; false only
  // means undecided.
  if (vorfilter_ && Vorfiltern(*t_, folge_, ordnung_, K, a, b, schwelle, untergrenze)) {
    ++abgelehnt_;
    return untergrenze;
  }
  return ordnung_ == 1 ? Genau<1>(K, a, b, schwelle) : Genau<2>(K, a, b, schwelle);
}

Vergleich SchnellesKriterium::Eingrenzen(const KoeffVektor& k, extended unter, extended ueber, Schranken& wert) {
  if (!MitSchranken()) return Vergleich::Offen;
  const extended K = k[1], a = k[2], b = k[3];
  if (!SicherOhneFehler(ordnung_, K, a, b)) return Vergleich::Offen;
  Schranken s;
  // The pass may stop once the lower bound reaches ueber; s.oben is then infinite and cannot prove
  // a value below unter.
  if (!Einschliessen(*t_, folge_, ordnung_, K, a, b, ueber, s.unten, s.oben)) return Vergleich::Offen;
  const Vergleich v = Einordnen(s, unter, ueber);
  if (v == Vergleich::Darueber) ++abgelehnt_;
  if (v == Vergleich::Darunter) {
    ++angenommen_;
    wert = s;
  }
  return v;
}

// Einschliessen treats every order but 1 as order 2, so other orders must be excluded here.
bool SchnellesKriterium::MitSchranken() const {
  return schranken_ && !t_->woertlich && (ordnung_ == 1 || ordnung_ == 2);
}

}  // namespace holdeq
