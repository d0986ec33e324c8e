// UTF-8 text, as the controls, the canvas and the fonts take it.
#pragma once
#include <string>
#include <vector>

namespace holdeq {

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& s);

// The characters of `s`, each with its continuation bytes (a stray continuation byte stays with
// the character before it, or starts the first one).
std::vector<std::string> Utf8Characters(const std::string& s);

}  // namespace holdeq
