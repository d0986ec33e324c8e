// The sentence a user sees for an error that reached a handler or a redraw.
#pragma once
#include <exception>
#include <string>

namespace holdeq {

// The message of `e` in the user's language: the engines' faults carry codes, which are put into
// words here; any other error says what it says.
std::string Fehlertext(const std::exception& e);

}  // namespace holdeq
