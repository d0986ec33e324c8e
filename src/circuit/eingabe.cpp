/*
 * Turns input text into numbers and choices, with the reason for a refusal as a code in the
 * result. The numeric readers all pass through ZahlLesen and differ in their range and in whether
 * a suffix is allowed. The readers of series and topology compare with ReiheName and
 * TopologieName, so the names read and the names written come from the same tables.
 */
#include "circuit/eingabe.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include "zahl/dezimaltext.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

bool Ziffer(char z) { return z >= '0' && z <= '9'; }

Gelesen<extended> Fehler(Lesefehler f) { return {false, 0.0L, f}; }

}  // namespace

// Scans the syntax itself, then rebuilds the number as mantissa plus one exponent for
// DezimalLesen: "4.8e1k" becomes "4.8e4", so 48000.
Gelesen<extended> ZahlLesen(std::string_view text, extended min, extended max, bool vorsaetze) {
  const auto anfang = text.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return Fehler(Lesefehler::fehlt);
  // From here text holds at least one character, which the accesses to text[0] rely on.
  text = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);

  // [+-] digits [. digits] [e [+-] digits], at least one mantissa digit.
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  // Counted on both sides of the point, so ".5" and "5." pass while "." and "-" do not.
  std::size_t ziffern = 0;
  while (i < text.size() && Ziffer(text[i])) ++i, ++ziffern;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && Ziffer(text[i])) ++i, ++ziffern;
  }
  if (ziffern == 0) return Fehler(Lesefehler::keine_zahl);
  const std::size_t mantisse_ende = i;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool minus = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // Without a digit after it the e is not consumed: "5e" stops there and is refused as zeichen.
    if (j < text.size() && Ziffer(text[j])) {
      // The cap keeps exponent at 999999 or below, so long cannot overflow however many digits
      // follow.
      for (; j < text.size() && Ziffer(text[j]); ++j)
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');  // beyond: out of range anyway
      if (minus) exponent = -exponent;
      i = j;
    }
  }
  if (vorsaetze && i < text.size()) {
    const char z = text[i];
    if (z == 'k')
      exponent += 3;
    else if (z == 'M')
      exponent += 6;
    else if (z == 'G')
      exponent += 9;
    if (z == 'k' || z == 'M' || z == 'G') ++i;
  }
  // A blank before the suffix also ends here: "48 k" gives zeichen, "4,8" gives komma.
  if (i < text.size()) {
    return Fehler(text[i] == ',' ? Lesefehler::komma : Lesefehler::zeichen);
  }

  // The suffix joins the decimal exponent, so "44.1k" is read as 44100 exactly.
  const std::string zahl = std::string(text.substr(0, mantisse_ende)) + "e" + std::to_string(exponent);
  const char* z = zahl.c_str();
  if (*z == '+') ++z;  // from_chars takes no plus sign
  extended wert = 0.0L;
  const std::errc fehler = DezimalLesen(std::string_view(z, static_cast<std::size_t>(zahl.c_str() + zahl.size() - z)), wert);
  // Too large or too small is still a number: the substitute value lets the tests below name the
  // reason, so "1e99999" gives bereich.
  if (fehler == std::errc::result_out_of_range)
    wert = exponent > 0 ? std::numeric_limits<extended>::infinity() : std::numeric_limits<extended>::denorm_min();
  else if (fehler != std::errc())
    return Fehler(Lesefehler::keine_zahl);
  // The substitute values are positive; this restores the sign, so "-1e99999" gives nicht_positiv.
  if (text[0] == '-') wert = -fabs(wert);
  // Comes before the range test, so a min of 0, as NutzbandLesen passes, still excludes zero
  // itself.
  if (!(wert > 0.0L)) return Fehler(Lesefehler::nicht_positiv);
  if (wert < min || wert > max) return Fehler(Lesefehler::bereich);
  return {true, wert, Lesefehler::keiner};
}

Gelesen<extended> AbtastrateLesen(std::string_view text) { return ZahlLesen(text, kFsMin, kFsMax); }

Gelesen<extended> GbwLesen(std::string_view text) { return ZahlLesen(text, kGbwMin, kGbwMax); }

Gelesen<extended> NutzbandLesen(std::string_view text) { return ZahlLesen(text, 0.0L, kNutzbandMax); }

// An empty wert means automatic only when ok is true; a failed reading leaves it empty too.
Gelesen<std::optional<extended>> PegelLesen(std::string_view text) {
  if (text == "auto") return {true, std::nullopt, Lesefehler::keiner};
  const Gelesen<extended> r = ZahlLesen(text, kPegelMin, kPegelMax);
  return {r.ok, r.ok ? std::optional<extended>(r.wert) : std::nullopt, r.fehler};
}

Gelesen<extended> ZielLesen(std::string_view text) { return ZahlLesen(text, kZielMin, kZielMax, false); }

// wert is false for "single-pole" and for a refusal alike, so callers must look at ok first.
Gelesen<bool> OpampLesen(std::string_view text) {
  if (text == "ideal") return {true, true, Lesefehler::keiner};
  if (text == "single-pole") return {true, false, Lesefehler::keiner};
  return {false, false, Lesefehler::unbekannt};
}

Gelesen<Reihe> ReiheLesen(std::string_view text) {
  for (Reihe r : {Reihe::E12, Reihe::E24, Reihe::E48, Reihe::E96, Reihe::exakt})
    if (text == ReiheName(r)) return {true, r, Lesefehler::keiner};
  return {false, Reihe::E24, Lesefehler::unbekannt};
}

// "lead" has a name but is not in the list, so it is refused as unbekannt.
Gelesen<Topologie> TopologieLesen(std::string_view text) {
  for (Topologie t : {Topologie::sk, Topologie::mfb})
    if (text == TopologieName(t)) return {true, t, Lesefehler::keiner};
  return {false, Topologie::sk, Lesefehler::unbekannt};
}

// The enumerator is the index, unchecked: a new Reihe needs its name at the same position, and an
// entry in ReiheLesen's list.
std::string ReiheName(Reihe r) {
  static constexpr const char* namen[] = {"E12", "E24", "E48", "E96", "exakt"};  // in the order of Reihe
  return namen[static_cast<int>(r)];
}

std::string TopologieName(Topologie t) {
  static constexpr const char* namen[] = {"lead", "sk", "mfb"};  // in the order of Topologie
  return namen[static_cast<int>(t)];
}

}  // namespace holdeq
