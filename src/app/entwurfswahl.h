// Which design a circuit is built from: the main window's pattern search or the minimax optimum
// of the same order and band edge; the optimum as the design file's object "optimum" and the line
// that compares the two.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/entwurfsstand.h"
#include "app/schaltung_daten.h"
#include "design/minimax.h"

namespace holdeq {

enum class Entwurfswahl { fenster, optimum };

// "window" or "optimum", exactly, as --design takes them.
Gelesen<Entwurfswahl> EntwurfswahlLesen(std::string_view text);

// `A` with the coefficients K, a, b of `k`.
void KoeffizientenSetzen(SchaltungsAufgabe& A, const Koeffizienten& k);

// The task of the chosen design for the order and band edge of `stand` with these inputs: its
// design, or the optimum as OptimumSofort gives it (computed here when not yet kept, raising as
// it raises).
SchaltungsAufgabe AufgabeGewaehlt(const SchaltungsEingaben& e, Entwurfswahl wahl, const Entwurfsstand& stand);

// {"K", "a", "b", "db", "extrema": [{"f", "error"}, ...]} as the nearest doubles, extrema in
// rising f with their signed errors.
nlohmann::ordered_json OptimumJson(const MinimaxErgebnis& m);

// The optimum of the order and band edge as OptimumJson, or null when it cannot be computed (a
// band edge outside the optimiser's range, a failed optimisation).
nlohmann::ordered_json OptimumJsonVon(byte ordnung, extended fmax);

// The error in dB of the design of `stand` by the optimum's formula (FehlerDb of FehlerExtrema over the
// continuous band), beside the optimum's:
// "Hauptfenster 0.0559 dB, Minimax-Optimum 0.00406 dB: Faktor 13.8". Raises as FehlerExtrema does.
std::string Vergleichszeile(const MinimaxErgebnis& m, const Entwurfsstand& stand);

}  // namespace holdeq
