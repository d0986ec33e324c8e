#include "app/entwurfswahl.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/optimum.h"
#include "app/state.h"
#include "circuit/werttext.h"

namespace holdeq {

namespace {

double D(extended v) { return static_cast<double>(v); }

}  // namespace

Gelesen<Entwurfswahl> EntwurfswahlLesen(std::string_view text) {
  if (text == "window") return {true, Entwurfswahl::fenster, Lesefehler::keiner};
  if (text == "optimum") return {true, Entwurfswahl::optimum, Lesefehler::keiner};
  return {false, Entwurfswahl::fenster, Lesefehler::unbekannt};
}

void KoeffizientenSetzen(SchaltungsAufgabe& A, const Koeffizienten& k) { A.K = k.K, A.a = k.a, A.b = k.b; }

SchaltungsAufgabe AufgabeGewaehlt(const SchaltungsEingaben& e, Entwurfswahl wahl) {
  SchaltungsAufgabe A = AufgabeJetzt(e);
  if (wahl == Entwurfswahl::optimum) KoeffizientenSetzen(A, OptimumSofort(ordnung, fmax, koeff).k);
  return A;
}

nlohmann::ordered_json OptimumJson(const MinimaxErgebnis& m) {
  nlohmann::ordered_json extrema = nlohmann::ordered_json::array();
  for (const Extremum& x : m.extrema) extrema.push_back({{"f", D(x.f)}, {"error", D(x.fehler)}});
  return {{"K", D(m.k.K)}, {"a", D(m.k.a)}, {"b", D(m.k.b)}, {"db", D(m.db)}, {"extrema", extrema}};
}

nlohmann::ordered_json OptimumJsonJetzt() {
  try {
    return OptimumJson(OptimumSofort(ordnung, fmax, koeff));
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string Vergleichszeile(const MinimaxErgebnis& m) {
  const extended fenster = FehlerDb(FehlerExtrema(ordnung, fmax, {koeff[1], koeff[2], koeff[3]}));
  std::string zeile = "Hauptfenster " + Zahl(fenster, 3) + " dB, Minimax-Optimum " + Zahl(m.db, 3) + " dB";
  if (m.db > 0.0L) zeile += ": Faktor " + Zahl(fenster / m.db, 3);
  return zeile;
}

}  // namespace holdeq
