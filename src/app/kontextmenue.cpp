#include "app/kontextmenue.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "app/export_bild.h"
#include "app/export_csv.h"
#include "app/export_json.h"
#include "app/schaltung_fenster.h"
#include "app/state.h"
#include "app/zahltext.h"
#include "platform/datei.h"

namespace holdeq {

namespace {

// Asks for a file name and writes it; nothing when the user cancels. What `schreiben` throws
// reaches the error box through the menu.
void Speichern(const std::string& titel, std::vector<std::pair<std::string, std::string>> filter,
               const std::string& endung, void (*schreiben)(const std::string&)) {
  TSaveDialog dialog;
  dialog.Title = titel;
  dialog.Filter = std::move(filter);
  dialog.FileName = Vorschlagsname(endung);
  if (!dialog.Execute()) return;
  schreiben(dialog.FileName);
  dialog.Saved();
}

// The design file, with the circuit of the window "Schaltung" while it shows one.
void EntwurfDesFenstersSchreiben(const std::string& pfad) {
  nlohmann::ordered_json entwurf = EntwurfJson();
  SchaltungInEntwurf(entwurf);
  WriteWholeFile(pfad, JsonText(entwurf));
}

}  // namespace

std::string Koeffizientenzeile() {
  return "K = " + TextAllgemein(koeff[1]) + "; a = " + TextAllgemein(koeff[2]) + "; b = " + TextAllgemein(koeff[3]);
}

std::string Vorschlagsname(const std::string& endung) {
  char kante[64];
  const auto [ende, fehler] = std::to_chars(kante, kante + sizeof kante, fmax, std::chars_format::fixed, 2);
  return "holdeq-n" + std::to_string(ordnung) + "-fmax" + (fehler == std::errc() ? std::string(kante, ende) : "") +
         endung;
}

void KontextmenueEinrichten(TForm& form) {
  form.PopupMenu.Items = {
      {"Bild speichern \u2026", "Ctrl+S",
       [](TObject*) {
         Speichern("Bild speichern", {{"PNG-Bild", "*.png"}, {"SVG-Bild", "*.svg"}}, ".png", &BildSchreiben);
       }},
      {"Kurven speichern (CSV) \u2026", "",
       [](TObject*) { Speichern("Kurven speichern", {{"CSV-Datei", "*.csv"}}, ".csv", &KurvenSchreiben); }},
      {"Entwurf speichern (JSON) \u2026", "",
       [](TObject*) { Speichern("Entwurf speichern", {{"JSON-Datei", "*.json"}}, ".json", &EntwurfDesFenstersSchreiben); }},
      {"Koeffizienten kopieren", "Ctrl+Shift+C", [](TObject*) { Clipboard->SetAsText(Koeffizientenzeile()); }},
  };
}

}  // namespace holdeq
