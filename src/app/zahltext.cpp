#include "app/zahltext.h"

#include <charconv>

namespace holdeq {

namespace {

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
