// The one lookup every text a user sees passes through, in the manner of GNU gettext: the German
// source text in, the text of the chosen language out. German is the source language; English
// comes from the catalogue holdeq.mo (po/en.po, compiled at build time).
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdeq {

enum class Sprache { deutsch, englisch };

// The text of `deutsch` in the chosen language; the pointer stays valid for the whole run. A
// text the catalogue lacks comes back in German (and is noted, see FehlendeTexte).
const char* _(const char* deutsch);

// Marks a text for the catalogue where it is only looked up later (tables of item texts).
constexpr const char* N_(const char* deutsch) { return deutsch; }

// `muster` with {0}, {1}, … replaced by the values in that order; a translation may reorder them.
// "{{" stands for a literal "{".
std::string Einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte);

// The language that the variables ask for, read as gettext reads them: LANGUAGE (a list, the
// first of de and en in it wins) unless the locale is C or POSIX, else the first set of LC_ALL,
// LC_MESSAGES, LANG. English where that is "en" or "en_…", German for "de…", for C, POSIX,
// nothing set and any other language. A null or empty value counts as not set. Whether the
// locale exists on the machine plays no part.
Sprache SpracheDerVariablen(const char* language, const char* lc_all, const char* lc_messages, const char* lang);
// The same for the process's environment.
Sprache SpracheDerUmgebung();

// "de" or "en", as --lang takes them.
std::optional<Sprache> SpracheNamens(std::string_view kuerzel);
const char* Kuerzel(Sprache s);

// From now on `_` speaks `s`: German, or the texts of the catalogue in the first folder of
// Katalogordner() that holds one (none: the German texts, as gettext leaves a text it cannot
// find). A catalogue is read once and kept for the process. Safe to call while other threads
// look texts up.
void SpracheWaehlen(Sprache s);
Sprache GewaehlteSprache();
// Whether the texts come from a catalogue: then the layout that the German texts carry in their
// blanks no longer holds, and texts are placed by their measured widths.
bool Uebersetzt();

// Where the catalogue of `s` is looked for, in this order: the install tree beside the running
// program (<bin>/../share/locale/<lang>/LC_MESSAGES/holdeq.mo, as installed), then the build tree.
std::vector<std::string> Katalogordner(Sprache s);

// Reads a compiled catalogue (.mo) and uses it for `s` from now on, in place of the one the
// folders would give; false (and nothing changed) when the file is missing or not a catalogue.
bool KatalogLaden(Sprache s, const std::string& datei);

// The texts looked up since the last call that the chosen catalogue lacks (sorted, each once),
// and forgets them; empty in German.
std::vector<std::string> FehlendeTexte();

// Speaks `s` while it lives, then the language before it.
class TSpracheFuer {
 public:
  explicit TSpracheFuer(Sprache s) : vorher_(GewaehlteSprache()) { SpracheWaehlen(s); }
  ~TSpracheFuer() { SpracheWaehlen(vorher_); }
  TSpracheFuer(const TSpracheFuer&) = delete;
  TSpracheFuer& operator=(const TSpracheFuer&) = delete;

 private:
  Sprache vorher_;
};

}  // namespace holdeq
