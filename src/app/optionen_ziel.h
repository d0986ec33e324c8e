// How the options of the table (optionen.cpp) keep what they read: the Ziel of a flag, of a file
// name and of a value read by a reader, each in a field of the replay's settings named by its
// path of members (&Wiedergabe::schaltung, &SchaltungsOptionen::fs).
#pragma once
#include <exception>
#include <string>

#include "app/optionen.h"
#include "app/schaltung_daten.h"
#include "platform/datei.h"

namespace holdeq::ablage {

// The field w.*feld1.*feld2… of the replay's settings.
template <auto... feld>
auto& Feld(Wiedergabe& w) {
  return (w .* ... .* feld);
}
template <auto... feld>
const auto& Feld(const Wiedergabe& w) {
  return (w .* ... .* feld);
}

// A flag kept as true in a bool.
template <auto... feld>
constexpr Ziel Schalter() {
  return {[](const Wiedergabe& w) { return Feld<feld...>(w); },
          [](Wiedergabe& w, const std::string&, std::string&) {
            Feld<feld...>(w) = true;
            return true;
          },
          nullptr};
}

// A file name kept in a std::optional<std::string>, refused unless the file can be written (see
// CheckWritable: its temporary file is made and removed).
template <auto... feld>
constexpr Ziel Datei() {
  return {[](const Wiedergabe& w) { return Feld<feld...>(w).has_value(); },
          [](Wiedergabe& w, const std::string& pfad, std::string& grund) {
            try {
              CheckWritable(pfad);
            } catch (const std::exception& e) {
              grund = e.what();
              return false;
            }
            Feld<feld...>(w) = pfad;
            return true;
          },
          [](const Wiedergabe& w) -> const std::string* {
            const auto& pfad = Feld<feld...>(w);
            return pfad ? &*pfad : nullptr;
          }};
}

// A value read by `lesen` (returning a Gelesen) and kept in a std::optional; `wortlaut` words the
// reason of a refusal from its code (the refusal quotes the text itself).
template <auto lesen, auto wortlaut, auto... feld>
constexpr Ziel Wert() {
  return {[](const Wiedergabe& w) { return Feld<feld...>(w).has_value(); },
          [](Wiedergabe& w, const std::string& text, std::string& grund) {
            const auto r = lesen(text);
            if (!r.ok) {
              grund = wortlaut(r.fehler);
              return false;
            }
            Feld<feld...>(w) = r.wert;
            return true;
          },
          nullptr};
}

}  // namespace holdeq::ablage
