// A compiled gettext catalogue (.mo) read into memory: the source texts with their translations.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace holdeq {

class TKatalog {
 public:
  // The catalogue in `datei`; nullptr when it cannot be read or is not a well-formed .mo file.
  static std::unique_ptr<TKatalog> Lesen(const std::string& datei);
  // The same from the file's bytes.
  static std::unique_ptr<TKatalog> AusBytes(std::string bytes);

  // The translation of `quelle`, NUL-terminated and valid as long as the catalogue; nullptr when
  // the catalogue lacks it or leaves it empty (untranslated).
  const char* Suchen(std::string_view quelle) const;
  std::size_t Anzahl() const { return texte_.size(); }

  TKatalog(const TKatalog&) = delete;
  TKatalog& operator=(const TKatalog&) = delete;

 private:
  TKatalog() = default;
  std::string bytes_;  // the file; the map's keys and values point into it, so it never moves
  std::unordered_map<std::string_view, const char*> texte_;
};

}  // namespace holdeq
