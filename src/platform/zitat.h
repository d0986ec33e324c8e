// Texts from outside (arguments, file names) inside a one-line message.
#pragma once
#include <string>
#include <string_view>

namespace holdeq {

// `s` in double quotes, with " and \ escaped by \ and every control character written as an
// escape (\n, \r, \t, else \xHH), so that a message naming it stays on one line.
std::string Quoted(std::string_view s);

}  // namespace holdeq
