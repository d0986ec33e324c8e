#include "app/export_json.h"

#include <nlohmann/json.hpp>

#include "app/entwurfswahl.h"
#include "app/state.h"
#include "app/version.h"
#include "app/zahltext.h"
#include "chart/anzeigen.h"

namespace holdeq {

namespace {

double D(extended v) { return static_cast<double>(v); }

}  // namespace

nlohmann::ordered_json EntwurfJson() {
  using nlohmann::ordered_json;
  ordered_json j;
  j["program"] = "holdeq";
  j["version"] = kVersion;
  j["inputs"] = {{"fmax", D(fmax)}, {"fo", D(fo)},   {"gmax", D(gmax)},       {"gmin", D(gmin)},
                 {"order", ordnung}, {"inverted", invertiert}, {"df", D(df)}};
  j["design"] = {{"K", D(koeff[1])}, {"a", D(koeff[2])}, {"b", D(koeff[3])}, {"restwert", D(restwert)}};
  j["error"] = {{"maxfehler", D(maxfehler)},
                {"db_without", D(FehlerOhneEntzerrer(fmax))},
                {"db_with", D(FehlerMitEntzerrer(maxfehler))}};
  ordered_json exakt;
  for (const auto& [name, wert] : {std::pair<const char*, extended>{"fmax", fmax},
                                   {"fo", fo}, {"gmax", gmax}, {"gmin", gmin}, {"df", df}, {"K", koeff[1]},
                                   {"a", koeff[2]}, {"b", koeff[3]}, {"restwert", restwert}, {"maxfehler", maxfehler}})
    exakt[name] = TextExakt(wert);
  j["exact"] = exakt;
  j["optimum"] = OptimumJsonJetzt();
  return j;
}

std::string JsonText(const nlohmann::ordered_json& entwurf) { return entwurf.dump(2) + "\n"; }

}  // namespace holdeq
