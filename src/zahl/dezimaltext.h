// Decimal text of an extended or a double with a precision, as std::to_chars writes it in
// scientific, fixed or general form (= printf's %.*Le, %.*Lf, %.*Lg): from the exact value,
// rounded to nearest with ties to even, whatever the locale. On the software type (whose C++
// library may have no floating-point to_chars) from x87/text.h, which gives the same bytes.
#pragma once
#include <charconv>
#include <string>

#include "zahl/erweitert.h"
#if defined(HOLDEQ_ERWEITERT_SOFTWARE)
#include "x87/text.h"
#endif

namespace holdeq {

enum class Dezimalform { wissenschaftlich, fest, allgemein };

#if defined(HOLDEQ_ERWEITERT_SOFTWARE)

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

#endif

}  // namespace holdeq
