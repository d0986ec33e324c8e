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

// The main window's design, the minimax optimum, or the minimax optimum with K = 1 (without gain
// stage or divider).
enum class Entwurfswahl { fenster, optimum, k1 };

// "window", "optimum" or "k1", exactly, as --design takes them.
Gelesen<Entwurfswahl> EntwurfswahlLesen(std::string_view text);

// `A` with the coefficients K, a, b of `k`.
void KoeffizientenSetzen(SchaltungsAufgabe& A, const Koeffizienten& k);

// Whether a design with gain K is offered without gain stage or divider: |20·log10 K| < 0.01 dB.
bool OhneVerstaerkerstufe(extended K);

// The design a circuit realises and where it comes from.
struct Schaltungsentwurf {
  Entwurfsquelle quelle;
  Koeffizienten k;
};

// The design of the choice for the order and band edge of `stand`: its design (the pattern
// search's where stand.frei); the minimax optimum
// `optimum` (nullptr: OptimumSofort's); for k1, where the design's K is within 0.01 dB of 1, the
// minimax optimum with K = 1. An order-1 design whose |a| exceeds 10·|b| gives way to the minimax
// optimum under that bound (begrenzt). The optima under bounds are computed here when not yet
// kept. Raises std::runtime_error (its sentence) for k1 where K is further from 1, and what the
// optimisation raises.
Schaltungsentwurf EntwurfAufloesen(Entwurfswahl wahl, const Entwurfsstand& stand, const MinimaxErgebnis* optimum);

// The band edge f/f_s of e.fpass_hz at e.fs, or none without one. Raises std::runtime_error (the
// reason) where they do not go together.
std::optional<extended> FreiesFmax(const SchaltungsEingaben& e);

// The task of the chosen design (EntwurfAufloesen) for the order and band edge of `stand`, or for
// the band edge of e.fpass_hz with its pattern-search design (StandImBand), with these inputs;
// `quelle`, when given, receives where the design comes from.
SchaltungsAufgabe AufgabeGewaehlt(const SchaltungsEingaben& e, Entwurfswahl wahl, const Entwurfsstand& stand,
                                  Entwurfsquelle* quelle = nullptr);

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
