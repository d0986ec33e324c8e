#include "platform/format.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "text/text.h"
#include "zahl/dezimaltext.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

char EnvironmentSeparator() {
  char sep = '.';
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (loc) {
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    if (radix && std::strlen(radix) == 1) sep = radix[0];  // a multi-byte mark cannot be one char
    freelocale(loc);
  }
  return sep;
}

// The exact decimal expansion of |v| with at least `decimals` + 1 fraction digits. An extended
// with binary exponent e has no bits below 2^(e - kFractionBits) (63 for x87), and none below
// the smallest subnormal, so that many fraction digits are exact and nothing is left to round.
// DezimalText reads no locale.
constexpr int kFractionBits = std::numeric_limits<extended>::digits - 1;
constexpr int kLowestBit = std::numeric_limits<extended>::digits - std::numeric_limits<extended>::min_exponent;
static_assert(std::numeric_limits<extended>::radix == 2, "the exact expansion counts binary digits");

std::string ExactDigits(extended mag, int decimals) {
  using std::ilogb;
  int exact = mag == 0.0L ? 0 : kFractionBits - ilogb(mag);
  int precision = std::max(decimals + 1, std::min(exact, kLowestBit));
  // The integer digits, the point and the fraction.
  return DezimalText(mag, Dezimalform::fest, precision);
}

}  // namespace

char DecimalSeparator = EnvironmentSeparator();

std::string FormatFixed(extended v, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 4000) throw std::invalid_argument(_("zu viele Nachkommastellen"));
  std::string body;
  bool negative = v < 0.0L;  // -0.0 and NaN carry no sign
  if (isnan(v)) {
    body = "NAN";
  } else if (isinf(v)) {
    body = "INF";
  } else {
    std::string digits = ExactDigits(fabs(v), decimals);
    std::size_t point = digits.find('.');
    std::string intPart = digits.substr(0, point);
    std::string frac = digits.substr(point + 1, static_cast<std::size_t>(decimals) + 1);
    bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
    if (up) {
      std::size_t i = kept.size();
      while (i > 0) {
        --i;
        if (kept[i] == '9') {
          kept[i] = '0';
        } else {
          ++kept[i];
          break;
        }
        if (i == 0) kept.insert(kept.begin(), '1');
      }
    }
    std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
    body = kept.substr(0, intLen);
    if (decimals > 0) body += DecimalSeparator + kept.substr(intLen);
  }
  if (negative) body.insert(body.begin(), '-');
  if (width > 0 && body.size() < static_cast<std::size_t>(width))
    body.insert(0, static_cast<std::size_t>(width) - body.size(), ' ');
  return body;
}

}  // namespace holdeq
