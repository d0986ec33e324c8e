/*
 * Turns the choice of a design into the coefficients that a circuit task carries, and reports the
 * minimax optimum as JSON or as a line of text. AufgabeGewaehlt is the full path: the band edge
 * from the inputs fixes the design to start from, the task is filled from it, and the coefficients
 * of the resolved choice then replace those in the task. No state is kept here between calls.
 * Failures travel as exceptions, except in OptimumJsonVon, which turns them into null.
 */
#include "app/entwurfswahl.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/freies_band.h"
#include "app/optimum.h"
#include "circuit/werttext.h"
#include "text/text.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

double D(extended v) { return static_cast<double>(v); }

}  // namespace

Gelesen<Entwurfswahl> EntwurfswahlLesen(std::string_view text) {
  if (text == "window") return {true, Entwurfswahl::fenster, Lesefehler::keiner};
  if (text == "optimum") return {true, Entwurfswahl::optimum, Lesefehler::keiner};
  if (text == "k1") return {true, Entwurfswahl::k1, Lesefehler::keiner};
  // The value beside the error is just a filler, so callers must check the flag first.
  return {false, Entwurfswahl::fenster, Lesefehler::unbekannt};
}

void KoeffizientenSetzen(SchaltungsAufgabe& A, const Koeffizienten& k) { A.k.K = k.K, A.k.a = k.a, A.k.b = k.b; }

// Testing K > 0 first keeps zero and negative gains away from the logarithm. The limit admits K
// from about 0.99885 to 1.00115.
bool OhneVerstaerkerstufe(extended K) { return K > 0.0L && fabs(20.0L * log10(K)) < 0.01L; }

// The k1 branch returns early, with the order-1 bound on |a|/|b| already among its limits. The
// other choices meet that bound afterwards, whether the coefficients came from the stand or the
// optimum. It is tested as a product, so b = 0 needs no division: a = 2.38 with b = 0.25 stays,
// with b = -0.00625 it is replaced.
Schaltungsentwurf EntwurfAufloesen(Entwurfswahl wahl, const Entwurfsstand& stand, const MinimaxErgebnis* optimum) {
  MinimaxSchranken schranken;
  if (stand.ordnung == 1) schranken.a_durch_b_max = kVerhaeltnisMax;
  if (wahl == Entwurfswahl::k1) {
    if (!OhneVerstaerkerstufe(stand.k.K))
      throw std::runtime_error(Einsetzen(_("ohne Verstärkerstufe nur, wo K höchstens 0.01 dB von 1 abweicht; hier um {0} dB"),
                                         {Zahl(20.0L * log10(fabs(stand.k.K)), 3)}));
    // K is fixed in this branch alone; the bounded order-1 optimum further down is computed
    // without this setting.
    schranken.K = 1.0L;
    return {Entwurfsquelle::k1, OptimumMitSchranken(stand.ordnung, stand.fmax, schranken).k};
  }
  Schaltungsentwurf e{stand.frei ? Entwurfsquelle::muster : Entwurfsquelle::fenster, stand.k};
  if (wahl == Entwurfswahl::optimum)
    e = {Entwurfsquelle::optimum, optimum ? optimum->k : OptimumSofort(stand.ordnung, stand.fmax).k};
  // The order-1 stage's gain above the band is |a|/|b|: above the bound, the best design within it.
  if (stand.ordnung == 1 && fabs(e.k.a) > kVerhaeltnisMax * fabs(e.k.b))
    e = {Entwurfsquelle::begrenzt, OptimumMitSchranken(stand.ordnung, stand.fmax, schranken).k};
  return e;
}

std::optional<extended> FreiesFmax(const SchaltungsEingaben& e) {
  if (!e.fpass_hz) return std::nullopt;
  const std::optional<extended> fmax = NutzbandAnteil(*e.fpass_hz, e.fs);
  if (!fmax) throw std::runtime_error(NutzbandFehler(*e.fpass_hz, e.fs));
  return fmax;
}

SchaltungsAufgabe AufgabeGewaehlt(const SchaltungsEingaben& e, Entwurfswahl wahl, const Entwurfsstand& stand,
                                  Entwurfsquelle* quelle) {
  // Everything below must use im_band, not stand, because a band edge in the inputs may have
  // changed both fmax and the coefficients.
  const Entwurfsstand im_band = StandImBand(stand, FreiesFmax(e));
  SchaltungsAufgabe A = AufgabeVon(e, im_band);
  const Schaltungsentwurf entwurf = EntwurfAufloesen(wahl, im_band, nullptr);
  KoeffizientenSetzen(A, entwurf.k);
  // Written last, so the caller's variable stays untouched when resolving the design throws.
  if (quelle) *quelle = entwurf.quelle;
  return A;
}

nlohmann::ordered_json OptimumJson(const MinimaxErgebnis& m) {
  // Created as an array explicitly, so that an optimum without extrema gives [] and not null.
  nlohmann::ordered_json extrema = nlohmann::ordered_json::array();
  for (const Extremum& x : m.extrema) extrema.push_back({{"f", D(x.f)}, {"error", D(x.fehler)}});
  return {{"K", D(m.k.K)}, {"a", D(m.k.a)}, {"b", D(m.k.b)}, {"db", D(m.db)}, {"extrema", extrema}};
}

nlohmann::ordered_json OptimumJsonVon(byte ordnung, extended fmax) {
  try {
    return OptimumJson(OptimumSofort(ordnung, fmax));
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string Vergleichszeile(const MinimaxErgebnis& m, const Entwurfsstand& stand) {
  const extended fenster = FehlerDb(FehlerExtrema(stand.ordnung, stand.fmax, stand.k));
  std::string zeile =
      stand.frei ? Einsetzen(_("Mustersuche {0} dB, Minimax-Optimum {1} dB"), {Zahl(fenster, 3), Zahl(m.db, 3)})
                 : Einsetzen(_("Hauptfenster {0} dB, Minimax-Optimum {1} dB"), {Zahl(fenster, 3), Zahl(m.db, 3)});
  // The guard avoids dividing by an error of zero; the line then ends without a factor.
  if (m.db > 0.0L) zeile += Einsetzen(_(": Faktor {0}"), {Zahl(fenster / m.db, 3)});
  return zeile;
}

}  // namespace holdeq
