// Decimal text of an extended or a double with a precision, as std::to_chars writes it in
// scientific, fixed or general form (= printf's %.*Le, %.*Lf, %.*Lg): from the exact value,
// rounded to nearest with ties to even, whatever the locale. On the software type (whose C++
// library may have no floating-point to_chars) from x87/text.h, which gives the same bytes.
#pragma once
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "zahl/erweitert.h"
#if defined(HOLDEQ_ERWEITERT_SOFTWARE)
#include "x87/dezimal.h"
#include "x87/text.h"
#endif

namespace holdeq {

enum class Dezimalform { wissenschaftlich, fest, allgemein };

#if defined(HOLDEQ_ERWEITERT_SOFTWARE)

namespace x87 {

// "d.ddde±XX" as std::to_chars writes it without a precision: the same digits in fixed form
// where that is not longer.
inline std::string KuerzereForm(const std::string& wissenschaftlich) {
  const std::size_t e = wissenschaftlich.find('e');
  if (e == std::string::npos) return wissenschaftlich;  // inf, nan
  std::string ziffern;
  for (std::size_t i = 0; i < e; ++i)
    if (wissenschaftlich[i] >= '0' && wissenschaftlich[i] <= '9') ziffern += wissenschaftlich[i];
  const int exponent = std::stoi(wissenschaftlich.substr(e + 1));
  const int n = static_cast<int>(ziffern.size());
  std::string fest = wissenschaftlich[0] == '-' ? "-" : "";
  if (exponent >= n - 1) {
    fest += ziffern + std::string(static_cast<std::size_t>(exponent - (n - 1)), '0');
  } else if (exponent >= 0) {
    const auto vorn = static_cast<std::size_t>(exponent + 1);
    fest += ziffern.substr(0, vorn) + "." + ziffern.substr(vorn);
  } else {
    fest += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
  }
  return fest.size() <= wissenschaftlich.size() ? fest : wissenschaftlich;
}

}  // namespace x87

inline std::string DezimalText(extended v, Dezimalform form, int stellen) {
  switch (form) {
    case Dezimalform::wissenschaftlich: return x87::Wissenschaftlich(v, stellen);
    case Dezimalform::fest: return x87::Festkomma(v, stellen);
    case Dezimalform::allgemein: break;
  }
  return x87::Allgemein(v, stellen);
}

// A double converts to the 80-bit type exactly: the same digits.
inline std::string DezimalText(double v, Dezimalform form, int stellen) {
  return DezimalText(extended(v), form, stellen);
}

// std::to_chars without a precision: the shortest text that reads back to v, fixed or scientific
// whichever is shorter (fixed on a tie).
inline std::string DezimalKuerzest(extended v) {
  std::string wissenschaftlich = x87::Wissenschaftlich(v, 20);
  for (int p = 0; p <= 20; ++p) {
    const std::string w = x87::Wissenschaftlich(v, p);
    const extended zurueck = x87::AusText(w);
    if (zurueck.kopf == v.kopf && zurueck.mantisse == v.mantisse) {
      wissenschaftlich = w;
      break;
    }
  }
  return x87::KuerzereForm(wissenschaftlich);
}

// std::to_chars of a double without a precision: the shortest text that reads back to v (the C
// library's strtod, rounded once), fixed or scientific whichever is shorter (fixed on a tie).
inline std::string DezimalKuerzest(double v) {
  std::string wissenschaftlich = x87::Wissenschaftlich(extended(v), 16);
  for (int p = 0; p <= 16; ++p) {
    const std::string w = x87::Wissenschaftlich(extended(v), p);
    if (std::strtod(w.c_str(), nullptr) == v) {
      wissenschaftlich = w;
      break;
    }
  }
  return x87::KuerzereForm(wissenschaftlich);
}

// std::from_chars of a decimal text ([-] digits [. digits] [e [+-] digits]): the value rounded to
// nearest; result_out_of_range where it overflows or underflows (the value is then left alone).
inline std::errc DezimalLesen(std::string_view text, extended& wert) {
  extended w;
  try {
    w = x87::AusText(text);
  } catch (const std::exception&) {
    return std::errc::invalid_argument;
  }
  using std::isinf;
  const bool ziffer_ungleich_null = text.find_first_of("123456789") < text.find_first_of("eE");
  if (isinf(w) || (w.Exponentfeld() == 0 && ziffer_ungleich_null)) return std::errc::result_out_of_range;
  wert = w;
  return std::errc();
}

#else

template <class Real>
std::string DezimalText(Real v, Dezimalform form, int stellen) {
  const std::chars_format f = form == Dezimalform::wissenschaftlich ? std::chars_format::scientific
                              : form == Dezimalform::fest           ? std::chars_format::fixed
                                                                    : std::chars_format::general;
  std::string s(64, '\0');
  for (;;) {  // fixed form of a large value: as many digits as it takes
    const auto [ende, fehler] = std::to_chars(s.data(), s.data() + s.size(), v, f, stellen);
    if (fehler == std::errc()) return s.substr(0, static_cast<std::size_t>(ende - s.data()));
    s.resize(s.size() * 4);
  }
}

template <class Real>
std::string DezimalKuerzest(Real v) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

inline std::errc DezimalLesen(std::string_view text, extended& wert) {
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler == std::errc() && ende != text.data() + text.size()) return std::errc::invalid_argument;
  return fehler;
}

#endif

}  // namespace holdeq
