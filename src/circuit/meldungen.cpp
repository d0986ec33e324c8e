/*
 * Builds the library's exception: what() carries the code's name, while fehler and teil keep the
 * values for the program's own sentence.
 */
#include "circuit/meldungen.h"

namespace holdeq {

namespace {

// Indexes without a check, so each new code needs its name here.
const char* CodeName(Aufgabenfehler f) {
  static constexpr const char* namen[] = {
      // in the order of Aufgabenfehler
      "ordnung", "nicht_endlich", "fmax", "fs",          "topologie",       "r_pegel",         "toleranz",
      "laeufe",  "gbw",           "ziel", "bauteilwert", "keine_normwerte", "keine_schaltung", "bauteil_fehlt"};
  return namen[static_cast<int>(f)];
}

}  // namespace

SchaltungsFehler::SchaltungsFehler(Aufgabenfehler f, std::string teil_)
    : std::invalid_argument(std::string("holdeq_circuit: ") + CodeName(f)), fehler(f), teil(std::move(teil_)) {}

}  // namespace holdeq
