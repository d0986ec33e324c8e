// The design file: inputs, design and errors of the last redraw as one JSON object, for scripts
// and reports. Further parts (a circuit, an optimum) are added to the object by their callers.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace holdeq {

// {"program", "version", "inputs": {fmax, fo, gmax, gmin, order, inverted, df}, "design": {K, a,
// b, restwert}, "error": {maxfehler, db_without, db_with}, "exact": {the reals as TextExakt}},
// keys in this order. Numbers are the nearest doubles; db_without and db_with are the window's
// two error readouts before their rounding. Throws GleitkommaFehler where the readouts would.
nlohmann::ordered_json EntwurfJson();
// `entwurf` as text, indented by two, ended by a line feed.
std::string JsonText(const nlohmann::ordered_json& entwurf);

}  // namespace holdeq
