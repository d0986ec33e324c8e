// The design run: start values of the order, then the pattern search over K, a and b.
#pragma once
#include <cstdint>

#include "design/typen.h"
#include "zahl/koeffizienten.h"

namespace holdeq {

class Kriterium;

// Start coefficients of each order: where the pattern search starts, and the minimax optimum's
// first start.
inline constexpr Koeffizienten start1{1.0L, 1.0L, 0.3L};
inline constexpr Koeffizienten start2{1.0L, 1.0L, 2.0L};

// The constants of the pattern search.
inline constexpr byte itmax = 100;                // pass limit (at most itmax + 1 passes)
inline constexpr extended schritt0 = 0.05L;       // first step of the search
inline constexpr extended schrittmin = 0.00001L;  // the search ends below this step

// What one design run is asked to do.
struct Entwurfsaufgabe {
  byte ordnung;  // 1 or 2
  Band band;     // the criterion's band: edge fmax and step df (f/f_s)
  byte itmax = holdeq::itmax;
  extended schritt0 = holdeq::schritt0;
  extended schrittmin = holdeq::schrittmin;
};

// What it returns.
struct Entwurf {
  KoeffVektor koeff{};            // designed coefficients: [1] K, [2] a, [3] b
  AktivMaske aktiv{};             // the mask the search ran with
  extended restwert = 0.0L;       // criterion value of koeff
  std::uint64_t auswertungen = 0;  // criterion evaluations made
};

// The design run on the fast criterion: koeff, restwert, the evaluation count and the faults are
// bit for bit those of the literal run.
Entwurf Entwerfen(const Entwurfsaufgabe& aufgabe);

// The same run, carried out on `stand`: order 1 and 2 load their start values into koeff[1..3]
// and set aktiv[1..3]; any other order searches from stand's koeff and aktiv as they are. Then
// Minimieren(3, …) with the task's constants. On a fault (GleitkommaFehler, or std::runtime_error
// for an unreachable band edge) `stand` keeps the last base point and the restwert it had.
void Entwerfen(const Entwurfsaufgabe& aufgabe, Entwurf& stand);

// The same run with the literal criterion Guete (reference for tests and benchmarks).
void EntwerfenWoertlich(const Entwurfsaufgabe& aufgabe, Entwurf& stand);

// The same run on a criterion of the caller's for the task's band and order (tests and
// benchmarks set engines side by side with it); the count is that criterion's.
void EntwerfenMit(const Entwurfsaufgabe& aufgabe, Kriterium& kriterium, Entwurf& stand);

}  // namespace holdeq
