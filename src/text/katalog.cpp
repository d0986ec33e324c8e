#include "text/katalog.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace holdeq {

namespace {

constexpr std::uint32_t kMagisch = 0x950412de;

// The 32-bit word at `stelle`, in the file's byte order; false beyond its end.
bool Wort(const std::string& b, std::size_t stelle, bool getauscht, std::uint32_t& w) {
  if (stelle > b.size() || b.size() - stelle < 4) return false;
  std::memcpy(&w, b.data() + stelle, 4);
  if (getauscht) w = __builtin_bswap32(w);
  return true;
}

// String i of the table at `tabelle` (length, offset pairs): it must end with a NUL in the file.
bool Eintrag(const std::string& b, std::uint32_t tabelle, std::uint32_t i, bool getauscht, std::string_view& text) {
  std::uint32_t laenge, anfang;
  const std::size_t stelle = static_cast<std::size_t>(tabelle) + 8u * i;
  if (!Wort(b, stelle, getauscht, laenge) || !Wort(b, stelle + 4, getauscht, anfang)) return false;
  if (anfang > b.size() || b.size() - anfang <= laenge || b[anfang + laenge] != '\0') return false;
  text = std::string_view(b.data() + anfang, laenge);
  return true;
}

}  // namespace

std::unique_ptr<TKatalog> TKatalog::Lesen(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  if (!f) return nullptr;
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return nullptr;
  return AusBytes(std::move(bytes));
}

std::unique_ptr<TKatalog> TKatalog::AusBytes(std::string bytes) {
  std::unique_ptr<TKatalog> k(new TKatalog);
  k->bytes_ = std::move(bytes);
  const std::string& b = k->bytes_;
  std::uint32_t magisch, revision, anzahl, quellen, uebersetzungen;
  if (!Wort(b, 0, false, magisch)) return nullptr;
  const bool getauscht = magisch != kMagisch;
  if (getauscht && __builtin_bswap32(magisch) != kMagisch) return nullptr;
  if (!Wort(b, 4, getauscht, revision) || (revision >> 16) > 1 || !Wort(b, 8, getauscht, anzahl) ||
      !Wort(b, 12, getauscht, quellen) || !Wort(b, 16, getauscht, uebersetzungen))
    return nullptr;
  for (std::uint32_t i = 0; i < anzahl; ++i) {
    std::string_view quelle, uebersetzung;
    if (!Eintrag(b, quellen, i, getauscht, quelle) || !Eintrag(b, uebersetzungen, i, getauscht, uebersetzung))
      return nullptr;
    // The header (empty source text) and untranslated entries give no translation.
    if (!quelle.empty() && !uebersetzung.empty()) k->texte_.emplace(quelle, uebersetzung.data());
  }
  return k;
}

const char* TKatalog::Suchen(std::string_view quelle) const {
  const auto it = texte_.find(quelle);
  return it == texte_.end() ? nullptr : it->second;
}

}  // namespace holdeq
