// The design file: inputs, design and errors of the last redraw (in the state) as one JSON object, for scripts
// and reports, with the minimax optimum of the same order and band edge. A circuit is added to
// the object by its callers.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/state.h"

namespace holdeq {

// {"program", "version", "inputs": {fmax, fo, gmax, gmin, order, inverted, df}, "design": {K, a,
// b, restwert}, "error": {maxfehler, db_without, db_with}, "exact": {the reals as TextExakt},
// "optimum": OptimumJson of its order and band edge}, keys in this order. Numbers are the nearest doubles; db_without
// and db_with are the window's two error readouts before their rounding. The optimum is the kept
// one or computed here (up to about 100 ms). Throws GleitkommaFehler where the readouts would.
nlohmann::ordered_json EntwurfJson(const Zustand& z);
// `entwurf` as text, indented by two, ended by a line feed.
std::string JsonText(const nlohmann::ordered_json& entwurf);

}  // namespace holdeq
