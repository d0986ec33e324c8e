/*
 * Copies the text byte by byte between quotes, escaping what would end the quotes or the line.
 */
#include "platform/zitat.h"

#include <cstdio>

namespace holdeq {

std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    // Unsigned, since a UTF-8 byte from 0x80 up could otherwise be negative and count as a control
    // character.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace holdeq
