#include "app/entwurfswahl.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "app/optimum.h"
#include "circuit/werttext.h"
#include "text/text.h"

namespace holdeq {

namespace {

double D(extended v) { return static_cast<double>(v); }

}  // namespace

Gelesen<Entwurfswahl> EntwurfswahlLesen(std::string_view text) {
  if (text == "window") return {true, Entwurfswahl::fenster, ""};
  if (text == "optimum") return {true, Entwurfswahl::optimum, ""};
  return {false, Entwurfswahl::fenster, _("unbekannter Entwurf")};
}

void KoeffizientenSetzen(SchaltungsAufgabe& A, const Koeffizienten& k) { A.K = k.K, A.a = k.a, A.b = k.b; }

SchaltungsAufgabe AufgabeGewaehlt(const SchaltungsEingaben& e, Entwurfswahl wahl, const Entwurfsstand& stand) {
  SchaltungsAufgabe A = AufgabeVon(e, stand);
  if (wahl == Entwurfswahl::optimum) KoeffizientenSetzen(A, OptimumSofort(stand.ordnung, stand.fmax).k);
  return A;
}

nlohmann::ordered_json OptimumJson(const MinimaxErgebnis& m) {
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
  std::string zeile = "Hauptfenster " + Zahl(fenster, 3) + " dB, Minimax-Optimum " + Zahl(m.db, 3) + " dB";
  if (m.db > 0.0L) zeile += ": Faktor " + Zahl(fenster / m.db, 3);
  return zeile;
}

}  // namespace holdeq
