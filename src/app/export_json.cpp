/*
 * Builds the design file's object from the state and, as a separate step, prints it, so that a
 * caller can add to the object in between. The main quantities appear twice: as doubles for
 * ordinary readers, and under "exact" as text made from the extended values, which a double may
 * have to round.
 */
#include "app/export_json.h"

#include <nlohmann/json.hpp>

#include "app/entwurfswahl.h"
#include "app/version.h"
#include "app/zahltext.h"
#include "chart/anzeigen.h"

namespace holdeq {

namespace {

double D(extended v) { return static_cast<double>(v); }

}  // namespace

nlohmann::ordered_json EntwurfJson(const Zustand& z) {
  using nlohmann::ordered_json;
  ordered_json j;
  j["program"] = "holdeq";
  j["version"] = kVersion;
  j["inputs"] = {{"fmax", D(z.fmax)}, {"fo", D(z.fo)},   {"gmax", D(z.gmax)},       {"gmin", D(z.gmin)},
                 {"order", z.ordnung}, {"inverted", z.invertiert}, {"df", D(z.df)}};
  // The coefficients are read from index 1 on: K, a, b.
  j["design"] = {{"K", D(z.koeff[1])}, {"a", D(z.koeff[2])}, {"b", D(z.koeff[3])}, {"restwert", D(z.restwert)}};
  j["error"] = {{"maxfehler", D(z.maxfehler)},
                {"db_without", D(FehlerOhneEntzerrer(z.fmax))},
                {"db_with", D(FehlerMitEntzerrer(z.maxfehler))}};
  ordered_json exakt;
  // Only the first entry spells out the pair type; the braced ones after it rely on that.
  for (const auto& [name, wert] : {std::pair<const char*, extended>{"fmax", z.fmax},
                                   {"fo", z.fo}, {"gmax", z.gmax}, {"gmin", z.gmin}, {"df", z.df}, {"K", z.koeff[1]},
                                   {"a", z.koeff[2]}, {"b", z.koeff[3]}, {"restwert", z.restwert}, {"maxfehler", z.maxfehler}})
    exakt[name] = TextExakt(wert);
  j["exact"] = exakt;
  j["optimum"] = OptimumJsonVon(z.ordnung, z.fmax);
  return j;
}

std::string JsonText(const nlohmann::ordered_json& entwurf) { return entwurf.dump(2) + "\n"; }

}  // namespace holdeq
