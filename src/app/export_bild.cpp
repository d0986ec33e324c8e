/*
 * Picks the writer for the window's client area by the file name's extension, and throws for an
 * unknown one before either writer is called.
 */
#include "app/export_bild.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/zitat.h"
#include "text/text.h"

namespace holdeq {

void BildSchreiben(const TForm& fenster, const std::string& pfad) {
  std::string endung = std::filesystem::path(pfad).extension().string();
  // Only A to Z are folded, whatever the locale: ".PNG" becomes ".png", other bytes stay as they
  // are.
  std::transform(endung.begin(), endung.end(), endung.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c); });
  if (endung == ".svg")
    fenster.WriteClientSvg(pfad);
  else if (endung == ".png" || endung.empty())
    fenster.WriteClientPng(pfad);
  else
    throw std::runtime_error(Einsetzen(_("{0}: unbekannte Endung {1} (ein Bild wird als .png oder .svg gespeichert)"),
                                       {Quoted(pfad), Quoted(endung)}));
}

}  // namespace holdeq
