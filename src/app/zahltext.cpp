#include "app/zahltext.h"

#include <charconv>
#include <limits>

namespace holdeq {

namespace {

// 22 significant digits tell every x87 value apart; a wider long double would need more, and the
// report's text would then no longer be exact.
static_assert(std::numeric_limits<extended>::max_digits10 <= 22, "%.21Le is exact only up to a 64-bit significand");

template <class T>
std::string Text(T v, std::chars_format format, int stellen) {
  char text[128];  // the longest, %.21Le of a negative value, has 29 characters
  const auto [ende, fehler] = std::to_chars(text, text + sizeof text, v, format, stellen);
  return fehler == std::errc() ? std::string(text, ende) : std::string();
}

}  // namespace

std::string TextExakt(extended v) { return Text(v, std::chars_format::scientific, 21); }

std::string TextAllgemein(extended v) { return Text(v, std::chars_format::general, 21); }

std::string TextDouble(extended v) { return Text(static_cast<double>(v), std::chars_format::general, 17); }

}  // namespace holdeq
