// Test helper: the German words of a text that should be English. A word is a run of letters,
// digits, '_' and ':' (so that names such as RG_Ordnung and click:B_invertieren stay whole);
// German is a word of the program's German texts, or any word with an umlaut or ß.
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace holdeq::test {

inline const std::set<std::string, std::less<>>& DeutscheWoerterListe() {
  static const std::set<std::string, std::less<>> liste{
      // main window, context menu, dialogs
      "Maximaler", "Betragsfehler", "Entzerrer", "Entzerrers", "Verstärkung", "Gesamtverstärkung", "Invertieren",
      "Beenden", "Nutzband", "Übertragungs", "Funktion", "Verzerrung", "Optimierter", "normierte", "Sollwert",
      "Entzerrung", "Ordnung", "Bild", "Kurven", "Entwurf", "speichern", "Koeffizienten", "kopieren", "Datei",
      "Dateien", "Strg", "Umschalt", "Abbrechen", "Schließen", "Ja", "Nein", "Fehler", "Unbekannter", "Vorschau",
      // command line
      "Aufruf", "AKTION", "Aktionen", "Optionen", "erlaubt", "unbekannt", "unbekannte", "unbekannter", "unbekanntes",
      "doppelt", "angegeben", "einmal", "Wert", "Dateinamen", "Verzeichnis", "fehlt", "Eintrag", "Einträge",
      "Zeichenaufruf", "Zeile", "schreibt", "gibt", "Sprache", "REIHE", "Mehr", "dazu", "Erfolg", "Schaltfläche",
      // window "Schaltung", bill of materials, netlist
      "Schaltung", "Schaltplan", "Bauteil", "Bauteile", "Art", "Normwert", "Normwerte", "Idealwert", "Reihe",
      "Toleranz", "Hinweise", "Hinweis", "Achtung", "Topologie", "Hauptfenster", "Netzliste", "Stückliste",
      "Widerstand", "Kondensator", "Operationsverstärker", "Nullstelle", "Pol", "Schaltungen", "gleichverteilt",
      "berechnet", "wird", "Keine", "keine", "kein", "Faktor", "Niveau", "Abtastrate", "Einheit", "Teiler",
      "Verstärkerstufe", "invertierend", "Mehrfach", "Gegenkopplung",
      // small words
      "und", "oder", "mit", "ohne", "für", "der", "die", "das", "des", "dem", "den", "ist", "nicht", "auf", "bis",
      "von", "nach", "vor", "nur", "im", "ein", "eine", "einen", "als", "sich", "lässt", "muss", "sein"};
  return liste;
}

// The German words of `text`, in order, each as often as it occurs.
inline std::vector<std::string> DeutscheWoerter(std::string_view text) {
  auto wortzeichen = [](unsigned char c) {
    return c >= 0x80 || c == '_' || c == ':' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  };
  std::vector<std::string> deutsch;
  for (std::size_t i = 0; i < text.size();) {
    if (!wortzeichen(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t ende = i;
    while (ende < text.size() && wortzeichen(static_cast<unsigned char>(text[ende]))) ++ende;
    std::string_view wort = text.substr(i, ende - i);
    // A colon ends a word ("Fehler:") unless a name follows it ("click:B_invertieren").
    while (!wort.empty() && wort.back() == ':') wort.remove_suffix(1);
    bool umlaut = false;
    for (const char* u : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) umlaut = umlaut || wort.find(u) != std::string_view::npos;
    if (umlaut || DeutscheWoerterListe().count(wort)) deutsch.emplace_back(wort);
    i = ende;
  }
  return deutsch;
}

}  // namespace holdeq::test
