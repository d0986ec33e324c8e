// The response over frequency as CSV (--response): the chosen design's and its circuit's curves
// (circuit/frequenzgang.h), one row per frequency.
#pragma once
#include <string>

#include "app/schaltung_optionen.h"
#include "circuit/frequenzgang.h"

namespace holdeq {

// The header line, fixed (README): f_hz, then one column per curve.
inline constexpr const char* kFrequenzgangKopf =
    "f_hz,g_sh_db,h_db,product_db,circuit_db,mc_p5_db,mc_p95_db,h_phase_deg,product_phase_deg,"
    "circuit_phase_deg,h_delay_samples,product_delay_samples,h_delay_s,product_delay_s,in_band";

// The header, then per frequency its values as "%.17g" ('.' whatever the locale; "inf", "-inf"
// where the hold's zero gives one; empty cells where there is no circuit), in_band 1 or 0.
std::string FrequenzgangCsv(const Frequenzgang& g);

// The response of the design of task A and of circuit s (none, or not realised: the design's
// curves only), its Monte-Carlo band included.
Frequenzgang FrequenzgangAus(const SchaltungsAufgabe& A, const Schaltung* s);

// The response of the design and circuit the options choose after the last action (as --json's
// "circuit"), its Monte-Carlo run included.
Frequenzgang FrequenzgangDerOptionen(const SchaltungsOptionen& o, const Zustand& z);

// Writes FrequenzgangCsv of FrequenzgangDerOptionen as a whole file. Throws std::runtime_error.
void FrequenzgangSchreiben(const SchaltungsOptionen& o, const Zustand& z, const std::string& pfad);

}  // namespace holdeq
