/*
 * Chooses the language of the program's texts and looks them up. The environment's variables give
 * a Sprache, SpracheWaehlen finds or reads its catalogue and publishes it in `aktiv`, and `_`
 * searches that catalogue without taking a lock. A null `aktiv` means that the German source texts
 * are returned as they are. Catalogues stay in memory once registered, so both the published
 * pointer and the texts handed out remain valid after a change of language.
 */
#include "text/text.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "text/katalog.h"

namespace holdeq {

namespace {

// The catalogues read so far, kept for the process (the texts handed out point into them).
struct Kataloge {
  // Guards the three members below; `_` takes it only to note a missing text.
  std::mutex sperre;
  std::vector<std::unique_ptr<TKatalog>> gelesen;  // every one read; none is ever dropped
  std::map<Sprache, const TKatalog*> je;           // the one of each language; nullptr: none found
  // Source texts that `_` did not find, until FehlendeTexte collects them.
  std::set<std::string> fehlend;
};

Kataloge& Alle() {
  static Kataloge* k = new Kataloge;  // never destroyed: texts may be looked up while the process ends
  return *k;
}

std::atomic<Sprache> gewaehlt{Sprache::deutsch};
std::atomic<const TKatalog*> aktiv{nullptr};

// The language of a locale name such as "en_GB.UTF-8" or "de_AT@euro"; nullopt for any other.
std::optional<Sprache> SpracheDesNamens(std::string_view name) {
  // Without a separator find_first_of gives npos, and substr then takes the whole name.
  const std::string_view sprache = name.substr(0, name.find_first_of("_.@"));
  return SpracheNamens(sprache);
}

bool Gesetzt(const char* wert) { return wert && *wert; }

// The running program's folder; empty when it cannot be found.
std::filesystem::path Programmordner() {
  std::error_code fehler;
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", fehler);
  return fehler ? std::filesystem::path() : p.parent_path();
}

}  // namespace

const char* _(const char* deutsch) {
  // Pairs with the release stores: a thread that sees the pointer also sees the catalogue's filled
  // map.
  const TKatalog* k = aktiv.load(std::memory_order_acquire);
  // An empty text returns here, so it is neither looked up nor noted as missing.
  if (!k || !deutsch || !*deutsch) return deutsch;
  if (const char* t = k->Suchen(deutsch)) return t;
  Kataloge& alle = Alle();
  const std::lock_guard<std::mutex> gesperrt(alle.sperre);
  alle.fehlend.insert(deutsch);
  return deutsch;
}

std::string Einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
  std::string r;
  r.reserve(muster.size() + 32);
  for (std::size_t i = 0; i < muster.size(); ++i) {
    const char c = muster[i];
    if (c == '{' && i + 1 < muster.size() && muster[i + 1] == '{') {
      r += '{';
      ++i;
      continue;
    }
    const std::size_t ende = c == '{' ? muster.find('}', i) : std::string_view::npos;
    // Only digits between the braces make a placeholder. "{}", "{x}" and a number without a value
    // stay in the text as written. With the values "3" and "7", "{1} von {0}" gives "7 von 3"; an
    // inserted value is not searched for placeholders itself.
    if (ende != std::string_view::npos && ende > i + 1 &&
        muster.substr(i + 1, ende - i - 1).find_first_not_of("0123456789") == std::string_view::npos) {
      std::size_t n = 0;
      for (std::size_t k = i + 1; k < ende; ++k) n = n * 10 + static_cast<std::size_t>(muster[k] - '0');
      if (n < werte.size()) {
        r += *(werte.begin() + n);
        i = ende;
        continue;
      }
    }
    r += c;
  }
  return r;
}

Sprache SpracheDerVariablen(const char* language, const char* lc_all, const char* lc_messages, const char* lang) {
  // The first variable that is set decides alone, even if its language has no texts here.
  const char* locale = Gesetzt(lc_all) ? lc_all : Gesetzt(lc_messages) ? lc_messages : Gesetzt(lang) ? lang : "C";
  const std::string_view name = locale;
  // gettext leaves LANGUAGE aside in the C locale: its texts are the program's own.
  if (name == "C" || name == "POSIX" || name.starts_with("C.")) return Sprache::deutsch;
  if (Gesetzt(language)) {
    const std::string_view liste = language;
    for (std::size_t anfang = 0; anfang <= liste.size();) {
      // For "fr:en" the first pass ends at 2 and finds nothing, the second starts at 3 and finds
      // "en". At the last item npos becomes the size, so `anfang` then passes it and the loop
      // ends.
      const std::size_t ende = std::min(liste.find(':', anfang), liste.size());
      if (const auto s = SpracheDesNamens(liste.substr(anfang, ende - anfang))) return *s;
      anfang = ende + 1;
    }
    return Sprache::deutsch;  // none of its languages has texts: the program's own
  }
  return SpracheDesNamens(name).value_or(Sprache::deutsch);
}

Sprache SpracheDerUmgebung() {
  return SpracheDerVariablen(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                             std::getenv("LANG"));
}

std::optional<Sprache> SpracheNamens(std::string_view kuerzel) {
  if (kuerzel == "de") return Sprache::deutsch;
  if (kuerzel == "en") return Sprache::englisch;
  return std::nullopt;
}

const char* Kuerzel(Sprache s) { return s == Sprache::englisch ? "en" : "de"; }

std::vector<std::string> Katalogordner(Sprache s) {
  std::vector<std::string> ordner;
  const std::filesystem::path programm = Programmordner();
  // The way from the configured program folder to the locale folder, applied below to where the
  // program really runs, so that a moved install tree still finds its texts. For example, /usr/bin
  // and /usr/share/locale give ../share/locale.
  const std::filesystem::path installiert =
      std::filesystem::path(HOLDEQ_LOCALEDIR).lexically_relative(HOLDEQ_BINDIR);
  if (!programm.empty() && !installiert.empty()) ordner.push_back((programm / installiert).lexically_normal().string());
  ordner.push_back(HOLDEQ_LOCALEDIR_BAU);
  for (std::string& o : ordner) o += std::string("/") + Kuerzel(s) + "/LC_MESSAGES";
  return ordner;
}

void SpracheWaehlen(Sprache s) {
  const TKatalog* k = nullptr;
  if (s != Sprache::deutsch) {
    Kataloge& alle = Alle();
    const std::lock_guard<std::mutex> gesperrt(alle.sperre);
    // Also finds a catalogue that KatalogLaden has set, which then takes precedence over the
    // folders.
    auto it = alle.je.find(s);
    if (it == alle.je.end()) {
      std::unique_ptr<TKatalog> gefunden;
      for (const std::string& o : Katalogordner(s))
        if ((gefunden = TKatalog::Lesen(o + "/holdeq.mo"))) break;
      // Entered even when null, so that a search without result is not repeated at each change of
      // language. The raw pointer stays valid after the move below, which hands over ownership but
      // leaves the catalogue where it is.
      it = alle.je.emplace(s, gefunden.get()).first;
      if (gefunden) alle.gelesen.push_back(std::move(gefunden));
    }
    k = it->second;
  }
  gewaehlt.store(s);
  aktiv.store(k, std::memory_order_release);
}

Sprache GewaehlteSprache() { return gewaehlt.load(); }

bool Uebersetzt() { return aktiv.load(std::memory_order_acquire) != nullptr; }

bool KatalogLaden(Sprache s, const std::string& datei) {
  if (s == Sprache::deutsch) return false;
  // Read before the lock is taken, so that other threads need not wait for the file.
  std::unique_ptr<TKatalog> k = TKatalog::Lesen(datei);
  if (!k) return false;
  Kataloge& alle = Alle();
  const std::lock_guard<std::mutex> gesperrt(alle.sperre);
  alle.je[s] = k.get();
  // If another language is chosen, the catalogue only waits in `je` until SpracheWaehlen picks it
  // up.
  if (gewaehlt.load() == s) aktiv.store(k.get(), std::memory_order_release);
  // A catalogue replaced in `je` stays in this list, because texts already handed out point into
  // it.
  alle.gelesen.push_back(std::move(k));
  return true;
}

std::vector<std::string> FehlendeTexte() {
  Kataloge& alle = Alle();
  const std::lock_guard<std::mutex> gesperrt(alle.sperre);
  // Copied and cleared under one lock, so a text noted by another thread meanwhile is not lost.
  std::vector<std::string> r(alle.fehlend.begin(), alle.fehlend.end());
  alle.fehlend.clear();
  return r;
}

}  // namespace holdeq
