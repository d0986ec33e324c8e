/*
 * Writes values as text. WertText and SpiceZahl both let Ingenieur round the value and split it
 * into mantissa and exponent, then pick a suffix from their table by that exponent. Zahl takes
 * over when Ingenieur refuses the value or the exponent lies outside the table.
 */
#include "circuit/werttext.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include "zahl/dezimaltext.h"
#include "zahl/mathe.h"

namespace holdeq {

bool Ingenieur(extended v, int stellen, std::string& mantisse, int& exponent) {
  if (!(v > 0.0L) || !isfinite(v)) return false;
  // Rounding first, in decimal: "d.ddde±x" gives the digits and the exponent of the rounded value.
  const std::string text = DezimalText(v, Dezimalform::wissenschaftlich, stellen - 1);
  const std::string_view wissenschaftlich(text);
  const char* ende = text.data() + text.size();
  const std::size_t e = wissenschaftlich.find('e');
  std::string ziffern(1, wissenschaftlich[0]);
  // With a single digit there is no point, so e is 1 and nothing follows.
  if (e > 1) ziffern += wissenschaftlich.substr(2, e - 2);
  int dezimal = 0;
  // from_chars accepts a minus sign but no plus, so a plus is skipped.
  std::from_chars(wissenschaftlich.data() + e + (wissenschaftlich[e + 1] == '+' ? 2 : 1), ende, dezimal);
  // Rounds down to a multiple of 3; plain division would round negatives towards zero. For 4.7e-8,
  // (2 + 8) / 3 * 3 = 9 gives -9, and two leading digits make "47".
  exponent = dezimal >= 0 ? dezimal / 3 * 3 : -((2 - dezimal) / 3 * 3);
  const std::size_t vorn = static_cast<std::size_t>(dezimal - exponent + 1);  // 1 … 3 digits before the point
  // Few digits may not reach the point: 200 at one digit is "2" and needs two zeros.
  if (ziffern.size() < vorn) ziffern.append(vorn - ziffern.size(), '0');
  mantisse = ziffern.substr(0, vorn);
  std::string rest = ziffern.substr(vorn);
  while (!rest.empty() && rest.back() == '0') rest.pop_back();
  if (!rest.empty()) mantisse += "." + rest;
  return true;
}

std::string Zahl(extended v, int stellen) {
  return stellen > 0 ? DezimalText(v, Dezimalform::allgemein, stellen) : DezimalKuerzest(v);
}

std::string WertText(extended wert, char art, int stellen) {
  static constexpr std::string_view vorsilben[] = {"f", "p", "n", "µ", "m", "", "k", "M", "G"};
  const std::string einheit = art == 'C' ? "F" : "Ω";
  std::string mantisse;
  int exponent = 0;
  if (Ingenieur(wert, stellen, mantisse, exponent) && exponent >= -15 && exponent <= 9)
    return mantisse + " " + std::string(vorsilben[(exponent + 15) / 3]) + einheit;
  return Zahl(wert, stellen) + " " + einheit;
}

std::string SpiceZahl(extended wert) {
  static constexpr std::string_view endungen[] = {"f", "p", "n", "u", "m", "", "k", "meg", "g", "t"};
  std::string mantisse;
  int exponent = 0;
  // Exponent -15 maps to index 0, 12 to index 9, the last suffix.
  if (Ingenieur(wert, 12, mantisse, exponent) && exponent >= -15 && exponent <= 12)
    return mantisse + std::string(endungen[(exponent + 15) / 3]);
  return Zahl(wert, 12);
}

}  // namespace holdeq
