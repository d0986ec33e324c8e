// The open windows as the page builds them: each window's size and colours, its controls (kind,
// name, place and size in pixels, label, items, choice, text, enabled, tab order) and the texts of
// the main window's menu items, as JSON.
#pragma once
#include <string>
#include <vector>

namespace holdeq {
class TForm;
}

namespace holdeq::web {

// Open window `nummer`: 0 the main window, 1 the window "Schaltung" while it shows; else nullptr.
const TForm* OffenesFormular(int nummer);

// {"massstab": S, "menue": {…}, "vorschlag": the save dialogs' proposed name without ending,
//  "formulare": [{"name", "titel", "breite", "hoehe", "farbe", "steuerelemente": [{"art", "name",
//  "x", "y", "w", "h", "beschriftung", "eintraege", "index", "text", "getippt", "editierbar",
//  "aktiv", "tab", "spalten"}, …]}, …]}; places in the canvas's pixels.
std::string FormulareJson();

// The messages as a JSON array of strings.
std::string FehlerJson(const std::vector<std::string>& meldungen);

}  // namespace holdeq::web
